/*
 * Opens one registry key at a time under a chosen root and reads, writes, tests or deletes its
 * named values. An open call replaces the held key, and the value methods work on it until
 * CloseKey or the next open. Reading and writing throw SettingsKeyError when no key is open, while
 * opening, testing and deleting answer false on failure.
 */
#include <windows.h>

#include <optional>
#include <string>

#include "platform/settings_key.h"
#include "platform/win32/owners.h"
#include "platform/win32/utf16.h"

namespace monvirta {
namespace {

using win32::ScopedRegistryKey;
// Strict: a name or text that is not valid UTF-8 is refused rather than stored altered.
using win32::Utf16Strict;

[[noreturn]] void Fail(const char* text, std::string_view name) {
  throw SettingsKeyError(std::string(text) + " '" + std::string(name) + "'");
}

enum class Access { Read, Full, Create };

ScopedRegistryKey OpenRegistryKey(HKEY root, std::string_view path, Access access) {
  // A leading backslash only says that the path starts at the root.
  if (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  const std::optional<std::wstring> wide_path = Utf16Strict(path);
  if (!wide_path) return {};
  HKEY opened = nullptr;
  // Create opens the key if it exists and otherwise makes it, with any missing parents; the other
  // two fail on a missing key.
  const LSTATUS status =
      access == Access::Create
          ? RegCreateKeyExW(root, wide_path->c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &opened, nullptr)
          : RegOpenKeyExW(root, wide_path->c_str(), 0,
                          access == Access::Read ? KEY_READ : KEY_ALL_ACCESS, &opened);
  return status == ERROR_SUCCESS ? ScopedRegistryKey(opened) : ScopedRegistryKey();
}

constexpr char kGetFailed[] = "Failed to get data for";
constexpr char kSetFailed[] = "Failed to set data for";

}  // namespace

struct SettingsKey::Impl {
  // A predefined handle, not owned; CloseKey leaves it alone, so the next open uses the same root.
  HKEY root = HKEY_CURRENT_USER;
  ScopedRegistryKey key;
};

SettingsKey::SettingsKey(SettingsRoot root) : impl_(std::make_unique<Impl>()) {
  impl_->root = root == SettingsRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// Defaulted here, where Impl is complete, because destroying it needs its full type.
SettingsKey::~SettingsKey() = default;
SettingsKey::SettingsKey(SettingsKey&&) noexcept = default;
SettingsKey& SettingsKey::operator=(SettingsKey&&) noexcept = default;

bool SettingsKey::OpenKey(std::string_view path, bool create) {
  // Closing first means that a failed open leaves no key, not the earlier one.
  CloseKey();
  impl_->key = OpenRegistryKey(impl_->root, path, create ? Access::Create : Access::Full);
  return static_cast<bool>(impl_->key);
}

bool SettingsKey::OpenKeyReadOnly(std::string_view path) {
  CloseKey();
  // Through this handle WriteInteger and WriteString throw and DeleteValue returns false, as
  // KEY_READ grants no right to set values.
  impl_->key = OpenRegistryKey(impl_->root, path, Access::Read);
  return static_cast<bool>(impl_->key);
}

void SettingsKey::CloseKey() {
  impl_->key.Reset();
}

int32_t SettingsKey::ReadInteger(std::string_view name) {
  const std::optional<std::wstring> wide_name = Utf16Strict(name);
  if (!impl_->key || !wide_name) Fail(kGetFailed, name);
  DWORD type = REG_NONE;
  int32_t value = 0;
  DWORD size = sizeof value;
  // A larger value does not fit the buffer and fails here.
  if (RegQueryValueExW(impl_->key.get(), wide_name->c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS) {
    Fail(kGetFailed, name);
  }
  // An empty REG_SZ, two bytes with its NUL, fits the four-byte buffer and is caught only here; a
  // text such as "12" takes six bytes and has already failed above.
  if (type != REG_DWORD) Fail("Invalid data type for", name);
  // A REG_DWORD can be stored with fewer bytes, which would fill only part of the value.
  if (size != sizeof value) Fail(kGetFailed, name);
  return value;
}

void SettingsKey::WriteInteger(std::string_view name, int32_t value) {
  const std::optional<std::wstring> wide_name = Utf16Strict(name);
  if (!impl_->key || !wide_name ||
      RegSetValueExW(impl_->key.get(), wide_name->c_str(), 0, REG_DWORD,
                     reinterpret_cast<const BYTE*>(&value), sizeof value) != ERROR_SUCCESS) {
    Fail(kSetFailed, name);
  }
}

void SettingsKey::WriteString(std::string_view name, std::string_view utf8_text) {
  const std::optional<std::wstring> wide_name = Utf16Strict(name);
  const std::optional<std::wstring> text = Utf16Strict(utf8_text);
  if (!impl_->key || !wide_name || !text) Fail(kSetFailed, name);
  // The stored size counts the terminating NUL.
  const DWORD bytes = static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t));
  if (RegSetValueExW(impl_->key.get(), wide_name->c_str(), 0, REG_SZ,
                     reinterpret_cast<const BYTE*>(text->c_str()), bytes) != ERROR_SUCCESS) {
    Fail(kSetFailed, name);
  }
}

bool SettingsKey::DeleteValue(std::string_view name) {
  const std::optional<std::wstring> wide_name = Utf16Strict(name);
  return impl_->key && wide_name &&
         RegDeleteValueW(impl_->key.get(), wide_name->c_str()) == ERROR_SUCCESS;
}

bool SettingsKey::ValueExists(std::string_view name) {
  const std::optional<std::wstring> wide_name = Utf16Strict(name);
  // Null type, data and size pointers ask only whether the name is there, so a value of any type
  // counts.
  return impl_->key && wide_name &&
         RegQueryValueExW(impl_->key.get(), wide_name->c_str(), nullptr, nullptr, nullptr,
                          nullptr) == ERROR_SUCCESS;
}

}  // namespace monvirta
