#include <windows.h>

#include <initializer_list>
#include <string>

#include "platform/autostart.h"
#include "platform/win32/registry.h"
#include "platform/win32/utf16.h"

namespace monvirta {
namespace {

constexpr std::string_view kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

using win32::OpenRegistryKey;
using win32::RegistryAccess;

bool EntryExists(HKEY root, std::string_view path) {
  const win32::ScopedRegistryKey key = OpenRegistryKey(root, kRunKey, RegistryAccess::Read);
  return key && win32::ValueExists(key.get(), path);
}

// Removes the entry from one root when it is there. False when it stays.
bool RemoveEntry(HKEY root, std::string_view path) {
  if (!EntryExists(root, path)) return true;
  const win32::ScopedRegistryKey key = OpenRegistryKey(root, kRunKey, RegistryAccess::Full);
  return key && win32::DeleteRegistryValue(key.get(), path);
}

std::string RunKeyName(HKEY root) {
  return std::string(root == HKEY_LOCAL_MACHINE ? "HKEY_LOCAL_MACHINE\\" : "HKEY_CURRENT_USER\\") +
         std::string(kRunKey);
}

// Removes the entry from each root, whatever became of the others; one error names every
// entry that stays.
void RemoveEntries(std::string_view path, std::initializer_list<HKEY> roots) {
  std::string failed_keys;
  for (const HKEY root : roots) {
    if (RemoveEntry(root, path)) continue;
    failed_keys += (failed_keys.empty() ? "" : " and ") + RunKeyName(root);
  }
  if (!failed_keys.empty()) {
    throw AutostartError("Failed to delete data for '" + std::string(path) + "' in " + failed_keys);
  }
}

// Adds the entry under `root`; false when the key cannot be opened or made.
bool AddEntry(HKEY root, std::string_view path) {
  const win32::ScopedRegistryKey key = OpenRegistryKey(root, kRunKey, RegistryAccess::Create);
  if (!key) return false;
  if (!win32::WriteRegistryText(key.get(), path, '"' + std::string(path) + '"')) {
    throw AutostartError("Failed to set data for '" + std::string(path) + "'");
  }
  return true;
}

}  // namespace

std::string ExecutablePath() {
  // Paths may be longer than MAX_PATH; a full buffer means the name was cut.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) throw AutostartError("Failed to get the program's path");
    if (length < buffer.size()) return win32::Utf8(std::wstring_view(buffer.data(), length));
    buffer.resize(buffer.size() * 2);
  }
}

bool AutostartEnabled() {
  const std::string path = ExecutablePath();
  return EntryExists(HKEY_LOCAL_MACHINE, path) || EntryExists(HKEY_CURRENT_USER, path);
}

void SetAutostart(bool enabled) {
  const std::string path = ExecutablePath();
  if (!enabled) return RemoveEntries(path, {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER});
  const bool machine_entry = EntryExists(HKEY_LOCAL_MACHINE, path);
  const bool user_entry = EntryExists(HKEY_CURRENT_USER, path);
  if (machine_entry && user_entry) {
    // Two entries start the program twice; the machine-wide one is kept.
    RemoveEntries(path, {HKEY_CURRENT_USER});
  }
  // An entry that is there already starts the program; a second one would start it twice.
  if (machine_entry || user_entry) return;
  // The machine-wide entry when this user may write it, else the user's own.
  if (!AddEntry(HKEY_LOCAL_MACHINE, path) && !AddEntry(HKEY_CURRENT_USER, path)) {
    throw AutostartError("Failed to set data for '" + path + "'");
  }
}

}  // namespace monvirta
