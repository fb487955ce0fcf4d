// The 18 digits of Decimal18Significand as ASCII text, the form that the exact reference
// (exact_decimal.h) gives and that a failing test prints:
//   166.386 as a double → digits "166385999999999996", exponent 3.
#pragma once

#include <array>
#include <cstdint>

#include "core/extended.h"

namespace monvirta {

struct DecimalDigits {
  std::array<char, 18> digits;  // ASCII '0'..'9', digits[0] != '0' but for zero
  int exponent;                 // D with 10^(D−1) <= rounded |value| < 10^D; 0 for zero

  friend bool operator==(const DecimalDigits&, const DecimalDigits&) = default;
};

inline DecimalDigits Decimal18(const Extended& value) {
  const DecimalSignificand significand = Decimal18Significand(value);
  DecimalDigits result{};
  uint64_t rest = significand.digits;
  for (int i = 17; i >= 0; --i, rest /= 10) result.digits[i] = static_cast<char>('0' + rest % 10);
  result.exponent = significand.exponent;
  return result;
}

}  // namespace monvirta
