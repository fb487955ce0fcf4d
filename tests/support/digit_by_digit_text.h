// ParseAmount, FormatAmount and FullPrecisionText worked out one digit at a time, from the
// general arithmetic and the exact decimal expansion only: the reference the tests and the fuzzers
// hold the integer shortcuts of core/number_text.cpp against.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/number_text.h"
#include "core/separators.h"
#include "tests/support/exact_decimal.h"

namespace monvirta::reference {

// Every digit accumulated into the extended value, none read as a 64-bit integer first.
inline std::optional<Extended> ParseDigitByDigit(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::string& decimal_separator = CurrentEncodedSeparators().decimal;
  Extended value;
  bool after_separator = false;
  int fraction_digits = 0;
  size_t position = 0;
  while (position < text.size()) {
    const char c = text[position];
    if (c >= '0' && c <= '9') {
      const std::optional<Extended> next = AccumulateDigit(value, c - '0');
      if (!next) return std::nullopt;
      value = *next;
      if (after_separator) ++fraction_digits;
      ++position;
    } else if (!after_separator && text.substr(position).starts_with(decimal_separator)) {
      after_separator = true;
      position += decimal_separator.size();
    } else {
      return std::nullopt;
    }
  }
  return DivideByPowerOfTen(value, fraction_digits);
}

// 0.digits × 10^exponent; no digits for zero.
struct DigitString {
  std::string digits;
  int exponent = 0;

  // The digit worth 10^(exponent − 1 − position), '0' outside the stored ones.
  char At(int position) const {
    return position >= 0 && position < static_cast<int>(digits.size()) ? digits[position] : '0';
  }
};

// The 18 digits of |value| from its exact expansion, rounded half up to the digit worth
// 10^-decimals, or to `significant` digits when that is given.
inline DigitString RoundedDigits(const Extended& value, int decimals,
                                 std::optional<int> significant = std::nullopt) {
  if (IsZero(value)) return {};
  const DecimalDigits decimal = Decimal18Exactly(value);
  DigitString rounded{std::string(decimal.digits.begin(), decimal.digits.end()), decimal.exponent};
  const int kept = significant ? *significant : decimal.exponent + decimals;
  if (kept >= static_cast<int>(rounded.digits.size())) return rounded;
  if (kept < 0) return {};
  const bool up = rounded.digits[kept] >= '5';
  rounded.digits.resize(kept);
  if (up) {
    int last = kept - 1;
    for (; last >= 0 && rounded.digits[last] == '9'; --last) rounded.digits[last] = '0';
    if (last < 0) {
      rounded.digits.insert(rounded.digits.begin(), '1');
      ++rounded.exponent;
    } else {
      ++rounded.digits[last];
    }
  }
  while (!rounded.digits.empty() && rounded.digits.back() == '0') rounded.digits.pop_back();
  if (rounded.digits.empty()) return {};
  return rounded;
}

inline std::string FullPrecisionTextDigitByDigit(const Extended& value) {
  const DigitString rounded = RoundedDigits(value, 0, 15);
  if (rounded.digits.empty()) return "0";
  const std::string& decimal_separator = CurrentEncodedSeparators().decimal;
  std::string text = value.negative ? "-" : "";
  const int digits = static_cast<int>(rounded.digits.size());
  if (rounded.exponent > 15 || rounded.exponent < -3) {
    text += rounded.digits[0];
    if (digits > 1) text += decimal_separator + rounded.digits.substr(1);
    return text + "E" + std::to_string(rounded.exponent - 1);
  }
  for (int position = 0; position < std::max(rounded.exponent, 1); ++position) {
    text += rounded.exponent > 0 ? rounded.At(position) : '0';
  }
  if (digits > rounded.exponent) {
    text += decimal_separator;
    for (int position = rounded.exponent; position < digits; ++position) {
      text += rounded.At(position);
    }
  }
  return text;
}

inline std::string FullPrecisionTextDigitByDigit(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  return FullPrecisionTextDigitByDigit(ExtendedFromDouble(value));
}

// Integer places are counted from the units: place 0 is the units digit.
inline std::string FormatAmountDigitByDigit(const NumberPattern& pattern, const Extended& value) {
  const DigitString rounded = RoundedDigits(value, pattern.decimals);
  if (rounded.digits.empty()) return std::string(pattern.zero);
  if (rounded.exponent > 18) return FullPrecisionTextDigitByDigit(value);
  const EncodedSeparators& separators = CurrentEncodedSeparators();
  std::string text = value.negative ? "-" : "";
  for (int place = std::max(rounded.exponent, 1) - 1; place >= 0; --place) {
    text += rounded.At(rounded.exponent - 1 - place);
    if (place > 0 && place % 3 == 0) text += separators.thousands;
  }
  if (pattern.decimals > 0) text += separators.decimal;
  for (int place = 0; place < pattern.decimals; ++place)
    text += rounded.At(rounded.exponent + place);
  return text + std::string(pattern.suffix);
}

}  // namespace monvirta::reference
