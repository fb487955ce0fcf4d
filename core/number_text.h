// How amounts are read from text and written as text.
//
// Texts are UTF-8. Every function reads the process-wide separators (core/separators.h) at
// the moment it is called. The examples below use decimal ',' and thousands '.'.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/error.h"
#include "core/extended.h"

namespace monvirta {

// The characters an amount field keeps, the same in every locale.
inline constexpr std::string_view kAllowedCharacters = "0123456789,.";
inline constexpr std::string_view kPesetaPattern = "###,###,###,##0;-###,###,###,##0;0";
inline constexpr std::string_view kEuroPattern = "###,###,###,##0.00;-###,###,###,##0.00;0";
inline constexpr std::string_view kMemoryPattern = "#, KB";

// Digits with at most one decimal separator; nullopt for anything else, for the empty
// text, and for digits beyond the extended range. Never infinite, never NaN.
// ParseAmount("007,50") → 7.5
// ParseAmount(",")      → 0
// ParseAmount("5,")     → 5
// ParseAmount("1.664")  → nullopt (the thousands separator is never accepted)
// The fast path reads the digits as an integer while they fit 64 bits.
std::optional<Extended> ParseAmount(std::string_view text, Path path = Path::kFast);

// Thrown by FormatAmount for a pattern longer than 224 characters.
class FormatError : public Error {
 public:
  using Error::Error;
};

// Formats by a pattern of up to three sections, "positive;negative;zero".
// FormatAmount(kPesetaPattern, 1663.86) → "1.664"
// FormatAmount(kPesetaPattern, 2.5)     → "3"
// FormatAmount(kEuroPattern, 0.125)     → "0,13"
// FormatAmount(kEuroPattern, 1.005)     → "1,00"
// FormatAmount(kEuroPattern, 0.004)     → "0"
// FormatAmount(kEuroPattern, 1e18)      → "1E18"
// FormatAmount(kMemoryPattern, 0)       → " KB"
// FormatAmount(kMemoryPattern, 1000)    → "1.000 KB"
// The fast path writes a pattern whose sections are each a number between fixed texts, as
// the three above, from the amount rounded to one integer rather than digit by digit.
std::string FormatAmount(std::string_view pattern, const Extended& value, Path path = Path::kFast);
std::string FormatAmount(std::string_view pattern, double value, Path path = Path::kFast);
std::string FormatAmount(std::string_view pattern, int64_t value);

// General form, at most 15 significant digits, no thousands separators.
// FullPrecisionText(166.386) → "166,386"
// FullPrecisionText(0.001)   → "0,001"
// FullPrecisionText(1e-5)    → "1E-5"
// FullPrecisionText(1e15)    → "1E15"
// FullPrecisionText(1.66386e22) → "1,66386E22"
// The fast path rounds to the 15 digits in integer arithmetic.
std::string FullPrecisionText(double value, Path path = Path::kFast);

}  // namespace monvirta
