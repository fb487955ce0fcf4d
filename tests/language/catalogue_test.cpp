/*
 * Checks how texts are translated, from the bytes of a .mo file up to the captions, menu, help,
 * tray tip and keys that depend on them. The first tests build bytes with MoFile and look texts up
 * in a Catalogue directly, touching no shared state; the next compares the built-in catalogues
 * with each other. The SpokenLanguage tests choose a language for the whole process. A text is
 * translated when it is read, so the language has to be spoken before the text is used.
 */
#include "language/catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/language/test_languages.h"
#include "tools/monvirta-calc/calc_options.h"
#include "ui/common/about_model.h"
#include "ui/common/help_text.h"
#include "ui/common/menu_model.h"
#include "ui/common/texts.h"
#include "ui/common/tray_tip.h"

namespace monvirta {
namespace {

using Bytes = testing::MoBytes;
using testing::MoFile;

TEST(Catalogue, TranslatesWhatItHoldsAndLeavesTheRest) {
  for (const bool big_endian : {false, true}) {
    // The .mo format wants its source texts in sorted order, and MoFile writes the entries as they
    // are given, so they are listed sorted here.
    const Bytes mo =
        MoFile({{"", "Language: ca\n"}, {"Abrir", "Obrir"}, {"Ayuda", "Ajuda"}}, big_endian);
    const Catalogue catalogue(mo);
    EXPECT_EQ(catalogue.Translate("Abrir"), "Obrir");
    EXPECT_EQ(catalogue.Translate("Ayuda"), "Ajuda");
    EXPECT_EQ(catalogue.Translate("Salir"), "Salir");
    // A lookup has to match the whole text: "Abri" is only the beginning of "Abrir" and comes back
    // as written.
    EXPECT_EQ(catalogue.Translate("Abri"), "Abri");
    // The header entry is not a translation of the empty text.
    EXPECT_EQ(catalogue.Translate(""), "");
  }
}

// A catalogue cut short, pointing past its end or missing a string's NUL is not read at
// all: every text stays as written.
TEST(Catalogue, MalformedBytesGiveTheEmptyCatalogue) {
  const Bytes whole = MoFile({{"Abrir", "Obrir"}}, false);
  // The untouched bytes must translate first; otherwise the cases below, each made by one change
  // to them, would pass without showing anything.
  ASSERT_EQ(Catalogue(whole).Translate("Abrir"), "Obrir");

  Bytes wrong_magic = whole;
  wrong_magic[0] ^= 1;
  Bytes later_revision = whole;
  later_revision[4] = 1;
  Bytes count_past_end = whole;
  count_past_end[8] = 200;
  Bytes string_past_end = whole;
  // With one entry the source table is at 28 and the translation table at 36, so the low byte of
  // the translation's offset is at 40. The offset goes from 50 to 255, in a file of 56 bytes.
  string_past_end[28 + 8 + 4] = 0xff;  // the translation's offset
  Bytes no_nul = whole;
  no_nul.pop_back();
  const Bytes cases[] = {
      {},
      Bytes(whole.begin(), whole.begin() + 20),
      wrong_magic,
      later_revision,
      count_past_end,
      string_past_end,
      no_nul,
  };
  for (const Bytes& mo : cases) {
    EXPECT_EQ(Catalogue(mo).Translate("Abrir"), "Abrir") << mo.size();
  }
}

// Every built-in catalogue is read whole and finds each of its entries. The texts are
// written in Spanish (the windows') or in English (monvirta-calc's): the Spanish catalogue
// translates exactly the English ones, the English catalogue exactly the Spanish ones, and
// every other catalogue all of them, so that no language leaves a text untranslated.
TEST(BuiltInCatalogues, EachTranslatesEveryTextNotWrittenInItsLanguage) {
  std::map<std::string_view, std::set<std::string_view>> sources;
  std::set<std::string_view> all;
  for (const BuiltInCatalogue& built_in : BuiltInCatalogues()) {
    const Catalogue catalogue(built_in.mo);
    // MoEntries walks the tables without using Catalogue, so two separate readers have to agree on
    // each entry. It skips the header entry, which therefore never enters the sets.
    for (const auto& [source, translation] : testing::MoEntries(built_in.mo)) {
      EXPECT_EQ(catalogue.Translate(source), translation) << built_in.language;
      EXPECT_FALSE(translation.empty()) << built_in.language << ": " << source;
      sources[built_in.language].insert(source);
      all.insert(source);
    }
  }
  // These must hold before the lookups below, because operator[] on the map would quietly add an
  // empty set for a missing language.
  ASSERT_TRUE(sources.contains("es"));
  ASSERT_TRUE(sources.contains("en"));
  // The set comparisons below would hold just as well with the two catalogues swapped; one known
  // text in each fixes which is which.
  EXPECT_TRUE(sources["en"].contains(texts::kHelpCaption.Source()));
  EXPECT_TRUE(sources["es"].contains(kCalcUsage.Source()));
  std::set<std::string_view> spanish_or_english = sources["es"];
  for (const std::string_view source : sources["en"]) {
    // insert reports false for a text already there, so this fails when a text is in both
    // catalogues.
    EXPECT_TRUE(spanish_or_english.insert(source).second) << "in both es and en: " << source;
  }
  // A text that only another language translates, such as one added to the Catalan catalogue
  // alone, is in neither set and shows up here.
  EXPECT_EQ(spanish_or_english, all);
  for (const auto& [language, translated] : sources) {
    if (language != "es" && language != "en") {
      EXPECT_EQ(translated, all) << language;
    }
  }
}

// The language spoken outlives a test, so the fixture goes back to "" after each one; a test that
// speaks without this fixture would change what later tests read.
class SpokenLanguage : public ::testing::Test {
 protected:
  void TearDown() override { SpeakLanguage(""); }
};

TEST_F(SpokenLanguage, TextsFollowTheLanguageSpoken) {
  const std::string_view spanish = texts::kHelpCaption;
  ASSERT_EQ(spanish, "Informaci\u00f3n");
  struct Case {
    std::vector<std::string> preferred;
    std::string_view want;
  };
  const Case cases[] = {
      {{"ca_ES.UTF-8"}, "Informaci\u00f3"},
      {{"gl"}, "Informaci\u00f3n"},
      {{"eu-ES"}, "Informazioa"},
      {{"fr", "en-GB"}, "Information"},
      {{"es", "ca"}, spanish},
      {{"fr"}, spanish},
      {{}, spanish},
  };
  // The language is not reset between cases: {"es", "ca"} follows the English case, and so also
  // shows the texts going back to Spanish.
  for (const Case& c : cases) {
    SpeakPreferredLanguage(c.preferred);
    EXPECT_EQ(std::string_view(texts::kHelpCaption), c.want)
        << ::testing::PrintToString(c.preferred);
  }
}

TEST_F(SpokenLanguage, MenuAndHelpKeepTheCommandLetters) {
  SpeakLanguage("ca");
  EXPECT_EQ(PopupMenu(false).front().text, "Minimitza\tM");
  EXPECT_EQ(PopupMenu(true).front().text, "Mostra");
  // The letters belong to the commands and not to the translated words: S still exits while
  // Catalan is spoken.
  EXPECT_EQ(CommandForShortcut(U'S'), Command::Exit);
  for (const std::string_view language : AvailableLanguages()) {
    SpeakLanguage(language);
    const std::string_view letters[] = {"M", "S", "D", "A"};
    for (size_t i = 0; i < std::size(letters); ++i) {
      // The command lines are entries 2 to 5 of the help, in the order of the letters; for i = 1
      // the line must start with six spaces and "S -> ".
      const std::string_view line = kHelpLines[2 + i];
      EXPECT_TRUE(line.starts_with("      " + std::string(letters[i]) + " -> "))
          << language << ": " << line;
    }
  }
}

TEST_F(SpokenLanguage, TrayTipAndWebLinkMessageAreTranslated) {
  SpeakLanguage("en");
  EXPECT_EQ(TrayTipLines("", ""), std::vector<std::string>{"Converter (by Vadimor)"});
  EXPECT_EQ(TrayTipLines("10", "1.664"), (std::vector<std::string>{" 10 \u20ac", " 1.664 Pta"}));
  EXPECT_EQ(texts::WebLinkFailedMessage("https://example.org"),
            "Could not open https://example.org");
  SpeakLanguage("eu");
  EXPECT_EQ(texts::WebLinkFailedMessage("https://example.org"),
            "Ezin izan da ireki https://example.org");
}

// The About dialog's button takes its letter from its caption in each language.
TEST_F(SpokenLanguage, AboutButtonLetterFollowsItsCaption) {
  struct Case {
    std::string_view language;
    char32_t accepts;
    char32_t does_not;
  };
  // The refused letter for Spanish is the one English accepts, and the other way round, so a
  // letter fixed for all languages would fail.
  const Case cases[] = {
      {"", U'a', U'o'},
      {"ca", U'A', U'd'},
      {"en", U'o', U'a'},
  };
  for (const Case& c : cases) {
    SpeakLanguage(c.language);
    // The accepted letter is tried with Alt held down, the refused one with no modifier.
    EXPECT_EQ(AboutKeyEffectOf(false, c.accepts, {.alt = true}), AboutKeyEffect::Accept)
        << c.language;
    EXPECT_EQ(AboutKeyEffectOf(false, c.does_not, {}), AboutKeyEffect::Usual) << c.language;
  }
}

}  // namespace
}  // namespace monvirta
