/*
 * Supplies the About dialog's texts, fonts and colours by place, and carries out its actions
 * through the toolkit's interfaces. AboutContentFor prepares the figures that AboutText later
 * returns, and FitAboutDialog measures those same texts before handing the sizes to
 * FitAboutLayout. The button's caption also determines its key, so caption and key change
 * together. Nothing is kept between calls: what varies comes in through the arguments.
 */
#include "ui/common/about_model.h"

#include <cstdint>
#include <exception>

#include "core/number_text.h"
#include "resources/maker.h"
#include "ui/common/texts.h"

namespace monvirta {

using enum layout::AboutPlace;

AboutContent AboutContentFor(uint64_t total_kb, uint64_t available_kb, bool open_at_log_on) {
  return {FormatAmount(kMemoryPattern, static_cast<int64_t>(total_kb)),
          FormatAmount(kMemoryPattern, static_cast<int64_t>(available_kb)), open_at_log_on};
}

// The two memory figures are returned as views into `content`, which must outlive them; a
// temporary AboutContent would leave them dangling.
std::string_view AboutText(layout::AboutPlace place, const AboutContent& content) {
  switch (place) {
    case Title:
      return texts::kAboutVersion;
    case Credits:
      return texts::kAboutCredits;
    case WebLink:
      return MONVIRTA_MAKER_URL;
    case MemoryLabel:
      return texts::kAboutMemoryLabel;
    case FreeLabel:
      return texts::kAboutFreeLabel;
    case MemoryValue:
      return content.memory_figure;
    case FreeValue:
      return content.free_figure;
    case OpenOption:
      return texts::kAboutOpen;
    case DontOpenOption:
      return texts::kAboutDontOpen;
    case OkButton:
      return texts::kAboutOk;
    case Icon:
    case UpperRule:
    case LowerRule:
    case OptionPanel:
      return {};
  }
  // Reached only with a value that no case names. Without a default label, compilers can warn when
  // a new place is not handled above.
  return {};
}

std::string_view AboutHint(layout::AboutPlace place) {
  if (place == OpenOption) return texts::kAboutOpenHint;
  if (place == DontOpenOption) return texts::kAboutDontOpenHint;
  return {};
}

const layout::Font* AboutFont(layout::AboutPlace place) {
  const layout::AboutLayout& about = layout::kAbout;
  switch (place) {
    case Title:
      return &about.title_font;
    case Credits:
      return &about.credits_font;
    case MemoryLabel:
    case FreeLabel:
    case MemoryValue:
    case FreeValue:
      return &about.memory_font;
    case WebLink:
    case OpenOption:
    case DontOpenOption:
    case OkButton:
      return &about.form_font;
    case Icon:
    case UpperRule:
    case LowerRule:
    case OptionPanel:
      return nullptr;
  }
  return nullptr;
}

bool AboutShowsHand(layout::AboutPlace place) {
  return place == WebLink || place == OkButton;
}

std::optional<Colour> AboutTextColour(layout::AboutPlace place) {
  if (place == Title) return Colour{128, 0, 0};
  if (place == WebLink) return Colour{0, 0, 255};
  return std::nullopt;
}

std::string TextWithoutAccelerator(std::string_view text) {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    // Skips the mark and copies the next character as it is, so "A && B" gives "A & B". A "&" at
    // the very end has nothing to mark and is kept.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

layout::AboutLayout FitAboutDialog(const AboutMeasure& measure, const AboutContent& content,
                                   int dpi) {
  const auto line = [&](layout::AboutPlace place) {
    return measure.LineSize(place, TextWithoutAccelerator(AboutText(place, content)));
  };
  const Size caption = line(OkButton);
  // ButtonEdge is for one side, so it counts twice in both directions: a 50 by 15 caption with an
  // edge of 6 needs 62 by 27.
  const int edges = 2 * measure.ButtonEdge();
  // The credits are wrapped at their scaled width, which FitAboutLayout leaves unchanged, so the
  // height measured here suits the final box.
  const layout::AboutTextSizes texts{
      .title = line(Title),
      .credits_height =
          measure.WrappedHeight(Credits, AboutText(Credits, content),
                                layout::ScalePlace(layout::kAbout[Credits], dpi).width),
      .web_link = line(WebLink),
      .memory_label = line(MemoryLabel),
      .free_label = line(FreeLabel),
      .memory_value = line(MemoryValue),
      .free_value = line(FreeValue),
      .open_option = line(OpenOption),
      .dont_open_option = line(DontOpenOption),
      .option_mark = measure.OptionMark(),
      .ok_button = {caption.width + edges, caption.height + edges},
  };
  return layout::FitAboutLayout(texts, dpi);
}

void AcceptAbout(AboutDialogView& view) {
  try {
    // The choice is read while the dialog is still open. A std::exception from either call ends in
    // the error box, and control then reaches Close as it does after success.
    view.SetOpenAtLogOn(view.OpenOptionChosen());
  } catch (const std::exception& error) {
    view.ShowErrorBox(ErrorBoxFor(error.what()));
  }
  view.Close(true);
}

void FollowAboutWebLink(AboutDialogView& view) {
  if (!view.OpenWebAddress(MONVIRTA_MAKER_URL)) {
    view.ShowErrorBox(ErrorBoxFor(texts::WebLinkFailedMessage(MONVIRTA_MAKER_URL)));
  }
}

namespace {

// Only ASCII letters change; any other character is compared as it stands.
char32_t UpperCase(char32_t letter) {
  return letter >= U'a' && letter <= U'z' ? letter - U'a' + U'A' : letter;
}

// The letter after the caption's single "&", in upper case; 0 for none.
char32_t AcceleratorOf(std::string_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    // One byte is read, so the marked letter has to be ASCII. The cast keeps a byte above 127 from
    // turning into a huge value where char is signed.
    if (caption[i + 1] != '&') return UpperCase(static_cast<unsigned char>(caption[i + 1]));
    // Steps over the second "&" of a pair, so that it is not taken for a mark: "A&&B&c" gives C.
    ++i;
  }
  return 0;
}

}  // namespace

AboutKeyEffect AboutKeyEffectOf(bool escape, char32_t letter, const KeyModifiers& modifiers) {
  if (escape) return AboutKeyEffect::Nothing;
  const char32_t accelerator = AcceleratorOf(texts::kAboutOk);
  // Without the test for 0, a key that carries no letter would match a caption that has no
  // accelerator. Alt is not looked at, so the letter works with or without it.
  if (accelerator != 0 && UpperCase(letter) == accelerator && !modifiers.shift && !modifiers.ctrl) {
    return AboutKeyEffect::Accept;
  }
  return AboutKeyEffect::Usual;
}

}  // namespace monvirta
