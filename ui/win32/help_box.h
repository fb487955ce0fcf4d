// The help message in a modal information box: caption "Información", the information
// icon, the text's lines (ended with "\r\n") word-wrapped at half the screen width and one
// centred "Aceptar" button that Enter, Escape, a click or the close box all close.
#pragma once

#include <windows.h>

namespace monvirta::win32 {

inline constexpr int kHelpBoxTextId = 201;
inline constexpr int kHelpBoxIconId = 202;

// Owned by the application's hidden window and kept on top while it is open, so that the
// always-on-top converter window does not cover it. The thread's other windows take no
// input while it is open; afterwards `converter`, if shown, is active again.
void ShowHelpBox(HINSTANCE instance, HWND owner, HWND converter);

}  // namespace monvirta::win32
