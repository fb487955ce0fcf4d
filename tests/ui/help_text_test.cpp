/*
 * Checks the help text's length, breaks and lines, and the width it wraps to. The text breaks its
 * lines with a lone carriage return, the one character SplitLines cuts at. A line feed would stay
 * inside a line and spoil the comparisons.
 */
#include "ui/common/help_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/code_points.h"

namespace monvirta {
namespace {

std::vector<std::string> SplitLines(std::string_view text) {
  // Starts with one line, so n breaks give n + 1 lines and an empty text gives one empty line.
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\r') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

TEST(HelpText, Is480CharactersWithLoneCarriageReturnsAndNoTrailingBreak) {
  EXPECT_EQ(CountCodePoints(HELP_TEXT), 480u);
  EXPECT_EQ(HELP_TEXT.find('\n'), std::string_view::npos);
  EXPECT_NE(HELP_TEXT.back(), '\r');
}

TEST(HelpText, LinesAsShownInTheBox) {
  const std::vector<std::string> lines = SplitLines(HELP_TEXT);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "Teclas: ");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "      M -> minimizar conversor.");
  EXPECT_EQ(lines[3], "      S -> cerrar conversor (Escape).");
  EXPECT_EQ(lines[4], "      D -> acerca del conversor.");
  EXPECT_EQ(lines[5], "      A -> muestra esta ayuda.");
  EXPECT_EQ(lines[6], "");
  // Five bytes are compared: two spaces, the middle dot, which takes two in UTF-8, and a space.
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
