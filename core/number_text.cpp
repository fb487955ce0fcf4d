#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/separators.h"
#include "core/wide_arithmetic.h"

namespace monvirta {
namespace {

constexpr int kDecimalDigits = 18;  // the digits Decimal18Significand gives
constexpr int kGeneralDigits = 15;
// Amounts from 10^18 on are written in the general form: 18 integer digits at most.
constexpr int kMaxFixedExponent = 18;

constexpr auto kPowersOfTen = wide::PowersOf<10, kDecimalDigits>();

// "00" to "99", for writing digits two at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the last `count` decimal digits of `number`, leading zeros included, so that they
// end just before `end`; returns where they start.
char* PrependDigits(char* end, uint64_t number, int count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    const size_t pair = 2 * (number % 100);
    end[0] = kDigitPairs[pair];
    end[1] = kDigitPairs[pair + 1];
    number /= 100;
  }
  if (count == 1) *--end = static_cast<char>('0' + number % 10);
  return end;
}

// The count of decimal digits of `number`, 0 for 0; number < 10^18. The estimate from the
// bit width × log10(2) is exact or one short.
int DigitCount(uint64_t number) {
  const int estimate = (static_cast<int>(std::bit_width(number)) * 1233) >> 12;
  return number >= kPowersOfTen[estimate] ? estimate + 1 : estimate;
}

// |value|, not zero, rounded half up to the general form's 15 significant digits, without
// the trailing zeros: 0.digits[0..length) × 10^exponent.
struct GeneralDigits {
  std::array<char, kGeneralDigits> digits;
  int length;
  int exponent;
};

GeneralDigits RoundToGeneralDigits(const Extended& value) {
  const DecimalSignificand significand = Decimal18Significand(value);
  constexpr uint64_t kDroppedUnit = kPowersOfTen[kDecimalDigits - kGeneralDigits];
  GeneralDigits rounded{{}, kGeneralDigits, significand.exponent};
  uint64_t kept = significand.digits / kDroppedUnit;
  if (significand.digits % kDroppedUnit >= kDroppedUnit / 2 &&
      ++kept == kPowersOfTen[kGeneralDigits]) {
    kept = kPowersOfTen[kGeneralDigits - 1];
    ++rounded.exponent;
  }
  // At most 14 trailing zeros: dropped 8, 4, 2 and 1 at a time.
  for (const int zeros : {8, 4, 2, 1}) {
    if (kept % kPowersOfTen[zeros] == 0) {
      kept /= kPowersOfTen[zeros];
      rounded.length -= zeros;
    }
  }
  PrependDigits(rounded.digits.data() + rounded.length, kept, rounded.length);
  return rounded;
}

void AppendGeneral(std::string& out, const Extended& value) {
  if (IsZero(value)) {
    out += '0';
    return;
  }
  const std::string& decimal_separator = CurrentEncodedSeparators().decimal;
  const GeneralDigits rounded = RoundToGeneralDigits(value);
  const char* const digits = rounded.digits.data();
  const int length = rounded.length;
  const int exponent = rounded.exponent;
  if (value.negative) out += '-';
  if (exponent > kGeneralDigits || exponent < -3) {
    // One digit before the separator: d,ddd × 10^(exponent − 1).
    out += digits[0];
    if (length > 1) {
      out += decimal_separator;
      out.append(digits + 1, length - 1);
    }
    out += 'E';
    out += std::to_string(exponent - 1);
  } else if (exponent >= 1) {
    // The integer digits: the kept ones, then zeros up to the units.
    out.append(digits, std::min(length, exponent));
    if (exponent > length) out.append(static_cast<size_t>(exponent - length), '0');
    if (length > exponent) {
      out += decimal_separator;
      out.append(digits + exponent, length - exponent);
    }
  } else {
    out += '0';
    out += decimal_separator;
    out.append(static_cast<size_t>(-exponent), '0');
    out.append(digits, length);
  }
}

std::string GeneralText(const Extended& value) {
  std::string out;
  AppendGeneral(out, value);
  return out;
}

// What a non-finite double is written as.
std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::optional<Extended> ParseAmount(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // While the digits read form an integer below 2^64, each step of the reading is exact,
  // so the integer itself stands for the extended value.
  uint64_t integer = 0;
  // Nineteen digits always form an integer below 2^64: they are read with no check each.
  const size_t unchecked = std::min(text.size(), size_t{19});
  size_t position = 0;
  for (; position < unchecked && text[position] >= '0' && text[position] <= '9'; ++position) {
    integer = integer * 10 + static_cast<uint64_t>(text[position] - '0');
  }
  if (position == text.size()) return ExtendedFromUint64(integer);
  const std::string& decimal_separator = CurrentEncodedSeparators().decimal;
  bool in_integer = true;
  Extended value;
  bool after_separator = false;
  int fraction_digits = 0;
  while (position < text.size()) {
    const char c = text[position];
    if (c >= '0' && c <= '9') {
      const int digit = c - '0';
      // integer × 10 + digit <= UINT64_MAX, without a division per digit.
      constexpr uint64_t kLastTenfold = UINT64_MAX / 10;
      if (in_integer && (integer < kLastTenfold ||
                         (integer == kLastTenfold && digit <= static_cast<int>(UINT64_MAX % 10)))) {
        integer = integer * 10 + digit;
      } else {
        if (in_integer) {
          value = ExtendedFromUint64(integer);
          in_integer = false;
        }
        const std::optional<Extended> next = AccumulateDigit(value, digit);
        if (!next) return std::nullopt;
        value = *next;
      }
      if (after_separator) ++fraction_digits;
      ++position;
    } else if (!after_separator && text.substr(position).starts_with(decimal_separator)) {
      after_separator = true;
      position += decimal_separator.size();
    } else {
      return std::nullopt;
    }
  }
  if (in_integer) value = ExtendedFromUint64(integer);
  return DivideByPowerOfTen(value, fraction_digits);
}

namespace {

// Writes `units` followed by `zeros` zeros, a count of the pattern's last place whose
// integer part has at most 18 digits, with `negative`'s minus sign.
void AppendRoundedUnits(std::string& out, const NumberPattern& pattern, bool negative,
                        uint64_t units, int zeros) {
  if (units == 0) {
    out += pattern.zero;
    return;
  }
  const EncodedSeparators& separators = CurrentEncodedSeparators();
  // Filled from the end: at most 18 integer digits with a separator of up to four bytes
  // between every three, the decimal separator and at most 18 decimals.
  std::array<char, kMaxFixedExponent + 4 * 5 + 4 + kDecimalDigits> number;
  char* const end = number.data() + number.size();
  char* begin = end;
  // Most separators are one byte: stored directly, not copied by a call.
  const auto prepend = [&begin](std::string_view text) {
    if (text.size() == 1) {
      *--begin = text[0];
      return;
    }
    begin -= text.size();
    std::memcpy(begin, text.data(), text.size());
  };
  uint64_t integer = units;
  if (pattern.decimals > 0) {
    begin -= zeros;
    if (zeros > 0) std::memset(begin, '0', static_cast<size_t>(zeros));
    const int stored_decimals = pattern.decimals - zeros;
    begin = PrependDigits(begin, units % kPowersOfTen[stored_decimals], stored_decimals);
    integer = units / kPowersOfTen[stored_decimals];
    prepend(separators.decimal);
  }
  int integer_digits = std::max(DigitCount(integer), 1);
  for (; integer_digits > 3; integer_digits -= 3) {
    begin = PrependDigits(begin, integer % 1000, 3);
    integer /= 1000;
    prepend(separators.thousands);
  }
  begin = PrependDigits(begin, integer, integer_digits);

  if (negative) out += '-';
  out.append(begin, end);
  if (!pattern.suffix.empty()) out += pattern.suffix;
}

// FormatAmount's text, appended.
void AppendAmount(std::string& out, const NumberPattern& pattern, const Extended& value) {
  // |value| = digits × 10^(exponent − 18). The rounded amount, counted in units of its last
  // decimal place, is `units` followed by `zeros` zeros: those places lie past the 18 digits.
  const DecimalSignificand significand = Decimal18Significand(value);
  const int kept = significand.exponent + pattern.decimals;
  uint64_t units = 0;
  int zeros = 0;
  if (kept > kDecimalDigits) {
    units = significand.digits;
    zeros = kept - kDecimalDigits;
    if (significand.exponent > kMaxFixedExponent) {
      if (pattern.large == LargeAmounts::kGeneralForm) return AppendGeneral(out, value);
      // Past its 18 digits every place is a zero, the decimals included.
      std::string digits(static_cast<size_t>(kept), '0');
      PrependDigits(digits.data() + kDecimalDigits, units, kDecimalDigits);
      if (value.negative) out += '-';
      return AppendUnitDigits(out, pattern, digits);
    }
  } else if (kept >= 0) {
    // Half up by the first dropped digit.
    const uint64_t unit = kPowersOfTen[kDecimalDigits - kept];
    units = significand.digits / unit;
    if (kept < kDecimalDigits && significand.digits % unit >= unit / 2) ++units;
  }
  AppendRoundedUnits(out, pattern, value.negative, units, zeros);
}

}  // namespace

std::string FormatAmount(const NumberPattern& pattern, const Extended& value) {
  std::string out;
  AppendAmount(out, pattern, value);
  return out;
}

std::string FormatAmount(const NumberPattern& pattern, double value) {
  std::string out;
  AppendAmount(out, pattern, value);
  return out;
}

std::string FormatAmount(const NumberPattern& pattern, int64_t value) {
  return FormatAmount(pattern, ExtendedFromInt64(value));
}

void AppendAmount(std::string& out, const NumberPattern& pattern, double value) {
  if (!std::isfinite(value)) {
    out += NonFiniteText(value);
    return;
  }
  AppendAmount(out, pattern, ExtendedFromDouble(value));
}

void AppendUnits(std::string& out, const NumberPattern& pattern, uint64_t units) {
  AppendRoundedUnits(out, pattern, false, units, 0);
}

void AppendUnitDigits(std::string& out, const NumberPattern& pattern,
                      std::string_view digits) {
  const EncodedSeparators& separators = CurrentEncodedSeparators();
  const size_t integer_digits = digits.size() - static_cast<size_t>(pattern.decimals);
  for (size_t i = 0; i < integer_digits; ++i) {
    if (i > 0 && (integer_digits - i) % 3 == 0) out += separators.thousands;
    out += digits[i];
  }
  if (pattern.decimals > 0) {
    out += separators.decimal;
    out += digits.substr(integer_digits);
  }
  out += pattern.suffix;
}

std::string FullPrecisionText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return GeneralText(ExtendedFromDouble(value));
}

}  // namespace monvirta
