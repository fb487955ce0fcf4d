// The core and the shared texts are UTF-8; the Windows API takes UTF-16.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace monvirta::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A window's whole text, whatever its length.
std::wstring WindowText(HWND window);

}  // namespace monvirta::win32
