// The About dialog: name, version, credits, the maker's web address, the machine's memory
// and the start-at-log-on option.
#pragma once

#include <windows.h>

namespace monvirta::win32 {

// The dialog's controls by identifier. "&Aceptar" is the dialog's OK button.
namespace about_control {
inline constexpr int kOkButton = IDOK;
inline constexpr int kIcon = 100;
inline constexpr int kTitle = 101;
inline constexpr int kCredits = 102;
inline constexpr int kWebLink = 103;
inline constexpr int kMemoryLabel = 104;
inline constexpr int kFreeLabel = 105;
inline constexpr int kMemory = 106;
inline constexpr int kFreeMemory = 107;
inline constexpr int kOpenOption = 108;
inline constexpr int kDontOpenOption = 109;
}  // namespace about_control

// Shows the dialog modally, centred on the screen and kept on top, so that the always-on-top
// converter window does not cover it, with the thread's other windows disabled while it is
// open. "&Aceptar" (click, Enter, A or Alt+A) applies the option and closes it;
// a failure to apply goes to the error box before it closes. Escape does nothing; the close
// box changes nothing. Returns whether "&Aceptar" closed it.
bool ShowAboutDialog(HINSTANCE instance);

}  // namespace monvirta::win32
