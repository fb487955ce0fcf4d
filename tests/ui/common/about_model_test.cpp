/*
 * Checks what the about dialog shows and how it reacts, apart from any real window.
 * AboutContentFor turns kilobyte counts into texts; the model functions then give text, font,
 * colour, tooltip and pointer for an AboutPlace. FitAboutDialog is run with FakeMeasure, which
 * gives sizes by simple arithmetic and records what it was asked, so both the measured texts and
 * the resulting layout can be checked. The accelerator and key tests are plain tables.
 */
#include "ui/common/about_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/separators.h"
#include "ui/common/system.h"

namespace monvirta {
namespace {

using layout::AboutPlace;
using enum layout::AboutPlace;

TEST(AboutContent, FiguresAreGroupedKilobytesAndTheOptionIsAsGiven) {
  // Set before any figure is formatted, as the grouping reads the current separators; the second
  // one, the point, is what groups the thousands.
  SetCurrentSeparators({U',', U'.'});
  // 999 and 1000 lie on either side of the first separator, and 4294967296 is one more than 32
  // bits hold. An amount of zero is expected to show no digits, only the unit after its space.
  const struct {
    uint64_t total_kb;
    uint64_t available_kb;
    bool open;
    const char* total;
    const char* free;
  } cases[] = {
      {25276412, 23075916, true, "25.276.412 KB", "23.075.916 KB"},
      {1000, 999, false, "1.000 KB", "999 KB"},
      {4294967296ull, 0, true, "4.294.967.296 KB", " KB"},
  };
  for (const auto& c : cases) {
    const AboutContent content = AboutContentFor(c.total_kb, c.available_kb, c.open);
    EXPECT_EQ(content.memory_figure, c.total);
    EXPECT_EQ(content.free_figure, c.free);
    EXPECT_EQ(content.open_at_log_on, c.open);
    EXPECT_EQ(AboutText(MemoryValue, content), c.total);
    EXPECT_EQ(AboutText(FreeValue, content), c.free);
  }
}

// A place that shows a text has a font to draw it in, and only such a place has a tooltip,
// a colour of its own or the hand pointer.
TEST(AboutModel, EveryTextHasAFontAndOnlyTheTitleAndTheLinkAreColoured) {
  const AboutContent content{"1 KB", "2 KB", false};
  for (const AboutPlace place : layout::kAboutPlaces) {
    SCOPED_TRACE(static_cast<int>(place));
    const bool has_text = !AboutText(place, content).empty();
    // Holds both ways: a text without a font fails, and so does a font without a text.
    EXPECT_EQ(AboutFont(place) != nullptr, has_text);
    if (!has_text) {
      EXPECT_TRUE(AboutHint(place).empty());
      EXPECT_FALSE(AboutShowsHand(place));
    }
  }
  // Names the places without text, which the loop above would accept with or without one as long
  // as the font agreed.
  for (const AboutPlace place : {Icon, UpperRule, LowerRule, OptionPanel}) {
    EXPECT_TRUE(AboutText(place, content).empty());
  }
  const std::optional<Colour> maroon = AboutTextColour(Title);
  // ASSERT, because the lines below read through the optional and must not run when it is empty.
  ASSERT_TRUE(maroon);
  EXPECT_EQ(std::tuple(maroon->red, maroon->green, maroon->blue), std::tuple(128, 0, 0));
  const std::optional<Colour> blue = AboutTextColour(WebLink);
  ASSERT_TRUE(blue);
  EXPECT_EQ(std::tuple(blue->red, blue->green, blue->blue), std::tuple(0, 0, 255));
  for (const AboutPlace place : layout::kAboutPlaces) {
    if (place != Title && place != WebLink) {
      EXPECT_FALSE(AboutTextColour(place));
    }
  }
  EXPECT_EQ(AboutFont(Title)->face, layout::FontFace::Arial);
  EXPECT_TRUE(AboutFont(Title)->bold);
  // Compares what AboutFont returns, not the font's properties, so figure and label must share one
  // font.
  EXPECT_EQ(AboutFont(MemoryValue), AboutFont(MemoryLabel));
  EXPECT_TRUE(AboutShowsHand(WebLink));
  EXPECT_TRUE(AboutShowsHand(OkButton));
  // The tooltips name what starts the program on the built system; Windows keeps its own.
  EXPECT_EQ(AboutHint(OpenOption),
            kBuiltForWindows ? "Abrir al iniciar Windows" : "Abrir al iniciar la sesi\u00f3n");
  EXPECT_EQ(AboutHint(DontOpenOption), kBuiltForWindows ? "No abrir al iniciar Windows"
                                                        : "No abrir al iniciar la sesi\u00f3n");
}

// A single mark before a letter goes, a pair becomes one, and a mark at the very end stays because
// no letter follows it.
TEST(TextWithoutAccelerator, DropsTheMarkAndKeepsADoubledOne) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {{"&Aceptar", "Aceptar"},
               {"No abrir", "No abrir"},
               {"A && B", "A & B"},
               {"fin&", "fin&"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(TextWithoutAccelerator(c.text), c.shown) << c.text;
}

// Each text measured as this many pixels per character, ten high; the wrapped credits take
// as many lines of twelve as their width needs.
class FakeMeasure final : public AboutMeasure {
 public:
  // Must not be zero, nor larger than the width to wrap at: WrappedHeight divides by it and then
  // by the characters in a line.
  explicit FakeMeasure(int per_character) : per_character_(per_character) {}

  Size LineSize(AboutPlace place, std::string_view text) const override {
    // Recorded from a const method, which is why the members below are mutable.
    measured[place] = std::string(text);
    return {static_cast<int>(text.size()) * per_character_, 10};
  }
  int WrappedHeight(AboutPlace place, std::string_view text, int width) const override {
    measured[place] = std::string(text);
    wrap_width = width;
    const int line = width / per_character_;
    // Rounds the number of lines up. At 12 pixels per character a width of 169 holds 14, so 30
    // characters take (30 + 13) / 14 = 3 lines, 36 high.
    return 12 * ((static_cast<int>(text.size()) + line - 1) / line);
  }
  Size OptionMark() const override { return {13, 13}; }
  int ButtonEdge() const override { return 4; }

  mutable std::map<AboutPlace, std::string> measured;
  // Keeps the last width only; a further wrapped text would overwrite it.
  mutable int wrap_width = 0;

 private:
  int per_character_;
};

TEST(FitAboutDialog, MeasuresEveryTextAsShownAndFitsThePlacesToThem) {
  const AboutContent content{"25.276.412 KB", "1 KB", true};
  for (const int dpi : {96, 144}) {
    SCOPED_TRACE(dpi);
    // A new one for each DPI, so that nothing recorded in the round before can satisfy a check.
    const FakeMeasure measure(1);
    const layout::AboutLayout fit = FitAboutDialog(measure, content, dpi);
    EXPECT_EQ(measure.measured[OkButton], "Aceptar");
    EXPECT_EQ(measure.measured[MemoryValue], "25.276.412 KB");
    EXPECT_EQ(measure.measured[FreeValue], "1 KB");
    EXPECT_EQ(measure.measured[Title], "Monvirta 1.7.8.30");
    // count does not insert, unlike the brackets above, which add an empty text for a place that
    // was not measured and so make the comparison fail.
    EXPECT_EQ(measure.measured.count(Icon), 0u);
    // The credits wrap at their box's width scaled edge by edge: 189 - 20, or 284 - 30.
    EXPECT_EQ(measure.wrap_width, dpi == 96 ? 169 : 254);
    // Small texts leave the layout as it is at that DPI.
    EXPECT_EQ(fit.client.width, layout::ScaleLength(layout::kAbout.client.width, dpi));
    EXPECT_EQ(fit.client.height, layout::ScaleLength(layout::kAbout.client.height, dpi));
  }

  // Wide texts: the button holds its caption and its edges, the figures theirs.
  const FakeMeasure wide(12);
  const layout::AboutLayout fit = FitAboutDialog(wide, content, 96);
  // Seven characters and an edge on both sides: 84 + 8 = 92, more than the 71 of the layout.
  EXPECT_EQ(fit[OkButton].width, 7 * 12 + 2 * 4);
  // The text is only 10 high, so the button's height has no reason to change.
  EXPECT_EQ(fit[OkButton].height, layout::kAbout[OkButton].height);
  EXPECT_EQ(fit[MemoryValue].width, 13 * 12);
  // The mark's 13 and the five characters of Abrir, 73 together.
  EXPECT_EQ(fit[OpenOption].width, 13 + 5 * 12);
  EXPECT_GT(fit.client.width, layout::kAbout.client.width);
}

// The letter is taken in either case, alone or with Alt, but Shift or Ctrl turns it back into a
// usual key. A letter of 0 stands for a key that gives none, such as Tab.
TEST(AboutKeyEffect, EscapeDoesNothingAndTheLetterAAccepts) {
  const struct {
    const char* name;
    bool escape;
    char32_t letter;
    KeyModifiers modifiers;
    AboutKeyEffect effect;
  } cases[] = {
      {"Escape", true, 0, {}, AboutKeyEffect::Nothing},
      {"a", false, U'a', {}, AboutKeyEffect::Accept},
      {"A", false, U'A', {}, AboutKeyEffect::Accept},
      {"Alt+A", false, U'A', {.alt = true}, AboutKeyEffect::Accept},
      {"Shift+A", false, U'A', {.shift = true}, AboutKeyEffect::Usual},
      {"Ctrl+A", false, U'A', {.ctrl = true}, AboutKeyEffect::Usual},
      {"B", false, U'B', {}, AboutKeyEffect::Usual},
      {"Tab", false, 0, {}, AboutKeyEffect::Usual},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AboutKeyEffectOf(c.escape, c.letter, c.modifiers), c.effect) << c.name;
  }
}

}  // namespace
}  // namespace monvirta
