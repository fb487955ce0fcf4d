// Amounts as documents write them: a number in figures or in words (number_words.h) with a
// currency's marker after it or before it, and the converted amount as it is added to the
// document.
//
// The notations of the time belong to the amount: "25,-" and "8.000.000.-" (no cents), a
// marker touching the number ("Pts.1.000", "1.000Pts"), one line end between the number and
// its marker ("1.250.000⏎pesetas", "3.000.000 de⏎pesetas"). Not amounts: a year before
// "mil" or "millones" ("En 1998 mil pesetas" holds "mil pesetas" alone), a currency's code
// before more unbroken digits than grouping allows or after a country's label ("Pasaporte:
// ESP 12345678", "País ESP 28001"), the end of a number broken by a line end
// ("1.250.⏎000 ptas").
//
// Pure code on bytes, with no system call, so that the page's module can use it too.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency.h"
#include "core/currency_conversion.h"
#include "documents/amount_markers.h"
#include "documents/currency_forms.h"
#include "documents/number_words.h"

namespace monvirta {

// Amounts may reach this many bytes from the start of their number or first word, marker
// and all: "1.000.000.000.000.000,00 mil millones de pesetas." fits with room to spare.
// A longer run of figures is never an amount.
inline constexpr size_t kLongestAmount = 192;
// Nor may a sign or a marker before the number lie further back than this.
inline constexpr size_t kLongestLookBehind = 32;

struct FoundAmount {
  // The first byte of the amount: its marker before the number, its sign or its number.
  size_t begin;
  // The first byte of its sign or number: where it begins when the marker before it is
  // taken by the amount before ("95 ptas 110 ptas").
  size_t number;
  // Just after the amount: after its marker and the marker's abbreviating full stop, but
  // before a full stop that ends the sentence.
  size_t end;
  bool negative;
  // The number times its multiplier; nullopt when it has more than 19 significant digits.
  std::optional<TypedAmount> value;
};

class AmountFinder {
 public:
  AmountFinder(const Currency& currency, NumberForm form);

  // Whether an amount's number or first word may start with this byte; every other byte
  // is skipped at once.
  bool MayStart(unsigned char byte) const { return starts_[byte]; }

  // The amount whose number or first word starts at `start`, where MayStart holds.
  // `text` must hold kLongestAmount bytes after `start` or end where the document ends, and
  // the bytes before `start` as far as the document has them (kLongestLookBehind at most
  // are read). Without `marker_required`, a bare number counts (a spreadsheet cell).
  // "cuesta 1.000 ptas. y" at the "1" → begin 7, end 18 (after "ptas.")
  // "Ptas. 15.000." at the "1" → begin 0, end 12 (the sentence's full stop stays out)
  std::optional<FoundAmount> At(std::string_view text, size_t start, bool marker_required) const {
    // Most words are turned down here, without a call.
    if (!IsDigitByte(text[start]) && !MayBeNumberWord(text, start)) return std::nullopt;
    return Found(text, start, marker_required);
  }

  const NumberForm& form() const { return form_; }

 private:
  static bool IsDigitByte(char c) { return c >= '0' && c <= '9'; }
  std::optional<FoundAmount> Found(std::string_view text, size_t start,
                                   bool marker_required) const;
  struct Number {
    size_t end;
    std::optional<TypedAmount> value;
    size_t digits;       // the figures read
    bool grouped;        // with a thousands or decimal separator
    bool decimal_sign;   // with the decimal separator
  };
  std::optional<Number> ReadNumber(std::string_view text, size_t start) const;
  // The length of the decimal or a thousands separator at `at`; 0 for anything else.
  size_t SeparatorAt(std::string_view text, size_t at) const;
  // The length of the marker after the number that starts at `at`, full stop included
  // where it abbreviates; 0 when none does.
  size_t MarkerAfter(std::string_view text, size_t at) const;
  // The end of the marker after the number or words that end at `tail`, across spaces, one
  // line end and "de"; nullopt when no marker follows.
  std::optional<size_t> MarkedEnd(std::string_view text, size_t tail) const;
  // The amount in words whose first word starts at `start`, with its marker after it.
  std::optional<FoundAmount> InWords(std::string_view text, size_t start) const;
  // Where the marker before `number_start` begins, across the spaces between them.
  std::optional<size_t> MarkerBefore(std::string_view text, size_t number_start) const;

  AmountMarkers markers_;
  NumberForm form_;
  bool starts_[256] = {};
  // The bytes that may begin what follows a number (a marker after it, a multiplier or
  // "de") and end a marker before it: most numbers are turned down on one look-up.
  bool follows_[256] = {};
  // The first bytes of the decimal and the thousands separators.
  bool separates_[256] = {};
  bool precedes_[256] = {};
};

// The converted amount as the document shows it: rounded by the legal rule to `to`'s
// decimals and written with the form's shown separators, or else its decimal separator and
// its first thousands separator; nullopt from 10^18 of the last place on.
// 6010,12 € in the Spanish form → "6.010,12"
std::optional<std::string> AmountText(const ExactAmount& amount, const Currency& to,
                                      const NumberForm& form, bool negative);

}  // namespace monvirta
