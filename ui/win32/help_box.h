// The help message in a modal information box: caption "Información", the information
// icon, the text word-wrapped at half the screen width and one centred "Aceptar" button
// that Enter, Escape, a click or the close box all close.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace monvirta::win32 {

inline constexpr int kHelpBoxTextId = 201;
inline constexpr int kHelpBoxIconId = 202;

// The help text as the box shows it: each lone carriage return becomes a line end.
std::wstring HelpBoxText(std::string_view help_text);

// Owned by the application's hidden window and kept on top while it is open, so that the
// always-on-top converter window does not cover it; `window_to_disable` takes no input
// while the box is open.
void ShowHelpBox(HINSTANCE instance, HWND owner, HWND window_to_disable);

}  // namespace monvirta::win32
