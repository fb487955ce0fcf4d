// The exact decimal expansion of an extended value and its first 18 digits, worked out in
// plain base-10^9 arithmetic apart from core/extended.cpp: the reference that
// Decimal18Significand's integer shortcuts and big-integer scaling are held against.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/extended.h"
#include "tests/support/decimal_digits.h"

namespace monvirta::reference {

// |value| = 0.digits × 10^exponent exactly; digits has no leading or trailing zeros and is
// empty for zero. A finite binary fraction always has a finite decimal expansion:
// significand × 2^-m = significand × 5^m / 10^m.
struct ExactDecimal {
  std::string digits;
  int exponent = 0;
};

inline ExactDecimal ExactDecimalOf(const Extended& value) {
  if (IsZero(value)) return {};
  constexpr uint64_t kBase = 1000000000;
  std::vector<uint64_t> limbs;  // base 10^9, least significant first
  for (uint64_t rest = value.significand; rest != 0; rest /= kBase) limbs.push_back(rest % kBase);
  const auto multiply = [&](uint64_t factor) {
    uint64_t carry = 0;
    for (uint64_t& limb : limbs) {
      const uint64_t product = limb * factor + carry;
      limb = product % kBase;
      carry = product / kBase;
    }
    for (; carry != 0; carry /= kBase) limbs.push_back(carry % kBase);
  };
  const int64_t binary_exponent = int64_t{value.exponent} - 63;
  // Factors below 2^31 keep each limb's product and carry inside 64 bits.
  for (int64_t left = binary_exponent; left > 0; left -= 30) {
    multiply(uint64_t{1} << std::min<int64_t>(left, 30));
  }
  int64_t places_after_point = 0;
  for (int64_t left = -binary_exponent; left > 0; left -= 13) {
    uint64_t power = 1;
    for (int64_t k = 0; k < std::min<int64_t>(left, 13); ++k) power *= 5;
    multiply(power);
  }
  if (binary_exponent < 0) places_after_point = -binary_exponent;
  std::string digits = std::to_string(limbs.back());
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
    const std::string group = std::to_string(*limb);
    digits += std::string(9 - group.size(), '0') + group;
  }
  const auto exponent = static_cast<int>(static_cast<int64_t>(digits.size()) - places_after_point);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, exponent};
}

// Decimal18 from the exact expansion: its first 18 digits, rounded to nearest with ties to
// even.
inline DecimalDigits Decimal18Exactly(const Extended& value) {
  DecimalDigits result;
  result.digits.fill('0');
  result.exponent = 0;
  if (IsZero(value)) return result;
  auto [digits, exponent] = ExactDecimalOf(value);
  if (digits.size() > 18) {
    const bool beyond_half = digits.find_first_not_of('0', 19) != std::string::npos;
    const bool up =
        digits[18] > '5' || (digits[18] == '5' && (beyond_half || (digits[17] - '0') % 2 == 1));
    digits.resize(18);
    if (up) {
      int last = 17;
      for (; last >= 0 && digits[last] == '9'; --last) digits[last] = '0';
      if (last < 0) {
        digits.insert(digits.begin(), '1');
        digits.resize(18);
        ++exponent;
      } else {
        ++digits[last];
      }
    }
  }
  std::copy(digits.begin(), digits.end(), result.digits.begin());
  result.exponent = exponent;
  return result;
}

}  // namespace monvirta::reference
