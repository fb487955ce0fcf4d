#include "ui/common/help_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/ui/common/code_points.h"

namespace monvirta {
namespace {

// Each toolkit ends the lines its own way: the lines hold no line ends of their own.
TEST(HelpText, Is480CharactersWithOneLineEndBetweenLinesAndNoTrailingBreak) {
  size_t characters = kHelpLines.size() - 1;
  for (const std::string_view line : kHelpLines) {
    characters += CountCodePoints(line);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string_view::npos) << line;
  }
  EXPECT_EQ(characters, 480u);
  EXPECT_FALSE(kHelpLines.back().empty());
}

TEST(HelpText, LinesAsShownInTheBox) {
  const auto& lines = kHelpLines;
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
  EXPECT_NE(lines[11].find("(en la barra de tareas de Windows)."), std::string::npos);
}

TEST(HelpTextWrapWidth, HalfTheScreenRoundedDown) {
  EXPECT_EQ(HelpTextWrapWidth(1024), 512);
  EXPECT_EQ(HelpTextWrapWidth(1365), 682);
}

}  // namespace
}  // namespace monvirta
