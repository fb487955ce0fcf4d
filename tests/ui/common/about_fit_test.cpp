/*
 * Checks FitAboutLayout where a layout's places are looked up by AboutPlace, as in fit[Title].
 * Text sizes go in through kSmallTexts, changed by With, and the places that come out are compared
 * with kAbout, with hand-worked sums, or with one another. Places flattens a layout into a named
 * list in dialog coordinates for the checks that loop over it. Besides room for the texts and
 * order among the boxes, the last test demands a margin scaled with the DPI around the texts
 * across the dialog.
 */
#include "ui/common/about_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace monvirta::layout {
namespace {

using enum AboutPlace;

// Gives left, top, width and height, the order of the braced places in the tests, so that actual
// and expected values line up in a message.
std::string Describe(const Place& place) {
  return "{" + std::to_string(place.left) + ", " + std::to_string(place.top) + ", " +
         std::to_string(place.width) + ", " + std::to_string(place.height) + "}";
}

// All four numbers must be equal; a difference of one pixel is a failure, as rounding is part of
// what is tested.
bool SamePlace(const Place& a, const Place& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// The places by name, the options inside the panel turned into dialog places.
std::vector<std::pair<const char*, Place>> Places(const AboutLayout& about) {
  // Only the two options need this, being stored relative to the panel. At 144 DPI the panel is at
  // {6, 201}, so No abrir at {78, 9} comes out at {84, 210}.
  const auto in_panel = [&](const Place& option) {
    return Place{about[OptionPanel].left + option.left, about[OptionPanel].top + option.top,
                 option.width, option.height};
  };
  // The list is built by hand, so a new AboutPlace is compared and bounded by the tests only once
  // it is added here. The order must not depend on the layout, because lists are matched by index.
  return {{"icon", about[Icon]},
          {"title", about[Title]},
          {"credits", about[Credits]},
          {"web link", about[WebLink]},
          {"upper rule", about[UpperRule]},
          {"memory label", about[MemoryLabel]},
          {"free label", about[FreeLabel]},
          {"memory figure", about[MemoryValue]},
          {"free figure", about[FreeValue]},
          {"lower rule", about[LowerRule]},
          {"option panel", about[OptionPanel]},
          {"Abrir", in_panel(about[OpenOption])},
          {"No abrir", in_panel(about[DontOpenOption])},
          {"Aceptar", about[OkButton]}};
}

// Places leaves out the client area, so its size is checked first.
void ExpectSameLayout(const AboutLayout& actual, const AboutLayout& expected) {
  EXPECT_EQ(actual.client.width, expected.client.width);
  EXPECT_EQ(actual.client.height, expected.client.height);
  const auto actual_places = Places(actual);
  const auto expected_places = Places(expected);
  // Both lists come from Places and so have the same length; the index is in range for each. A
  // mismatch does not stop the loop, so the others are reported too.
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
  // The argument is a copy, which leaves the constant alone and lets calls nest. The member
  // pointer alone decides Measure; type_identity_t bars deduction from `size`, without which a
  // braced {90, 13} could not be passed.
  texts.*text = size;
  return texts;
}

TEST(AboutFit, TextsThatFitKeepTheLayoutAtEachDpi) {
  // With a factor of one and no text to make room for, fitting must give back kAbout unchanged.
  ExpectSameLayout(FitAboutLayout(kSmallTexts, 96), kAbout);

  // At 144 DPI every edge is scaled by one and a half, rounded to the nearest pixel.
  const AboutLayout at_144 = FitAboutLayout(kSmallTexts, 144);
  // 198 by 166 times one and a half, exact in both directions.
  EXPECT_EQ(at_144.client.width, 297);
  EXPECT_EQ(at_144.client.height, 249);
  // From 2 to 35 at 96 DPI: 3 and 52.5, rounded up to 53, leave 50 between them. Rounding edges
  // keeps two boxes that share an edge touching after scaling.
  EXPECT_TRUE(SamePlace(at_144[Icon], {3, 3, 50, 50})) << Describe(at_144[Icon]);
  // 84 → 126, 84 + 108 = 192 → 288; 102 → 153, 117 → 176 (175.5 rounded up).
  EXPECT_TRUE(SamePlace(at_144[MemoryValue], {126, 153, 162, 23})) << Describe(at_144[MemoryValue]);
  // Inside the panel: 4 + 52 = 56 → 84 less the panel's 6; 134 + 6 = 140 → 210 less 201.
  EXPECT_TRUE(SamePlace(at_144[DontOpenOption], {78, 9, 92, 26}))
      << Describe(at_144[DontOpenOption]);

  // At twice the size nothing is rounded: the button's left edge 121 gives 242, its top 135 gives
  // 270.
  const AboutLayout at_192 = FitAboutLayout(kSmallTexts, 192);
  EXPECT_EQ(at_192.client.width, 396);
  EXPECT_EQ(at_192.client.height, 332);
  EXPECT_TRUE(SamePlace(at_192[OkButton], {242, 270, 142, 50})) << Describe(at_192[OkButton]);
}

// A product halfway between two pixels goes to the upper one: 1 at 144 is 1.5 and gives 2, 33 is
// 49.5 and gives 50. The case at 120, 3 × 1.25 = 3.75 to 4, tells rounding from cutting off.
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
  // Only the width follows the text; the height stays at 14 because 13 fits.
  EXPECT_TRUE(SamePlace(fit[MemoryLabel], {4, 102, 90, 14})) << Describe(fit[MemoryLabel]);
  // The layout's gap of 8 between the labels and the figures stays, and the figures keep
  // their width: 4 + 90 + 8 + 108 + 6.
  EXPECT_TRUE(SamePlace(fit[MemoryValue], {102, 102, 108, 15})) << Describe(fit[MemoryValue]);
  // Follows the memory label although the free label is small: 84 + 18 = 102, the left edge both
  // figures share.
  EXPECT_TRUE(SamePlace(fit[FreeValue], {102, 116, 108, 15})) << Describe(fit[FreeValue]);
  EXPECT_EQ(fit.client.width, 216);
  // A label's box grows for its own text only, not for the wider one above it.
  EXPECT_TRUE(SamePlace(fit[FreeLabel], kAbout[FreeLabel]));
}

TEST(AboutFit, WiderTextsWidenTheDialogAndMoveWhatIsAlignedRight) {
  const struct {
    const char* name;
    AboutTextSizes texts;
    // Client width expected at 96 DPI. The sums run from left to right through the row that sets
    // it, and the widest row decides.
    int width;
  } cases[] = {
      // 4 + 90 + 8 + 120 + 6
      {"figures",
       With(With(kSmallTexts, &AboutTextSizes::memory_label, {90, 13}), &AboutTextSizes::free_value,
            {120, 13}),
       228},
      // Abrir: 2 + 20 + 50 = 72, No abrir after a gap of 6 at 78, 20 + 45 = 65 wide,
      // the panel 78 + 65 and the text margin of 2 = 145 wide, then 3, the button's 71
      // and 6.
      {"options",
       With(With(With(kSmallTexts, &AboutTextSizes::option_mark, {20, 13}),
                 &AboutTextSizes::open_option, {50, 13}),
            &AboutTextSizes::dont_open_option, {45, 13}),
       4 + 145 + 3 + 71 + 6},
      // The link may reach as far left as the credits: 20 + 200 + 9.
      {"web link", With(kSmallTexts, &AboutTextSizes::web_link, {200, 13}), 229},
      // 38 + 170 + 6
      {"title", With(kSmallTexts, &AboutTextSizes::title, {170, 15}), 214},
      {"button", With(kSmallTexts, &AboutTextSizes::ok_button, {90, 20}), 118 + 3 + 90 + 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AboutLayout fit = FitAboutLayout(c.texts, 96);
    // The same amount is expected of whatever hangs on the right edge. For the options it is 229 -
    // 198 = 31.
    const int grown = c.width - kAbout.client.width;
    EXPECT_EQ(fit.client.width, c.width);
    EXPECT_EQ(fit.client.height, kAbout.client.height);
    EXPECT_EQ(Right(fit[Credits]), Right(kAbout[Credits]) + grown);
    // The credits are shifted as a block. Their height was measured for one wrapping width, which
    // a stretched box would no longer match.
    EXPECT_EQ(fit[Credits].width, kAbout[Credits].width);
    EXPECT_EQ(Right(fit[WebLink]), Right(kAbout[WebLink]) + grown);
    // The right edge is what stays aligned; the left one may move by another amount when the
    // figures widen.
    EXPECT_EQ(Right(fit[MemoryValue]), Right(kAbout[MemoryValue]) + grown);
    EXPECT_EQ(Right(fit[OkButton]), Right(kAbout[OkButton]) + grown);
    EXPECT_EQ(Right(fit[UpperRule]), Right(kAbout[UpperRule]) + grown);
    // Title and panel hang on the left edge and must not take part in the shift.
    EXPECT_EQ(fit[Title].left, kAbout[Title].left);
    EXPECT_EQ(fit[OptionPanel].left, kAbout[OptionPanel].left);
  }
}

TEST(AboutFit, TallerTextsPushTheRowsBelowDown) {
  const struct {
    const char* name;
    AboutTextSizes texts;
    // Offsets from kAbout of the tops of the successive rows, then the dialog's extra height. A
    // taller row moves only what lies below it: the memory row of 18 leaves its own top at 0 and
    // gives 4 from the free row on. The taller panel moves no top but still adds its 4 to the
    // height.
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
    EXPECT_EQ(fit[WebLink].top, kAbout[WebLink].top + c.pushed_at_link);
    EXPECT_EQ(fit[MemoryLabel].top, kAbout[MemoryLabel].top + c.pushed_at_memory);
    // The figure goes with its label, so that a row stays level whichever of its texts made the
    // change.
    EXPECT_EQ(fit[MemoryValue].top, kAbout[MemoryValue].top + c.pushed_at_memory);
    EXPECT_EQ(fit[FreeLabel].top, kAbout[FreeLabel].top + c.pushed_at_free);
    EXPECT_EQ(fit[LowerRule].top, kAbout[LowerRule].top + c.pushed_at_bottom);
    EXPECT_EQ(fit[OptionPanel].top, kAbout[OptionPanel].top + c.pushed_at_bottom);
    // The button stands beside the panel and takes the same push. When only the panel grows, the
    // button keeps its top.
    EXPECT_EQ(fit[OkButton].top, kAbout[OkButton].top + c.pushed_at_bottom);
    EXPECT_EQ(fit.client.height, kAbout.client.height + c.grown);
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
  // The sizes are in pixels and stay the same while the boxes scale, so the large desktop set
  // presses hardest at 96 DPI, and the figure of 400 is still too wide for its box at 192.
  for (const int dpi : {96, 144, 192}) {
    for (const AboutTextSizes& texts : text_sets) {
      SCOPED_TRACE("at " + std::to_string(dpi) + " DPI, memory label " +
                   std::to_string(texts.memory_label.width));
      const AboutLayout fit = FitAboutLayout(texts, dpi);
      // The unstretched layout at this DPI, below which no box may shrink.
      const AboutLayout least = FitAboutLayout(kSmallTexts, dpi);

      // The least room for each text. Zero width for the credits leaves only their height to
      // check, as they wrap; the options add the mark to the caption, since both are drawn in one
      // box.
      const struct {
        const char* name;
        Place place;
        Size text;
      } holders[] = {
          {"title", fit[Title], texts.title},
          {"credits", fit[Credits], {0, texts.credits_height}},
          {"web link", fit[WebLink], texts.web_link},
          {"memory label", fit[MemoryLabel], texts.memory_label},
          {"free label", fit[FreeLabel], texts.free_label},
          {"memory figure", fit[MemoryValue], texts.memory_value},
          {"free figure", fit[FreeValue], texts.free_value},
          {"Abrir",
           fit[OpenOption],
           {texts.option_mark.width + texts.open_option.width, texts.open_option.height}},
          {"No abrir",
           fit[DontOpenOption],
           {texts.option_mark.width + texts.dont_open_option.width, texts.dont_open_option.height}},
          {"Aceptar", fit[OkButton], texts.ok_button},
      };
      for (const auto& holder : holders) {
        EXPECT_GE(holder.place.width, holder.text.width) << holder.name;
        EXPECT_GE(holder.place.height, holder.text.height) << holder.name;
      }
      // Across, every text keeps the margin from the dialog's edges (the left-aligned ones
      // from where they start, the right-aligned ones from where they end), and the
      // options' captions from the panel's frame.
      const int margin = ScaleLength(kTextMargin, dpi);
      for (const Place* left_aligned : {&fit[Title], &fit[MemoryLabel], &fit[FreeLabel]}) {
        EXPECT_GE(left_aligned->left, margin);
      }
      // Measured from the text's width and not from the box, whose right edge may lie beyond the
      // text.
      EXPECT_LE(fit[Title].left + texts.title.width + margin, fit.client.width);
      for (const Place* right_aligned :
           {&fit[Credits], &fit[WebLink], &fit[MemoryValue], &fit[FreeValue], &fit[OkButton]}) {
        // For texts aligned right the box's own right edge is where they end, so no text width
        // enters.
        EXPECT_LE(Right(*right_aligned) + margin, fit.client.width);
      }
      EXPECT_GE(fit[OpenOption].left, margin);
      // Mark, caption and margin must end before the second option starts. All these numbers count
      // from the panel's left edge.
      EXPECT_LE(fit[OpenOption].left + texts.option_mark.width + texts.open_option.width + margin,
                fit[DontOpenOption].left);
      // The margin before the panel's frame is why the wide options above need 78 + 65 + 2 = 145.
      EXPECT_LE(fit[DontOpenOption].left + texts.option_mark.width +
                    texts.dont_open_option.width + margin,
                fit[OptionPanel].width);
      for (const auto& [name, place] : Places(fit)) {
        EXPECT_GE(place.left, 0) << name;
        EXPECT_GE(place.top, 0) << name;
        EXPECT_LE(Right(place), fit.client.width) << name;
        EXPECT_LE(Bottom(place), fit.client.height) << name;
      }
      // Binding the returned vector to a const reference keeps it alive to the end of this block.
      const auto& places = Places(fit);
      const auto least_places = Places(least);
      for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_GE(places[i].second.width, least_places[i].second.width) << places[i].first;
        EXPECT_GE(places[i].second.height, least_places[i].second.height) << places[i].first;
      }
      for (const Place* label : {&fit[MemoryLabel], &fit[FreeLabel]}) {
        for (const Place* figure : {&fit[MemoryValue], &fit[FreeValue]}) {
          // Strictly less, and across the rows as well: a long memory label must clear the free
          // figure's column too.
          EXPECT_LT(Right(*label), figure->left);
        }
      }
      EXPECT_LT(Right(fit[OpenOption]), fit[DontOpenOption].left);
      // Compared with the panel's width and height directly, because the options are placed
      // relative to its corner.
      EXPECT_LE(Right(fit[DontOpenOption]), fit[OptionPanel].width);
      EXPECT_LE(Bottom(fit[DontOpenOption]), fit[OptionPanel].height);
      EXPECT_LT(Right(fit[OptionPanel]), fit[OkButton].left);
      EXPECT_LE(Bottom(fit[Credits]), fit[WebLink].top);
      EXPECT_LE(Bottom(fit[WebLink]), fit[UpperRule].top);
      EXPECT_LE(Bottom(fit[UpperRule]), fit[MemoryLabel].top);
      // The memory figure is not tested against the free row: its box of 15 from 102 reaches 117,
      // one pixel into the row that starts at 116.
      EXPECT_LE(Bottom(fit[MemoryLabel]), fit[FreeLabel].top);
      EXPECT_LE(Bottom(fit[FreeValue]), fit[LowerRule].top);
      EXPECT_LE(Bottom(fit[FreeLabel]), fit[LowerRule].top);
      EXPECT_LE(Bottom(fit[LowerRule]), fit[OptionPanel].top);
    }
  }
}

}  // namespace
}  // namespace monvirta::layout
