// How amounts are read from text and written as text.
//
// Texts are UTF-8. Every function reads the process-wide separators (core/separators.h) at
// the moment it is called. The examples below use decimal ',' and thousands '.'.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/extended.h"

namespace monvirta {

// The characters an amount field keeps, the same in every locale.
inline constexpr std::string_view kAllowedCharacters = "0123456789,.";

// Whether an amount field keeps the byte: IsAllowedCharacter(',') → true,
// IsAllowedCharacter('x') → false. A look-up per character rather than a search.
inline bool IsAllowedCharacter(char c) {
  static constexpr auto kAllowedBytes = [] {
    std::array<bool, 256> allowed{};
    for (const char k : kAllowedCharacters) allowed[static_cast<unsigned char>(k)] = true;
    return allowed;
  }();
  return kAllowedBytes[static_cast<unsigned char>(c)];
}

// Digits with at most one decimal separator; nullopt for anything else, for the empty
// text, and for digits beyond the extended range. Never infinite, never NaN.
// ParseAmount("007,50") → 7.5
// ParseAmount(",")      → 0
// ParseAmount("5,")     → 5
// ParseAmount("1.664")  → nullopt (the thousands separator is never accepted)
std::optional<Extended> ParseAmount(std::string_view text);

// How FormatAmount writes an amount of 10^18 or more once rounded.
enum class LargeAmounts {
  // As FullPrecisionText writes it, as the window does: "1,66386E18". Such a text is no
  // amount a field or monvirta-calc reads back.
  kGeneralForm,
  // Its digits, grouped as any other amount's: "1.663.860.000.000.000.000".
  kInFull,
};

// How FormatAmount writes a figure: the places after the decimal separator (at most 18),
// the text after the figure, the whole text of a figure that rounds to zero, and the form
// of the largest amounts.
struct NumberPattern {
  int decimals;
  std::string_view suffix;
  std::string_view zero;
  LargeAmounts large = LargeAmounts::kGeneralForm;
};

// The same pattern writing the largest amounts in full.
constexpr NumberPattern InFull(NumberPattern pattern) {
  pattern.large = LargeAmounts::kInFull;
  return pattern;
}

// An amount of a currency whose amounts have `decimals` places, 0 or 2.
constexpr NumberPattern AmountPattern(int decimals) {
  return {decimals, "", "0"};
}
inline constexpr NumberPattern kPesetaPattern = AmountPattern(0);
inline constexpr NumberPattern kEuroPattern = AmountPattern(2);
// A memory figure in kilobytes.
inline constexpr NumberPattern kMemoryPattern = {0, " KB", " KB"};

// The amount rounded half up to the pattern's decimals, from its first 18 significant
// digits (places past them are zeros); the integer digits grouped by three, at least one.
// FormatAmount(kPesetaPattern, 1663.86)   → "1.664"
// FormatAmount(kPesetaPattern, 2.5)       → "3"
// FormatAmount(kEuroPattern, 0.125)       → "0,13"
// FormatAmount(kEuroPattern, 1.005)       → "1,00"
// FormatAmount(kEuroPattern, 1e16)        → "10.000.000.000.000.000,00"
// A negative amount has a minus sign before it.
// FormatAmount(kEuroPattern, -0.125)      → "-0,13"
// FormatAmount(kMemoryPattern, -1000)     → "-1.000 KB"
// An amount that rounds to zero, of either sign, is the pattern's zero text.
// FormatAmount(kEuroPattern, 0.004)       → "0"
// FormatAmount(kEuroPattern, -0.004)      → "0"
// FormatAmount(kMemoryPattern, 0)         → " KB"
// The suffix follows every other figure.
// FormatAmount(kMemoryPattern, 1000)      → "1.000 KB"
// An amount of 10^18 or more once rounded is written as FullPrecisionText writes it, or
// in full by an InFull pattern: its first 18 significant digits, then zeros.
// FormatAmount(kEuroPattern, 1e18)        → "1E18"
// FormatAmount(kMemoryPattern, -1.66386e18) → "-1,66386E18"
// FormatAmount(InFull(kEuroPattern), 1e18) → "1.000.000.000.000.000.000,00"
// FormatAmount(InFull(kPesetaPattern), 1.66386e21) → "1.663.860.000.000.000.000.000"
// A non-finite double is "INF", "-INF" or "NAN"; the conversions never produce one.
std::string FormatAmount(const NumberPattern& pattern, const Extended& value);
std::string FormatAmount(const NumberPattern& pattern, double value);
std::string FormatAmount(const NumberPattern& pattern, int64_t value);
// FormatAmount's text appended to `out`, which saves a string where many are written.
void AppendAmount(std::string& out, const NumberPattern& pattern, double value);

// A non-negative amount given as a count of the pattern's last place, written as
// FormatAmount writes the amount: AppendUnits for counts below 10^18, AppendUnitDigits for
// a count of any size given as its decimal digits, more than the pattern's decimals and
// with no leading zero. A count of 0 is the pattern's zero text.
// AppendUnits(out, kEuroPattern, 123456)   appends "1.234,56"
// AppendUnitDigits(out, kPesetaPattern, "1234567890123456789012") appends
//   "1.234.567.890.123.456.789.012"
void AppendUnits(std::string& out, const NumberPattern& pattern, uint64_t units);
void AppendUnitDigits(std::string& out, const NumberPattern& pattern, std::string_view digits);

// General form, at most 15 significant digits (rounded half up from the first 18), no
// thousands separators, without trailing zeros; the exponent form below 10^-4 and from
// 10^15 once rounded.
// FullPrecisionText(166.386) → "166,386"
// FullPrecisionText(0.001)   → "0,001"
// FullPrecisionText(1e-5)    → "1E-5"
// FullPrecisionText(1e15)    → "1E15"
// FullPrecisionText(1.66386e22) → "1,66386E22"
// FullPrecisionText(-166.386) → "-166,386"
// FullPrecisionText(-0.0)    → "0"
std::string FullPrecisionText(double value);

}  // namespace monvirta
