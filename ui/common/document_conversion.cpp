/*
 * Converts one document's amounts into euros and reports the outcome in a ConvertedDocument.
 * ConvertDocument turns away oversized and empty input first, then passes the bytes through one
 * EncodedScanner, whose callback decides between plain text and table from the start of the
 * document. That callback also fills the table flag, the chosen columns and the header list that
 * the rest of the function reads, so the message is put together only after Feed and Finish. The
 * helpers in the unnamed namespace word the messages, name the result and decode it for display.
 */
#include "ui/common/document_conversion.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/currency_conversion.h"
#include "documents/csv_column.h"
#include "documents/csv_scanner.h"
#include "documents/currency_forms.h"
#include "documents/encoded_scanner.h"
#include "documents/text_encoding.h"
#include "documents/text_scanner.h"
#include "ui/common/currency_names.h"
#include "ui/common/page_texts.h"

namespace monvirta {
namespace {

bool EndsWithCsv(std::string_view name) {
  // Checked first, since the subtraction below would wrap round for a shorter name.
  if (name.size() < 4) return false;
  const std::string_view end = name.substr(name.size() - 4);
  // Setting bit 0x20 turns an ASCII capital into its small letter: 'V' (0x56) becomes 'v' (0x76).
  return end[0] == '.' && (end[1] | 0x20) == 'c' && (end[2] | 0x20) == 's' &&
         (end[3] | 0x20) == 'v';
}

// "presupuesto.txt" → "presupuesto (euros).txt"; "" → "texto (euros).txt"
std::string ConvertedFileName(std::string_view name) {
  if (name.empty()) return Formatted(kConvertedFileName, {kPastedTextName}) + ".txt";
  const size_t dot = name.rfind('.');
  // Without a point, or with one only at the very start, the whole name is the stem and nothing
  // follows the suffix: ".perfil" is not taken for a bare extension.
  const size_t stem = dot == std::string_view::npos || dot == 0 ? name.size() : dot;
  return Formatted(kConvertedFileName, {name.substr(0, stem)}) + std::string(name.substr(stem));
}

// "presupuesto.csv: " before a file's message; nothing before a pasted text's.
std::string MessageOf(std::string_view name, std::string_view message) {
  return name.empty() ? std::string(message) : std::string(name) + ": " + std::string(message);
}

// "No hay ningún importe en la moneda elegida: marco alemán."
std::string NoAmountOf(const Currency& from) {
  return Formatted(kNoAmountOfCurrency, {CatalogueCurrencyName(from)});
}

// "3, 4"; more than kPlacesListed numbers end in "…".
std::string NumberList(const std::vector<uint64_t>& numbers) {
  std::string list;
  for (size_t i = 0; i < numbers.size() && i < kPlacesListed; ++i) {
    if (i > 0) list += ", ";
    list += std::to_string(numbers[i]);
  }
  if (numbers.size() > kPlacesListed) list += "\u2026";
  return list;
}

// What the scanner left: "Sin convertir, tal como estaban: 3 (líneas 2, 7)." and the row
// where an unclosed quote opens; "" where nothing was left.
std::string ProblemsMessage(const std::vector<ScanProblem>& problems, bool table) {
  std::vector<uint64_t> places;
  uint64_t left = 0;
  std::string message;
  for (const ScanProblem& problem : problems) {
    // An unclosed quote is told of in its own sentence and is not counted among the lines or rows
    // left.
    if (problem.kind == ScanProblem::Kind::kUnclosedQuote) {
      message += ' ' + Formatted(kUnclosedQuote, {std::to_string(problem.place)});
      continue;
    }
    ++left;
    // Only neighbours are compared, so several problems in one line list it once while each still
    // counts: places 2, 2, 7 give 3 and "2, 7".
    if (places.empty() || places.back() != problem.place) places.push_back(problem.place);
  }
  if (left == 0) return message;
  // The leading space lets the caller append this straight after its own sentence; an empty result
  // then leaves no trailing space.
  return ' ' +
         Formatted(table ? kRowsLeft : kLinesLeft, {std::to_string(left), NumberList(places)}) +
         message;
}

// The common forms' separators replace the currency's own: (IEP, kCommaDecimal) reads
// "IR£85.000,50".
NumberForm NumberFormFor(const Currency& from, DocumentNumbers numbers) {
  switch (numbers) {
    case DocumentNumbers::kCommaDecimal:
      return NumberFormOf(from, U',', U'.');
    case DocumentNumbers::kPointDecimal:
      return NumberFormOf(from, U'.', U',');
    case DocumentNumbers::kCurrencyForm:
      break;
  }
  return NumberFormOf(from);
}

// The UTF-8 text of a document's bytes, without its byte order mark.
std::string Shown(Encoding encoding, std::string_view bytes) {
  if (encoding == Encoding::kUtf8) return std::string(bytes.substr(MarkLength(encoding, bytes)));
  std::string shown;
  shown.reserve(bytes.size());
  TextDecoder decoder(encoding);
  decoder.Decode(bytes.substr(MarkLength(encoding, bytes)), shown);
  decoder.Finish(shown);
  return shown;
}

}  // namespace

std::optional<ConvertedDocument> RefusedDocument(std::string_view name, size_t size) {
  // The limit itself is accepted: 20,971,520 bytes pass, one more is refused.
  if (size <= kLargestDocument) return std::nullopt;
  return ConvertedDocument{{}, {}, {}, MessageOf(name, kDocumentTooLarge), {}};
}

ConvertedDocument UnreadableDocument(std::string_view name) {
  return {{}, {}, {}, MessageOf(name, kDocumentUnreadable), {}};
}

// The first line that is not empty sets the number of tabs, and each later one examined must match
// it. "a\tb\n\nc\td\n" is a table, its empty line skipped; "a\tb\nc\n" is not.
bool IsTabTable(std::string_view head) {
  std::optional<size_t> tabs;
  size_t lines = 0;
  for (size_t start = 0; start < head.size() && lines < kSeparatorSampleRecords;) {
    const size_t end = head.find('\n', start);
    if (end == std::string_view::npos && lines > 0) break;  // cut where the sample ends
    // With no line feed left, end is npos and the length is larger than what remains, which substr
    // cuts to the end of head.
    std::string_view line = head.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // npos + 1 would wrap to 0 and start the loop over from the first line.
    start = end == std::string_view::npos ? head.size() : end + 1;
    if (line.empty()) continue;
    const size_t count = static_cast<size_t>(std::count(line.begin(), line.end(), '\t'));
    if (count == 0 || (tabs && *tabs != count)) return false;
    tabs = count;
    ++lines;
  }
  return lines >= 2;
}

ConvertedDocument ConvertDocument(std::string_view name, std::string_view bytes,
                                  const Currency& from, DocumentNumbers numbers,
                                  const std::optional<std::vector<size_t>>& columns) {
  // Size is checked before anything is scanned or copied, also for callers that did not ask
  // RefusedDocument themselves.
  if (std::optional<ConvertedDocument> refused = RefusedDocument(name, bytes.size())) {
    return *refused;
  }
  // An empty text box says nothing; an empty file, that it holds no amount.
  if (bytes.empty()) return {{}, {}, {}, name.empty() ? "" : MessageOf(name, NoAmountOf(from)), {}};
  ConvertedDocument document;
  // The scanners and the header callback work with this conversion, so it is declared before the
  // scanner and outlives it, as do the other locals the callback captures.
  const CurrencyConversion conversion(from, kEuro, std::nullopt);
  const NumberForm form = NumberFormFor(from, numbers);
  const bool csv_file = EndsWithCsv(name);
  bool table = false;
  std::vector<size_t> chosen;
  // A pasted text comes from the page as UTF-8; a file's encoding is the library's guess.
  EncodedScanner scanner(
      name.empty() ? std::optional<Encoding>(Encoding::kUtf8) : std::nullopt,
      [&](Encoding encoding, std::string_view head) -> std::unique_ptr<DocumentScanner> {
        table = csv_file || IsTabTable(head);
        if (!table) {
          // "6,01 EUR" where the encoding has no "€".
          const std::string_view symbol =
              CanEncode(encoding, kEuro.symbol) ? kEuro.symbol : kEuro.code;
          return std::make_unique<TextScanner>(conversion, form, false, symbol);
        }
        // An empty vector that was given means that no column is wanted; only an absent one lets
        // AmountColumns choose.
        chosen = columns ? *columns : AmountColumns(conversion, head);
        // Sorting comes first because unique drops only adjacent duplicates and binary_search
        // below needs the order: {3, 1, 3} becomes {1, 3}, so no column is converted twice.
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
        const std::vector<std::string> header = CsvHeader(conversion, head);
        // Header entries count from 0 and chosen columns from 1, hence the i + 1: entry 2 is
        // column 3.
        for (size_t i = 0; i < header.size(); ++i) {
          document.columns.push_back(
              {header[i], std::binary_search(chosen.begin(), chosen.end(), i + 1)});
        }
        std::vector<CsvColumn> csv_columns;
        for (const size_t column : chosen) csv_columns.push_back({column, {}});
        return std::make_unique<CsvScanner>(
            conversion, form, std::move(csv_columns), std::nullopt,
            [&conversion](std::string_view column_header) {
              return Formatted(kAddedColumnHeader, {column_header, conversion.to().code});
            });
      });
  // Room for a quarter more than the input, as euros are added: 1,000 bytes reserve 1,250. It is
  // no limit; the string can still grow.
  document.text.reserve(bytes.size() + bytes.size() / 4);
  scanner.Feed(bytes, document.text);
  scanner.Finish(document.text);
  const Encoding encoding = *scanner.encoding();
  document.shown = Shown(encoding, document.text);
  // The search is made in the decoded text, so it finds NUL characters rather than zero bytes. The
  // fresh result drops the converted text and columns gathered so far.
  if (document.shown.find('\0') != std::string::npos) {
    return {{}, {}, {}, MessageOf(name, kDocumentNotText), {}};
  }
  const std::string left = ProblemsMessage(scanner.TakeProblems(), table);
  const std::string converted = std::to_string(scanner.converted());
  std::string message;
  if (!table) {
    // "No amount" is said only when nothing was left unconverted either; otherwise the count, even
    // 0, is followed by what was left.
    message = scanner.converted() == 0 && left.empty()
                  ? NoAmountOf(from)
                  : Formatted(kAmountsConverted, {converted}) + left;
  } else if (chosen.empty()) {
    // The wording tells a user who unticked every column from a table where the automatic choice
    // found none.
    message = std::string(columns ? kNoColumnChosen : kNoAmountColumn) + left;
  } else {
    std::vector<uint64_t> numbers(chosen.begin(), chosen.end());
    message = chosen.size() == 1
                  ? Formatted(kColumnConverted, {std::to_string(chosen.front()), converted})
                  : Formatted(kColumnsConverted, {NumberList(numbers), converted});
    message += left;
  }
  // A pasted text is the page's own UTF-8; a file says how it was read.
  if (!name.empty()) message += ' ' + Formatted(kReadAs, {EncodingName(encoding)});
  document.message = MessageOf(name, message);
  // Identical bytes leave file_name empty, which tells the page that there is nothing to save.
  if (document.text != bytes) document.file_name = ConvertedFileName(name);
  return document;
}

}  // namespace monvirta
