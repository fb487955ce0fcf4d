/*
 * Picks the columns of a CSV file to convert from a sample of its start. The separator is guessed,
 * the sample is split into unquoted records, and the first record is tested for being a header.
 * The cells of a column are then tallied into a ColumnCells, and a column without a majority of
 * amounts drops out. A header that means money or names the source currency settles the matter;
 * the signs of years, small counts and codes are weighed only for the other columns, the first
 * acceptable one serving when no header has settled it.
 */
#include "documents/csv_column.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "documents/amount_finder.h"
#include "documents/amount_markers.h"
#include "documents/csv_scanner.h"

namespace monvirta {
namespace {

// Words of a header that mean money, folded as FoldedHeader folds them.
constexpr std::string_view kMoneyWords[] = {
    // Spanish
    "peseta", "pesetas", "pta", "ptas", "pts", "importe", "importes", "precio", "precios", "pvp",
    "total", "totales", "saldo", "cargo", "cargos", "abono", "abonos", "haber", "debe", "coste",
    "costo", "pagado", "cobrado",
    // Catalan
    "pesseta", "pessetes", "import", "imports", "preu", "preus", "carrec", "carrecs",
    "abonament", "haver", "deure", "cost",
    // Galician
    "prezo", "prezos", "custo",
    // Basque
    "pezeta", "pezetak", "zenbatekoa", "zenbateko", "prezioa", "prezio", "guztira", "saldoa",
    "kargua", "abonua", "zorra", "hartzekoa", "kostua",
    // English
    "amount", "amounts", "price", "prices", "balance", "debit", "credit", "charge", "paid",
};

// The CSV records at the start of `head` (cut at its last line end), their fields unquoted.
std::vector<std::vector<std::string>> Records(std::string_view head, char separator) {
  std::string_view sample = head.substr(0, kColumnSample);
  if (sample.size() < head.size()) {
    // Without this cut the last cell could be half a number and still read as an amount. A sample
    // with no "\n" at all stays whole.
    const size_t line_end = sample.rfind('\n');
    if (line_end != std::string_view::npos) sample = sample.substr(0, line_end + 1);
  }
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  bool quoted = false;
  bool quote_closed = false;
  // Each filled record opens the next one, so the list may reach kColumnSampleRecords + 1 with an
  // empty last record, which the pop_back below removes.
  for (size_t i = 0; i < sample.size() && records.size() <= kColumnSampleRecords; ++i) {
    const char c = sample[i];
    std::vector<std::string>& record = records.back();
    if (quoted) {
      if (c == '"') {
        quoted = false;
        quote_closed = true;
      } else {
        record.back() += c;
      }
    } else if (c == '"') {
      // A quote opens a field only while nothing has been collected, or reopens it right after a
      // closing quote: "a""b" gives a"b. Elsewhere in an unquoted field it is dropped.
      if (quote_closed) record.back() += '"';  // a doubled quote
      quoted = record.back().empty() || quote_closed;
      quote_closed = false;
    } else if (c == separator) {
      record.emplace_back();
      quote_closed = false;
    } else if (c == '\n' || c == '\r') {
      // A blank line leaves the empty record in place for the next line, so the "\n" of a "\r\n"
      // adds no record either.
      if (record.size() > 1 || !record.front().empty()) records.emplace_back(1);
      quote_closed = false;
    } else {
      record.back() += c;
      quote_closed = false;
    }
  }
  if (records.back().size() == 1 && records.back().front().empty()) records.pop_back();
  return records;
}

// The folded words of a header: "Total (Ptas.)" → {"total", "ptas"}.
std::vector<std::string> Words(std::string_view header) {
  const std::string folded = FoldedHeader(header);
  std::vector<std::string> words(1);
  for (const char c : folded) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up count as letters, which keeps UTF-8 characters whole: "Total (€)" gives
    // {"total", "€"}.
    if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte >= 0x80) {
      words.back() += c;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// Whether a header's words name the currency, by its code, symbol or usual words.
bool NamesCurrency(const std::vector<std::string>& words, std::string_view header,
                   const Currency& currency) {
  const AmountMarkers markers = MarkersOf(currency);
  for (const auto* list : {&markers.after, &markers.before}) {
    for (const std::string_view marker : *list) {
      const std::vector<std::string> marker_words = Words(marker);
      // Both sides are folded, so case does not count here as it does in amounts: "DM" is found in
      // "Total dm". A marker of several words, such as "francos franceses", passes neither test.
      if (marker_words.size() == 1 &&
          std::find(words.begin(), words.end(), marker_words.front()) != words.end()) {
        return true;
      }
      // A symbol of no letters: "€", "₧".
      if (marker_words.empty() && header.find(marker) != std::string_view::npos) return true;
    }
  }
  return false;
}

bool MeansMoney(const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(), [](const std::string& word) {
    return std::find(std::begin(kMoneyWords), std::end(kMoneyWords), word) != std::end(kMoneyWords);
  });
}

std::string Trimmed(std::string_view cell) {
  const size_t first = cell.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(cell.substr(first, cell.find_last_not_of(" \t") - first + 1));
}

// What a column's cells hold.
struct ColumnCells {
  // Cells that are not blank. The flags below look only at those that read as an amount with a
  // value.
  size_t filled = 0;
  size_t amounts = 0;
  // True until an amount contradicts it, so it means nothing while `amounts` is 0: MostlyAmounts
  // must be asked first.
  bool years = true;
  bool small = true;
  bool zero_padded = false;
  std::optional<size_t> plain_length;  // where every amount is plain figures of one length
  bool plain = true;
};

ColumnCells CellsOf(const AmountFinder& finder, const std::vector<std::vector<std::string>>& records,
                    size_t first_record, size_t column) {
  ColumnCells cells;
  for (size_t r = first_record; r < records.size(); ++r) {
    // A record too short to have this cell counts neither for nor against the column.
    if (column >= records[r].size()) continue;
    const std::string cell = Trimmed(records[r][column]);
    if (cell.empty()) continue;
    ++cells.filled;
    const std::optional<FoundAmount> found = CellAmount(finder, cell);
    if (!found || !found->value) continue;
    ++cells.amounts;
    const bool figures = std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; });
    uint64_t value = 0;
    // 18 figures fit in 64 bits; a longer cell keeps the value 0 and fails the test of years by
    // its length.
    if (figures && cell.size() <= 18) {
      for (const char c : cell) value = value * 10 + (c - '0');
    }
    cells.years = cells.years && figures && cell.size() == 4 && value >= 1800 && value <= 2100;
    cells.small = cells.small && figures && cell.size() <= 2;
    cells.zero_padded = cells.zero_padded || (figures && cell.size() > 1 && cell[0] == '0');
    // Comparing with the latest length is enough, since one difference clears `plain` for good.
    if (!figures || (cells.plain_length && *cells.plain_length != cell.size())) {
      cells.plain = false;
    }
    cells.plain_length = cell.size();
  }
  return cells;
}

bool MostlyAmounts(const ColumnCells& cells) {
  // A strict majority: 3 of 5 pass, as 3 > 2, but 2 of 4 do not. `amounts` never exceeds `filled`,
  // so the subtraction cannot wrap.
  return cells.amounts > 0 && cells.amounts > cells.filled - cells.amounts;
}

bool HoldsCodes(const ColumnCells& cells) {
  // One length tells something only from two amounts on: "28001" and "28002" are taken for codes,
  // a lone "28001" is not.
  return cells.zero_padded ||
         (cells.plain && cells.amounts >= 2 && cells.plain_length && *cells.plain_length >= 3);
}

bool IsHeader(const AmountFinder& finder, const std::vector<std::string>& record) {
  return std::any_of(record.begin(), record.end(), [&](const std::string& field) {
    // Blank fields say nothing, so a first record of amounts and blanks is data.
    return !Trimmed(field).empty() && !CellAmount(finder, field);
  });
}

}  // namespace

std::vector<std::string> CsvHeader(const CurrencyConversion& conversion, std::string_view head) {
  const std::vector<std::vector<std::string>> records = Records(head, GuessedSeparator(head));
  const AmountFinder finder(conversion.from(), SpanishNumberForm());
  if (records.empty() || !IsHeader(finder, records.front())) return {};
  return records.front();
}

std::vector<size_t> AmountColumns(const CurrencyConversion& conversion, std::string_view head) {
  const std::vector<std::vector<std::string>> records = Records(head, GuessedSeparator(head));
  if (records.empty()) return {};
  const AmountFinder finder(conversion.from(), SpanishNumberForm());
  const bool header = IsHeader(finder, records.front());
  // The longest record sets the count; a column beyond the header's fields gets an empty name and
  // is judged by its cells. There is at least one record here, so the result can be dereferenced.
  const size_t columns =
      std::max_element(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a.size() < b.size();
      })->size();
  std::vector<size_t> named;
  std::optional<size_t> by_content;
  for (size_t column = 0; column < columns; ++column) {
    const ColumnCells cells = CellsOf(finder, records, header ? 1 : 0, column);
    if (!MostlyAmounts(cells)) continue;
    if (header) {
      const std::vector<std::string>& names = records.front();
      const std::string_view name =
          column < names.size() ? std::string_view(names[column]) : std::string_view();
      const std::vector<std::string> words = Words(name);
      if (NamesCurrency(words, name, conversion.to())) continue;
      // CsvScanner writes a converted column right after its source, hence the look at the next
      // name.
      if (column + 1 < names.size() && NamesCurrency(Words(names[column + 1]),
                                                     names[column + 1], conversion.to())) {
        continue;  // converted already
      }
      if (MeansMoney(words) || NamesCurrency(words, name, conversion.from())) {
        // Columns count from 1 for callers. The tests for years, small counts and codes are passed
        // over here: under "Importe", cells of "50" and "75" are amounts.
        named.push_back(column + 1);
        continue;
      }
    }
    if (!by_content && !cells.years && !cells.small && !HoldsCodes(cells)) by_content = column + 1;
  }
  if (!named.empty()) return named;
  if (by_content) return {*by_content};
  return {};
}

}  // namespace monvirta
