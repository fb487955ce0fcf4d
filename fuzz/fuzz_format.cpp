// The display, memory and hint texts of any double: what the rules say should read back
// does, the integer shortcuts write what the digit-by-digit reference writes, and nothing
// crashes.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "core/extended.h"
#include "core/number_text.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/decimal_digits.h"
#include "tests/support/digit_by_digit_text.h"

namespace monvirta::fuzz {
namespace {

// The significand's top bit weighs 2^exponent, hence the 63: a significand of 2^63 with exponent 0
// gives 1. The result is exact only where long double keeps 64 significant bits, as on x87.
long double Exactly(const Extended& value) {
  const long double magnitude =
      std::ldexp(static_cast<long double>(value.significand), value.exponent - 63);
  return value.negative ? -magnitude : magnitude;
}

// Checks the sign first, then works on the magnitude's text alone, because ParseAmount takes no
// minus sign. Minus zero must be written as plain zero, which is why the sign is expected only
// when `value != 0`.
void CheckFullPrecisionText(double value, const std::string& decimal) {
  const std::string text = FullPrecisionText(value);
  const std::string magnitude_text = FullPrecisionText(std::fabs(value));
  Require(text == (std::signbit(value) && value != 0 ? "-" : "") + magnitude_text,
          "a negative value's text is not its magnitude's with a minus sign");
  // Taking out "E-" as a pair lets a negative exponent through while a minus sign anywhere else
  // still fails: "1,5E-7" becomes "15E-7", then "157". The E left in the allowed set is for
  // positive exponents.
  Require(Without(Without(magnitude_text, decimal), "E-").find_first_not_of("0123456789E") ==
              std::string::npos,
          "a hint holds something other than digits, the separator and an exponent");
  // An exponent is outside ParseAmount's grammar, so such texts are not read back.
  if (magnitude_text.find('E') != std::string::npos) return;
  const std::optional<Extended> parsed = ParseAmount(magnitude_text);
  Require(parsed.has_value(), "a hint without exponent does not parse");
  const std::optional<double> read_back = RoundToDouble(*parsed);
  // Texts are compared, not doubles: the double read back may differ from `value` as long as both
  // are written alike.
  Require(read_back && FullPrecisionText(*read_back) == magnitude_text,
          "a hint does not read back to the same hint");
}

// Below 10^15 the display reads back, once ungrouped, to within half of its last place,
// plus what the first rounding to 18 significant digits may add.
void CheckDisplay(const NumberPattern& pattern, long double half_last_place, double magnitude,
                  const std::string& decimal, const std::string& thousands) {
  // `magnitude` must not be negative: the thresholds and the tolerance below take it as it is, and
  // ParseAmount would refuse a minus sign.
  const std::string text = FormatAmount(pattern, magnitude);
  if (magnitude >= 1e18) {
    Require(text == FullPrecisionText(magnitude), "a display of 10^18 or more is not the hint");
    return;
  }
  // With equal separators, ungrouping would remove the decimal one too: "1,234,50" would read back
  // as 123450. PickSeparators does give such pairs.
  if (magnitude >= 1e15 || decimal == thousands) return;
  const std::optional<Extended> parsed = ParseAmount(Without(text, thousands));
  Require(parsed.has_value(), "an ungrouped display does not parse");
  // For 1234.567 shown with two decimals the error is 0.003, within the 0.005 allowed. The
  // relative term is half a unit of the 18th significant digit at its largest, for a magnitude
  // just above a power of ten.
  const long double error = std::fabs(Exactly(*parsed) - static_cast<long double>(magnitude));
  Require(error <= half_last_place + 5e-18L * magnitude + 1e-15L,
          "a display does not read back to its value");
}

// A negative memory figure is the positive one after a minus sign, and from 10^18 on the
// figure is written in scientific form without " KB".
void CheckMemory(int64_t kilobytes, const std::string& thousands) {
  constexpr int64_t kScientificFrom = 1'000'000'000'000'000'000;
  const std::string text = FormatAmount(kMemoryPattern, kilobytes);
  if (kilobytes <= -kScientificFrom || kilobytes >= kScientificFrom) {
    Require(text.find('E') != std::string::npos, "a figure of 10^18 or more is not scientific");
    return;
  }
  // The negation below cannot overflow: INT64_MIN, which has no positive counterpart, has already
  // returned with the scientific figures.
  if (kilobytes < 0) {
    Require(text == "-" + FormatAmount(kMemoryPattern, -kilobytes),
            "a negative memory figure is not the positive one after a minus sign");
    return;
  }
  Require(text.ends_with(" KB"), "a memory figure does not end in KB");
  // The 3 is the length of " KB", known to be there since Require aborts otherwise. "1.234.567 KB"
  // gives "1234567".
  const std::string digits = Without(text.substr(0, text.size() - 3), thousands);
  // Zero is written with no digit at all, just " KB".
  Require(digits == (kilobytes == 0 ? "" : std::to_string(kilobytes)),
          "a memory figure does not read back");
}

}  // namespace
}  // namespace monvirta::fuzz

// Draws all its values first, then checks the memory figure and, for a finite double, its texts.
// The order of the Consume calls decides which bytes feed which value, so changing it gives saved
// inputs another meaning.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace monvirta;
  using namespace monvirta::fuzz;
  FuzzedDataProvider input(data, size);
  const Separators separators = PickSeparators(input);
  // The formatting and parsing calls take no separators and use the current ones, so this must
  // come before any check.
  SetCurrentSeparators(separators);
  const std::string decimal = Utf8(separators.decimal);
  const std::string thousands = Utf8(separators.thousands);
  const uint64_t bits = input.ConsumeIntegral<uint64_t>();
  double value;
  // Copying raw bits reaches every kind of double, subnormals, minus zero, infinities and NaN
  // included.
  std::memcpy(&value, &bits, sizeof value);
  // Once the input runs out, ConsumeIntegral gives the type's minimum, so an empty input tests
  // INT64_MIN.
  const int64_t kilobytes = input.ConsumeIntegral<int64_t>();
  const int decimals = input.ConsumeIntegralInRange(0, 18);

  CheckMemory(kilobytes, thousands);
  const Extended kilobytes_extended = ExtendedFromInt64(kilobytes);
  // The integer goes in directly on one side and as an Extended on the other, so this also holds
  // the two paths to the same text.
  Require(FormatAmount(kMemoryPattern, kilobytes) ==
              reference::FormatAmountDigitByDigit(kMemoryPattern, kilobytes_extended),
          "the memory figure differs from the digit-by-digit one");
  // Infinities and NaN stop here; the memory checks come earlier so that they run whatever the
  // double is.
  if (!std::isfinite(value)) return 0;
  const Extended extended = ExtendedFromDouble(value);
  Require(Decimal18(extended) == reference::Decimal18Exactly(extended),
          "the 18 digits differ from the exact expansion's");
  Require(FullPrecisionText(value) == reference::FullPrecisionTextDigitByDigit(value),
          "the general form differs from the digit-by-digit one");
  CheckFullPrecisionText(value, decimal);
  CheckDisplay(kEuroPattern, 0.005L, std::fabs(value), decimal, thousands);
  CheckDisplay(kPesetaPattern, 0.5L, std::fabs(value), decimal, thousands);
  // Unlike CheckDisplay, this passes the signed value and has no upper limit, so it also covers
  // negative amounts and the range from 10^15 to 10^18 that the read-back skips.
  for (const NumberPattern& pattern :
       {kEuroPattern, kPesetaPattern, kMemoryPattern, AmountPattern(decimals)}) {
    Require(FormatAmount(pattern, value) == reference::FormatAmountDigitByDigit(pattern, extended),
            "the formatting differs from the digit-by-digit one");
  }
  return 0;
}
