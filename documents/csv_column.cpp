#include "documents/csv_column.h"

#include <cstdint>
#include <string>

#include "documents/csv_scanner.h"

namespace monvirta {

std::optional<size_t> AmountColumn(const CurrencyConversion& conversion, std::string_view bytes) {
  std::string_view sample = bytes.substr(0, kColumnSample);
  if (sample.size() < bytes.size()) {
    const size_t line_end = sample.rfind('\n');
    if (line_end != std::string_view::npos) sample = sample.substr(0, line_end + 1);
  }
  std::string ignored;
  for (size_t column = 1; column <= kMostColumnsTried; ++column) {
    CsvScanner csv(conversion, SpanishNumberForm(), CsvColumn{column, {}}, std::nullopt,
                   [](std::string_view header) { return std::string(header); });
    ignored.clear();
    csv.Feed(sample, ignored);
    csv.Finish(ignored);
    uint64_t failed = 0;
    for (const ScanProblem& problem : csv.TakeProblems()) {
      // The first record ends before the column: so does every column after it.
      if (problem.kind == ScanProblem::Kind::kNoCell && problem.place == 1) {
        return std::nullopt;
      }
      failed += problem.kind == ScanProblem::Kind::kNotConverted;
    }
    if (csv.converted() > failed) return column;
  }
  return std::nullopt;
}

}  // namespace monvirta
