// --csv: a spreadsheet export written back with a column of converted amounts added right
// after each chosen column; every other byte stays as it was.
//
// Importe;Fecha            Importe;Importe (EUR);Fecha
// 1.000.000;1998-02-01  →  1.000.000;6.010,12;1998-02-01
//
// Fields follow RFC 4180: separated by ",", ";" or a tab (or another character chosen),
// quoted with '"' where they hold a separator, a quote or a line end, a quote inside
// doubled. Records end at "\n", "\r\n" or "\r". The added field is quoted where it needs
// it. The first record is a header where a column is chosen by name, or where a chosen
// column's cell there is filled but not an amount; each added header is then `header_of`
// its column's header. A quote that opens a field and is never closed takes the rest of the
// file, which is written back as it was.
// It streams like TextScanner: only the first records are held, to find the separator and
// the header, and no more than kLongestHeader of them.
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

// Records read to guess the separator.
inline constexpr size_t kSeparatorSampleRecords = 20;

struct CsvColumn {
  std::optional<size_t> number;  // from 1
  // The header's text, where `number` is not given, matched as FoldedHeader matches.
  std::string name;
};

// The separator of the records at the start of a CSV file, counted outside quotes: the
// one of tab, ";" and "," that every record holds as many of (tab first, then ";", as a
// decimal "," may be in every record too); where none does, the one the first record holds
// most of outside parentheses; "," where it holds none.
// "Titular (apellidos, nombre);Importe\nPérez;1.000\n" → ';'
char GuessedSeparator(std::string_view head);

// A header's text as names are compared: without the spaces around it, in small letters
// and without accents. " Importe (Pesetas) " → "importe (pesetas)"; "AÑO" → "ano"
std::string FoldedHeader(std::string_view header);

// The amount a cell holds alone, with spaces around it or not; nullopt where it holds
// anything else. " 1.000,50 " → 1000,50; "12/05/1998" → nullopt
std::optional<FoundAmount> CellAmount(const AmountFinder& finder, std::string_view cell);

class CsvScanner final : public DocumentScanner {
 public:
  // Where a column named is not in the header, the file is written back unchanged and a
  // kNoColumn problem's place is that column's place in `columns`, from 1.
  CsvScanner(const CurrencyConversion& conversion, NumberForm form, std::vector<CsvColumn> columns,
             std::optional<char> separator,
             std::function<std::string(std::string_view header)> header_of);

  void Feed(std::string_view bytes, std::string& out) override;
  void Finish(std::string& out) override;

 private:
  void Start(std::string& out);
  void Take(char c, std::string& out);
  // Whether the field being read is a chosen column.
  bool IsTarget() const;
  // Keeps a byte of a chosen column's field.
  void Collect(char c);
  void EndField(std::string& out);
  void EndRecord();
  std::string AddedCell(std::string_view cell);
  // The cell's amount converted, or nullopt.
  std::optional<std::string> Converted(std::string_view cell) const;

  const CurrencyConversion& conversion_;
  AmountFinder finder_;
  std::vector<CsvColumn> columns_;
  std::optional<char> separator_;
  std::function<std::string(std::string_view)> header_of_;
  std::string head_;        // the first records, until they are read
  bool started_ = false;    // the first records have been read
  bool unchanged_ = false;  // a column was not found: everything passes as it is
  std::vector<size_t> targets_;  // the columns from 0, in order
  bool header_ = false;     // the first record is a header
  // The reading state.
  enum class State { kFieldStart, kUnquoted, kQuoted, kQuoteInQuoted } state_ = State::kFieldStart;
  bool after_cr_ = false;  // a record ended at "\r": a "\n" next belongs to it
  size_t field_ = 0;
  bool record_empty_ = true;
  size_t added_ = 0;  // the record's added cells written
  uint64_t row_ = 1;
  uint64_t quote_row_ = 1;  // where the quoted field being read opened
  std::string cell_;  // the target field's text, unquoted; never longer than kLongestAmount
  bool cell_too_long_ = false;
};

}  // namespace monvirta
