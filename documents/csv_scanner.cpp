/*
 * Copies a CSV file through byte by byte, however it is cut into pieces, and writes a converted
 * cell right after each chosen one. Feed holds back the first bytes until there are enough to
 * settle the separator and the columns; Start settles them and replays those bytes through Take,
 * whose state carries quotes, line ends and the current cell from one piece to the next. Finish
 * must follow the last Feed, since it completes a last record without a line end. Where a named
 * column is missing, the file is copied unchanged.
 */
#include "documents/csv_scanner.h"

#include <algorithm>
#include <array>
#include <utility>

namespace monvirta {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The unquoted fields of the first record in `head`.
std::vector<std::string> FirstRecord(std::string_view head, char separator) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < head.size(); ++i) {
    const char c = head[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < head.size() && head[i + 1] == '"') {
        // The doubled quote is found by looking ahead, as `head` is at hand in one piece; Take
        // sees single bytes and keeps a state for it instead.
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      fields.emplace_back();
    } else if (c == '\n' || c == '\r') {
      break;
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// Where the record starting at `from` in `head` ends outside quotes (at its "\n" or "\r"),
// or npos.
size_t RecordEnd(std::string_view head, size_t from) {
  bool quoted = false;
  for (size_t i = from; i < head.size(); ++i) {
    // A doubled quote toggles twice and so leaves the state as it was.
    if (head[i] == '"') quoted = !quoted;
    if (!quoted && (head[i] == '\n' || head[i] == '\r')) return i;
  }
  return std::string_view::npos;
}

// Whether `head` holds `count` whole records that are not blank, counted as GuessedSeparator
// samples them, so that the separator guessed does not depend on where the pieces end.
bool HoldsRecords(std::string_view head, size_t count) {
  size_t at = 0;
  for (size_t found = 0; found < count;) {
    const size_t end = RecordEnd(head, at);
    if (end == std::string_view::npos) return false;
    // The "\n" of a "\r\n" is met as a blank record and adds nothing.
    found += end > at;
    at = end + 1;
  }
  return true;
}

std::string Quoted(std::string_view field, char separator) {
  // A decimal comma needs quotes only where commas separate: 6.010,12 stays bare in a file with
  // ";".
  if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos)
    return std::string(field);
  std::string quoted = "\"";
  for (const char c : field) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}

// The accent-free small letter of U+00C0 to U+00FF, or 0 where it has none.
constexpr std::string_view kLatin1Folded =
    "aaaaaaaceeeeiiiidnooooo\0ouuuuy\0\0aaaaaaaceeeeiiiidnooooo\0ouuuuy\0y";

}  // namespace

char GuessedSeparator(std::string_view head) {
  // In order of preference: the first steady one wins, and max_element below returns the first of
  // equals.
  constexpr char kCandidates[] = {'\t', ';', ','};
  std::vector<std::array<size_t, 3>> counts;
  size_t at = 0;
  while (at < head.size() && counts.size() < kSeparatorSampleRecords) {
    size_t end = RecordEnd(head, at);
    if (end == std::string_view::npos) {
      if (!counts.empty()) break;  // the sample cuts the record: only a lone one counts
      end = head.size();
    }
    std::array<size_t, 3> count{};
    bool quoted = false;
    for (const char c : head.substr(at, end - at)) {
      if (c == '"') quoted = !quoted;
      for (size_t i = 0; i < 3; ++i) count[i] += !quoted && c == kCandidates[i];
    }
    // Blank lines separate nothing.
    if (end > at) counts.push_back(count);
    // `end` may be head.size(), which puts `at` past the end; the test of `at` comes first and so
    // keeps head[end] from being read.
    at = end + 1;
    if (at < head.size() && head[end] == '\r' && head[at] == '\n') ++at;
  }
  if (counts.empty()) return ',';
  for (size_t i = 0; i < 3; ++i) {
    // A separator occurs equally often in every record, while a decimal comma usually does not:
    // "a;b" and "1,5;2" count 1 and 1 for ";", but 0 and 1 for ",".
    const bool steady = std::all_of(counts.begin(), counts.end(), [&](const auto& count) {
      return count[i] == counts.front()[i];
    });
    if (steady && counts.front()[i] > 0) return kCandidates[i];
  }
  // The first record, its parentheses left out: "Titular (apellidos, nombre)".
  std::array<size_t, 3> outside{};
  bool quoted = false;
  int depth = 0;
  for (const char c : head.substr(0, RecordEnd(head, 0))) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    // A ")" without its "(" leaves the depth at 0, so the separators after it still count.
    depth += c == '(' ? 1 : c == ')' && depth > 0 ? -1 : 0;
    for (size_t i = 0; i < 3; ++i) outside[i] += depth == 0 && c == kCandidates[i];
  }
  const size_t most = std::max_element(outside.begin(), outside.end()) - outside.begin();
  return outside[most] > 0 ? kCandidates[most] : ',';
}

std::string FoldedHeader(std::string_view header) {
  // The length in bytes of the blank at `at`, 0 for none, so that it serves as both test and step;
  // a no-break space takes two bytes in UTF-8.
  const auto blank = [](std::string_view text, size_t at) {
    return text[at] == ' ' || text[at] == '\t' ? 1 : text.substr(at).starts_with("\xC2\xA0") ? 2 : 0;
  };
  std::string folded;
  for (size_t at = 0; at < header.size();) {
    const auto c = static_cast<unsigned char>(header[at]);
    if (c >= 'A' && c <= 'Z') {
      folded += static_cast<char>(c + 32);
      ++at;
    } else if (c == 0xC3 && at + 1 < header.size() &&
               static_cast<unsigned char>(header[at + 1]) >= 0x80 &&
               static_cast<unsigned char>(header[at + 1]) <= 0xBF &&
               kLatin1Folded[static_cast<unsigned char>(header[at + 1]) - 0x80] != '\0') {
      folded += kLatin1Folded[static_cast<unsigned char>(header[at + 1]) - 0x80];
      at += 2;
    } else {
      folded += static_cast<char>(c);
      ++at;
    }
  }
  size_t first = 0;
  while (first < folded.size() && blank(folded, first)) first += blank(folded, first);
  size_t last = folded.size();
  while (last > first) {
    if (folded[last - 1] == ' ' || folded[last - 1] == '\t') {
      --last;
    } else if (last - first >= 2 && std::string_view(folded).substr(last - 2, 2) == "\xC2\xA0") {
      last -= 2;
    } else {
      break;
    }
  }
  return folded.substr(first, last - first);
}

// The whole cell must be the amount. The search for a possible start passes over a marker or sign,
// which the finder has to take back by looking behind: `begin` must be the first byte that is not
// blank and `end` the last one's successor. "1.000 ptas aprox" is refused, as its amount ends too
// early. A blank cell gives nullopt.
std::optional<FoundAmount> CellAmount(const AmountFinder& finder, std::string_view cell) {
  const size_t first = std::find_if_not(cell.begin(), cell.end(), IsBlank) - cell.begin();
  size_t last = cell.size();
  while (last > first && IsBlank(cell[last - 1])) --last;
  size_t start = first;
  while (start < last && !finder.MayStart(static_cast<unsigned char>(cell[start]))) ++start;
  if (start == last) return std::nullopt;
  std::optional<FoundAmount> found = finder.At(cell.substr(0, last), start, false);
  if (!found || found->begin != first || found->end != last) return std::nullopt;
  return found;
}

CsvScanner::CsvScanner(const CurrencyConversion& conversion, NumberForm form,
                       std::vector<CsvColumn> columns, std::optional<char> separator,
                       std::function<std::string(std::string_view header)> header_of)
    : conversion_(conversion),
      finder_(conversion.from(), std::move(form)),
      columns_(std::move(columns)),
      separator_(separator),
      header_of_(std::move(header_of)) {}

void CsvScanner::Feed(std::string_view bytes, std::string& out) {
  if (!started_) {
    head_ += bytes;
    // A known separator needs only the first record, for its names. A guess waits for the full
    // sample, unless kLongestHeader bytes come first, which bounds what is held back.
    const size_t records = separator_ ? 1 : kSeparatorSampleRecords;
    if (!HoldsRecords(head_, records) && head_.size() < kLongestHeader) return;
    Start(out);
    return;
  }
  if (unchanged_) {
    out += bytes;
    return;
  }
  for (const char c : bytes) Take(c, out);
}

void CsvScanner::Start(std::string& out) {
  // Set before the bytes are replayed, or Feed would collect them again.
  started_ = true;
  if (!separator_) separator_ = GuessedSeparator(head_);
  const std::vector<std::string> fields = FirstRecord(head_, *separator_);
  for (size_t i = 0; i < columns_.size(); ++i) {
    const CsvColumn& column = columns_[i];
    if (column.number) {
      // Numbers count from 1, so `number` must not be 0.
      const size_t target = *column.number - 1;
      targets_.push_back(target);
      // One filled first cell that does not convert, such as "Importe", makes the first record a
      // header; "1.000" does not.
      header_ = header_ || (target < fields.size() && !fields[target].empty() &&
                            !Converted(fields[target]).has_value());
      continue;
    }
    const std::string name = FoldedHeader(column.name);
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const std::string& field) {
      return FoldedHeader(field) == name;
    });
    if (found == fields.end()) {
      // The number here is the column's place in the list given, not a row. The loop goes on, so
      // each missing name is reported.
      problems_.push_back({ScanProblem::Kind::kNoColumn, i + 1});
      unchanged_ = true;
    }
    targets_.push_back(static_cast<size_t>(found - fields.begin()));
    header_ = true;
  }
  // IsTarget's binary search needs the order, and EndRecord compares the cells added with the
  // number of targets, which a column named twice would put out of reach.
  std::sort(targets_.begin(), targets_.end());
  targets_.erase(std::unique(targets_.begin(), targets_.end()), targets_.end());
  const std::string head = std::exchange(head_, {});
  Feed(head, out);
}

void CsvScanner::Take(char c, std::string& out) {
  // The record ended at the "\r"; its "\n", which may come in the next piece, is only copied.
  if (after_cr_) {
    after_cr_ = false;
    if (c == '\n') {
      out += c;
      return;
    }
  }
  if (state_ == State::kQuoted) {
    if (c == '"') {
      state_ = State::kQuoteInQuoted;
    } else {
      Collect(c);
    }
    out += c;
    return;
  }
  if (state_ == State::kQuoteInQuoted) {
    if (c == '"') {
      Collect(c);
      state_ = State::kQuoted;
      out += c;
      return;
    }
    // The quote before this byte closed the field, so the byte is treated below like any other
    // outside quotes.
    state_ = State::kUnquoted;
  }
  if (c == *separator_) {
    // The added cell goes out before the byte that ends the field: with pesetas in the first
    // column, "1.000;x" becomes "1.000;6,01;x".
    EndField(out);
    ++field_;
    state_ = State::kFieldStart;
    record_empty_ = false;
  } else if (c == '\n' || c == '\r') {
    if (!record_empty_) EndField(out);
    EndRecord();
    after_cr_ = c == '\r';
  } else if (c == '"' && state_ == State::kFieldStart) {
    state_ = State::kQuoted;
    quote_row_ = row_;
    record_empty_ = false;
  } else {
    Collect(c);
    state_ = State::kUnquoted;
    record_empty_ = false;
  }
  out += c;
}

bool CsvScanner::IsTarget() const {
  return std::binary_search(targets_.begin(), targets_.end(), field_);
}

void CsvScanner::Collect(char c) {
  if (!IsTarget()) return;
  // Past this length a cell cannot be an amount, so the rest is noted but not stored, and memory
  // stays bounded whatever the cell's length.
  if (cell_.size() < kLongestAmount) {
    cell_ += c;
  } else {
    cell_too_long_ = true;
  }
}

void CsvScanner::EndField(std::string& out) {
  if (!IsTarget()) return;
  // The separator is written even when the added cell is empty, which keeps the later columns in
  // line.
  out += *separator_;
  out += AddedCell(cell_);
  ++added_;
  cell_.clear();
  cell_too_long_ = false;
}

void CsvScanner::EndRecord() {
  // A record with too few fields gets no cell for the missing ones, only a problem; a blank line
  // gets neither.
  if (added_ < targets_.size() && !record_empty_) {
    problems_.push_back({ScanProblem::Kind::kNoCell, row_});
  }
  // Blank lines count as rows, line ends within quotes do not.
  ++row_;
  field_ = 0;
  record_empty_ = true;
  added_ = 0;
  state_ = State::kFieldStart;
  cell_.clear();
  cell_too_long_ = false;
}

std::string CsvScanner::AddedCell(std::string_view cell) {
  if (row_ == 1 && header_) return Quoted(header_of_(cell), *separator_);
  const size_t first = std::find_if_not(cell.begin(), cell.end(), IsBlank) - cell.begin();
  // A blank cell is no problem and gets an empty one beside it. A cell that was cut may look blank
  // in its stored part, hence the second test.
  if (first == cell.size() && !cell_too_long_) return "";
  const std::optional<std::string> converted = cell_too_long_ ? std::nullopt : Converted(cell);
  if (!converted) {
    problems_.push_back({ScanProblem::Kind::kNotConverted, row_});
    return "";
  }
  ++converted_;
  return Quoted(*converted, *separator_);
}

// nullopt when the cell is not wholly an amount, has too many digits, or cannot be converted or
// written.
std::optional<std::string> CsvScanner::Converted(std::string_view cell) const {
  const std::optional<FoundAmount> found = CellAmount(finder_, cell);
  if (!found || !found->value) return std::nullopt;
  const std::optional<ExactAmount> exact = conversion_.Convert(*found->value);
  if (!exact) return std::nullopt;
  return AmountText(*exact, conversion_.to(), finder_.form(), found->negative);
}

void CsvScanner::Finish(std::string& out) {
  if (!started_) Start(out);
  if (unchanged_) return;
  if (state_ == State::kQuoted) {
    // A quote left open takes the rest of the file: no cell can follow it.
    problems_.push_back({ScanProblem::Kind::kUnclosedQuote, quote_row_});
    return;
  }
  // A file ending in a line end has nothing left to complete. Otherwise the last field gets its
  // cell here, and no line end is added.
  if (!record_empty_) {
    EndField(out);
    EndRecord();
  }
}

}  // namespace monvirta
