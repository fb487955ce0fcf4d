// The About dialog: name, version, credits, the maker's web address, the machine's memory
// and the start-at-log-on option.
#pragma once

#include <windows.h>

#include "ui/common/layout.h"

namespace monvirta::win32 {

// The dialog's controls by identifier, one for each place that holds a control (the rules
// and the option panel are drawn). "&Aceptar" is the dialog's OK button.
namespace about_control {
constexpr int IdOf(layout::AboutPlace place) {
  return place == layout::AboutPlace::OkButton ? IDOK : 100 + static_cast<int>(place);
}
inline constexpr int kOkButton = IdOf(layout::AboutPlace::OkButton);
inline constexpr int kIcon = IdOf(layout::AboutPlace::Icon);
inline constexpr int kTitle = IdOf(layout::AboutPlace::Title);
inline constexpr int kCredits = IdOf(layout::AboutPlace::Credits);
inline constexpr int kWebLink = IdOf(layout::AboutPlace::WebLink);
inline constexpr int kMemoryLabel = IdOf(layout::AboutPlace::MemoryLabel);
inline constexpr int kFreeLabel = IdOf(layout::AboutPlace::FreeLabel);
inline constexpr int kMemory = IdOf(layout::AboutPlace::MemoryValue);
inline constexpr int kFreeMemory = IdOf(layout::AboutPlace::FreeValue);
inline constexpr int kOpenOption = IdOf(layout::AboutPlace::OpenOption);
inline constexpr int kDontOpenOption = IdOf(layout::AboutPlace::DontOpenOption);
}  // namespace about_control

// Shows the dialog (ui/common/about_model.h) modally, centred on the screen and kept on top,
// so that the always-on-top converter window does not cover it, with the thread's other
// windows disabled while it is open. The close box changes nothing. Returns whether
// "&Aceptar" closed it.
bool ShowAboutDialog(HINSTANCE instance);

}  // namespace monvirta::win32
