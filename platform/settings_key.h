// A per-user (or machine-wide) settings key with integer and text values.
//
// On Windows this is the registry; elsewhere a file-backed store that keeps the same key
// paths, value names and value types. An accessor owns at most one open key and closes it
// when it is destroyed, on every path. Opening reports success; reads and writes throw
// SettingsKeyError with the texts below.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/error.h"

namespace monvirta {

class SettingsKeyError : public Error {
 public:
  using Error::Error;
};

enum class SettingsRoot { CurrentUser, LocalMachine };

class SettingsKey {
 public:
  explicit SettingsKey(SettingsRoot root = SettingsRoot::CurrentUser);
  ~SettingsKey();
  SettingsKey(SettingsKey&&) noexcept;
  SettingsKey& operator=(SettingsKey&&) noexcept;
  SettingsKey(const SettingsKey&) = delete;
  SettingsKey& operator=(const SettingsKey&) = delete;

  // Opens the key with full access, creating it (and its parents) when asked.
  // Closes any key opened before. Never throws.
  bool OpenKey(std::string_view path, bool create);
  // Opens an existing key for reading only, so that a key the user may not change can
  // still be read; writes after it fail. Never throws.
  bool OpenKeyReadOnly(std::string_view path);
  void CloseKey();

  // Only a 4-byte integer value reads back. Missing, larger or no open key:
  // "Failed to get data for '<name>'"; another type that fits in 4 bytes:
  // "Invalid data type for '<name>'".
  int32_t ReadInteger(std::string_view name);
  // "Failed to set data for '<name>'" when refused, also when no key is open.
  void WriteInteger(std::string_view name, int32_t value);
  void WriteString(std::string_view name, std::string_view utf8_text);
  // True when the value existed and was removed.
  bool DeleteValue(std::string_view name);
  bool ValueExists(std::string_view name);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace monvirta
