/*
 * Checks the fixed coordinates of the converter and the about box against each other, so that
 * editing one number cannot unnoticed push a control out of its window or part the two amount
 * fields.
 */
#include "ui/common/layout.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace monvirta::layout {
namespace {

// Touching the far edges passes: left + width may equal the client width.
void ExpectInside(std::initializer_list<Place> places, Size client) {
  for (const Place& place : places) {
    EXPECT_GE(place.left, 0);
    EXPECT_GE(place.top, 0);
    EXPECT_LE(place.left + place.width, client.width) << place.left << "," << place.top;
    EXPECT_LE(place.top + place.height, client.height) << place.left << "," << place.top;
  }
}

TEST(Layout, EveryControlLiesInsideItsWindow) {
  const ConverterLayout& c = kConverter;
  ExpectInside({c.euro_field, c.peseta_field, c.euro_label, c.peseta_label}, c.client);
  const AboutLayout& a = kAbout;
  // Places in the option panel are measured from the panel's own corner, so its size is their
  // limit.
  const Size panel{a[AboutPlace::OptionPanel].width, a[AboutPlace::OptionPanel].height};
  for (const AboutPlace place : kAboutPlaces) {
    ExpectInside({a[place]}, InOptionPanel(place) ? panel : a.client);
  }
  EXPECT_LE(a.icon_size, a[AboutPlace::Icon].width);
}

TEST(Layout, TheFieldsMeetOnOneLine) {
  // Together with the last check this fixes field_border at 1.
  EXPECT_EQ(kConverter.peseta_field.top,
            kConverter.euro_field.top + kConverter.euro_field.height - 1);
  EXPECT_EQ(kConverter.euro_field.width, kConverter.peseta_field.width);
  // The overlap is exactly one edge, so the euro field's bottom edge and the peseta
  // field's top edge are the same line.
  EXPECT_EQ(kConverter.euro_field.top + kConverter.euro_field.height - kConverter.peseta_field.top,
            kConverter.field_border);
}

}  // namespace
}  // namespace monvirta::layout
