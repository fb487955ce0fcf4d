// The web page's own decisions beside the converter's: the texts its script places, by
// name; the national currency chosen (held by the converter alone); the document being
// converted, converted again when that currency changes; the menu as the page lays it out.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency.h"
#include "ui/common/converter_behaviour.h"
#include "ui/common/document_conversion.h"
#include "ui/common/menu_model.h"

namespace monvirta {

// One text the page's script places, under the name it asks for it by.
// {"documentHeading", "Convertir un texto"}
struct NamedText {
  std::string_view name;
  std::string text;
};

// The menu's items as the page lays them out, one a line: command, caption and shortcut
// letter, separated by tabs (command -1 for a separator). The browser keeps the converter
// on top where the desktop minimises it, so M's item is named so.
// "3\tMantener encima\tM\n0\tAcerca de...\tD\n…"
std::string PageMenuLines(std::span<const MenuItem> items);

// A table's columns as the page lists them to choose from, one a line: the header's name
// (its tabs and line ends as spaces), a tab, and 1 where the column is converted, else 0.
// "Fecha\t0\nImporte\t1\n"
std::string PageColumnLines(const std::vector<DocumentColumn>& columns);

// A typed or pasted text longer than this (in UTF-16 units, as the page's text area counts
// them) is converted once typing pauses, so that the page answers every key at once; a
// shorter one is converted at each key, as its conversion takes less than a key's time.
inline constexpr size_t kLongTypedText = 64 * 1024;
inline constexpr int kTypingPauseMs = 400;

// How long after an edit the page converts a typed text of `length` UTF-16 units, in
// milliseconds; each edit before then starts the wait again.
int TypingPause(size_t length);

// The document the page converts: a pasted text, or a dropped or opened file, kept as the
// user gave it so that a change of currency converts it again.
class PageDocument {
 public:
  // The document named `name` (empty for a pasted text) of `size` bytes: the buffer to copy
  // its bytes into before Convert, or null where it is refused, said by Converted().
  char* Input(std::string_view name, size_t size);
  // The file given to Input could not be read.
  void Unreadable();
  // The user chose the columns (from 1) whose amounts are converted; the header's columns
  // chosen automatically again once another document is given.
  void ChooseColumns(std::vector<size_t> columns);
  // Its numbers are read so, this document's and the next ones', until chosen otherwise.
  void ChooseNumbers(DocumentNumbers numbers) { numbers_ = numbers; }
  // Converts the document given from `from` into euros.
  void Convert(const Currency& from);
  const ConvertedDocument& Converted() const { return converted_; }
  // The converted document's columns as PageColumnLines writes them.
  const std::string& ColumnLines() const { return column_lines_; }

 private:
  std::string name_;
  std::string bytes_;
  // Whether bytes_ hold a document taken whole, to convert (again).
  bool taken_ = false;
  std::optional<std::vector<size_t>> columns_;  // none while the choice is automatic
  DocumentNumbers numbers_ = DocumentNumbers::kCurrencyForm;
  ConvertedDocument converted_;
  std::string column_lines_;
};

class PageModel {
 public:
  // `language`: the one spoken ("" where the texts stay as written, in Spanish).
  PageModel(ConverterBehaviour& behaviour, std::string_view language, bool keep_on_top_offered);

  // The text the page shows under `name`, in the language spoken; null for a name it lacks.
  const std::string* TextNamed(std::string_view name) const;
  // Every text the page's script places, each name once.
  const std::vector<NamedText>& Texts() const { return texts_; }

  // The national field converts `currency` from now on: the converter converts its amount
  // again, the texts that name the currency follow, and the document is converted again.
  // Returns the currency's place in the "currencies" text's list.
  int ChooseCurrency(const Currency& currency);

  PageDocument& Document() { return document_; }
  // Converts the document given from the national field's currency.
  void ConvertDocument();
  // Converts the document again with the columns (from 1) the user chose.
  void ChooseDocumentColumns(std::vector<size_t> columns);
  // Converts the document again, and those given after it, reading their numbers in the
  // form at `place` in the "numberForms" text's list (DocumentNumbers' order); the
  // currency's own form for a place beyond it.
  void ChooseDocumentNumbers(size_t place);

 private:
  ConverterBehaviour& behaviour_;
  std::string language_;
  bool keep_on_top_offered_;
  std::vector<NamedText> texts_;
  PageDocument document_;
};

}  // namespace monvirta
