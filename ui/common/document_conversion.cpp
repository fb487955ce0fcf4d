#include "ui/common/document_conversion.h"

#include <cstdint>
#include <vector>

#include "core/currency_conversion.h"
#include "documents/csv_column.h"
#include "documents/csv_scanner.h"
#include "documents/text_encoding.h"
#include "documents/text_scanner.h"
#include "ui/common/page_texts.h"

namespace monvirta {
namespace {

bool EndsWithCsv(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string_view end = name.substr(name.size() - 4);
  return end[0] == '.' && (end[1] | 0x20) == 'c' && (end[2] | 0x20) == 's' &&
         (end[3] | 0x20) == 'v';
}

// "presupuesto.txt" → "presupuesto (euros).txt"; "" → "texto (euros).txt"
std::string ConvertedFileName(std::string_view name) {
  if (name.empty()) return Formatted(kConvertedFileName, {kPastedTextName}) + ".txt";
  const size_t dot = name.rfind('.');
  const size_t stem = dot == std::string_view::npos || dot == 0 ? name.size() : dot;
  return Formatted(kConvertedFileName, {name.substr(0, stem)}) + std::string(name.substr(stem));
}

// "presupuesto.csv: " before a file's message; nothing before a pasted text's.
std::string MessageOf(std::string_view name, std::string_view message) {
  return name.empty() ? std::string(message) : std::string(name) + ": " + std::string(message);
}

CsvScanner CsvConverter(const CurrencyConversion& conversion, size_t column) {
  return CsvScanner(conversion, SpanishNumberForm(), {CsvColumn{column, {}}}, std::nullopt,
                    [&conversion](std::string_view header) {
                      return Formatted(kAddedColumnHeader, {header, conversion.to().code});
                    });
}

// "Importes convertidos: 3." and, where some were left, "Sin convertir …: 1."
std::string CountsMessage(std::string message, uint64_t left) {
  if (left > 0) message += ' ' + Formatted(kAmountsLeft, {std::to_string(left)});
  return message;
}

}  // namespace

std::optional<ConvertedDocument> RefusedDocument(std::string_view name, size_t size) {
  if (size <= kLargestDocument) return std::nullopt;
  return ConvertedDocument{{}, {}, MessageOf(name, kDocumentTooLarge)};
}

ConvertedDocument UnreadableDocument(std::string_view name) {
  return {{}, {}, MessageOf(name, kDocumentUnreadable)};
}

ConvertedDocument ConvertDocument(std::string_view name, std::string_view bytes,
                                  const Currency& from) {
  if (std::optional<ConvertedDocument> refused = RefusedDocument(name, bytes.size())) {
    return *refused;
  }
  if (!IsUtf8Text(bytes)) return {{}, {}, MessageOf(name, kDocumentNotText)};
  // An empty text box says nothing; an empty file, that it holds no amount.
  if (bytes.empty()) return {{}, {}, name.empty() ? "" : MessageOf(name, kNoAmountFound)};
  ConvertedDocument document{{}, ConvertedFileName(name), {}};
  const CurrencyConversion conversion(from, kEuro, std::nullopt);
  document.text.reserve(bytes.size() + bytes.size() / 4);
  if (EndsWithCsv(name)) {
    const std::vector<size_t> columns = AmountColumns(conversion, bytes);
    const std::optional<size_t> column =
        columns.empty() ? std::nullopt : std::optional<size_t>(columns.front());
    if (!column) {
      document.text.assign(bytes);
      document.message = MessageOf(name, kNoAmountColumn);
      return document;
    }
    CsvScanner csv = CsvConverter(conversion, *column);
    csv.Feed(bytes, document.text);
    csv.Finish(document.text);
    const uint64_t left = csv.TakeProblems().size();
    document.message = MessageOf(
        name, CountsMessage(Formatted(kColumnConverted,
                                      {std::to_string(*column), std::to_string(csv.converted())}),
                            left));
    return document;
  }
  TextScanner text(conversion, SpanishNumberForm(), false);
  text.Feed(bytes, document.text);
  text.Finish(document.text);
  const uint64_t left = text.TakeProblems().size();
  document.message = MessageOf(
      name,
      text.converted() == 0 && left == 0
          ? std::string(kNoAmountFound)
          : CountsMessage(Formatted(kAmountsConverted, {std::to_string(text.converted())}), left));
  return document;
}

}  // namespace monvirta
