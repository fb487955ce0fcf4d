// --text: a document written back byte for byte, with the converted amount added after each
// amount of the currency found in it, or written in its place.
//
// "Pagó 1.000.000 ptas. el lunes." → "Pagó 1.000.000 ptas. (6.010,12 €) el lunes."
// and with `replace`                → "Pagó 6.010,12 € el lunes."
//
// It streams: bytes go in in pieces of any size and come out as soon as no amount can
// still take them, so that memory stays bounded on any input, one long line included.
// Pure code on bytes, with no system call, so that the page's module can use it too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency_conversion.h"
#include "documents/amount_finder.h"
#include "documents/document_scanner.h"

namespace monvirta {

class TextScanner final : public DocumentScanner {
 public:
  TextScanner(const CurrencyConversion& conversion, NumberForm form, bool replace);

  void Feed(std::string_view bytes, std::string& out) override;
  void Finish(std::string& out) override;

 private:
  void Convert(bool ended, std::string& out);
  // Appends the bytes up to `to`, counting their lines.
  void Pass(size_t to, std::string& out);

  const CurrencyConversion& conversion_;
  AmountFinder finder_;
  bool replace_;
  std::string buffer_;
  size_t written_ = 0;  // buffer_ is in `out` up to here
  size_t scanned_ = 0;  // no amount starts in buffer_ before here
  uint64_t line_ = 1;   // the line of buffer_[written_]
};

}  // namespace monvirta
