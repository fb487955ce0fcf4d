#include "ui/common/converter_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace monvirta::layout {
namespace {

std::string Describe(const Place& place) {
  return "{" + std::to_string(place.left) + ", " + std::to_string(place.top) + ", " +
         std::to_string(place.width) + ", " + std::to_string(place.height) + "}";
}

bool SamePlace(const Place& a, const Place& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// The labels at 96 DPI start the text margin of 2 past the fields, which end at 91; the
// fields and the window keep the table's places while the texts fit.
TEST(ConverterFit, TheLabelsStandClearOfTheFields) {
  const struct {
    const char* name;
    Size euro, peseta;
    int dpi;
    Place euro_label, peseta_label;
    int client_width;
  } cases[] = {
      {"texts as narrow as the table's boxes", {6, 13}, {14, 11}, 96,
       {93, 2, 6, 13}, {93, 24, 14, 11}, 115},
      // 93 + 17 + 2 = 112: still inside.
      {"a wider peseta sign", {7, 13}, {17, 11}, 96, {93, 2, 7, 13}, {93, 24, 17, 11}, 115},
      // 93 + 30 + 2 = 125.
      {"a peseta sign that widens the window", {7, 13}, {30, 11}, 96,
       {93, 2, 7, 13}, {93, 24, 30, 11}, 125},
      // The fields end at 137 (136.5 rounded up), the margin is 3; 140 + 40 + 3 = 183.
      {"at 144 DPI", {10, 20}, {40, 17}, 144, {140, 3, 10, 20}, {140, 36, 40, 17}, 183},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ConverterLayout fit = FitConverterLayout(c.euro, c.peseta, c.dpi);
    EXPECT_TRUE(SamePlace(fit.euro_label, c.euro_label)) << Describe(fit.euro_label);
    EXPECT_TRUE(SamePlace(fit.peseta_label, c.peseta_label)) << Describe(fit.peseta_label);
    EXPECT_EQ(fit.client.width, c.client_width);
    EXPECT_EQ(fit.client.height, ScaleLength(kConverter.client.height, c.dpi));
    EXPECT_TRUE(SamePlace(fit.euro_field, ScalePlace(kConverter.euro_field, c.dpi)));
    EXPECT_TRUE(SamePlace(fit.peseta_field, ScalePlace(kConverter.peseta_field, c.dpi)));
  }
}

// Whatever the texts, at any DPI: each label holds its text, which keeps the scaled margin
// from the fields and from the window's right edge.
TEST(ConverterFit, EveryLabelKeepsTheMarginAtEachDpi) {
  const Size text_sets[][2] = {{{1, 1}, {1, 1}}, {{6, 13}, {14, 11}}, {{25, 30}, {60, 28}}};
  for (const int dpi : {96, 120, 144, 192}) {
    for (const auto& [euro, peseta] : text_sets) {
      SCOPED_TRACE("at " + std::to_string(dpi) + " DPI, peseta sign " +
                   std::to_string(peseta.width));
      const ConverterLayout fit = FitConverterLayout(euro, peseta, dpi);
      const int margin = ScaleLength(kTextMargin, dpi);
      for (const auto& [label, text] : {std::pair{fit.euro_label, euro},
                                        std::pair{fit.peseta_label, peseta}}) {
        EXPECT_GE(label.width, text.width);
        EXPECT_GE(label.left, Right(fit.euro_field) + margin);
        EXPECT_GE(label.left, Right(fit.peseta_field) + margin);
        EXPECT_LE(label.left + text.width + margin, fit.client.width);
        EXPECT_LE(Right(label), fit.client.width);
      }
    }
  }
}

}  // namespace
}  // namespace monvirta::layout
