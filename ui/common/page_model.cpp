/*
 * Builds the strings the page's script reads and keeps its document converted. The whole text list
 * is built at construction and again at each change of currency, since some of its texts name the
 * currency. A document arrives through Input, whose buffer the caller fills before converting; a
 * change of currency, columns or number form then converts the stored bytes again, with the
 * currency read from the converter. Lists are passed as lines of tab-separated fields, and the
 * places in two of them serve as indexes here.
 */
#include "ui/common/page_model.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/common/about_model.h"
#include "ui/common/currency_names.h"
#include "ui/common/help_text.h"
#include "ui/common/page_texts.h"
#include "ui/common/texts.h"

namespace monvirta {
namespace {

// The help box's lines, joined by "\n".
std::string HelpText(bool keep_on_top_offered, std::string_view national_currency_name) {
  std::string text;
  for (const std::string_view line : PageHelpLines(keep_on_top_offered, national_currency_name)) {
    // The break goes before a line and only once there is text, so the result has none at its end;
    // empty lines at the start vanish.
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

// The About dialog's texts as drawn; the page shows neither the memory figures nor the
// start-at-log-on option, which do not apply to it.
std::string AboutTextAt(layout::AboutPlace place) {
  static const AboutContent kNoContent;
  return std::string(AboutText(place, kNoContent));
}

// The national currencies the page offers, one a line: code, symbol and the catalogue's
// name, separated by tabs.
// "ATS\tS\tchelín austriaco\nBEF\tFB\tfranco belga\n…"
std::string CurrencyLines() {
  std::string lines;
  // Keeps the array's order, because ChooseCurrency returns a currency's place in that array as
  // its line here.
  for (const Currency& currency : kLegacyCurrencies) {
    lines.append(currency.code).append("\t").append(currency.symbol).append("\t");
    lines.append(CatalogueCurrencyName(currency)).append("\n");
  }
  return lines;
}

// The ways the text's numbers may be read, one a line, in DocumentNumbers' order.
// "Como en la moneda elegida\n1.234,56\n1,234.56\n"
std::string NumberFormLines() {
  return std::string(kCurrencyNumberForm) + "\n1.234,56\n1,234.56\n";
}

// The page's texts, the only list of them: the script asks for each by its name here.
// PageText marks (language/catalogue.h) put a text into the page's catalogue; a new text
// is a line here, asked for by name in app.js.
std::vector<NamedText> PageTexts(std::string_view language, bool keep_on_top_offered,
                                 const Currency& national) {
  // The help text gets this name for the peseta too; only the field's name differs.
  const std::string_view national_name = CatalogueCurrencyName(national);
  // The peseta's field keeps the desktop window's name; another is named by its currency.
  const std::string_view national_field_name =
      national.code == kPeseta.code ? std::string_view(texts::kPesetaFieldName) : national_name;
  // The names are literals, so their views outlive any rebuilding of the list, while each text is
  // an owned copy. An empty language is reported as "es".
  return {
      {"language", std::string(language.empty() ? "es" : language)},
      {"title", std::string(texts::kApplicationTitle)},
      {"pageTitle", std::string(kPageTitle)},
      {"pageDescription", std::string(kPageDescription)},
      {"euroLabel", std::string(texts::kEuroLabel)},
      {"euroName", std::string(texts::kEuroFieldName)},
      {"nationalName", std::string(national_field_name)},
      {"currencies", CurrencyLines()},
      {"currencyChooser", std::string(kCurrencyChooserName)},
      {"menuButton", std::string(texts::kMenuButtonName)},
      {"helpCaption", std::string(texts::kHelpCaption)},
      {"help", HelpText(keep_on_top_offered, national_name)},
      {"acceptButton", std::string(texts::kAcceptButton)},
      {"aboutCaption", std::string(texts::kAboutCaption)},
      {"aboutVersion", AboutTextAt(layout::AboutPlace::Title)},
      {"credits", AboutTextAt(layout::AboutPlace::Credits)},
      {"makerUrl", AboutTextAt(layout::AboutPlace::WebLink)},
      {"aboutButton", TextWithoutAccelerator(AboutTextAt(layout::AboutPlace::OkButton))},
      {"keptOnTop", std::string(kKeptOnTopNotice)},
      {"bringBack", std::string(kBringBackButton)},
      {"documentHeading", std::string(kDocumentHeading)},
      {"documentIntro", std::string(kDocumentIntro)},
      {"documentIn", std::string(kDocumentInputName)},
      {"openFile", std::string(kOpenFileButton)},
      {"numberFormChooser", std::string(kNumberFormChooserName)},
      {"numberForms", NumberFormLines()},
      {"documentOut", std::string(kDocumentOutputName)},
      {"copy", std::string(kCopyButton)},
      {"save", std::string(kSaveButton)},
      {"copied", std::string(kCopied)},
      {"copyRefused", std::string(kCopyRefused)},
      {"columnChooser", std::string(kColumnChooserName)},
  };
}

}  // namespace

std::string PageMenuLines(std::span<const MenuItem> items) {
  std::string lines;
  for (const MenuItem& item : items) {
    lines += std::to_string(item.command ? static_cast<int>(*item.command) : -1);
    lines += '\t';
    // An empty optional equals no command, so a separator takes the other branch and its line
    // becomes "-1\t\n".
    if (item.command == Command::Minimise) {
      lines += kKeepOnTopCommand;
      lines += "\tM";
    } else {
      lines += item.text;
    }
    lines += '\n';
  }
  return lines;
}

std::string PageColumnLines(const std::vector<DocumentColumn>& columns) {
  std::string lines;
  for (const DocumentColumn& column : columns) {
    // A tab or line end left in a name would break the line's two fields. Each is replaced singly,
    // so "\r\n" becomes two spaces.
    for (const char c : column.name) lines += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    lines += column.chosen ? "\t1\n" : "\t0\n";
  }
  return lines;
}

int TypingPause(size_t length) {
  // A length of exactly 65536 still converts at once; 65537 waits 400 ms.
  return length > kLongTypedText ? kTypingPauseMs : 0;
}

char* PageDocument::Input(std::string_view name, size_t size) {
  // Clears what belonged to the previous document, its column choice included, but keeps numbers_.
  // The name is stored first because the refusal check, and later Unreadable, use it.
  name_.assign(name);
  bytes_.clear();
  taken_ = false;
  columns_.reset();
  column_lines_.clear();
  if (const auto refused = RefusedDocument(name_, size)) {
    converted_ = *refused;
    return nullptr;
  }
  // The buffer already has its full size, so the caller writes exactly `size` bytes. Even for size
  // 0 the pointer is not null, which leaves null to mean refusal. The next Input or Unreadable
  // invalidates it.
  bytes_.resize(size);
  taken_ = true;
  return bytes_.data();
}

void PageDocument::Unreadable() {
  bytes_ = std::string();
  taken_ = false;
  converted_ = UnreadableDocument(name_);
  column_lines_.clear();
}

void PageDocument::ChooseColumns(std::vector<size_t> columns) {
  // An empty list is still a choice, of no column, unlike the unset optional that means automatic.
  columns_ = std::move(columns);
}

void PageDocument::Convert(const Currency& from) {
  // After a refusal or a failed read, converted_ keeps its message through later changes of
  // currency or columns.
  if (!taken_) return;
  converted_ = monvirta::ConvertDocument(name_, bytes_, from, numbers_, columns_);
  column_lines_ = PageColumnLines(converted_.columns);
}

// The texts are built from language_ and keep_on_top_offered_, so both must stay declared before
// texts_ in the class.
PageModel::PageModel(ConverterBehaviour& behaviour, std::string_view language,
                     bool keep_on_top_offered)
    : behaviour_(behaviour),
      language_(language),
      keep_on_top_offered_(keep_on_top_offered),
      texts_(PageTexts(language_, keep_on_top_offered_, behaviour.NationalCurrency())) {}

const std::string* PageModel::TextNamed(std::string_view name) const {
  const auto found = std::find_if(texts_.begin(), texts_.end(),
                                  [&](const NamedText& text) { return text.name == name; });
  // The pointer leads into texts_, which ChooseCurrency replaces, so it must be fetched again
  // after that call.
  return found == texts_.end() ? nullptr : &found->text;
}

int PageModel::ChooseCurrency(const Currency& currency) {
  // The converter must learn of the currency first, as ConvertDocument reads it back from there.
  behaviour_.NationalCurrencyChosen(currency);
  texts_ = PageTexts(language_, keep_on_top_offered_, currency);
  ConvertDocument();
  // `currency` must be an element of kLegacyCurrencies itself, not a copy, for the subtraction to
  // give its index: the second element gives 1.
  return static_cast<int>(&currency - kLegacyCurrencies.data());
}

void PageModel::ConvertDocument() {
  document_.Convert(behaviour_.NationalCurrency());
}

void PageModel::ChooseDocumentColumns(std::vector<size_t> columns) {
  document_.ChooseColumns(std::move(columns));
  ConvertDocument();
}

void PageModel::ChooseDocumentNumbers(size_t place) {
  // Must match the lines of NumberFormLines: place 1, shown as "1.234,56", selects the decimal
  // comma.
  constexpr DocumentNumbers kInListOrder[] = {DocumentNumbers::kCurrencyForm,
                                              DocumentNumbers::kCommaDecimal,
                                              DocumentNumbers::kPointDecimal};
  document_.ChooseNumbers(place < std::size(kInListOrder) ? kInListOrder[place]
                                                          : DocumentNumbers::kCurrencyForm);
  ConvertDocument();
}

}  // namespace monvirta
