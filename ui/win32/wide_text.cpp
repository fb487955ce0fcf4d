/*
 * Converts strings between UTF-8 and UTF-16 and reads window titles, sizing each result with one
 * API call and filling it with a second.
 */
#include "ui/win32/wide_text.h"

namespace monvirta::win32 {

std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // An explicit size means the count excludes a terminator: the two bytes of "é" give length 1.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring result(length, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, result.data(), length);
  return result;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string result(length, '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, result.data(), length, nullptr, nullptr);
  return result;
}

std::wstring WindowText(HWND window) {
  std::wstring text(GetWindowTextLengthW(window), L'\0');
  if (text.empty()) return text;
  // The count includes the terminator, which lands on the string's own null slot.
  const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1);
  // The reported length may exceed the real text, so the excess is trimmed; a failed read gives an
  // empty string.
  text.resize(copied > 0 ? copied : 0);
  return text;
}

}  // namespace monvirta::win32
