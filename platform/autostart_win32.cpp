#include <windows.h>

#include <string>

#include "platform/autostart.h"
#include "platform/registry.h"
#include "platform/win32/utf16.h"

namespace monvirta {
namespace {

constexpr std::string_view kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

bool EntryExists(RegistryRoot root, std::string_view path) {
  Registry registry(root);
  return registry.OpenKeyReadOnly(kRunKey) && registry.ValueExists(path);
}

// Removes the entry from one root when it is there; an entry that stays is an error.
void RemoveEntry(RegistryRoot root, std::string_view path) {
  if (!EntryExists(root, path)) return;
  Registry registry(root);
  if (!registry.OpenKey(kRunKey, /*create=*/false) || !registry.DeleteValue(path)) {
    throw AutostartError("Failed to delete data for '" + std::string(path) + "'");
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
  return EntryExists(RegistryRoot::LocalMachine, path) ||
         EntryExists(RegistryRoot::CurrentUser, path);
}

void SetAutostart(bool enabled) {
  const std::string path = ExecutablePath();
  if (!enabled) {
    RemoveEntry(RegistryRoot::LocalMachine, path);
    RemoveEntry(RegistryRoot::CurrentUser, path);
    return;
  }
  // The machine-wide entry when this user may write it, else the user's own.
  Registry machine(RegistryRoot::LocalMachine);
  if (machine.OpenKey(kRunKey, /*create=*/true)) {
    machine.WriteString(path, '"' + path + '"');
    // One entry only, or the program would start twice at log-on.
    RemoveEntry(RegistryRoot::CurrentUser, path);
    return;
  }
  Registry user(RegistryRoot::CurrentUser);
  // A failed open shows up as the write's error.
  user.OpenKey(kRunKey, /*create=*/true);
  user.WriteString(path, '"' + path + '"');
}

}  // namespace monvirta
