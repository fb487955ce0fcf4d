#include "ui/common/page_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/separators.h"
#include "tests/language/test_languages.h"
#include "tests/ui/common/fake_converter_view.h"
#include "ui/common/about_model.h"

namespace monvirta {
namespace {

class PageModelTest : public ::testing::Test {
 protected:
  void TearDown() override { SpeakLanguage(""); }
};

// The page's compiled catalogue of `language`, as the build made it from the PageText marks.
std::vector<unsigned char> PageCatalogue(std::string_view language) {
  std::ifstream file(std::string(MONVIRTA_PAGE_CATALOGUES) + "/" + std::string(language) + ".mo",
                     std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The document given to `document` as `name` with `bytes`, converted from pesetas.
void Give(PageDocument& document, std::string_view name, std::string_view bytes) {
  if (char* buffer = document.Input(name, bytes.size())) {
    std::memcpy(buffer, bytes.data(), bytes.size());
    document.Convert(kPeseta);
  }
}

// Everything the page can show, in the language spoken: each named text with each
// currency chosen and with the window kept on top offered or not, the menu in each state,
// and what each kind of document gives back.
std::vector<std::string> EverythingShown() {
  std::vector<std::string> shown;
  for (const bool offered : {false, true}) {
    FakeConverter converter;
    PageModel page(converter.behaviour, "xx", offered);
    for (const Currency& currency : kLegacyCurrencies) {
      page.ChooseCurrency(currency);
      for (const NamedText& text : page.Texts()) shown.push_back(text.text);
    }
    for (const bool minimised : {false, true}) {
      shown.push_back(PageMenuLines(PopupMenu(minimised, offered)));
    }
  }
  const std::pair<std::string_view, std::string_view> documents[] = {
      {"", "Pag\u00f3 1.000.000 ptas. y 500 pesetas."},
      {"cuentas.csv", "Importe;Nota\n1.000.000;a\n12345678901234567890123;b\n15.000;c\n"},
      {"nombres.csv", "Nombre,Ciudad\nAna,Vigo\n"},
      {"carta.txt", "Querida Ana: 1998."},
      {"latin1.txt", "500 ptas \xf1"},
      {"", "1 ptas\n12345678901234567890123 ptas\n"},
      {"", "Concepto\tImporte\nPan\t1.000\n"},
      {"cita.csv", "Importe;Nota\n1.000;\"a\n"},
      {"ventas.csv", "Unidades;Precio (ptas);Total (ptas)\n3;1.000;3.000\n"},
      {"foto.png", std::string_view("\x89PNG\0", 5)},
  };
  PageDocument document;
  const auto keep = [&] {
    const ConvertedDocument& converted = document.Converted();
    shown.insert(shown.end(), {converted.text, converted.file_name, converted.message});
  };
  for (const auto& [name, bytes] : documents) {
    Give(document, name, bytes);
    keep();
    shown.push_back(document.ColumnLines());
  }
  // Columns chosen by the user: none, and one.
  for (const std::vector<size_t>& columns : {std::vector<size_t>{}, std::vector<size_t>{2}}) {
    Give(document, "ventas.csv", "Unidades;Precio (ptas);Total (ptas)\n3;1.000;3.000\n");
    document.ChooseColumns(columns);
    document.Convert(kPeseta);
    keep();
  }
  document.Input("grande.txt", kLargestDocument + 1);
  keep();
  document.Input("borrado.txt", 8);
  document.Unreadable();
  keep();
  return shown;
}

// A text the page shows but its catalogue lacks would stay in Spanish: with the page's
// catalogue the page shows in each language exactly what it shows with every text's.
TEST_F(PageModelTest, EveryTextThePageShowsIsInItsCatalogue) {
  for (const std::string_view language : AvailableLanguages()) {
    SpeakLanguage(language);
    const std::vector<std::string> with_every_text = EverythingShown();
    const std::vector<unsigned char> mo = PageCatalogue(language);
    ASSERT_FALSE(mo.empty()) << language;
    Speak(Catalogue(mo));
    const std::vector<std::string> with_the_pages = EverythingShown();
    ASSERT_EQ(with_the_pages.size(), with_every_text.size());
    for (size_t i = 0; i < with_every_text.size(); ++i) {
      EXPECT_EQ(with_the_pages[i], with_every_text[i])
          << language << ": not in the page's catalogue";
    }
  }
}

// Each text of the page's catalogues (the access key's "&" dropped, as the page shows it)
// is shown by the page, its "%s" aside.
TEST_F(PageModelTest, ThePagesCatalogueHoldsOnlyTextsThePageShows) {
  SpeakLanguage("");
  const std::vector<std::string> shown = EverythingShown();
  const auto is_shown = [&](std::string_view piece) {
    for (const std::string& text : shown) {
      if (text.find(piece) != std::string::npos) return true;
    }
    return false;
  };
  std::set<std::string> sources;
  std::vector<std::vector<unsigned char>> catalogues;
  for (const std::string_view language : AvailableLanguages()) {
    catalogues.push_back(PageCatalogue(language));
    for (const auto& entry : testing::MoEntries(catalogues.back())) {
      sources.insert(std::string(entry.first));
    }
  }
  ASSERT_GT(sources.size(), 50u);
  for (const std::string& source : sources) {
    const std::string text = TextWithoutAccelerator(source);
    for (size_t start = 0; start <= text.size();) {
      const size_t end = std::min(text.find("%s", start), text.size());
      const std::string_view piece = std::string_view(text).substr(start, end - start);
      EXPECT_TRUE(piece.empty() || is_shown(piece)) << "not shown by the page: " << source;
      start = end + 2;
    }
  }
}

// The currency is held by the converter alone: a choice converts the field's amount and the
// document again, and the texts that name the currency follow.
TEST_F(PageModelTest, ChoosingACurrencyConvertsAgainAndRenamesIt) {
  SpeakLanguage("");
  SetCurrentSeparators({U',', U'.'});
  FakeConverter converter;
  PageModel page(converter.behaviour, "", false);
  EXPECT_EQ(*page.TextNamed("language"), "es");
  EXPECT_EQ(*page.TextNamed("nationalName"), "Pesetas");
  Give(page.Document(), "", "Cuesta 100 DM o 500 ptas.");
  EXPECT_EQ(page.Document().Converted().text, "Cuesta 100 DM o 500 ptas (3,01 \u20ac).");
  converter.Type(Field::Euro, "10");

  const Currency& mark = *FindCurrency("DEM");
  EXPECT_EQ(&kLegacyCurrencies[page.ChooseCurrency(mark)], &mark);
  EXPECT_EQ(&converter.behaviour.NationalCurrency(), &mark);
  EXPECT_EQ(converter.peseta.Text(), "19,56");
  EXPECT_EQ(page.Document().Converted().text, "Cuesta 100 DM (51,13 \u20ac) o 500 ptas.");
  EXPECT_EQ(*page.TextNamed("nationalName"), "marco alem\u00e1n");
  EXPECT_TRUE(
      page.TextNamed("help")->ends_with("Moneda del segundo campo: marco alem\u00e1n. Puede elegir "
                                        "otra en la lista junto a \u00e9l."));
  EXPECT_EQ(page.TextNamed("no such text"), nullptr);
}

// A refused or unreadable document is not converted again by a currency change.
TEST_F(PageModelTest, ARefusedDocumentStaysRefused) {
  SpeakLanguage("");
  FakeConverter converter;
  PageModel page(converter.behaviour, "", false);
  EXPECT_EQ(page.Document().Input("grande.txt", kLargestDocument + 1), nullptr);
  page.ChooseCurrency(*FindCurrency("DEM"));
  EXPECT_EQ(page.Document().Converted().message,
            "grande.txt: Demasiado grande: se convierten textos y archivos de hasta 20 MB.");
  ASSERT_NE(page.Document().Input("borrado.txt", 8), nullptr);
  page.Document().Unreadable();
  page.ChooseCurrency(kPeseta);
  EXPECT_EQ(page.Document().Converted().message, "borrado.txt: No se pudo leer el archivo.");
}

// A table's columns are listed by name and choice, and the user's choice holds across a
// change of currency until another document is given.
TEST_F(PageModelTest, TheColumnsChosenHoldUntilAnotherDocument) {
  SpeakLanguage("");
  FakeConverter converter;
  PageModel page(converter.behaviour, "", false);
  const std::string_view sales = "Unidades;Precio (ptas);Total\tfinal\n3;1.000;3.000\n";
  Give(page.Document(), "ventas.csv", sales);
  EXPECT_EQ(page.Document().ColumnLines(),
            "Unidades\t0\nPrecio (ptas)\t1\nTotal final\t1\n");
  page.ChooseDocumentColumns({3});
  EXPECT_EQ(page.Document().ColumnLines(),
            "Unidades\t0\nPrecio (ptas)\t0\nTotal final\t1\n");
  page.ChooseCurrency(*FindCurrency("DEM"));
  page.ChooseCurrency(kPeseta);
  EXPECT_EQ(page.Document().ColumnLines(),
            "Unidades\t0\nPrecio (ptas)\t0\nTotal final\t1\n");
  Give(page.Document(), "ventas.csv", sales);
  EXPECT_EQ(page.Document().ColumnLines(),
            "Unidades\t0\nPrecio (ptas)\t1\nTotal final\t1\n");
}

// A text is read in the chosen currency's own form until the user chooses one of the
// common forms; the choice converts again at once and holds for the next text and currency.
TEST_F(PageModelTest, TheNumbersFormChosenConvertsAgainAndHolds) {
  SpeakLanguage("");
  FakeConverter converter;
  PageModel page(converter.behaviour, "", false);
  EXPECT_EQ(*page.TextNamed("numberForms"),
            "Como en la moneda elegida\n1.234,56\n1,234.56\n");
  page.ChooseCurrency(*FindCurrency("IEP"));
  const auto paste = [&](std::string_view text) {
    std::memcpy(page.Document().Input("", text.size()), text.data(), text.size());
    page.ConvertDocument();
    return page.Document().Converted().text;
  };
  EXPECT_EQ(paste("IR\u00a385,000"), "IR\u00a385,000 (107.927,74 \u20ac)");
  page.ChooseDocumentNumbers(1);  // "1.234,56": 85 pounds
  EXPECT_EQ(page.Document().Converted().text, "IR\u00a385,000 (107,93 \u20ac)");
  page.ChooseDocumentNumbers(2);  // "1,234.56": the euros written so too
  EXPECT_EQ(page.Document().Converted().text, "IR\u00a385,000 (107,927.74 \u20ac)");
  EXPECT_EQ(paste("IR\u00a31,000.50"), "IR\u00a31,000.50 (1,270.37 \u20ac)");
  page.ChooseDocumentNumbers(1);
  page.ChooseCurrency(*FindCurrency("DEM"));
  EXPECT_EQ(paste("100,50 DM"), "100,50 DM (51,38 \u20ac)");
  page.ChooseDocumentNumbers(3);  // beyond the list: the currency's own form
  page.ChooseCurrency(*FindCurrency("IEP"));
  EXPECT_EQ(paste("IR\u00a385,000"), "IR\u00a385,000 (107.927,74 \u20ac)");
}

// A long text waits for typing to pause; a short one converts at each key.
TEST_F(PageModelTest, OnlyALongTypedTextWaitsForAPause) {
  EXPECT_EQ(TypingPause(0), 0);
  EXPECT_EQ(TypingPause(kLongTypedText), 0);
  EXPECT_GT(TypingPause(kLongTypedText + 1), 0);
  EXPECT_GT(TypingPause(3 * 1024 * 1024), 0);
}

TEST_F(PageModelTest, TheMenuKeepsTheConverterOnTopWhereTheDesktopMinimises) {
  SpeakLanguage("");
  EXPECT_EQ(PageMenuLines(PopupMenu(false)),
            "2\tMantener encima\tM\n-1\t\n0\tAcerca de...\tD\n1\tAyuda\tA\n-1\t\n3\tSalir\tS\n");
}

}  // namespace
}  // namespace monvirta
