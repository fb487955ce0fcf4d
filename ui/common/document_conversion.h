// The page's text conversion: a pasted text, or a dropped or opened file, converted from the
// national field's currency into euros by monvirta-calc's own scanners, with the name to
// save it under and a line saying what was done.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/currency.h"

namespace monvirta {

// A larger file is refused rather than read into the page whole.
inline constexpr size_t kLargestDocument = 20 * 1024 * 1024;

struct ConvertedDocument {
  // The converted bytes.
  std::string text;
  // The name to save them under, empty where there is nothing to copy or save (an input
  // refused, or empty).
  // "presupuesto.csv" → "presupuesto (euros).csv"; a pasted text → "texto (euros).txt"
  std::string file_name;
  // What was done: "presupuesto.csv: Importes convertidos en la columna 2: 3."
  std::string message;
};

// The refusal of a document of `size` bytes named `name`, or nullopt where it is taken.
std::optional<ConvertedDocument> RefusedDocument(std::string_view name, size_t size);

// The file named `name` could not be read.
ConvertedDocument UnreadableDocument(std::string_view name);

// `name` is the file's, empty for a pasted text. A name ending ".csv" (in any case) is a
// spreadsheet export: a column of euros is added after the first column whose cells hold
// amounts (more of them convert than not, in its first 64 KB), as monvirta-calc --csv does, and
// where no column does the file is left as it is, so that no record is ever broken. Anything else
// is a text: each amount gets its euros after it, as with monvirta-calc --text. Bytes that are not
// UTF-8 text are refused.
ConvertedDocument ConvertDocument(std::string_view name, std::string_view bytes,
                                  const Currency& from);

}  // namespace monvirta
