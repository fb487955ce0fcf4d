// The box that shows an error no handler expected: owned by the application window,
// captioned with the application title, stop icon, one OK button.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace monvirta::win32 {

// The message with "." appended when its last character sorts after "." (so a message
// ending in "." or "'" is shown as it is).
std::wstring ErrorBoxText(std::string_view message);

void ShowErrorBox(HWND application_window, std::string_view message);

}  // namespace monvirta::win32
