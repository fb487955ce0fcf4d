// Whole numbers written in words in Spanish, Catalan, Galician and Basque, as deeds give a
// price: cardinals in their masculine and feminine forms, in any case, with or without
// their accents, joined by spaces, by one line end, by the hyphens of Catalan and by "y",
// "i", "e" or "eta"; "mil", the millions and the billions (10^12) of the long scale, and the
// half million ("medio millón", "mig milió", "milioi erdi").
// "DIECISIETE MILLONES QUINIENTAS MIL" → 17 500 000; "cinc-centes mil" → 500 000;
// "hogeita hamabost" → 35; "milioi bat eta berrehun mila" → 1 200 000.
//
// Pure code on bytes, with no system call, so that the page's module can use it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace monvirta {

struct WordsNumber {
  // Just after the last word of the number; a joining word after it is left out.
  size_t end;
  uint64_t value;
};

// Whether a number in words may start with this byte (in either case).
bool MayStartNumberWords(unsigned char byte);

// The number whose first word starts at `start`; nullopt where no number word starts there,
// or beyond 10^18. Reading stops before the first word that does not continue the number
// ("dos tres" is 2, "cien años" is 100): a caller wants a currency's word right after it.
std::optional<WordsNumber> ReadNumberWords(std::string_view text, size_t start);

}  // namespace monvirta
