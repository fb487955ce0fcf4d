#include "documents/csv_scanner.h"

#include <algorithm>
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

// Where the first record of `head` ends outside quotes, or npos.
size_t FirstRecordEnd(std::string_view head) {
  bool quoted = false;
  for (size_t i = 0; i < head.size(); ++i) {
    if (head[i] == '"') quoted = !quoted;
    if (!quoted && (head[i] == '\n' || head[i] == '\r')) return i;
  }
  return std::string_view::npos;
}

// "," unless the first record holds more ";" outside quotes.
char DetectedSeparator(std::string_view head) {
  size_t commas = 0;
  size_t semicolons = 0;
  bool quoted = false;
  for (const char c : head.substr(0, FirstRecordEnd(head))) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    commas += c == ',';
    semicolons += c == ';';
  }
  return semicolons > commas ? ';' : ',';
}

std::string Quoted(std::string_view field, char separator) {
  if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos)
    return std::string(field);
  std::string quoted = "\"";
  for (const char c : field) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}

}  // namespace

CsvScanner::CsvScanner(const CurrencyConversion& conversion, NumberForm form, CsvColumn column,
                       std::optional<char> separator,
                       std::function<std::string(std::string_view header)> header_of)
    : conversion_(conversion),
      finder_(conversion.from(), std::move(form)),
      column_(std::move(column)),
      separator_(separator),
      header_of_(std::move(header_of)) {}

void CsvScanner::Feed(std::string_view bytes, std::string& out) {
  if (!started_) {
    head_ += bytes;
    if (FirstRecordEnd(head_) == std::string::npos && head_.size() < kLongestHeader) return;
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
  started_ = true;
  if (!separator_) separator_ = DetectedSeparator(head_);
  const std::vector<std::string> fields = FirstRecord(head_, *separator_);
  if (column_.number) {
    target_ = *column_.number - 1;
    header_ = target_ < fields.size() && !fields[target_].empty() &&
              !Converted(fields[target_]).has_value();
  } else {
    const auto found = std::find(fields.begin(), fields.end(), column_.name);
    if (found == fields.end()) {
      problems_.push_back({ScanProblem::Kind::kNoColumn, 1});
      unchanged_ = true;
    }
    target_ = static_cast<size_t>(found - fields.begin());
    header_ = true;
  }
  const std::string head = std::exchange(head_, {});
  Feed(head, out);
}

void CsvScanner::Take(char c, std::string& out) {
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
    state_ = State::kUnquoted;
  }
  if (c == *separator_) {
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
    record_empty_ = false;
  } else {
    Collect(c);
    state_ = State::kUnquoted;
    record_empty_ = false;
  }
  out += c;
}

void CsvScanner::Collect(char c) {
  if (field_ != target_) return;
  if (cell_.size() < kLongestAmount) {
    cell_ += c;
  } else {
    cell_too_long_ = true;
  }
}

void CsvScanner::EndField(std::string& out) {
  if (field_ != target_) return;
  out += *separator_;
  out += AddedCell(cell_);
  added_ = true;
}

void CsvScanner::EndRecord() {
  if (!added_ && !record_empty_) problems_.push_back({ScanProblem::Kind::kNoCell, row_});
  ++row_;
  field_ = 0;
  record_empty_ = true;
  added_ = false;
  state_ = State::kFieldStart;
  cell_.clear();
  cell_too_long_ = false;
}

std::string CsvScanner::AddedCell(std::string_view cell) {
  if (row_ == 1 && header_) return Quoted(header_of_(cell), *separator_);
  const size_t first = std::find_if_not(cell.begin(), cell.end(), IsBlank) - cell.begin();
  if (first == cell.size() && !cell_too_long_) return "";
  const std::optional<std::string> converted = cell_too_long_ ? std::nullopt : Converted(cell);
  if (!converted) {
    problems_.push_back({ScanProblem::Kind::kNotConverted, row_});
    return "";
  }
  ++converted_;
  return Quoted(*converted, *separator_);
}

std::optional<std::string> CsvScanner::Converted(std::string_view cell) const {
  const size_t first = std::find_if_not(cell.begin(), cell.end(), IsBlank) - cell.begin();
  size_t last = cell.size();
  while (last > first && IsBlank(cell[last - 1])) --last;
  size_t start = first;
  while (start < last && !finder_.MayStart(static_cast<unsigned char>(cell[start]))) ++start;
  if (start == last) return std::nullopt;
  const std::optional<FoundAmount> found = finder_.At(cell.substr(0, last), start, false);
  if (!found || found->begin != first || found->end != last || !found->value) return std::nullopt;
  const std::optional<ExactAmount> exact = conversion_.Convert(*found->value);
  if (!exact) return std::nullopt;
  return AmountText(*exact, conversion_.to(), finder_.form(), found->negative);
}

void CsvScanner::Finish(std::string& out) {
  if (!started_) Start(out);
  if (unchanged_) return;
  if (state_ == State::kQuoted) {
    // A quote left open takes the rest of the file: no cell can follow it.
    problems_.push_back({ScanProblem::Kind::kNoCell, row_});
    return;
  }
  if (!record_empty_) {
    EndField(out);
    EndRecord();
  }
}

}  // namespace monvirta
