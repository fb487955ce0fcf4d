// The page's text conversion: a pasted text, or a dropped or opened file, converted from the
// national field's currency into euros by monvirta-calc's own scanners, in the document's
// own encoding, with the text to show, the name to save it under, the header's columns to
// choose from and a line saying what was done.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency.h"

namespace monvirta {

// A larger file is refused rather than read into the page whole.
inline constexpr size_t kLargestDocument = 20 * 1024 * 1024;

// Not-converted lines or rows listed by number in the message; more are counted only.
inline constexpr size_t kPlacesListed = 5;

// One column of a table's header, and whether its amounts are converted.
struct DocumentColumn {
  std::string name;
  bool chosen = false;
  friend bool operator==(const DocumentColumn&, const DocumentColumn&) = default;
};

struct ConvertedDocument {
  // The converted bytes, in the document's encoding, its byte order mark kept.
  std::string text;
  // The same text in UTF-8, to show.
  std::string shown;
  // The name to save them under, empty where there is nothing to copy or save (an input
  // refused or empty, or nothing changed).
  // "presupuesto.csv" → "presupuesto (euros).csv"; a pasted text → "texto (euros).txt"
  std::string file_name;
  // What was done, with the lines or rows left as they were and the encoding read:
  // "cuentas.csv: Importes convertidos en la columna 3: 2. Sin convertir, tal como
  // estaban: 1 (filas 4). Leído como Windows-1252."
  std::string message;
  // A table's header, column by column; empty for a text or a table without a header.
  std::vector<DocumentColumn> columns;
};

// How a text's numbers are read: as the people of the currency converted wrote them
// (NumberFormOf: "IR£85,000.50", "1.500$00"), or with the separators of one of the two
// common forms, whatever the currency, its converted amounts then written likewise.
enum class DocumentNumbers {
  kCurrencyForm,
  kCommaDecimal,  // "1.234,56"
  kPointDecimal,  // "1,234.56"
};

// The refusal of a document of `size` bytes named `name`, or nullopt where it is taken.
std::optional<ConvertedDocument> RefusedDocument(std::string_view name, size_t size);

// The file named `name` could not be read.
ConvertedDocument UnreadableDocument(std::string_view name);

// Whether a text is a table: two lines or more at its start (up to kSeparatorSampleRecords)
// holding the same number of tabs, one at least, as rows copied from a spreadsheet do.
// "Concepto\tImporte\nPan\t1.000\n" → true; "Pan\t1.000 ptas\n" → false
bool IsTabTable(std::string_view head);

// `name` is the file's, empty for a pasted text. The encoding is the documents library's
// choice (a byte order mark, else UTF-8 where the bytes are, else Windows-1252); a pasted
// text is UTF-8. A name ending ".csv" (in any case), or a text that IsTabTable, is a
// spreadsheet export: a column of euros is added after each of `columns` (from 1), or, where
// they are not given, after the columns AmountColumns chooses, as monvirta-calc --csv auto
// does; where none is chosen the file is left as it is, so that no record is ever broken.
// Anything else is a text: each amount gets its euros after it, as with monvirta-calc
// --text. Either reads its numbers as `numbers` says, as monvirta-calc --from CODE reads
// them, with --decimal and --thousands for the common forms. Bytes holding a NUL
// character, which no text does, are refused.
ConvertedDocument ConvertDocument(std::string_view name, std::string_view bytes,
                                  const Currency& from,
                                  DocumentNumbers numbers = DocumentNumbers::kCurrencyForm,
                                  const std::optional<std::vector<size_t>>& columns = {});

}  // namespace monvirta
