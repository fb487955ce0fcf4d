// Extended-precision binary arithmetic in software.
//
// Extended has the shape of the x87 80-bit format: a 64-bit significand with an explicit
// leading bit and the exponent range -16382..16383, with subnormals down to 2^-16445.
// Every operation rounds to nearest, ties to even, exactly once, as the x87 does with its
// precision control set to 64 bits. Nothing here reads or changes the FPU's state, and no
// result depends on `long double`, so the same inputs give the same bits on every build.
#pragma once

#include <cstdint>
#include <optional>

namespace monvirta {

struct Extended {
  // value = (-1)^negative × significand × 2^(exponent − 63)
  // Normal: bit 63 of significand set, kMinExponent <= exponent <= kMaxExponent.
  // Subnormal: bit 63 clear, significand != 0, exponent == kMinExponent.
  // Zero: significand == 0 and exponent == 0 (either sign).
  bool negative = false;
  int32_t exponent = 0;
  uint64_t significand = 0;

  static constexpr int32_t kMinExponent = -16382;
  static constexpr int32_t kMaxExponent = 16383;

  friend bool operator==(const Extended&, const Extended&) = default;
};

inline bool IsZero(const Extended& value) { return value.significand == 0; }

// Exact widenings. The double must be finite.
Extended ExtendedFromDouble(double value);
Extended ExtendedFromInt64(int64_t value);
Extended ExtendedFromUint64(uint64_t value);

// Each returns nullopt when the rounded result lies beyond the extended range (overflow);
// underflow rounds silently into the subnormals or to zero.
std::optional<Extended> Add(const Extended& a, const Extended& b);
std::optional<Extended> Multiply(const Extended& a, const Extended& b);
// Also nullopt for a division by zero.
std::optional<Extended> Divide(const Extended& a, const Extended& b);

// One step of reading a decimal number: (value × 10) rounded, then + digit rounded.
std::optional<Extended> AccumulateDigit(const Extended& value, int digit);

// value / 10^k for k >= 0. 10^k is exact for k <= 27, so for such k the result is the
// correctly rounded quotient; beyond, the last bits may differ from it.
std::optional<Extended> DivideByPowerOfTen(const Extended& value, int k);

// Rounds to the nearest double, ties to even, subnormals included. nullopt when the
// magnitude is 2^1024 − 2^970 or more, that is when it would round beyond DBL_MAX.
std::optional<double> RoundToDouble(const Extended& value);

// The first 18 significant decimal digits of a non-zero |value| as one integer, rounded to
// nearest with ties to even, decided on the exact binary value: 10^17 <= digits < 10^18, or
// digits 0 and exponent 0 for zero. The fast path does it in one 128-bit product for values
// from about 10^-9 to 10^18.
// 166.386 as a double (166.38599999999999567…) → digits 166385999999999996, exponent 3.
struct DecimalSignificand {
  uint64_t digits;
  int exponent;  // D with 10^(D−1) <= rounded |value| < 10^D

  friend bool operator==(const DecimalSignificand&, const DecimalSignificand&) = default;
};
DecimalSignificand Decimal18Significand(const Extended& value);

}  // namespace monvirta
