/*
 * Converts between UTF-8 and UTF-16 with paired system calls: the first measures the result, the
 * second fills a string of exactly that length. Utf16 and Utf16Strict share Convert and differ
 * only in the flag they pass and in what a failure becomes.
 */
#include "platform/win32/utf16.h"

#include <windows.h>

namespace monvirta::win32 {
namespace {

std::optional<std::wstring> Convert(std::string_view utf8, DWORD flags) {
  // The system call fails on a zero length, which would turn a valid empty text into nullopt.
  if (utf8.empty()) return std::wstring();
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, flags, utf8.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring result(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, flags, utf8.data(), size, result.data(), length);
  return result;
}

}  // namespace

std::wstring Utf16(std::string_view utf8) {
  return Convert(utf8, 0).value_or(std::wstring());
}

std::optional<std::wstring> Utf16Strict(std::string_view utf8) {
  return Convert(utf8, MB_ERR_INVALID_CHARS);
}

std::string Utf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string result(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, result.data(), length, nullptr, nullptr);
  return result;
}

}  // namespace monvirta::win32
