// The registry as the settings store and the start-at-log-on entry use it: keys opened by
// UTF-8 path, values read and written by UTF-8 name. A name or text that is not valid
// UTF-8 is refused rather than stored altered. Nothing here throws.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/owners.h"

namespace monvirta::win32 {

enum class RegistryAccess {
  Read,    // an existing key, for reading only
  Full,    // an existing key, for reading and changing
  Create,  // as Full, making the key and its parents when missing
};

// The key at `path` below `root` (a leading backslash only says that the path starts at
// the root); an empty owner when it cannot be opened.
ScopedRegistryKey OpenRegistryKey(HKEY root, std::string_view path, RegistryAccess access);

// Only a 4-byte REG_DWORD reads as an integer, only a REG_SZ as a text.
std::optional<int32_t> ReadRegistryDword(HKEY key, std::string_view name);
std::optional<std::string> ReadRegistryText(HKEY key, std::string_view name);
bool ValueExists(HKEY key, std::string_view name);

// False when the value is refused. A text is stored with its terminating NUL.
bool WriteRegistryDword(HKEY key, std::string_view name, int32_t value);
bool WriteRegistryText(HKEY key, std::string_view name, std::string_view text);
// True when the value existed and was removed.
bool DeleteRegistryValue(HKEY key, std::string_view name);

}  // namespace monvirta::win32
