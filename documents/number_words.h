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

#include <array>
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

// The first three letters of each number word (fewer for a shorter word), a bit each: the
// key of "cua" is (3 × 27 + 21) × 27 + 1.
inline constexpr size_t kNumberWordPrefixKeys = 27 * 27 * 27;
extern const std::array<uint64_t, (kNumberWordPrefixKeys + 63) / 64> kNumberWordPrefixes;

// Whether a number word may start at `at`, by its first three letters alone: most words are
// turned down by this one look-up. "cuyo" → false; "cuatro" and "cuadro" → true.
// `text[at]` is a letter that MayStartNumberWords allows.
inline bool MayBeNumberWord(std::string_view text, size_t at) {
  if (at + 2 >= text.size()) return true;  // near the end: the word is read
  const auto b1 = static_cast<unsigned char>(text[at + 1]);
  const auto b2 = static_cast<unsigned char>(text[at + 2]);
  if ((b1 | b2) >= 0x80) return true;  // perhaps an accented letter: the word is read
  const unsigned l0 = (static_cast<unsigned char>(text[at]) | 0x20u) - 'a' + 1;
  const unsigned l1 = ((b1 | 0x20u) - 'a') < 26 ? (b1 | 0x20u) - 'a' + 1 : 0;
  const unsigned l2 = l1 != 0 && ((b2 | 0x20u) - 'a') < 26 ? (b2 | 0x20u) - 'a' + 1 : 0;
  const size_t key = (l0 * 27 + l1) * 27 + l2;
  return (kNumberWordPrefixes[key / 64] >> (key % 64) & 1) != 0;
}

// The number whose first word starts at `start`; nullopt where no number word starts there,
// or beyond 10^18. Reading stops before the first word that does not continue the number
// ("dos tres" is 2, "cien años" is 100): a caller wants a currency's word right after it.
std::optional<WordsNumber> ReadNumberWords(std::string_view text, size_t start);

}  // namespace monvirta
