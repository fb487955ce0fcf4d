// The About dialog: name, version, credits, the maker's web address, the machine's memory
// and the start-at-log-on option.
#pragma once

#include <windows.h>

namespace monvirta::win32 {

// The dialog's controls by identifier. "&Aceptar" is the dialog's OK button.
namespace about_control {
inline constexpr int kButton1 = IDOK;
inline constexpr int kImage1 = 100;
inline constexpr int kLabel1 = 101;
inline constexpr int kLabel2 = 102;
inline constexpr int kLWEB = 103;
inline constexpr int kLabel3 = 104;
inline constexpr int kLabel4 = 105;
inline constexpr int kTxMemory = 106;
inline constexpr int kTxFree = 107;
inline constexpr int kOpAbrir = 108;
inline constexpr int kOpNoAbrir = 109;
}  // namespace about_control

// Shows the dialog modally, centred on the screen, with the thread's other windows disabled
// while it is open. "&Aceptar" (click, Enter, A or Alt+A) applies the option and closes it;
// a failure to apply goes to the error box before it closes. Escape does nothing; the close
// box changes nothing. Returns whether "&Aceptar" closed it.
bool ShowAboutDialog(HINSTANCE instance);

}  // namespace monvirta::win32
