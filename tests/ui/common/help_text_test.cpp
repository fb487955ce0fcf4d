#include "ui/common/help_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/language/test_languages.h"
#include "tests/ui/common/code_points.h"
#include "ui/common/system.h"

namespace monvirta {
namespace {

// The help box's lines as the spoken language shows them (Spanish, the tests speaking none).
const std::vector<std::string_view> kLines(kHelpLines.begin(), kHelpLines.end());
const std::string_view kMinimisedLineWindows = kHelpMinimisedLineWindows;
const std::string_view kMinimisedLineDesktop = kHelpMinimisedLineDesktop;

// Each toolkit ends the lines its own way: the lines hold no line ends of their own.
TEST(HelpText, WindowsTextIs480CharactersWithOneLineEndBetweenLinesAndNoTrailingBreak) {
  size_t characters = kLines.size() - 1;
  for (size_t i = 0; i + 1 < kLines.size(); ++i) {
    characters += CountCodePoints(kLines[i]);
    EXPECT_EQ(kLines[i].find_first_of("\r\n"), std::string_view::npos) << kLines[i];
  }
  characters += CountCodePoints(kMinimisedLineWindows);
  EXPECT_EQ(characters, 480u);
  for (const std::string_view last : {kMinimisedLineWindows, kMinimisedLineDesktop}) {
    EXPECT_EQ(last.find_first_of("\r\n"), std::string_view::npos) << last;
  }
}

// Windows keeps its text byte for byte; elsewhere the icon is in the desktop's
// notification area, and no text names Windows.
TEST(HelpText, MinimisedLineNamesWhereTheIconIsOnTheBuiltSystem) {
  EXPECT_EQ(
      kMinimisedLineWindows,
      "  \u00b7 Una vez minimizada la aplicaci\u00f3n puede ver la \u00faltima conversi\u00f3n "
      "pasando el cursor del rat\u00f3n por encima del icono del conversor (en la barra de "
      "tareas de Windows).");
  EXPECT_NE(kMinimisedLineDesktop.find("(en el \u00e1rea de notificaci\u00f3n del escritorio)."),
            std::string::npos);
  EXPECT_EQ(kMinimisedLineDesktop.find("Windows"), std::string::npos);
  EXPECT_EQ(kLines.back(), kBuiltForWindows ? kMinimisedLineWindows : kMinimisedLineDesktop);
}

TEST(HelpText, LinesAsShownInTheBox) {
  const auto& lines = kLines;
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "Teclas: ");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "      M -> minimizar conversor.");
  EXPECT_EQ(lines[3], "      S -> cerrar conversor (Escape).");
  EXPECT_EQ(lines[4], "      D -> acerca del conversor.");
  EXPECT_EQ(lines[5], "      A -> muestra esta ayuda.");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7].substr(0, 5), "  \u00b7 ");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9].substr(0, 5), "  \u00b7 ");
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[11].substr(0, 5), "  \u00b7 ");
}

// The page's help tells M and S only where they do something, and ends naming the second
// field's currency in the language spoken.
TEST(PageHelpText, KeysOfferedAndTheCurrencyNamed) {
  const std::vector<std::string> offered = PageHelpLines(true, "marco alem\u00e1n");
  const std::vector<std::string> not_offered = PageHelpLines(false, "peseta espa\u00f1ola");
  ASSERT_EQ(offered.size(), not_offered.size() + 2);
  EXPECT_EQ(offered[2], "      M -> mantener el conversor encima de las dem\u00e1s ventanas.");
  EXPECT_EQ(offered[3], "      S -> devolver el conversor a la p\u00e1gina (Escape).");
  EXPECT_EQ(not_offered[2], "      D -> acerca del conversor.");
  EXPECT_EQ(offered.back(),
            "  \u00b7 Moneda del segundo campo: marco alem\u00e1n. Puede elegir otra en la "
            "lista junto a \u00e9l.");
  EXPECT_EQ(not_offered.back(),
            "  \u00b7 Moneda del segundo campo: peseta espa\u00f1ola. Puede elegir otra en la "
            "lista junto a \u00e9l.");

  SpeakLanguage("en");
  const std::vector<std::string> english = PageHelpLines(false, "German mark");
  SpeakLanguage("");
  EXPECT_EQ(english.back(),
            "  \u00b7 Currency of the second field: German mark. You can choose another in the "
            "list beside it.");
}

TEST(HelpTextWrapWidth, HalfTheScreenRoundedDown) {
  EXPECT_EQ(HelpTextWrapWidth(1024), 512);
  EXPECT_EQ(HelpTextWrapWidth(1365), 682);
}

}  // namespace
}  // namespace monvirta
