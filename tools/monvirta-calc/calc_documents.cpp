#include "tools/monvirta-calc/calc_documents.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/currency_conversion.h"
#include "language/catalogue.h"
#include "tools/monvirta-calc/calc.h"
#include "documents/csv_column.h"
#include "documents/csv_scanner.h"
#include "documents/encoded_scanner.h"
#include "documents/text_scanner.h"

namespace monvirta {
namespace {

constexpr size_t kBlockSize = 64 * 1024;

// Messages go to standard error, or in order with the output where both are one file.
class Messages {
 public:
  Messages(const CalcFiles& files, std::string& out) : files_(files), out_(out) {}

  void Write(std::string_view file, std::string_view message) {
    std::string line = "monvirta-calc: ";
    if (!file.empty()) line += std::string(file) + ": ";
    line += message;
    line += '\n';
    if (files_.out_and_err_same_file) {
      out_ += line;
    } else {
      files_.err.Write(line);
    }
  }

 private:
  const CalcFiles& files_;
  std::string& out_;
};

// The scanner that --text or --csv asks for, in the document's encoding. Where --csv auto
// finds no column of amounts, `no_column` is set and the document passes unchanged.
std::unique_ptr<DocumentScanner> ScannerFor(const CalcOptions::Documents& documents,
                                            const CurrencyConversion& conversion,
                                            const Currency& to) {
  return std::make_unique<EncodedScanner>(
      documents.encoding,
      [&documents, &conversion, &to](Encoding encoding,
                                     std::string_view head) -> std::unique_ptr<DocumentScanner> {
        if (documents.kind == CalcOptions::Documents::Kind::kText) {
          // "6,01 EUR" where the encoding has no "€".
          const std::string_view symbol = CanEncode(encoding, to.symbol) ? to.symbol : to.code;
          return std::make_unique<TextScanner>(conversion, documents.form, documents.replace,
                                               symbol);
        }
        std::vector<CsvColumn> columns = documents.columns;
        if (columns.empty()) {
          for (const size_t column : AmountColumns(conversion, head)) {
            columns.push_back({column, {}});
          }
        }
        const std::string code(to.code);
        return std::make_unique<CsvScanner>(
            conversion, documents.form, std::move(columns), documents.csv_separator,
            [code](std::string_view header) {
              // TRANSLATORS: the added column's header: the chosen column's header, then the
              // code of the currency its amounts are converted to, as in "Importe (EUR)".
              return Formatted(Text("%s (%s)"), {header, code});
            });
      });
}

// Names each problem the scanner found so far; true when there was none.
bool Report(DocumentScanner& scanner, const CalcOptions::Documents& documents,
            Messages& messages, std::string_view file) {
  bool clean = true;
  const bool text = documents.kind == CalcOptions::Documents::Kind::kText;
  for (const ScanProblem& problem : scanner.TakeProblems()) {
    const std::string place = std::to_string(problem.place);
    switch (problem.kind) {
      case ScanProblem::Kind::kNotConverted:
        if (text) {
          messages.Write(file, Formatted(Text("line %s: the amount does not convert"), {place}));
        } else {
          // TRANSLATORS: %s is the row's number, counted from 1.
          messages.Write(file, Formatted(Text("row %s: the amount does not convert"), {place}));
        }
        break;
      case ScanProblem::Kind::kNoCell:
        // TRANSLATORS: %s is the row's number, counted from 1.
        messages.Write(file, Formatted(Text("row %s: the row ends before the column"), {place}));
        break;
      case ScanProblem::Kind::kNoColumn:
        // TRANSLATORS: %s is the column's name as given.
        messages.Write(file, Formatted(Text("no column of the first row is named \"%s\"; the "
                                            "file is written back unchanged"),
                                       {documents.columns[problem.place - 1].name}));
        break;
      case ScanProblem::Kind::kUnclosedQuote:
        // TRANSLATORS: %s is the row's number, counted from 1.
        messages.Write(file, Formatted(Text("row %s: a quote opens here and is never closed; "
                                            "the rest of the file is written back as it was"),
                                       {place}));
        break;
    }
    clean = false;
  }
  return clean;
}

}  // namespace

int ConvertDocuments(const CalcOptions& options, const CalcFiles& files) {
  const CalcOptions::Currencies& currencies = *options.currencies;
  const CurrencyConversion conversion(*currencies.from, *currencies.to, currencies.triangulation);
  MakeStandardFilesBinary();
  std::string out;
  out.reserve(2 * kBlockSize);
  Messages messages(files, out);
  std::string buffer(kBlockSize, '\0');
  int status = kCalcAllConverted;
  // Converts one document; false once a file has failed, which ends the run.
  const auto convert = [&](InputFile& in, std::string_view name) {
    const std::unique_ptr<DocumentScanner> scanner =
        ScannerFor(*options.documents, conversion, *currencies.to);
    const bool auto_columns = options.documents->kind == CalcOptions::Documents::Kind::kCsv &&
                              options.documents->columns.empty();
    while (true) {
      const size_t count = in.Read(buffer.data(), buffer.size());
      if (FirstFailure(files) || in.failure()) break;
      if (count == 0) break;
      scanner->Feed({buffer.data(), count}, out);
      if (!Report(*scanner, *options.documents, messages, name)) status = std::max(status, kCalcSomeFailed);
      if (out.size() >= kBlockSize) {
        files.out.Write(out);
        out.clear();
      }
    }
    // What was read before a failure is still written out, as far as it goes.
    scanner->Finish(out);
    if (!Report(*scanner, *options.documents, messages, name)) status = std::max(status, kCalcSomeFailed);
    if (auto_columns && scanner->converted() == 0 && !in.failure()) {
      messages.Write(name, Text("no column holds amounts; the file is written back unchanged"));
      status = std::max(status, kCalcSomeFailed);
    }
    if (FirstFailure(files)) return false;
    if (in.failure()) {
      // A named file's failure, named as the standard files' are; RunCalc names theirs.
      messages.Write("", *in.failure());
      status = kCalcFileError;
      return false;
    }
    return true;
  };
  if (options.amounts.empty()) {
    convert(files.in, "");
  } else {
    for (const CalcOptions::Amount& file : options.amounts) {
      if (file.text == "-") {
        if (!convert(files.in, "")) break;
        continue;
      }
      std::string error;
      const std::unique_ptr<NamedInput> input = NamedInput::Open(std::string(file.text), error);
      if (!input) {
        messages.Write("", error);
        status = kCalcFileError;
        continue;
      }
      if (!convert(*input, file.text)) break;
    }
  }
  files.out.Write(out);
  return status;
}

}  // namespace monvirta
