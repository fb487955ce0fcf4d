// The About dialog on every toolkit: what it shows (name, version, credits, the maker's web
// address, the machine's memory, the start-at-log-on option), in which fonts and colours,
// where (layout::kAbout fitted to the texts as the toolkit measures them), and what its
// button and keys do. A toolkit measures, draws and forwards its events here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/common/about_fit.h"
#include "ui/common/error_box.h"
#include "ui/common/field_keys.h"
#include "ui/common/layout.h"

namespace monvirta {

// What changes from one opening to the next.
struct AboutContent {
  std::string memory_figure;  // the physical memory, in grouped kilobytes
  std::string free_figure;
  // The option as the entry stands, so that "Aceptar" at once keeps it.
  bool open_at_log_on = false;
};

// The physical memory's total and available kilobytes in the current separators' grouping,
// then " KB". The toolkit reads the figures and the entry from the system when the dialog
// opens.
// AboutContentFor(1048576, 512, true) → {"1.048.576 KB", "512 KB", true}
AboutContent AboutContentFor(uint64_t total_kb, uint64_t available_kb, bool open_at_log_on);

// The text at a place as its control takes it ("&" before the button's accelerator
// letter); empty where there is none.
std::string_view AboutText(layout::AboutPlace place, const AboutContent& content);
// A place's tooltip; empty where there is none.
std::string_view AboutHint(layout::AboutPlace place);
// The font of the text at a place; nullptr where there is no text.
const layout::Font* AboutFont(layout::AboutPlace place);

// The web link and the button show the pointing hand under the mouse.
bool AboutShowsHand(layout::AboutPlace place);

struct Colour {
  int red = 0;
  int green = 0;
  int blue = 0;
};
// The title is maroon and the web link blue; the other texts take the system's colour.
std::optional<Colour> AboutTextColour(layout::AboutPlace place);

// A text as drawn: "&" marks the letter underlined after it, "&&" stands for "&".
// TextWithoutAccelerator("&Aceptar") → "Aceptar"
std::string TextWithoutAccelerator(std::string_view text);

// How a toolkit measures the dialog's texts, in its pixels.
class AboutMeasure {
 public:
  // `text`, as drawn, on one line in the font of the control at `place`.
  virtual Size LineSize(layout::AboutPlace place, std::string_view text) const = 0;
  // The height of `text` wrapped at `width` in the font of the control at `place`.
  virtual int WrappedHeight(layout::AboutPlace place, std::string_view text, int width) const = 0;
  // An option's round mark and the gap before its caption.
  virtual Size OptionMark() const = 0;
  // A push button's frame and inner margin, on one side.
  virtual int ButtonEdge() const = 0;

 protected:
  ~AboutMeasure() = default;
};

// Every text measured, the credits wrapped at their box's width, and layout::kAbout fitted
// to them at `dpi` (layout::FitAboutLayout).
layout::AboutLayout FitAboutDialog(const AboutMeasure& measure, const AboutContent& content,
                                   int dpi);

// What the button and the link ask of the dialog on a toolkit, which carries it out on the
// system.
class AboutDialogView {
 public:
  virtual bool OpenOptionChosen() const = 0;
  // Adds or removes the entry that starts the program at log-on; throws (a std::exception
  // whose text the error box shows) when it cannot.
  virtual void SetOpenAtLogOn(bool open) = 0;
  // Hands the address to the user's browser; false when none took it.
  virtual bool OpenWebAddress(std::string_view address) = 0;
  // Modal; returns once the box has closed.
  virtual void ShowErrorBox(const ErrorBox& box) = 0;
  // Ends the dialog, "Aceptar" having closed it or not.
  virtual void Close(bool accepted) = 0;

 protected:
  ~AboutDialogView() = default;
};

// "Aceptar" (a click, Enter, A or Alt+A): applies the chosen option and closes the dialog,
// also when applying fails, whose message the error box shows first.
void AcceptAbout(AboutDialogView& view);

// The maker's web page opens in the browser; when no browser could be given it, an error
// box names the address so that the user can open it some other way.
void FollowAboutWebLink(AboutDialogView& view);

enum class AboutKeyEffect {
  Accept,   // as "Aceptar"
  Nothing,  // taken, and nothing happens
  Usual,    // what the key does in any dialog
};

// A key pressed in the dialog: Escape does nothing (only "Aceptar" and the close box end
// it); the button's letter (the one after "&" in its caption, A in Spanish), with or
// without Alt but without Shift or Ctrl, is "Aceptar".
// AboutKeyEffectOf(false, U'a', {.alt = true}) → AboutKeyEffect::Accept
AboutKeyEffect AboutKeyEffectOf(bool escape, char32_t letter, const KeyModifiers& modifiers);

}  // namespace monvirta
