// ParseAmount on any text: it accepts exactly digits with at most one decimal separator,
// never yields an infinite or NaN amount, reads short amounts as strtod does, give or take
// the one rounding to a double, and its fast path agrees with the general one.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/extended.h"
#include "core/number_text.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/decimal_digits.h"
#include "tests/support/digit_by_digit_text.h"

namespace monvirta::fuzz {
namespace {

// What the amount grammar says about a text, read independently of the parser.
struct Reading {
  bool well_formed = false;       // non-empty, digits and at most one decimal separator
  size_t significant_digits = 0;  // from the first non-zero digit, separator ignored
  size_t fraction_digits = 0;
  std::string c_locale_text;  // the same number as strtod reads it
};

Reading Read(std::string_view text, std::string_view decimal) {
  Reading reading;
  reading.c_locale_text = "0";
  bool seen_decimal = false;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (c != '0' || reading.significant_digits > 0) ++reading.significant_digits;
      if (seen_decimal) ++reading.fraction_digits;
      reading.c_locale_text += c;
      ++i;
    } else if (text.substr(i).starts_with(decimal) && !seen_decimal) {
      seen_decimal = true;
      reading.c_locale_text += '.';
      i += decimal.size();
    } else {
      return reading;
    }
  }
  reading.well_formed = !text.empty();
  // strtod needs a digit after the point: "5," and "," are amounts too.
  if (seen_decimal) reading.c_locale_text += '0';
  return reading;
}

}  // namespace
}  // namespace monvirta::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace monvirta;
  using namespace monvirta::fuzz;
  FuzzedDataProvider input(data, size);
  const Separators separators = PickSeparators(input);
  SetCurrentSeparators(separators);
  const std::string text = input.ConsumeRemainingBytesAsString();

  const std::optional<Extended> parsed = ParseAmount(text);
  // The integer shortcuts give exactly what the general arithmetic gives.
  Require(parsed == reference::ParseDigitByDigit(text),
          "the reading differs from the digit-by-digit one");
  if (parsed) {
    Require(Decimal18(*parsed) == reference::Decimal18Exactly(*parsed),
            "the 18 digits differ from the exact expansion's");
  }
  const Reading reading = Read(text, Utf8(separators.decimal));
  if (!parsed) {
    // Only texts outside the grammar, or beyond the extended range (about 1.19e4932), fail.
    Require(!reading.well_formed || reading.significant_digits > 4932,
            "a valid amount did not parse");
    return 0;
  }
  Require(reading.well_formed, "a text outside the grammar parsed");
  Require(reading.significant_digits <= 4933, "an amount beyond the extended range parsed");
  Require(!parsed->negative, "a parse gave a negative amount");

  const std::optional<double> rounded = RoundToDouble(*parsed);
  Require(!rounded || std::isfinite(*rounded), "a parse rounded to an infinite or NaN double");
  if (reading.significant_digits <= 19 && reading.fraction_digits <= 27) {
    // The parse is the nearest extended value, so its double is the nearest double or,
    // after rounding twice, its neighbour.
    const double nearest = std::strtod(reading.c_locale_text.c_str(), nullptr);
    Require(rounded.has_value(), "a short amount did not fit a double");
    Require(*rounded == nearest || *rounded == std::nextafter(nearest, *rounded),
            "a short amount parsed to a value other than the nearest");
  }
  return 0;
}
