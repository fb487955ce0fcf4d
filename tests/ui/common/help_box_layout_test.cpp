/*
 * Checks the geometry of the help box in three stages: a font's size gives dialog base units, the
 * units give margins, spacings and a button size in pixels, and those place the icon, text and
 * button in the client area. Each stage is tested alone on literal numbers, so no window or font
 * is needed. The layout test starts from the values the measures test expects, so a change in
 * rounding has to be carried over by hand.
 */
#include "ui/common/help_box_layout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace monvirta {
namespace {

std::string Describe(const layout::Place& p) {
  std::ostringstream text;
  text << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
  return text.str();
}

// Compares the four numbers in one check, so that a mismatch prints both whole rectangles.
void ExpectPlace(const layout::Place& actual, const layout::Place& expected, const char* what) {
  EXPECT_TRUE(actual.left == expected.left && actual.top == expected.top &&
              actual.width == expected.width && actual.height == expected.height)
      << what << ": " << Describe(actual) << " instead of " << Describe(expected);
}

TEST(DialogBaseUnits, HalfTheAverageLetterRoundedUpAndTheFontHeight) {
  // 338 / 26 is 13, whose half, 6.5, goes up to 7; an alphabet of width 0 gives 0.
  const struct {
    int alphabet, height, x;
  } cases[] = {{364, 13, 7}, {338, 13, 7}, {312, 16, 6}, {0, 0, 0}};
  for (const auto& c : cases) {
    const Size units = DialogBaseUnitsOf(c.alphabet, c.height);
    EXPECT_EQ(units.width, c.x) << c.alphabet;
    EXPECT_EQ(units.height, c.height);
  }
}

// 8 and 10 units across at 7 / 4: 14 and 17.5, rounded up to 18; down at 13 / 8: 13 and
// 16.25; the button 50 × 14 units: 87.5 and 22.75, 88 × 23.
TEST(MessageBoxMeasures, DialogUnitsRoundToTheNearestPixel) {
  const HelpBoxMeasures m = MessageBoxMeasures({7, 13}, {32, 32}, {500, 200});
  EXPECT_EQ(m.margin_x, 14);
  EXPECT_EQ(m.spacing_x, 18);
  EXPECT_EQ(m.margin_y, 13);
  EXPECT_EQ(m.spacing_y, 16);
  EXPECT_EQ(m.button.width, 88);
  EXPECT_EQ(m.button.height, 23);
  EXPECT_EQ(m.icon.width, 32);
  EXPECT_EQ(m.text.height, 200);
}

TEST(LayOutHelpBox, IconThenTextThenTheButtonCentredBelow) {
  const HelpBoxMeasures base{.icon = {32, 32},
                             .text = {500, 200},
                             .button = {88, 23},
                             .margin_x = 14,
                             .margin_y = 13,
                             .spacing_x = 18,
                             .spacing_y = 16};
  const HelpBoxPlaces tall = LayOutHelpBox(base);
  EXPECT_EQ(tall.client.width, 14 + 32 + 18 + 500 + 14);
  EXPECT_EQ(tall.client.height, 13 + 200 + 16 + 23 + 13);
  ExpectPlace(tall.icon, {14, 13, 32, 32}, "icon");
  ExpectPlace(tall.text, {64, 13, 500, 200}, "text");
  ExpectPlace(tall.button, {(578 - 88) / 2, 229, 88, 23}, "button");

  // A text lower than the icon starts at its top; the button below the icon.
  HelpBoxMeasures short_text = base;
  short_text.text = {20, 10};
  // Icon, spacing and text take 32 + 18 + 20 = 70 pixels, less than the button's 88, so the button
  // starts at the left margin.
  const HelpBoxPlaces low = LayOutHelpBox(short_text);
  ExpectPlace(low.text, {64, 13, 20, 10}, "short text");
  ExpectPlace(low.button, {14, 13 + 32 + 16, 88, 23}, "button under a wider box");
  // The button is wider than icon and text: it sets the width, between the margins.
  EXPECT_EQ(low.client.width, 14 + 88 + 14);
}

}  // namespace
}  // namespace monvirta
