// Exact conversion between the euro and the national currencies, by the legal rules: each
// rate is used as the law writes it, never inverted or rounded; a result is rounded half up
// to the target currency's last decimal place; between two national currencies the amount
// goes through the euro, whose amount may first be rounded half up to a chosen number of
// decimals (three or more; triangulation).
//
// Every step is integer arithmetic on the decimal digits, so no binary rounding enters: for
// any amount of up to 19 significant digits the rounded result is the exact one. The
// examples use decimal ',' and thousands '.'.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/currency.h"
#include "core/number_text.h"
#include "core/wide_arithmetic.h"

namespace monvirta {

// A typed amount: coefficient × 10^exponent.
struct TypedAmount {
  uint64_t coefficient = 0;
  int exponent = 0;

  friend bool operator==(const TypedAmount&, const TypedAmount&) = default;
};

// Digits with at most one decimal separator (the current one), as ParseAmount reads them;
// nullopt for anything else, for the empty text, and for more than 19 significant digits.
// ReadTypedAmount("007,50") → {75, -1}
// ReadTypedAmount("1000")   → {1, 3}
// ReadTypedAmount(",")      → {0, 0}
// ReadTypedAmount("1.664")  → nullopt
std::optional<TypedAmount> ReadTypedAmount(std::string_view text);

// A non-negative decimal with at most 15 significant digits: digits × 10^exponent; zero
// has digits 0.
struct GeneralDecimal {
  uint64_t digits = 0;
  int exponent = 0;

  friend bool operator==(const GeneralDecimal&, const GeneralDecimal&) = default;
};

// An exact non-negative result: numerator × 10^exponent / denominator units of a currency.
class ExactAmount {
 public:
  ExactAmount(wide::U128 numerator, int exponent, uint64_t denominator)
      : numerator_(numerator), exponent_(exponent), denominator_(denominator) {}

  // Rounded half up to `decimals` places, counted in units of the last place; nullopt when
  // that count reaches 2^128.
  // 0,005 rounded to 2 decimals → 1 (0,01)
  std::optional<wide::U128> Rounded(int decimals) const;
  // Rounded half up to 15 significant digits: 1/3 → {333333333333333, -15}.
  GeneralDecimal Leading15() const;
  // Rounded as Rounded, every digit of the count written out, however many: "1" for
  // 0,005 to 2 decimals. The count must be at least 1.
  std::string RoundedDigits(int decimals) const;

 private:
  wide::U128 numerator_;
  int exponent_;
  uint64_t denominator_;
};

// The decimals to which the euro amount between two national currencies may be rounded.
inline constexpr int kMinTriangulationDecimals = 3;
// Beyond this the euro amount times a rate could leave the 128-bit working range.
inline constexpr int kMaxTriangulationDecimals = 15;

class CurrencyConversion {
 public:
  // `from` and `to` differ. `triangulation`, the euro amount's decimals between two national
  // currencies, lies within the bounds above; it is ignored where one side is the euro.
  CurrencyConversion(const Currency& from, const Currency& to, std::optional<int> triangulation);

  const Currency& from() const { return from_; }
  const Currency& to() const { return to_; }

  // The exact result in `to`'s units; nullopt when the euro amount rounded for triangulation
  // or its product with the rate leaves the working range (far beyond 10^18 units).
  // From DEM to ESP with triangulation 3: 100 → 51,129 € → 8.507,149794 Pta (shown 8.507).
  std::optional<ExactAmount> Convert(const TypedAmount& amount) const;

 private:
  // A rate as digits × 10^-scale: 166.386 → 166386, 3.
  struct Rate {
    uint64_t digits;
    int scale;
  };
  static Rate ReadRate(std::string_view rate);

  const Currency& from_;
  const Currency& to_;
  Rate from_rate_;
  Rate to_rate_;
  std::optional<int> triangulation_;
};

// How a currency's amounts are written: the euro's pattern for two decimals, the peseta's
// for whole units.
NumberPattern PatternOf(const Currency& currency);

// The result as the currency's field shows it: rounded by the legal rule and written by
// PatternOf; from 10^18 of its last place on, in the general form of FullPrecisionText, as
// the patterns write such amounts. Empty when it lies beyond the double range.
// 0,005 € → "0,01"; 1234567,5 Pta → "1.234.568"; 0,004 € → "0"
std::string ConvertedText(const ExactAmount& amount, const Currency& currency);

// ConvertedText by `pattern`, a currency's pattern, appended to `out`; false, with nothing
// appended, beyond the double range. An InFull pattern writes results from 10^18 of the
// last place on in full: every digit of the legally rounded result.
// 10^16 € to pesetas, InFull → "1.663.860.000.000.000.000.000"
bool AppendConvertedText(std::string& out, const ExactAmount& amount,
                         const NumberPattern& pattern);

// The exact amount to 15 significant digits, half up, as the double nearest them: what the
// hint writes. Infinite beyond the double range.
// 100 DM in euros → 51.1291881196218
double HintValue(const ExactAmount& amount);

// The full-precision hint: HintValue in the general form of FullPrecisionText. Empty beyond
// the double range.
// 100 DM in euros → "51,1291881196218"
std::string HintText(const ExactAmount& amount);

}  // namespace monvirta
