// The web page's converter: its two fields, its view and the behaviour of ui/common,
// behind the small C interface that the page's script calls. The script only carries out
// what the view asks (set a field's text and caret, open a box or the menu, move the
// converter into a window kept on top) and forwards the page's events here.
//
// Field numbers are Field's (0 euros, 1 the national currency, pesetas unless the page
// chooses another); texts cross as UTF-8 in the exchange buffer; carets as UTF-16 offsets,
// as the page's <input> counts them.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/currency.h"
#include "core/field.h"
#include "core/separators.h"
#include "language/catalogue.h"
#include "platform/locale_separators.h"
#include "ui/common/amount_field.h"
#include "ui/common/converter_behaviour.h"
#include "ui/common/menu_model.h"
#include "ui/common/national_currency.h"
#include "ui/common/page_model.h"

#define PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(#name)))
#define PAGE_EXPORT(name) __attribute__((export_name(#name)))

extern "C" {
// A field's text, hint or caret changed: the page copies them in once the call returns.
PAGE_IMPORT(field_changed) void PageFieldChanged(int field);
PAGE_IMPORT(focus_field) void PageFocusField(int field);
PAGE_IMPORT(select_all) void PageSelectAll(int field);
// 0 the help box, 1 the About dialog; they open without waiting.
PAGE_IMPORT(show_box) void PageShowBox(int box);
PAGE_IMPORT(show_error) void PageShowError(const char* text, int size);
// Lines "command\ttext\n" (command -1 for a separator) in the exchange buffer; the page
// runs the chosen command with run_command.
PAGE_IMPORT(show_menu) void PageShowMenu(const char* items, int size);
// Moves the converter into a small window kept above the others; false when it cannot.
PAGE_IMPORT(keep_on_top) int PageKeepOnTop();
// Brings the converter back from that window into the page.
PAGE_IMPORT(bring_back) void PageBringBack();
}

namespace monvirta {
namespace {

size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (const char byte : utf8) {
    const auto b = static_cast<unsigned char>(byte);
    if ((b & 0xC0) != 0x80) ++units;  // each character's first byte
    if ((b & 0xF8) == 0xF0) ++units;  // a character beyond U+FFFF takes two units
  }
  return units;
}

// One <input> of the page, as the behaviour sees it.
class PageField final : public AmountField {
 public:
  explicit PageField(Field field) : field_(field) {}

  // The user changed the text in the page.
  void Edited(std::string_view text) { text_.assign(text); }

  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override {
    text_.assign(text);
    PageFieldChanged(static_cast<int>(field_));
  }
  void SetHint(std::string_view hint) override {
    hint_.assign(hint);
    PageFieldChanged(static_cast<int>(field_));
  }
  void SetCaretAtEnd() override {
    caret_ = Utf16Length(text_);
    PageFieldChanged(static_cast<int>(field_));
  }

  const std::string& text() const { return text_; }
  const std::string& hint() const { return hint_; }
  size_t caret() const { return caret_; }

 private:
  Field field_;
  std::string text_;
  std::string hint_;
  size_t caret_ = 0;
};

std::string exchange;

// The page's window. The browser places it and there is no status area: "Minimizar"
// keeps the converter on top in a window of its own where the browser offers one.
class PageView final : public ConverterView {
 public:
  explicit PageView(bool keep_on_top_offered) : keep_on_top_offered_(keep_on_top_offered) {}

  void HideWindow() override {}
  bool MinimiseToTaskbar() override { return PageKeepOnTop() != 0; }
  bool Minimisable() const override { return keep_on_top_offered_; }
  void ShowWindow() override { PageBringBack(); }
  void CloseWindow() override { PageBringBack(); }
  Point WindowPosition() const override { return {}; }
  Size WindowSize() const override { return {}; }
  void MoveWindow(Point) override {}
  Point ClientOrigin() const override { return {}; }
  Rect PrimaryScreen() const override { return {}; }
  bool WindowPlaceable() const override { return false; }
  std::vector<Rect> Monitors() const override { return {}; }
  std::vector<Rect> WorkAreas() const override { return {}; }
  Separators LocaleSeparators() const override { return ReadLocaleSeparators(); }

  void FocusField(Field field) override { PageFocusField(static_cast<int>(field)); }
  void SelectAllOf(Field field) override { PageSelectAll(static_cast<int>(field)); }

  void ShowAboutDialog() override { PageShowBox(1); }
  void ShowHelpBox() override { PageShowBox(0); }
  void ShowErrorBox(const ErrorBox& box) override {
    PageShowError(box.text.data(), static_cast<int>(box.text.size()));
  }
  std::optional<Command> ShowMenu(std::span<const MenuItem> items, Point) override {
    const std::string lines = PageMenuLines(items);
    PageShowMenu(lines.data(), static_cast<int>(lines.size()));
    return std::nullopt;
  }

 private:
  bool keep_on_top_offered_;
};

// A page keeps nothing, and the browser places the window itself: no store.
struct Converter {
  Converter(bool keep_on_top_offered, std::string_view language)
      : view(keep_on_top_offered),
        behaviour(view, nullptr, {}, euro, peseta, FocusStops::FieldsAmongOthers),
        page(behaviour, language, keep_on_top_offered) {}

  PageField euro{Field::Euro};
  PageField peseta{Field::Peseta};
  PageView view;
  ConverterBehaviour behaviour;
  PageModel page;

  PageField& FieldAt(int field) { return field == 1 ? peseta : euro; }
};

std::optional<Converter> converter;

// A pointer's button as the page numbers it (MouseEvent.button), -1 for none.
std::optional<MouseButton> MouseButtonOf(int button) {
  switch (button) {
    case -1:
      return std::nullopt;
    case 0:
      return MouseButton::Left;
    case 1:
      return MouseButton::Middle;
    case 2:
      return MouseButton::Right;
    default:
      return MouseButton::Other;
  }
}

}  // namespace
}  // namespace monvirta

using monvirta::converter;
using monvirta::exchange;

namespace {

// The text the last call to text found.
const std::string* named_text = nullptr;

const std::string& DocumentPartText(int part) {
  const monvirta::ConvertedDocument& document = converter->page.Document().Converted();
  switch (part) {
    case 0:
      return document.text;
    case 1:
      return document.file_name;
    case 2:
      return document.message;
    case 3:
      return document.shown;
    default:
      return converter->page.Document().ColumnLines();
  }
}

}  // namespace

extern "C" {

// The buffer through which texts cross, at least `size` bytes.
PAGE_EXPORT(exchange_buffer) char* ExchangeBuffer(int size) {
  exchange.resize(static_cast<size_t>(size));
  return exchange.data();
}

// The first `languages_size` bytes of the exchange buffer are the browser's languages, most
// wanted first, separated by commas (navigator.languages).
PAGE_EXPORT(start) void Start(int keep_on_top_offered, int languages_size) {
  std::vector<std::string> languages;
  std::string_view list = std::string_view(exchange).substr(0, static_cast<size_t>(languages_size));
  while (!list.empty()) {
    const size_t comma = list.find(',');
    languages.emplace_back(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  const std::string language = monvirta::SpeakPreferredLanguage(languages);
  monvirta::SetCurrentSeparators(monvirta::ReadLocaleSeparators());
  converter.emplace(keep_on_top_offered != 0, language);
}

// The browser's language changed.
PAGE_EXPORT(locale_changed) void LocaleChanged() {
  converter->behaviour.SettingsChanged();
}

// The field's new text is the first `size` bytes of the exchange buffer.
PAGE_EXPORT(field_edited) void FieldEdited(int field, int size) {
  converter->FieldAt(field).Edited(std::string_view(exchange).substr(0, static_cast<size_t>(size)));
  converter->behaviour.FieldChanged(static_cast<monvirta::Field>(field));
}

// The currency the page opens with: the exchange buffer holds the code its address names
// and, after a tab, the one kept from the last visit, `size` bytes in all (either may be
// empty). Returns the chosen currency's place in the "currencies" text's list.
PAGE_EXPORT(open_currency) int OpenCurrency(int size) {
  const std::string_view codes = std::string_view(exchange).substr(0, static_cast<size_t>(size));
  const size_t tab = std::min(codes.find('\t'), codes.size());
  return converter->page.ChooseCurrency(monvirta::CurrencyToOpen(
      codes.substr(0, tab), codes.substr(std::min(tab + 1, codes.size()))));
}

// The user chose the currency whose code is the first `size` bytes of the exchange buffer
// (the peseta for any text that is not a national currency's code); the document, if any,
// is converted again. Returns its place in the "currencies" text's list.
PAGE_EXPORT(choose_currency) int ChooseCurrency(int size) {
  return converter->page.ChooseCurrency(
      monvirta::NationalCurrency(std::string_view(exchange).substr(0, static_cast<size_t>(size))));
}

// A text to convert, of `size` bytes, from the file whose name is the first `name_size`
// bytes of the exchange buffer (none for a pasted text): the buffer to copy its bytes into
// before convert_document, or null where it is refused, its message in document_part 2.
PAGE_EXPORT(document_input) char* DocumentInput(int name_size, int size) {
  return converter->page.Document().Input(
      std::string_view(exchange).substr(0, static_cast<size_t>(name_size)),
      static_cast<size_t>(size));
}

// The file given to document_input could not be read.
PAGE_EXPORT(document_unreadable) void DocumentUnreadable() {
  converter->page.Document().Unreadable();
}

PAGE_EXPORT(convert_document) void ConvertDocument() {
  converter->page.ConvertDocument();
}

// The user chose the table's columns to convert: their numbers, from 1, separated by commas
// in the first `size` bytes of the exchange buffer (none for no column).
PAGE_EXPORT(choose_columns) void ChooseColumns(int size) {
  std::vector<size_t> columns;
  std::string_view list = std::string_view(exchange).substr(0, static_cast<size_t>(size));
  while (!list.empty()) {
    const size_t comma = list.find(',');
    size_t number = 0;
    for (const char digit : list.substr(0, comma)) number = number * 10 + (digit - '0');
    columns.push_back(number);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  converter->page.ChooseDocumentColumns(std::move(columns));
}

// The user chose how the text's numbers are read: the form at `place` in the "numberForms"
// text's list. The document, if any, is converted again.
PAGE_EXPORT(choose_numbers) void ChooseNumbers(int place) {
  converter->page.ChooseDocumentNumbers(static_cast<size_t>(place < 0 ? 0 : place));
}

// How long to wait, in milliseconds, after an edit of the typed text of `length` UTF-16
// units before converting it; each edit meanwhile starts the wait again.
PAGE_EXPORT(typing_pause) int TypingPause(int length) {
  return monvirta::TypingPause(static_cast<size_t>(length));
}

// The converted document's parts: 0 its bytes, in its own encoding, 1 the file name to save
// it as (empty where there is nothing to copy or save), 2 the message saying what was done,
// 3 its text to show (UTF-8), 4 its table's columns as PageColumnLines writes them.
PAGE_EXPORT(document_part) const char* DocumentPart(int part) {
  return DocumentPartText(part).data();
}
PAGE_EXPORT(document_part_size) int DocumentPartSize(int part) {
  return static_cast<int>(DocumentPartText(part).size());
}

// `button`: the pointer's button whose press gave the focus (MouseEvent.button), -1 for none.
PAGE_EXPORT(field_focused) void FieldFocused(int field, int button) {
  converter->behaviour.FieldFocused(static_cast<monvirta::Field>(field),
                                    monvirta::MouseButtonOf(button));
}

// A key-down in a field: name 0 letter, 1 Tab, 2 Up, 3 Down, 4 any other. True when the
// key goes no further.
PAGE_EXPORT(key_down) int KeyDown(int name, int letter, int shift, int ctrl, int alt) {
  const monvirta::KeyDown key{static_cast<monvirta::KeyName>(name),
                              static_cast<char32_t>(letter),
                              {shift != 0, ctrl != 0, alt != 0}};
  return converter->behaviour.KeyDown(key) ? 1 : 0;
}

// A character typed into a field; the field receives the one returned instead.
PAGE_EXPORT(char_typed) int CharTyped(int typed) {
  return static_cast<int>(converter->behaviour.CharTyped(static_cast<char32_t>(typed)));
}

// The menu button: the menu, laid out by the page.
PAGE_EXPORT(menu_requested) void MenuRequested() {
  converter->behaviour.MenuRequested(std::nullopt);
}

PAGE_EXPORT(run_command) void RunCommand(int command) {
  converter->behaviour.Run(static_cast<monvirta::Command>(command));
}

// The window kept on top was closed: the converter is back in the page.
PAGE_EXPORT(brought_back) void BroughtBack() {
  converter->behaviour.BroughtBackFromTaskbar();
}

PAGE_EXPORT(field_text) const char* FieldText(int field) {
  return converter->FieldAt(field).text().data();
}
PAGE_EXPORT(field_text_size) int FieldTextSize(int field) {
  return static_cast<int>(converter->FieldAt(field).text().size());
}
PAGE_EXPORT(field_hint) const char* FieldHint(int field) {
  return converter->FieldAt(field).hint().data();
}
PAGE_EXPORT(field_hint_size) int FieldHintSize(int field) {
  return static_cast<int>(converter->FieldAt(field).hint().size());
}
PAGE_EXPORT(field_caret) int FieldCaret(int field) {
  return static_cast<int>(converter->FieldAt(field).caret());
}

// The page's text whose name is the first `size` bytes of the exchange buffer (ui/common's
// PageModel names them), then text_size's bytes long; text_size is -1 for a name the page
// lacks.
PAGE_EXPORT(text) const char* Text(int size) {
  named_text =
      converter->page.TextNamed(std::string_view(exchange).substr(0, static_cast<size_t>(size)));
  return named_text == nullptr ? nullptr : named_text->data();
}
PAGE_EXPORT(text_size) int TextSize() {
  return named_text == nullptr ? -1 : static_cast<int>(named_text->size());
}

}  // extern "C"
