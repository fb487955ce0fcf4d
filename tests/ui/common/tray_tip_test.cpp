/*
 * Checks the lines that TrayTipLines builds for the status icon's tip from the texts of the euro
 * and peseta fields. One table varies which fields are filled, the other the cut at 63 characters.
 * Each row is compared with the whole list of lines, so a missing line and an empty one count as
 * different results.
 */
#include "ui/common/tray_tip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace monvirta {
namespace {

using Lines = std::vector<std::string>;

TEST(TrayTipLines, BothFieldsOrTheDefaultTip) {
  struct Case {
    const char* euro;
    const char* peseta;
    Lines want;
  };
  // Both texts are needed: with either one empty, a single default line replaces the pair.
  const Case cases[] = {
      {"10", "1.664", {" 10 \u20ac", " 1.664 Pta"}},
      {"", "1.664", {"Conversor (por Vadimor)"}},
      {"10", "", {"Conversor (por Vadimor)"}},
      {"", "", {"Conversor (por Vadimor)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TrayTipLines(c.euro, c.peseta), c.want);
}

std::string Repeat(std::string_view text, size_t times) {
  std::string repeated;
  for (size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// 63 characters in all, the break between the lines taking two of them; a character is
// never split, and a break with only one character of room left still ends the first line.
TEST(TrayTipLines, LongTextsAreCutTo63CharactersWithTheBreak) {
  struct Case {
    const char* name;
    std::string euro;
    std::string peseta;
    Lines want;
  };
  // In the first row the euro line takes 1 + 40 + 2 = 43 characters and the break 2, which leaves
  // 18 for the second line: its leading space and 17 digits.
  const Case cases[] = {
      {"cut in the second line",
       Repeat("1", 40),
       Repeat("2", 40),
       {" " + Repeat("1", 40) + " \u20ac", " " + Repeat("2", 17)}},
      {"characters, not bytes, count",
       Repeat("1", 40),
       Repeat("\u066b", 40),
       {" " + Repeat("1", 40) + " \u20ac", " " + Repeat("\u066b", 17)}},
      {"the break fills the room", Repeat("9", 58), "1", {" " + Repeat("9", 58) + " \u20ac", ""}},
      {"one character of room for the break",
       Repeat("9", 59),
       "1",
       {" " + Repeat("9", 59) + " \u20ac", ""}},
      {"the euro sign, three bytes, is the 63rd character",
       Repeat("9", 60),
       "1",
       {" " + Repeat("9", 60) + " \u20ac"}},
      {"the first line alone is too long", Repeat("9", 61), "1", {" " + Repeat("9", 61) + " "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TrayTipLines(c.euro, c.peseta), c.want);
  }
}

}  // namespace
}  // namespace monvirta
