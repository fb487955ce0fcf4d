/*
 * Checks how FitAboutLayout turns measured text sizes and a DPI into the places of an about
 * dialog. Most tests start from kSmallTexts, which leaves kAbout unchanged at 96 DPI, enlarge one
 * or more texts, and compare the fitted places with kAbout or with sums worked out by hand. Places
 * puts a layout into one named list in dialog coordinates, so that whole layouts can be compared
 * or bounded in a loop. The last test checks relations between places instead of exact pixels,
 * with larger texts at three resolutions.
 */
#include "ui/common/about_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace monvirta::layout {
namespace {

// Prints the numbers in the order in which the tests write a Place in braces, so a failure message
// can be held directly against the expectation.
std::string Describe(const Place& place) {
  return "{" + std::to_string(place.left) + ", " + std::to_string(place.top) + ", " +
         std::to_string(place.width) + ", " + std::to_string(place.height) + "}";
}

// Compares exactly, with no tolerance: an edge rounded the wrong way is one pixel off and must
// fail.
bool SamePlace(const Place& a, const Place& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// The places by name, the options inside the panel turned into dialog places.
std::vector<std::pair<const char*, Place>> Places(const AboutLayout& about) {
  // An option's left and top count from the panel's corner. At 144 DPI, No abrir at 78 in a panel
  // at 6 lies at 84 in the dialog; its width and height carry over unchanged.
  const auto in_panel = [&](const Place& option) {
    return Place{about.option_panel.left + option.left, about.option_panel.top + option.top,
                 option.width, option.height};
  };
  // The entries and their order are the same for any layout. Callers rely on that when they pair
  // two lists by index, so an entry must not depend on `about`.
  return {{"icon", about.icon},
          {"title", about.title},
          {"credits", about.credits},
          {"web link", about.web_link},
          {"upper rule", about.upper_rule},
          {"memory label", about.memory_label},
          {"free label", about.free_label},
          {"memory figure", about.memory_value},
          {"free figure", about.free_value},
          {"lower rule", about.lower_rule},
          {"option panel", about.option_panel},
          {"Abrir", in_panel(about.open_option)},
          {"No abrir", in_panel(about.dont_open_option)},
          {"Aceptar", about.ok_button}};
}

// The client size is compared on its own because Places does not carry it.
void ExpectSameLayout(const AboutLayout& actual, const AboutLayout& expected) {
  EXPECT_EQ(actual.client.width, expected.client.width);
  EXPECT_EQ(actual.client.height, expected.client.height);
  const auto actual_places = Places(actual);
  const auto expected_places = Places(expected);
  // One index serves both lists, as Places gives them equal length and order. EXPECT lets the loop
  // go on, so one run names each place that differs.
  for (size_t i = 0; i < actual_places.size(); ++i) {
    EXPECT_TRUE(SamePlace(actual_places[i].second, expected_places[i].second))
        << actual_places[i].first << ": " << Describe(actual_places[i].second) << " instead of "
        << Describe(expected_places[i].second);
  }
}

// Texts smaller than every box: nothing needs to grow.
constexpr AboutTextSizes kSmallTexts{
    .title = {10, 5},
    .credits_height = 5,
    .web_link = {10, 5},
    .memory_label = {10, 5},
    .free_label = {10, 5},
    .memory_value = {10, 5},
    .free_value = {10, 5},
    .open_option = {10, 5},
    .dont_open_option = {10, 5},
    .option_mark = {10, 5},
    .ok_button = {10, 5},
};

// `texts` with one text's size changed.
template <typename Measure>
AboutTextSizes With(AboutTextSizes texts, Measure AboutTextSizes::*text,
                    std::type_identity_t<Measure> size) {
  // `texts` is a copy, so kSmallTexts stays as it is and calls can be nested to change several
  // texts. Measure is deduced from the member pointer alone, since type_identity_t keeps `size`
  // out of deduction; this lets the same template take {90, 13} for a Size and a plain 60 for
  // credits_height.
  texts.*text = size;
  return texts;
}

TEST(AboutFit, TextsThatFitKeepTheLayoutAtEachDpi) {
  // At 96 DPI lengths are not scaled, so with nothing to grow the result must be kAbout itself.
  ExpectSameLayout(FitAboutLayout(kSmallTexts, 96), kAbout);

  // At 144 DPI every edge is scaled by one and a half, rounded to the nearest pixel.
  const AboutLayout at_144 = FitAboutLayout(kSmallTexts, 144);
  // 198 and 166 at 96 DPI become 297 and 249, both without rounding.
  EXPECT_EQ(at_144.client.width, 297);
  EXPECT_EQ(at_144.client.height, 249);
  // The icon's edges at 2 and 35 become 3 and 52.5, which rounds to 53; the width of 50 is the
  // difference of the rounded edges.
  EXPECT_TRUE(SamePlace(at_144.icon, {3, 3, 50, 50})) << Describe(at_144.icon);
  // 84 → 126, 84 + 108 = 192 → 288; 102 → 153, 117 → 176 (175.5 rounded up).
  EXPECT_TRUE(SamePlace(at_144.memory_value, {126, 153, 162, 23})) << Describe(at_144.memory_value);
  // Inside the panel: 4 + 52 = 56 → 84 less the panel's 6; 134 + 6 = 140 → 210 less 201.
  EXPECT_TRUE(SamePlace(at_144.dont_open_option, {78, 9, 92, 26}))
      << Describe(at_144.dont_open_option);

  // Doubling is exact, so no rounding can hide an error here: the button's 121, 135, 71 and 25
  // become 242, 270, 142 and 50.
  const AboutLayout at_192 = FitAboutLayout(kSmallTexts, 192);
  EXPECT_EQ(at_192.client.width, 396);
  EXPECT_EQ(at_192.client.height, 332);
  EXPECT_TRUE(SamePlace(at_192.ok_button, {242, 270, 142, 50})) << Describe(at_192.ok_button);
}

// Halves go up: 33 at 144 is 49.5 and gives 50, 1 is 1.5 and gives 2. At 120 the factor is 1.25,
// so 3 is 3.75 and gives 4, where cutting off would give 3. Zero stays zero, and 96 returns the
// length itself.
TEST(AboutFit, ScaleLengthRoundsToTheNearestPixel) {
  const struct {
    int length, dpi, expected;
  } cases[] = {{33, 144, 50}, {1, 144, 2}, {3, 120, 4}, {166, 192, 332}, {0, 144, 0}, {7, 96, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(ScaleLength(c.length, c.dpi), c.expected) << c.length << " at " << c.dpi;
  }
}

TEST(AboutFit, AWideMemoryLabelPushesTheFiguresAndTheRightEdge) {
  AboutTextSizes texts = kSmallTexts;
  texts.memory_label = {90, 13};
  const AboutLayout fit = FitAboutLayout(texts, 96);
  // The box takes the text's width of 90 but keeps its own height of 14, since a text 13 high fits
  // in it.
  EXPECT_TRUE(SamePlace(fit.memory_label, {4, 102, 90, 14})) << Describe(fit.memory_label);
  // The layout's gap of 8 between the labels and the figures stays, and the figures keep
  // their width: 4 + 90 + 8 + 108 + 6.
  EXPECT_TRUE(SamePlace(fit.memory_value, {102, 102, 108, 15})) << Describe(fit.memory_value);
  // The free figure moves as well, though its own label is small: the two figures share one
  // column, whose left edge follows the wider label.
  EXPECT_TRUE(SamePlace(fit.free_value, {102, 116, 108, 15})) << Describe(fit.free_value);
  EXPECT_EQ(fit.client.width, 216);
  // Only the label whose text grew gets wider; the other one keeps its place to the pixel.
  EXPECT_TRUE(SamePlace(fit.free_label, kAbout.free_label));
}

TEST(AboutFit, WiderTextsWidenTheDialogAndMoveWhatIsAlignedRight) {
  const struct {
    const char* name;
    AboutTextSizes texts;
    // The expected width of the dialog's client area, at 96 DPI.
    int width;
  } cases[] = {
      // 4 + 90 + 8 + 120 + 6
      {"figures",
       With(With(kSmallTexts, &AboutTextSizes::memory_label, {90, 13}), &AboutTextSizes::free_value,
            {120, 13}),
       228},
      // Abrir: 2 + 20 + 50 = 72, No abrir after a gap of 6 at 78, 20 + 45 = 65 wide,
      // the panel 78 + 65 + 1 = 144 wide, then 3, the button's 71 and 6.
      {"options",
       With(With(With(kSmallTexts, &AboutTextSizes::option_mark, {20, 13}),
                 &AboutTextSizes::open_option, {50, 13}),
            &AboutTextSizes::dont_open_option, {45, 13}),
       4 + 144 + 3 + 71 + 6},
      // The link may reach as far left as the credits: 20 + 200 + 9.
      {"web link", With(kSmallTexts, &AboutTextSizes::web_link, {200, 13}), 229},
      // 38 + 170 + 6
      {"title", With(kSmallTexts, &AboutTextSizes::title, {170, 15}), 214},
      {"button", With(kSmallTexts, &AboutTextSizes::ok_button, {90, 20}), 118 + 3 + 90 + 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AboutLayout fit = FitAboutLayout(c.texts, 96);
    // The distance the right edge moved, which is then asked of the places aligned to it. For the
    // figures it is 228 - 198 = 30.
    const int grown = c.width - kAbout.client.width;
    EXPECT_EQ(fit.client.width, c.width);
    EXPECT_EQ(fit.client.height, kAbout.client.height);
    // Right edges are compared, not left ones, because a box may also have widened to the left
    // within the same case.
    EXPECT_EQ(Right(fit.credits), Right(kAbout.credits) + grown);
    // The credits move without stretching. A wider box would wrap their text differently from the
    // width their height was measured for.
    EXPECT_EQ(fit.credits.width, kAbout.credits.width);
    EXPECT_EQ(Right(fit.web_link), Right(kAbout.web_link) + grown);
    EXPECT_EQ(Right(fit.memory_value), Right(kAbout.memory_value) + grown);
    EXPECT_EQ(Right(fit.ok_button), Right(kAbout.ok_button) + grown);
    EXPECT_EQ(Right(fit.upper_rule), Right(kAbout.upper_rule) + grown);
    // The places aligned left stay put, so the extra width opens up to their right.
    EXPECT_EQ(fit.title.left, kAbout.title.left);
    EXPECT_EQ(fit.option_panel.left, kAbout.option_panel.left);
  }
}

TEST(AboutFit, TallerTextsPushTheRowsBelowDown) {
  const struct {
    const char* name;
    AboutTextSizes texts;
    // How far each row's top lies below its place in kAbout. A push carries on to the rows
    // beneath, so the numbers never fall from left to right. `grown` is the dialog's extra height;
    // it differs from pushed_at_bottom only for the options, where the panel grows downward from
    // an unmoved top.
    int pushed_at_link, pushed_at_memory, pushed_at_free, pushed_at_bottom, grown;
  } cases[] = {
      // A title up to the icon's height needs nothing.
      {"title beside the icon", With(kSmallTexts, &AboutTextSizes::title, {50, 35}), 0, 0, 0, 0, 0},
      {"title below the icon", With(kSmallTexts, &AboutTextSizes::title, {50, 39}), 4, 4, 4, 4, 4},
      {"credits", With(kSmallTexts, &AboutTextSizes::credits_height, 60), 17, 17, 17, 17, 17},
      // The label's box is 14 high and ends where the next row starts: 18 pushes by 4.
      {"memory row", With(kSmallTexts, &AboutTextSizes::memory_label, {10, 18}), 0, 0, 4, 4, 4},
      {"free row", With(kSmallTexts, &AboutTextSizes::free_value, {10, 17}), 0, 0, 0, 2, 2},
      // The options are 17 high with 4 below them in the panel: a mark of 21 makes the panel
      // 6 + 21 + 4 = 31 high, and the dialog 4 higher.
      {"options", With(kSmallTexts, &AboutTextSizes::option_mark, {13, 21}), 0, 0, 0, 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AboutLayout fit = FitAboutLayout(c.texts, 96);
    EXPECT_EQ(fit.web_link.top, kAbout.web_link.top + c.pushed_at_link);
    EXPECT_EQ(fit.memory_label.top, kAbout.memory_label.top + c.pushed_at_memory);
    // Label and figure of a row must move together, even when only one of them has the tall text.
    EXPECT_EQ(fit.memory_value.top, kAbout.memory_value.top + c.pushed_at_memory);
    EXPECT_EQ(fit.free_label.top, kAbout.free_label.top + c.pushed_at_free);
    EXPECT_EQ(fit.lower_rule.top, kAbout.lower_rule.top + c.pushed_at_bottom);
    EXPECT_EQ(fit.option_panel.top, kAbout.option_panel.top + c.pushed_at_bottom);
    EXPECT_EQ(fit.ok_button.top, kAbout.ok_button.top + c.pushed_at_bottom);
    EXPECT_EQ(fit.client.height, kAbout.client.height + c.grown);
    // Height and width are fitted apart: these tall texts are narrow enough to leave the width
    // alone.
    EXPECT_EQ(fit.client.width, kAbout.client.width);
  }
}

// Whatever the texts, at any DPI: each control holds its text, lies in the dialog, and no
// two controls of one row overlap.
TEST(AboutFit, EveryTextHasItsRoomAndNeighboursDoNotOverlap) {
  const AboutTextSizes text_sets[] = {
      kSmallTexts,
      // As wide as a large desktop font makes them.
      {.title = {160, 22},
       .credits_height = 80,
       .web_link = {170, 19},
       .memory_label = {110, 19},
       .free_label = {104, 19},
       .memory_value = {95, 19},
       .free_value = {95, 19},
       .open_option = {40, 19},
       .dont_open_option = {60, 19},
       .option_mark = {24, 20},
       .ok_button = {80, 30}},
      // One very long figure only.
      {.title = {10, 5},
       .credits_height = 5,
       .web_link = {10, 5},
       .memory_label = {10, 5},
       .free_label = {10, 5},
       .memory_value = {400, 30},
       .free_value = {10, 5},
       .open_option = {10, 5},
       .dont_open_option = {10, 5},
       .option_mark = {10, 5},
       .ok_button = {10, 5}},
  };
  // The text sizes are pixels and are not scaled with the DPI. The figure of 400 still outgrows
  // its box at 192, where 84 to 192 becomes 168 to 384, only 216 wide.
  for (const int dpi : {96, 144, 192}) {
    for (const AboutTextSizes& texts : text_sets) {
      SCOPED_TRACE("at " + std::to_string(dpi) + " DPI, memory label " +
                   std::to_string(texts.memory_label.width));
      const AboutLayout fit = FitAboutLayout(texts, dpi);
      // The layout with nothing grown at the same DPI, used below as the lower bound for each box.
      const AboutLayout least = FitAboutLayout(kSmallTexts, dpi);

      // What each box must hold. The credits ask for no width because they wrap, and an option
      // needs its mark and its caption side by side.
      const struct {
        const char* name;
        Place place;
        Size text;
      } holders[] = {
          {"title", fit.title, texts.title},
          {"credits", fit.credits, {0, texts.credits_height}},
          {"web link", fit.web_link, texts.web_link},
          {"memory label", fit.memory_label, texts.memory_label},
          {"free label", fit.free_label, texts.free_label},
          {"memory figure", fit.memory_value, texts.memory_value},
          {"free figure", fit.free_value, texts.free_value},
          {"Abrir",
           fit.open_option,
           {texts.option_mark.width + texts.open_option.width, texts.open_option.height}},
          {"No abrir",
           fit.dont_open_option,
           {texts.option_mark.width + texts.dont_open_option.width, texts.dont_open_option.height}},
          {"Aceptar", fit.ok_button, texts.ok_button},
      };
      for (const auto& holder : holders) {
        EXPECT_GE(holder.place.width, holder.text.width) << holder.name;
        EXPECT_GE(holder.place.height, holder.text.height) << holder.name;
      }
      for (const auto& [name, place] : Places(fit)) {
        EXPECT_GE(place.left, 0) << name;
        EXPECT_GE(place.top, 0) << name;
        EXPECT_LE(Right(place), fit.client.width) << name;
        EXPECT_LE(Bottom(place), fit.client.height) << name;
      }
      const auto& places = Places(fit);
      const auto least_places = Places(least);
      for (size_t i = 0; i < places.size(); ++i) {
        // Fitting may enlarge a box but not shrink it below its scaled size, even where the text
        // is tiny.
        EXPECT_GE(places[i].second.width, least_places[i].second.width) << places[i].first;
        EXPECT_GE(places[i].second.height, least_places[i].second.height) << places[i].first;
      }
      // Each label is held against both figures, since the columns must stay apart over the two
      // rows together.
      for (const Place* label : {&fit.memory_label, &fit.free_label}) {
        for (const Place* figure : {&fit.memory_value, &fit.free_value}) {
          EXPECT_LT(Right(*label), figure->left);
        }
      }
      EXPECT_LT(Right(fit.open_option), fit.dont_open_option.left);
      // The options' coordinates already count from the panel, so they are compared with its size
      // and not with its right or bottom edge in the dialog.
      EXPECT_LE(Right(fit.dont_open_option), fit.option_panel.width);
      EXPECT_LE(Bottom(fit.dont_open_option), fit.option_panel.height);
      EXPECT_LT(Right(fit.option_panel), fit.ok_button.left);
      EXPECT_LE(Bottom(fit.credits), fit.web_link.top);
      EXPECT_LE(Bottom(fit.web_link), fit.upper_rule.top);
      EXPECT_LE(Bottom(fit.upper_rule), fit.memory_label.top);
      // The labels are used here because the figures' boxes are one pixel taller than the row: at
      // 96 DPI the memory figure ends at 102 + 15 = 117, while the free row starts at 116.
      EXPECT_LE(Bottom(fit.memory_label), fit.free_label.top);
      EXPECT_LE(Bottom(fit.free_value), fit.lower_rule.top);
      EXPECT_LE(Bottom(fit.free_label), fit.lower_rule.top);
      EXPECT_LE(Bottom(fit.lower_rule), fit.option_panel.top);
    }
  }
}

}  // namespace
}  // namespace monvirta::layout
