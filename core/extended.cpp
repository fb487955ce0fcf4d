#include "core/extended.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <utility>

#include "core/wide_arithmetic.h"

namespace monvirta {
namespace {

using wide::U128;

constexpr uint64_t kTopBit = uint64_t{1} << 63;

// |value| with the significand's top bit set; for a subnormal the exponent then lies below
// kMinExponent. The value must not be zero.
struct Unpacked {
  int32_t exponent;
  uint64_t significand;
};

Unpacked Normalize(const Extended& value) {
  const int shift = std::countl_zero(value.significand);
  return {value.exponent - shift, value.significand << shift};
}

Extended Zero(bool negative) {
  return {negative, 0, 0};
}

bool IsZero128(const U128& m) {
  return m.hi == 0 && m.lo == 0;
}

int CountLeadingZeros128(const U128& m) {
  return m.hi != 0 ? std::countl_zero(m.hi) : 64 + std::countl_zero(m.lo);
}

// n < 128.
U128 ShiftLeft128(const U128& m, int n) {
  if (n == 0) return m;
  if (n >= 64) return {m.lo << (n - 64), 0};
  return {(m.hi << n) | (m.lo >> (64 - n)), m.lo << n};
}

// Shifts right and ORs every bit shifted out into bit 0, which keeps enough of them for a
// later rounding as long as the rounding position stays well above bit 0.
U128 ShiftRightSticky128(const U128& m, int64_t n) {
  if (n == 0) return m;
  if (n >= 128) return {0, IsZero128(m) ? 0u : 1u};
  U128 shifted;
  uint64_t lost;
  if (n >= 64) {
    shifted = {0, n == 64 ? m.hi : m.hi >> (n - 64)};
    lost = m.lo | (n == 64 ? 0 : m.hi << (128 - n));
  } else {
    shifted = {m.hi >> n, (m.lo >> n) | (m.hi << (64 - n))};
    lost = m.lo << (64 - n);
  }
  shifted.lo |= lost != 0 ? 1 : 0;
  return shifted;
}

U128 Add128(const U128& a, const U128& b) {
  const uint64_t lo = a.lo + b.lo;
  return {a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
}

// a >= b.
U128 Subtract128(const U128& a, const U128& b) {
  return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
}

// The single rounding of every operation. value = (-1)^negative × m × 2^(exponent − 127),
// m non-zero, with any inexact tail already folded into bit 0. The result keeps the top 64
// bits of m (fewer in the subnormal range), rounded to nearest with ties to even.
std::optional<Extended> RoundToExtended(bool negative, int64_t exponent, U128 m) {
  const int leading_zeros = CountLeadingZeros128(m);
  m = ShiftLeft128(m, leading_zeros);
  exponent -= leading_zeros;
  if (exponent < Extended::kMinExponent) {
    m = ShiftRightSticky128(m, Extended::kMinExponent - exponent);
    exponent = Extended::kMinExponent;
  }
  uint64_t significand = m.hi;
  if (m.lo > kTopBit || (m.lo == kTopBit && (significand & 1) != 0)) {
    ++significand;
    if (significand == 0) {
      significand = kTopBit;
      ++exponent;
    }
  }
  if (exponent > Extended::kMaxExponent) return std::nullopt;
  if (significand == 0) return Zero(negative);
  return Extended{negative, static_cast<int32_t>(exponent), significand};
}

// 5^k for k <= 27: 10^k = 5^k × 2^k is then exact in 64 bits of significand.
// Decimal18Significand uses the smaller ones too.
constexpr int kLargestExactPowerOfTen = 27;
constexpr auto kPowersOfFive = wide::PowersOf<5, kLargestExactPowerOfTen>();

Extended ExactPowerOfTen(int k) {
  Extended power = ExtendedFromUint64(kPowersOfFive[k]);
  power.exponent += k;
  return power;
}

// An unsigned integer of 32-bit words, least significant first, on the stack. Sized for
// the widest number Decimal18Significand forms, about 11600 bits: the smallest subnormal's significand
// times 5^4969, or the largest extended value's times 2^11406.
class BigUnsigned {
 public:
  explicit BigUnsigned(uint64_t value) {
    words_[0] = static_cast<uint32_t>(value);
    words_[1] = static_cast<uint32_t>(value >> 32);
    size_ = words_[1] != 0 ? 2 : (words_[0] != 0 ? 1 : 0);
  }

  void MultiplyBy(uint32_t factor) {
    uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      const uint64_t product = uint64_t{words_[i]} * factor + carry;
      words_[i] = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) Append(static_cast<uint32_t>(carry));
  }

  // Returns the remainder.
  uint32_t DivideBy(uint32_t divisor) {
    uint64_t remainder = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      const uint64_t dividend = (remainder << 32) | words_[i];
      words_[i] = static_cast<uint32_t>(dividend / divisor);
      remainder = dividend % divisor;
    }
    TrimLeadingZeros();
    return static_cast<uint32_t>(remainder);
  }

  void ShiftLeft(int64_t bits) {
    if (size_ == 0) return;
    const int word_shift = static_cast<int>(bits / 32);
    const int bit_shift = static_cast<int>(bits % 32);
    assert(size_ + word_shift + 1 <= kCapacity);
    words_[size_ + word_shift] = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      const uint64_t wide = uint64_t{words_[i]} << bit_shift;
      words_[i + word_shift + 1] |= static_cast<uint32_t>(wide >> 32);
      words_[i + word_shift] = static_cast<uint32_t>(wide);
    }
    std::fill_n(words_.begin(), word_shift, 0u);
    size_ += word_shift + 1;
    TrimLeadingZeros();
  }

  // Returns whether any bit shifted out was one.
  bool ShiftRight(int64_t bits) {
    if (bits >= int64_t{32} * size_) {
      const bool lost = size_ != 0;
      size_ = 0;
      return lost;
    }
    const int word_shift = static_cast<int>(bits / 32);
    const int bit_shift = static_cast<int>(bits % 32);
    bool lost = std::any_of(words_.begin(), words_.begin() + word_shift,
                            [](uint32_t word) { return word != 0; });
    lost = lost || (words_[word_shift] & ((uint32_t{1} << bit_shift) - 1)) != 0;
    const int new_size = size_ - word_shift;
    for (int i = 0; i < new_size; ++i) {
      const uint64_t pair = (i + 1 < new_size ? uint64_t{words_[i + word_shift + 1]} << 32 : 0) |
                            words_[i + word_shift];
      words_[i] = static_cast<uint32_t>(pair >> bit_shift);
    }
    size_ = new_size;
    TrimLeadingZeros();
    return lost;
  }

  bool IsOdd() const { return size_ != 0 && (words_[0] & 1) != 0; }

  // The value, which must fit 64 bits.
  uint64_t ToUint64() const {
    assert(size_ <= 2);
    if (size_ == 0) return 0;
    return size_ == 1 ? words_[0] : (uint64_t{words_[1]} << 32) | words_[0];
  }

 private:
  static constexpr int kCapacity = 380;

  void Append(uint32_t word) {
    assert(size_ < kCapacity);
    words_[size_++] = word;
  }

  void TrimLeadingZeros() {
    while (size_ > 0 && words_[size_ - 1] == 0) --size_;
  }

  std::array<uint32_t, kCapacity> words_;  // only the first size_ words are meaningful
  int size_;
};

// The largest power of five that fits one word of BigUnsigned.
constexpr int kLargestWordPowerOfFive = 13;
static_assert(kPowersOfFive[kLargestWordPowerOfFive] <= UINT32_MAX &&
              kPowersOfFive[kLargestWordPowerOfFive + 1] > UINT32_MAX);

uint32_t WordPowerOfFive(int k) {
  return static_cast<uint32_t>(kPowersOfFive[std::min(k, kLargestWordPowerOfFive)]);
}

// floor(|value| × 10^scale), and the fraction dropped from it: its half bit and whether
// anything below that bit is non-zero.
struct ScaledValue {
  uint64_t integer;
  bool half_bit;
  bool below_half_bit;
};

// Works on 2 × |value| × 10^scale = significand × 2^(exponent − 62 + scale) × 5^scale,
// whose lowest integer bit is the half bit of the wanted integer. Taking 10^scale as
// 5^scale × 2^scale keeps the numbers short and turns half the work into a shift.
ScaledValue ScaleByPowerOfTenInBigInteger(const Unpacked& value, int scale) {
  const int64_t binary_scale = int64_t{value.exponent} - 62 + scale;
  BigUnsigned number(value.significand);
  if (binary_scale > 0) number.ShiftLeft(binary_scale);
  for (int left = scale; left > 0; left -= kLargestWordPowerOfFive) {
    number.MultiplyBy(WordPowerOfFive(left));
  }
  bool below_half_bit = false;
  if (binary_scale < 0) below_half_bit = number.ShiftRight(-binary_scale);
  for (int left = -scale; left > 0; left -= kLargestWordPowerOfFive) {
    below_half_bit = number.DivideBy(WordPowerOfFive(left)) != 0 || below_half_bit;
  }
  const bool half_bit = number.IsOdd();
  number.ShiftRight(1);
  return {number.ToUint64(), half_bit, below_half_bit};
}

// The same numbers in one 64 × 64 → 128-bit product, which serves when 5^scale fits 64
// bits and the binary point falls inside the product: values from about 10^-9 to 10^18,
// the amounts and hints the program shows. nullopt elsewhere.
std::optional<ScaledValue> ScaleByPowerOfTenInProduct(const Unpacked& value, int scale) {
  if (scale < 0 || scale > kLargestExactPowerOfTen) return std::nullopt;
  const int64_t binary_scale = int64_t{value.exponent} - 62 + scale;
  if (binary_scale >= 0 || binary_scale <= -128) return std::nullopt;
  const U128 product = wide::Multiply(value.significand, kPowersOfFive[scale]);
  const int shift = static_cast<int>(-binary_scale);
  // twice = floor(2 × |value| × 10^scale), below 2^65; dropped = the bits shifted out.
  U128 twice;
  bool dropped;
  if (shift >= 64) {
    twice = {0, shift == 64 ? product.hi : product.hi >> (shift - 64)};
    dropped = product.lo != 0 || (shift > 64 && (product.hi << (128 - shift)) != 0);
  } else {
    twice = {product.hi >> shift, (product.lo >> shift) | (product.hi << (64 - shift))};
    dropped = (product.lo << (64 - shift)) != 0;
  }
  if (twice.hi > 1) return std::nullopt;
  return ScaledValue{(twice.hi << 63) | (twice.lo >> 1), (twice.lo & 1) != 0, dropped};
}

ScaledValue ScaleByPowerOfTen(const Unpacked& value, int scale) {
  if (const std::optional<ScaledValue> scaled = ScaleByPowerOfTenInProduct(value, scale)) {
    return *scaled;
  }
  return ScaleByPowerOfTenInBigInteger(value, scale);
}

// floor(E × log10(2)) + 1 for a leading bit 2^E: the decimal exponent of 2^E. It is exact
// over the whole extended range.
int DecimalExponentOfPowerOfTwo(int32_t binary_exponent) {
  return static_cast<int>((int64_t{binary_exponent} * 1292913986) >> 32) + 1;
}

constexpr uint64_t kTenToThe17 = 100000000000000000u;
constexpr uint64_t kTenToThe18 = 1000000000000000000u;

}  // namespace

Extended ExtendedFromDouble(double value) {
  const auto bits = std::bit_cast<uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int biased_exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (biased_exponent == 0) {
    if (fraction == 0) return Zero(negative);
    // Subnormal double: fraction × 2^-1074, a normal extended value.
    const int leading_bit = 63 - std::countl_zero(fraction);
    return {negative, leading_bit - 1074, fraction << (63 - leading_bit)};
  }
  return {negative, biased_exponent - 1023, kTopBit | (fraction << 11)};
}

Extended ExtendedFromUint64(uint64_t value) {
  if (value == 0) return Zero(false);
  const int shift = std::countl_zero(value);
  return {false, 63 - shift, value << shift};
}

Extended ExtendedFromInt64(int64_t value) {
  const uint64_t magnitude =
      value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  Extended result = ExtendedFromUint64(magnitude);
  result.negative = value < 0;
  return result;
}

std::optional<Extended> Add(const Extended& a, const Extended& b) {
  if (IsZero(a) && IsZero(b)) return Zero(a.negative && b.negative);
  if (IsZero(a)) return b;
  if (IsZero(b)) return a;
  Unpacked larger = Normalize(a), smaller = Normalize(b);
  bool larger_negative = a.negative;
  if (larger.exponent < smaller.exponent ||
      (larger.exponent == smaller.exponent && larger.significand < smaller.significand)) {
    std::swap(larger, smaller);
    larger_negative = b.negative;
  }
  // Both significands go 63 places up, leaving the top bit free for a carry; the smaller
  // one's bits shifted out survive as a sticky bit.
  const U128 big{larger.significand >> 1, larger.significand << 63};
  const U128 small = ShiftRightSticky128({smaller.significand >> 1, smaller.significand << 63},
                                         int64_t{larger.exponent} - smaller.exponent);
  const U128 sum = a.negative == b.negative ? Add128(big, small) : Subtract128(big, small);
  if (IsZero128(sum)) return Zero(false);  // exact cancellation gives +0
  return RoundToExtended(larger_negative, int64_t{larger.exponent} + 1, sum);
}

std::optional<Extended> Multiply(const Extended& a, const Extended& b) {
  const bool negative = a.negative != b.negative;
  if (IsZero(a) || IsZero(b)) return Zero(negative);
  const Unpacked x = Normalize(a), y = Normalize(b);
  return RoundToExtended(negative, int64_t{x.exponent} + y.exponent + 1,
                         wide::Multiply(x.significand, y.significand));
}

std::optional<Extended> Divide(const Extended& a, const Extended& b) {
  if (IsZero(b)) return std::nullopt;
  const bool negative = a.negative != b.negative;
  if (IsZero(a)) return Zero(negative);
  const Unpacked x = Normalize(a), y = Normalize(b);
  // The dividend is placed so that the first quotient word lies in [2^63, 2^64); a second
  // word gives the rounding bits and the last remainder the sticky bit.
  int64_t exponent = int64_t{x.exponent} - y.exponent;
  U128 dividend{x.significand, 0};
  if (x.significand >= y.significand) {
    dividend = {x.significand >> 1, x.significand << 63};
  } else {
    --exponent;
  }
  const auto high = wide::Divide(dividend.hi, dividend.lo, y.significand);
  const auto low = wide::Divide(high.remainder, 0, y.significand);
  return RoundToExtended(negative, exponent,
                         {high.quotient, low.quotient | (low.remainder != 0 ? 1 : 0)});
}

std::optional<Extended> AccumulateDigit(const Extended& value, int digit) {
  const std::optional<Extended> tenfold = Multiply(value, ExtendedFromUint64(10));
  if (!tenfold) return std::nullopt;
  return Add(*tenfold, ExtendedFromInt64(digit));
}

std::optional<Extended> DivideByPowerOfTen(const Extended& value, int k) {
  assert(k >= 0);
  // Dividing by one would round a value already rounded.
  if (k == 0) return value;
  Extended result = value;
  // Larger powers are not exact, so they are taken in exact steps; dividing by a power of
  // ten of at least 1 can neither overflow nor divide by zero.
  for (; k > kLargestExactPowerOfTen; k -= kLargestExactPowerOfTen) {
    result = *Divide(result, ExactPowerOfTen(kLargestExactPowerOfTen));
  }
  return Divide(result, ExactPowerOfTen(k));
}

std::optional<double> RoundToDouble(const Extended& value) {
  const uint64_t sign = value.negative ? kTopBit : 0;
  if (IsZero(value)) return std::bit_cast<double>(sign);
  const Unpacked x = Normalize(value);
  if (x.exponent > 1023) return std::nullopt;
  // 53 bits are kept for a normal double; below 2^-1022 the last kept bit stays at 2^-1074.
  const int64_t dropped = 11 + std::max<int64_t>(0, -1022 - int64_t{x.exponent});
  uint64_t kept = 0;
  bool round_bit = false, sticky = true;
  if (dropped <= 64) {
    kept = dropped == 64 ? 0 : x.significand >> dropped;
    round_bit = ((x.significand >> (dropped - 1)) & 1) != 0;
    sticky = (x.significand & ((uint64_t{1} << (dropped - 1)) - 1)) != 0;
  }
  if (round_bit && (sticky || (kept & 1) != 0)) ++kept;
  // For a normal result the hidden bit in kept adds one to the exponent field, and a carry
  // out of the significand moves into it the same way.
  const uint64_t bits =
      x.exponent >= -1022 ? (static_cast<uint64_t>(x.exponent + 1022) << 52) + kept : kept;
  if (bits >= 0x7FF0000000000000u) return std::nullopt;
  return std::bit_cast<double>(sign | bits);
}

DecimalSignificand Decimal18Significand(const Extended& value) {
  if (IsZero(value)) return {0, 0};
  const Unpacked x = Normalize(value);
  int exponent = DecimalExponentOfPowerOfTwo(x.exponent);
  ScaledValue scaled = ScaleByPowerOfTen(x, 18 - exponent);
  // |value| < 2^(E+1) may still reach the next power of ten.
  if (scaled.integer >= kTenToThe18) scaled = ScaleByPowerOfTen(x, 18 - ++exponent);
  uint64_t digits = scaled.integer;
  if (scaled.half_bit && (scaled.below_half_bit || (digits & 1) != 0)) ++digits;
  if (digits == kTenToThe18) {
    digits = kTenToThe17;
    ++exponent;
  }
  return {digits, exponent};
}

}  // namespace monvirta
