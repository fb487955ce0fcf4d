// How the people of each currency wrote its amounts' numbers, beside the currency table and
// its markers: a caller passes a currency's own form to the amount finder, or a form of its
// own (separators chosen by the user).
//
// Spanish, and most of the others: "1.000.000,50", "1 000 000,50", "25,-" (no cents).
// Irish, Cypriot and Maltese: "IR£85,000.50". Portuguese: "1.500$00", "Esc. 3.000$50".
// French and Finnish: "1 500,50" with a space or a thin space.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/currency.h"

namespace monvirta {

// How a document writes its numbers: one decimal separator, and thousands separators of
// which a number uses one throughout. The first thousands separator is the one written.
// Spanish: "1.000.000,50", "1 000 000,50".
struct NumberForm {
  std::string decimal;
  std::vector<std::string> thousands;
  // The decimal separator is the currency's own sign and marks the amount by itself: the
  // escudo's "1.500$00".
  bool decimal_marks = false;
  // The separators a converted amount is written with, where they differ from the first
  // ones read: the euros of an Irish or a Portuguese document are written "107.927,74".
  std::string shown_decimal{};
  std::string shown_thousands{};
};

// Decimal ",", thousands "." or a space (also the no-break and thin ones).
NumberForm SpanishNumberForm();

// The form the currency's people wrote: NumberFormOf(IEP) → decimal ".", thousands ",".
// A separator given replaces the currency's own (a thousands separator given is the only
// one read), and the converted amounts are then written with the separators read; a
// decimal separator given is no thousands separator.
// NumberFormOf(IEP, U',', U'.') reads "IR£85.000,50" and writes "(107.927,74 €)" after it.
NumberForm NumberFormOf(const Currency& currency, std::optional<char32_t> decimal = std::nullopt,
                        std::optional<char32_t> thousands = std::nullopt);

}  // namespace monvirta
