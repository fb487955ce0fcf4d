#include "core/currency_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "core/extended.h"
#include "core/number_text.h"
#include "core/separators.h"

namespace monvirta {
namespace {

using wide::U128;

constexpr int kMaxSignificantDigits = 19;
constexpr int kGeneralDigits = 15;
// Rounded results from this count of the last place on are written in the general form or
// in full, digit by digit: the amount patterns' integer writing takes 18 digits at most.
constexpr uint64_t kLargestFixed = 1'000'000'000'000'000'000u;
// Typed amounts whose exponent lies beyond this are refused rather than overflowing the
// exponent arithmetic; their texts would be a billion characters long.
constexpr int64_t kLargestExponent = 1'000'000'000;

constexpr auto kPowersOfTen = wide::PowersOf<10, 19>();

bool IsZero(const U128& value) {
  return value.hi == 0 && value.lo == 0;
}

bool Below(const U128& value, uint64_t limit) {
  return value.hi == 0 && value.lo < limit;
}

// value × factor; nullopt when it reaches 2^128.
std::optional<U128> Times(const U128& value, uint64_t factor) {
  const U128 low = wide::Multiply(value.lo, factor);
  const U128 high = wide::Multiply(value.hi, factor);
  const uint64_t hi = low.hi + high.lo;
  if (high.hi != 0 || hi < low.hi) return std::nullopt;
  return U128{hi, low.lo};
}

// value × 10^k for k >= 0; nullopt when it reaches 2^128.
std::optional<U128> TimesPowerOfTen(U128 value, int k) {
  while (k > 0 && !IsZero(value)) {
    const int step = std::min(k, 19);
    const std::optional<U128> product = Times(value, kPowersOfTen[step]);
    if (!product) return std::nullopt;
    value = *product;
    k -= step;
  }
  return value;
}

struct QuotientRemainder {
  U128 quotient;
  uint64_t remainder;
};

// Long division by a 64-bit divisor: the high word alone, then the remainder with the low
// word, normalised as wide::Divide requires.
QuotientRemainder DivideBy(const U128& value, uint64_t divisor) {
  if (value.hi == 0) return {{0, value.lo / divisor}, value.lo % divisor};
  const uint64_t quotient_hi = value.hi / divisor;
  const uint64_t high_remainder = value.hi % divisor;
  const int shift = std::countl_zero(divisor);
  if (shift == 0) {
    const wide::QuotientRemainder low = wide::Divide(high_remainder, value.lo, divisor);
    return {{quotient_hi, low.quotient}, low.remainder};
  }
  const wide::QuotientRemainder low = wide::Divide(
      (high_remainder << shift) | (value.lo >> (64 - shift)), value.lo << shift, divisor << shift);
  return {{quotient_hi, low.quotient}, low.remainder >> shift};
}

// floor(value / 10^k) for k >= 0.
U128 DividedByPowerOfTen(U128 value, int k) {
  while (k > 0 && !IsZero(value)) {
    const int step = std::min(k, 19);
    value = DivideBy(value, kPowersOfTen[step]).quotient;
    k -= step;
  }
  return value;
}

U128 Incremented(const U128& value) {
  return value.lo == UINT64_MAX ? U128{value.hi + 1, 0} : U128{value.hi, value.lo + 1};
}

// numerator × 10^k / denominator rounded half up; nullopt when the product or the result
// reaches 2^128. For k < 0 the division by 10^-k comes first: with
// numerator = a × 10^-k + b and a = q × denominator + t, the result is
// q + (t + b / 10^-k) / denominator, whose fraction reaches a half when 2t >= denominator,
// or when 2t + 1 = denominator and b >= 10^-k / 2, that is when b's first digit is 5 or more.
std::optional<U128> RoundedQuotient(const U128& numerator, int k, uint64_t denominator) {
  if (k >= 0) {
    const std::optional<U128> scaled = TimesPowerOfTen(numerator, k);
    if (!scaled) return std::nullopt;
    const QuotientRemainder division = DivideBy(*scaled, denominator);
    const uint64_t t = division.remainder;
    return t >= denominator - t ? Incremented(division.quotient) : division.quotient;
  }
  const QuotientRemainder first_dropped = DivideBy(DividedByPowerOfTen(numerator, -k - 1), 10);
  const QuotientRemainder division = DivideBy(first_dropped.quotient, denominator);
  const uint64_t t = division.remainder;
  const bool half_or_more =
      t >= denominator - t || (denominator - t == t + 1 && first_dropped.remainder >= 5);
  return half_or_more ? Incremented(division.quotient) : division.quotient;
}

// The count of decimal digits of a non-zero value, within one.
int DigitCount(const U128& value) {
  const int bits =
      value.hi != 0 ? 128 - std::countl_zero(value.hi) : 64 - std::countl_zero(value.lo);
  return bits * 1233 / 4096 + 1;  // 1233 / 4096 ≈ log10(2)
}

// digits × 10^exponent as a double, within a few units of its last place, which the 15
// digits survive; infinite beyond the double range.
double ToDouble(const GeneralDecimal& decimal) {
  static constexpr auto kDoublePowers = [] {
    std::array<double, 23> powers{};  // 10^0 … 10^22, each exact
    powers[0] = 1;
    for (size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
    return powers;
  }();
  double value = static_cast<double>(decimal.digits);
  int exponent = decimal.exponent;
  while (exponent > 0 && std::isfinite(value)) {
    const int step = std::min(exponent, 22);
    value *= kDoublePowers[step];
    exponent -= step;
  }
  while (exponent < 0 && value != 0) {
    const int step = std::min(-exponent, 22);
    value /= kDoublePowers[step];
    exponent += step;
  }
  return value;
}

}  // namespace

std::optional<TypedAmount> ReadTypedAmount(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::string& decimal_separator = CurrentEncodedSeparators().decimal;
  // Leading zeros count for nothing; then up to 19 digits, all significant or not, always
  // form a coefficient below 2^64: they are read with no check each.
  const size_t first = text.find_first_not_of('0');
  if (first == std::string_view::npos) return TypedAmount{};
  uint64_t coefficient = 0;
  const size_t unchecked = std::min(text.size(), first + kMaxSignificantDigits);
  size_t position = first;
  for (; position < unchecked && text[position] >= '0' && text[position] <= '9'; ++position) {
    coefficient = coefficient * 10 + static_cast<uint64_t>(text[position] - '0');
  }
  // Zeros after the last non-zero digit, multiplied in only once another digit follows.
  int64_t pending_zeros = 0;
  for (; coefficient != 0 && coefficient % 10 == 0; coefficient /= 10) ++pending_zeros;
  // The first digit read, if any, is not a zero.
  int significant = static_cast<int>(position - first - static_cast<size_t>(pending_zeros));
  int64_t fraction_digits = 0;
  bool after_separator = false;
  while (position < text.size()) {
    const char c = text[position];
    if (c >= '0' && c <= '9') {
      ++position;
      if (after_separator) ++fraction_digits;
      if (c == '0') {
        if (significant > 0) ++pending_zeros;
        continue;
      }
      if (significant + pending_zeros + 1 > kMaxSignificantDigits) return std::nullopt;
      coefficient = coefficient * kPowersOfTen[pending_zeros + 1] + static_cast<uint64_t>(c - '0');
      significant += static_cast<int>(pending_zeros) + 1;
      pending_zeros = 0;
    } else if (!after_separator && text.substr(position).starts_with(decimal_separator)) {
      after_separator = true;
      position += decimal_separator.size();
    } else {
      return std::nullopt;
    }
  }
  if (coefficient == 0) return TypedAmount{};
  const int64_t exponent = pending_zeros - fraction_digits;
  if (exponent > kLargestExponent || exponent < -kLargestExponent) return std::nullopt;
  return TypedAmount{coefficient, static_cast<int>(exponent)};
}

std::optional<U128> ExactAmount::Rounded(int decimals) const {
  return RoundedQuotient(numerator_, exponent_ + decimals, denominator_);
}

GeneralDecimal ExactAmount::Leading15() const {
  if (IsZero(numerator_)) return {};
  // The result × 10^shift rounded lands within a digit of 15 digits; a step either way
  // corrects it. A result rounded up to 10^15 has 16 digits and takes one step down.
  int shift =
      kGeneralDigits - (DigitCount(numerator_) + exponent_ - DigitCount(U128{0, denominator_}));
  while (true) {
    const U128 digits = *RoundedQuotient(numerator_, exponent_ + shift, denominator_);
    if (!Below(digits, kPowersOfTen[kGeneralDigits])) {
      --shift;
    } else if (Below(digits, kPowersOfTen[kGeneralDigits - 1])) {
      ++shift;
    } else {
      return {digits.lo, -shift};
    }
  }
}

std::string ExactAmount::RoundedDigits(int decimals) const {
  // numerator × 10^k / denominator: the integer quotient's digits, then k digits of long
  // division by the remainder, then the rounding carried back through them. With k < 0 the
  // count lies below 2^128 and Rounded gives it.
  const int k = exponent_ + decimals;
  U128 quotient;
  std::string digits;
  if (k < 0) {
    quotient = *Rounded(decimals);
  } else {
    const QuotientRemainder division = DivideBy(numerator_, denominator_);
    quotient = division.quotient;
    uint64_t remainder = division.remainder;
    digits.reserve(static_cast<size_t>(k) + 40);
    for (int place = 0; place < k; ++place) {
      const QuotientRemainder step = DivideBy(wide::Multiply(remainder, 10), denominator_);
      digits += static_cast<char>('0' + step.quotient.lo);
      remainder = step.remainder;
    }
    const bool round_up = remainder >= denominator_ - remainder;
    if (round_up) {
      size_t place = digits.size();
      for (; place > 0 && digits[place - 1] == '9'; --place) digits[place - 1] = '0';
      if (place > 0) {
        ++digits[place - 1];
      } else {
        quotient = Incremented(quotient);
      }
    }
  }
  // The quotient's digits, 19 at a time from the last.
  std::string leading;
  while (!IsZero(quotient)) {
    const QuotientRemainder chunk = DivideBy(quotient, kPowersOfTen[19]);
    std::string group = std::to_string(chunk.remainder);
    quotient = chunk.quotient;
    if (!IsZero(quotient)) group.insert(0, 19 - group.size(), '0');
    leading.insert(0, group);
  }
  const size_t first = digits.find_first_not_of('0');
  if (leading.empty()) digits.erase(0, first);
  return leading + digits;
}

CurrencyConversion::CurrencyConversion(const Currency& from, const Currency& to,
                                       std::optional<int> triangulation)
    : from_(from),
      to_(to),
      from_rate_(ReadRate(from.rate)),
      to_rate_(ReadRate(to.rate)),
      triangulation_(from.code == kEuro.code || to.code == kEuro.code ? std::nullopt
                                                                      : triangulation) {}

CurrencyConversion::Rate CurrencyConversion::ReadRate(std::string_view rate) {
  Rate read{0, 0};
  bool after_point = false;
  for (const char c : rate) {
    if (c == '.') {
      after_point = true;
      continue;
    }
    read.digits = read.digits * 10 + static_cast<uint64_t>(c - '0');
    if (after_point) ++read.scale;
  }
  return read;
}

std::optional<ExactAmount> CurrencyConversion::Convert(const TypedAmount& amount) const {
  // amount × 10^from scale / from digits euros, × to digits / 10^to scale.
  if (!triangulation_) {
    return ExactAmount(wide::Multiply(amount.coefficient, to_rate_.digits),
                       amount.exponent + from_rate_.scale - to_rate_.scale, from_rate_.digits);
  }
  const int decimals = *triangulation_;
  const std::optional<U128> euros =
      ExactAmount(U128{0, amount.coefficient}, amount.exponent + from_rate_.scale,
                  from_rate_.digits)
          .Rounded(decimals);
  if (!euros) return std::nullopt;
  const std::optional<U128> product = Times(*euros, to_rate_.digits);
  if (!product) return std::nullopt;
  return ExactAmount(*product, -decimals - to_rate_.scale, 1);
}

NumberPattern PatternOf(const Currency& currency) {
  return AmountPattern(currency.decimals);
}

std::string ConvertedText(const ExactAmount& amount, const Currency& currency) {
  std::string text;
  AppendConvertedText(text, amount, PatternOf(currency));
  return text;
}

bool AppendConvertedText(std::string& out, const ExactAmount& amount,
                         const NumberPattern& pattern) {
  const std::optional<U128> rounded = amount.Rounded(pattern.decimals);
  // Below 10^18 the count of the last place is what the pattern writes of the amount.
  if (rounded && Below(*rounded, kLargestFixed)) {
    AppendUnits(out, pattern, rounded->lo);
    return true;
  }
  if (!std::isfinite(HintValue(amount))) return false;
  if (pattern.large == LargeAmounts::kGeneralForm) {
    out += HintText(amount);
  } else {
    AppendUnitDigits(out, pattern, amount.RoundedDigits(pattern.decimals));
  }
  return true;
}

double HintValue(const ExactAmount& amount) {
  return ToDouble(amount.Leading15());
}

std::string HintText(const ExactAmount& amount) {
  const double value = HintValue(amount);
  if (!std::isfinite(value)) return "";
  return FullPrecisionText(value);
}

}  // namespace monvirta
