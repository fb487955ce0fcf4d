// The core, the platform layer and the shared texts speak UTF-8; the Windows API takes
// UTF-16. Every conversion between the two goes through these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace monvirta::win32 {

// Utf16("1,50 €") → L"1,50 €"; a byte sequence that is not UTF-8 becomes U+FFFD.
std::wstring Utf16(std::string_view utf8);

// Utf16Strict("\xFF") → nullopt: for texts that must reach the system unaltered or not at
// all.
std::optional<std::wstring> Utf16Strict(std::string_view utf8);

// Utf8(L"Pta") → "Pta"; a lone surrogate becomes U+FFFD.
std::string Utf8(std::wstring_view utf16);

}  // namespace monvirta::win32
