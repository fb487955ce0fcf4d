#include <windows.h>

#include <initializer_list>
#include <string>

#include "platform/autostart.h"
#include "platform/settings_key.h"
#include "platform/win32/utf16.h"

namespace monvirta {
namespace {

constexpr std::string_view kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

bool EntryExists(SettingsRoot root, std::string_view path) {
  SettingsKey registry(root);
  return registry.OpenKeyReadOnly(kRunKey) && registry.ValueExists(path);
}

// Removes the entry from one root when it is there. False when it stays.
bool RemoveEntry(SettingsRoot root, std::string_view path) {
  if (!EntryExists(root, path)) return true;
  SettingsKey registry(root);
  return registry.OpenKey(kRunKey, /*create=*/false) && registry.DeleteValue(path);
}

std::string RunKeyName(SettingsRoot root) {
  return std::string(root == SettingsRoot::LocalMachine ? "HKEY_LOCAL_MACHINE\\"
                                                        : "HKEY_CURRENT_USER\\") +
         std::string(kRunKey);
}

// Removes the entry from each root, whatever became of the others; one error names every
// entry that stays.
void RemoveEntries(std::string_view path, std::initializer_list<SettingsRoot> roots) {
  std::string failed_keys;
  for (const SettingsRoot root : roots) {
    if (RemoveEntry(root, path)) continue;
    failed_keys += (failed_keys.empty() ? "" : " and ") + RunKeyName(root);
  }
  if (!failed_keys.empty()) {
    throw AutostartError("Failed to delete data for '" + std::string(path) + "' in " + failed_keys);
  }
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
  return EntryExists(SettingsRoot::LocalMachine, path) ||
         EntryExists(SettingsRoot::CurrentUser, path);
}

void SetAutostart(bool enabled) {
  const std::string path = ExecutablePath();
  if (!enabled) return RemoveEntries(path, {SettingsRoot::LocalMachine, SettingsRoot::CurrentUser});
  const bool machine_entry = EntryExists(SettingsRoot::LocalMachine, path);
  const bool user_entry = EntryExists(SettingsRoot::CurrentUser, path);
  if (machine_entry && user_entry) {
    // Two entries start the program twice; the machine-wide one is kept.
    RemoveEntries(path, {SettingsRoot::CurrentUser});
  }
  // An entry that is there already starts the program; a second one would start it twice.
  if (machine_entry || user_entry) return;
  // The machine-wide entry when this user may write it, else the user's own.
  SettingsKey machine(SettingsRoot::LocalMachine);
  if (machine.OpenKey(kRunKey, /*create=*/true)) {
    machine.WriteString(path, '"' + path + '"');
    return;
  }
  SettingsKey user(SettingsRoot::CurrentUser);
  // A failed open shows up as the write's error.
  user.OpenKey(kRunKey, /*create=*/true);
  user.WriteString(path, '"' + path + '"');
}

}  // namespace monvirta
