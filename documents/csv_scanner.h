// --csv: a spreadsheet export written back with a column of converted amounts added right
// after a chosen column; every other byte stays as it was.
//
// Importe;Fecha            Importe;Importe (EUR);Fecha
// 1.000.000;1998-02-01  →  1.000.000;6.010,12;1998-02-01
//
// Fields follow RFC 4180: separated by "," or ";" (or another character chosen), quoted
// with '"' where they hold a separator, a quote or a line end, a quote inside doubled.
// Records end at "\n", "\r\n" or "\r". The added field is quoted where it needs it. The
// first record is a header where the column is chosen by name, or where its cell there is
// filled but not an amount; the added header is then `header_of` the column's header.
// It streams like TextScanner: only the first record is held whole, to find the separator
// and the header, and it no longer than kLongestHeader.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency_conversion.h"
#include "documents/amount_finder.h"
#include "documents/document_scanner.h"

namespace monvirta {

// A longer first record is taken as it stands at this length.
inline constexpr size_t kLongestHeader = 1 << 20;

struct CsvColumn {
  std::optional<size_t> number;  // from 1
  std::string name;              // the header's text, where `number` is not given
};

class CsvScanner final : public DocumentScanner {
 public:
  CsvScanner(const CurrencyConversion& conversion, NumberForm form, CsvColumn column,
             std::optional<char> separator,
             std::function<std::string(std::string_view header)> header_of);

  void Feed(std::string_view bytes, std::string& out) override;
  void Finish(std::string& out) override;

 private:
  void Start(std::string& out);
  void Take(char c, std::string& out);
  // Keeps a byte of the column's field.
  void Collect(char c);
  void EndField(std::string& out);
  void EndRecord();
  std::string AddedCell(std::string_view cell);
  // The cell's amount converted, or nullopt.
  std::optional<std::string> Converted(std::string_view cell) const;

  const CurrencyConversion& conversion_;
  AmountFinder finder_;
  CsvColumn column_;
  std::optional<char> separator_;
  std::function<std::string(std::string_view)> header_of_;
  std::string head_;        // the first record, until it is whole
  bool started_ = false;    // the first record has been read
  bool unchanged_ = false;  // the column was not found: everything passes as it is
  size_t target_ = 0;       // the column from 0
  bool header_ = false;     // the first record is a header
  // The reading state.
  enum class State { kFieldStart, kUnquoted, kQuoted, kQuoteInQuoted } state_ = State::kFieldStart;
  bool after_cr_ = false;  // a record ended at "\r": a "\n" next belongs to it
  size_t field_ = 0;
  bool record_empty_ = true;
  bool added_ = false;  // the record's added cell is written
  uint64_t row_ = 1;
  std::string cell_;  // the target field's text, unquoted; never longer than kLongestAmount
  bool cell_too_long_ = false;
};

}  // namespace monvirta
