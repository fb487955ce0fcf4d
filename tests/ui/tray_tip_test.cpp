/*
 * Checks how the tray tip is built from two amounts: a fixed layout when both are given, a default
 * tip when either is empty, and a cut at 63 characters, counted in code points rather than bytes.
 */
#include "ui/common/tray_tip.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/code_points.h"

namespace monvirta {
namespace {

TEST(TrayTipText, BothFieldsOrTheDefaultTip) {
  struct Case {
    const char* euro;
    const char* peseta;
    const char* want;
  };
  const Case cases[] = {
      {"10", "1.664", " 10 \u20ac\n\r 1.664 Pta"},
      {"", "1.664", "Conversor (por Vadimor)"},
      {"10", "", "Conversor (por Vadimor)"},
      {"", "", "Conversor (por Vadimor)"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrayTipText(c.euro, c.peseta), c.want);
}

TEST(TrayTipText, LongTextsAreCutToExactly63Characters) {
  const std::string euro(40, '1');
  const std::string peseta(40, '2');
  const std::string tip = TrayTipText(euro, peseta);
  EXPECT_EQ(CountCodePoints(tip), 63u);
  EXPECT_EQ(tip, " " + euro + " \u20ac\n\r " + std::string(63 - 46, '2'));
}

TEST(TrayTipText, CutNeverSplitsACharacter) {
  // The euro sign, three bytes long, is the 63rd character: it stays whole.
  const std::string euro(60, '9');
  // A space, 60 digits and another space make the 62 characters before the sign.
  const std::string tip = TrayTipText(euro, "1");
  EXPECT_EQ(CountCodePoints(tip), 63u);
  EXPECT_EQ(tip, " " + euro + " \u20ac");
}

}  // namespace
}  // namespace monvirta
