// The words and signs that mark an amount of a currency in a document, beside the
// currency table: what follows an amount ("15.000 ptas"), what may stand before it
// ("Ptas. 15.000"), and the multipliers written in words ("2 millones de pesetas").
//
// A marker written in lower case matches in any ASCII case ("pesetas" matches "PESETAS");
// one with a capital matches only as written ("ESP", "DM"). A marker ending in "." is an
// abbreviation whose full stop is optional: "ptas." matches "ptas" and "ptas.".
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/currency.h"

namespace monvirta {

struct AmountMarkers {
  // The currency's ISO code, also one of its markers: "ESP".
  std::string_view code;
  // Markers written after the number, longest first.
  std::vector<std::string_view> after;
  // Markers written before the number, longest first.
  std::vector<std::string_view> before;
};

// The currency's code and symbol, and the words and signs people write for it: in Spanish,
// Catalan (and Valencian), Galician, Basque and English, and in its own country's usage
// ("DM", "FF", "Lit.", "IR£", "öS", "FB", "Hfl", "Esc.", "δρχ.", "mk", "Lm", "£C", "Sk",
// "kr", "Ls", "Lt", "kn", "лв").
// MarkersOf(kPeseta).after → {"pesetako", "pessetes", …, "ESP", "₧"}
AmountMarkers MarkersOf(const Currency& currency);

// A word multiplying the number before it by 10^power: "millones" → 6.
struct Multiplier {
  std::string_view word;
  int power;
};

// The multipliers of the five languages, longest first, each matched in any ASCII case and
// with the accented vowels folded: "MILLÓN" matches "millón".
std::span<const Multiplier> Multipliers();

}  // namespace monvirta
