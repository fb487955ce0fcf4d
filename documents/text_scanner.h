// --text: a document written back byte for byte, with the converted amount added after each
// amount of the currency found in it, or written in its place.
//
// "Pagó 1.000.000 ptas. el lunes." → "Pagó 1.000.000 ptas. (6.010,12 €) el lunes."
// and with `replace`                → "Pagó 6.010,12 € el lunes."
//
// An amount already followed by its converted value is left as it is, so that a document
// is never converted twice: the value in parentheses as written here or by hand
// ("1.000 ptas (6,01 euros)"), or after "/", "=" or "equivalentes a" and their like
// ("1.000 ptas / 6,01 €", "1.000 pesetas, equivalentes a 6,01 euros").
//
// An amount followed by the same amount written again in parentheses, in figures or in
// words, with a marker or none, after spaces and at most one line end, is one price: its
// converted value is added once, after the parenthesis, or written in place of both.
// Different amounts are each converted, so that the discrepancy shows.
// "MIL PESETAS (1.000 ptas.), y" → "MIL PESETAS (1.000 ptas.) (6,01 €), y"
// and with `replace`              → "6,01 €, y"
//
// It streams: bytes go in in pieces of any size and come out as soon as no amount can
// still take them, so that memory stays bounded on any input, one long line included.
// Pure code on bytes, with no system call, so that the page's module can use it too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency_conversion.h"
#include "documents/amount_finder.h"
#include "documents/document_scanner.h"

namespace monvirta {

class TextScanner final : public DocumentScanner {
 public:
  // `symbol` is written after each converted amount: the currency's own symbol where it is
  // empty, or another where the document's encoding lacks it ("EUR" for "€").
  TextScanner(const CurrencyConversion& conversion, NumberForm form, bool replace,
              std::string_view symbol = {});

  void Feed(std::string_view bytes, std::string& out) override;
  void Finish(std::string& out) override;

 private:
  void Convert(bool ended, std::string& out);
  // Appends the bytes up to `to`, counting their lines.
  void Pass(size_t to, std::string& out);
  // Where the converted value written after the amount ending at `end` ends, or nullopt
  // where none is written there.
  std::optional<size_t> ConvertedValueAfter(std::string_view text, size_t end) const;
  // Just after the ")" of the same amount written again in parentheses after `amount`, or
  // nullopt where it is not.
  std::optional<size_t> RestatedUpTo(std::string_view text, const FoundAmount& amount) const;

  const CurrencyConversion& conversion_;
  AmountFinder finder_;
  AmountFinder converted_finder_;  // the amounts of the currency converted to
  bool replace_;
  std::string symbol_;
  std::string buffer_;
  size_t written_ = 0;  // buffer_ is in `out` up to here
  size_t scanned_ = 0;  // no amount starts in buffer_ before here
  uint64_t line_ = 1;   // the line of buffer_[written_]
};

}  // namespace monvirta
