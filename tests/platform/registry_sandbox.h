// Test-only: points this process's HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE at fresh empty
// keys, so that tests neither read nor change the real settings, and can make a root refuse
// every key below it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/owners.h"

namespace monvirta::testing {

class RegistrySandbox {
 public:
  RegistrySandbox();
  ~RegistrySandbox();
  RegistrySandbox(const RegistrySandbox&) = delete;
  RegistrySandbox& operator=(const RegistrySandbox&) = delete;

  // From now on the root neither opens nor creates any lasting key: it stands for an
  // empty volatile key, under which only volatile keys may be created.
  void RefuseKeys(HKEY root);

  // From now on the key at `path` below `root` (made when missing) lets its values be read
  // but neither written nor deleted, as a machine-wide key does for a user without
  // administrator rights.
  void MakeReadOnly(HKEY root, const wchar_t* path);

 private:
  // The keys standing in for the roots, open for as long as they stand in.
  win32::ScopedRegistryKey user_root_;
  win32::ScopedRegistryKey machine_root_;
  win32::ScopedRegistryKey refusing_root_;
  // Opened before they were made read-only, so that they can be opened up again.
  std::vector<win32::ScopedRegistryKey> read_only_keys_;
};

// A raw value as the system stores it, read with the wide or the narrow call.
struct RawValue {
  DWORD type = REG_NONE;
  std::vector<uint8_t> bytes;
};
std::optional<RawValue> ReadRawValue(HKEY root, const wchar_t* path, const wchar_t* name);
std::optional<RawValue> ReadRawValueNarrow(HKEY root, const char* path, const char* name);
void WriteRawValue(HKEY root, const wchar_t* path, const wchar_t* name, DWORD type,
                   const void* data, DWORD size);
bool KeyExists(HKEY root, const wchar_t* path);

}  // namespace monvirta::testing
