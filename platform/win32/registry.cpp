/*
 * Gives UTF-8 access to the Windows registry. Each function converts its path or name with
 * Utf16Strict first and gives up before any registry call when that fails; a failing system call
 * ends the same way, as an empty owner, nullopt or false, with the error code dropped. Only
 * OpenRegistryKey yields an owner; the others borrow the HKEY, which must stay open and carry the
 * rights they need.
 */
#include "platform/win32/registry.h"

#include "platform/win32/utf16.h"

namespace monvirta::win32 {

ScopedRegistryKey OpenRegistryKey(HKEY root, std::string_view path, RegistryAccess access) {
  // The registry functions expect a subkey path without a leading backslash, so `\Software\X` is
  // opened as `Software\X`; only one is dropped.
  if (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  const std::optional<std::wstring> wide_path = Utf16Strict(path);
  if (!wide_path) return {};
  HKEY opened = nullptr;
  const LSTATUS status =
      access == RegistryAccess::Create
          ? RegCreateKeyExW(root, wide_path->c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &opened, nullptr)
          : RegOpenKeyExW(root, wide_path->c_str(), 0,
                          access == RegistryAccess::Read ? KEY_READ : KEY_ALL_ACCESS, &opened);
  return status == ERROR_SUCCESS ? ScopedRegistryKey(opened) : ScopedRegistryKey();
}

std::optional<int32_t> ReadRegistryDword(HKEY key, std::string_view name) {
  const std::optional<std::wstring> wide_name = Utf16Strict(name);
  if (!wide_name) return std::nullopt;
  DWORD type = REG_NONE;
  int32_t value = 0;
  // Goes in as the buffer's capacity and comes back as the stored byte count, so a REG_DWORD of
  // fewer than four bytes is refused too.
  DWORD size = sizeof value;
  // A larger value does not fit the buffer and fails here.
  if (RegQueryValueExW(key, wide_name->c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value),
                       &size) != ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof value) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> ReadRegistryText(HKEY key, std::string_view name) {
  const std::optional<std::wstring> wide_name = Utf16Strict(name);
  if (!wide_name) return std::nullopt;
  DWORD type = REG_NONE;
  DWORD size = 0;
  if (RegQueryValueExW(key, wide_name->c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return std::nullopt;
  }
  // The extra unit makes room for an odd byte count and keeps the buffer from being empty: 5 bytes
  // give 5 / 2 + 1 = 3 units, or 6 bytes. If the value outgrows this before the second query, that
  // query fails and the result is nullopt.
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  DWORD read = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (RegQueryValueExW(key, wide_name->c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(text.data()), &read) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return std::nullopt;
  }
  // The stored text may or may not end in its NUL.
  text.resize(read / sizeof(wchar_t));
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return Utf8(text);
}

// Asks for neither type nor data, so a value of any type counts; a query that fails for another
// reason also gives false.
bool ValueExists(HKEY key, std::string_view name) {
  const std::optional<std::wstring> wide_name = Utf16Strict(name);
  return wide_name && RegQueryValueExW(key, wide_name->c_str(), nullptr, nullptr, nullptr,
                                       nullptr) == ERROR_SUCCESS;
}

bool WriteRegistryDword(HKEY key, std::string_view name, int32_t value) {
  const std::optional<std::wstring> wide_name = Utf16Strict(name);
  return wide_name &&
         RegSetValueExW(key, wide_name->c_str(), 0, REG_DWORD,
                        reinterpret_cast<const BYTE*>(&value), sizeof value) == ERROR_SUCCESS;
}

bool WriteRegistryText(HKEY key, std::string_view name, std::string_view text) {
  const std::optional<std::wstring> wide_name = Utf16Strict(name);
  const std::optional<std::wstring> wide_text = Utf16Strict(text);
  if (!wide_name || !wide_text) return false;
  // The size is in bytes and counts the NUL: "Pta" takes (3 + 1) × 2 = 8.
  const DWORD bytes = static_cast<DWORD>((wide_text->size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key, wide_name->c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(wide_text->c_str()), bytes) == ERROR_SUCCESS;
}

bool DeleteRegistryValue(HKEY key, std::string_view name) {
  const std::optional<std::wstring> wide_name = Utf16Strict(name);
  return wide_name && RegDeleteValueW(key, wide_name->c_str()) == ERROR_SUCCESS;
}

}  // namespace monvirta::win32
