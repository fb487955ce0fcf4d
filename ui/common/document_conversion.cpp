#include "ui/common/document_conversion.h"

#include <cstdint>
#include <vector>

#include "core/currency_conversion.h"
#include "tools/monvirta-calc/document_csv.h"
#include "tools/monvirta-calc/document_text.h"
#include "ui/common/page_texts.h"

namespace monvirta {
namespace {

// The column holding amounts is looked for in this much of a CSV file, cut at a line end.
constexpr size_t kColumnSample = 64 * 1024;
// Nor are more columns than this tried.
constexpr size_t kMostColumnsTried = 64;

// Well-formed UTF-8 without NUL bytes, which no text holds.
bool IsUtf8Text(std::string_view bytes) {
  for (size_t at = 0; at < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead == 0) return false;
    if (lead < 0x80) {
      ++at;
      continue;
    }
    const size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (length == 0 || at + length > bytes.size()) return false;
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    // The second byte's range excludes overlong forms, surrogates and code points past
    // U+10FFFF.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return false;
    for (size_t i = 2; i < length; ++i) {
      if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80) return false;
    }
    at += length;
  }
  return true;
}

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

DocumentCsv CsvConverter(const CurrencyConversion& conversion, size_t column) {
  return DocumentCsv(conversion, SpanishNumberForm(), CsvColumn{column, {}}, std::nullopt,
                     [&conversion](std::string_view header) {
                       return Formatted(kAddedColumnHeader, {header, conversion.to().code});
                     });
}

// The first column (from 1) of which more cells convert than not in the sample; nullopt
// where none has.
std::optional<size_t> AmountColumn(const CurrencyConversion& conversion, std::string_view bytes) {
  std::string_view sample = bytes.substr(0, kColumnSample);
  if (sample.size() < bytes.size()) {
    const size_t line_end = sample.rfind('\n');
    if (line_end != std::string_view::npos) sample = sample.substr(0, line_end + 1);
  }
  std::string ignored;
  for (size_t column = 1; column <= kMostColumnsTried; ++column) {
    DocumentCsv csv = CsvConverter(conversion, column);
    ignored.clear();
    csv.Feed(sample, ignored);
    csv.Finish(ignored);
    uint64_t failed = 0;
    for (const DocumentCsv::Problem& problem : csv.TakeProblems()) {
      // The first record ends before the column: so does every column after it.
      if (problem.kind == DocumentCsv::Problem::Kind::kNoCell && problem.row == 1) {
        return std::nullopt;
      }
      failed += problem.kind == DocumentCsv::Problem::Kind::kNotConverted;
    }
    if (csv.converted() > failed) return column;
  }
  return std::nullopt;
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
    const std::optional<size_t> column = AmountColumn(conversion, bytes);
    if (!column) {
      document.text.assign(bytes);
      document.message = MessageOf(name, kNoAmountColumn);
      return document;
    }
    DocumentCsv csv = CsvConverter(conversion, *column);
    csv.Feed(bytes, document.text);
    csv.Finish(document.text);
    const uint64_t left = csv.TakeProblems().size();
    document.message = MessageOf(
        name, CountsMessage(Formatted(kColumnConverted,
                                      {std::to_string(*column), std::to_string(csv.converted())}),
                            left));
    return document;
  }
  DocumentText text(conversion, SpanishNumberForm(), false);
  text.Feed(bytes, document.text);
  text.Finish(document.text);
  const uint64_t left = text.TakeFailedLines().size();
  document.message = MessageOf(
      name,
      text.converted() == 0 && left == 0
          ? std::string(kNoAmountFound)
          : CountsMessage(Formatted(kAmountsConverted, {std::to_string(text.converted())}), left));
  return document;
}

}  // namespace monvirta
