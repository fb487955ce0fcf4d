/*
 * Keeps the position and amounts as values of one registry key, which each call opens anew.
 * Reading turns whatever is missing into an absent number or an empty text, while writing throws
 * at the first value refused.
 */
#include <string>

#include "platform/settings_store.h"
#include "platform/win32/registry.h"

namespace monvirta {

using win32::RegistryAccess;

PositionAndAmounts SettingsStore::Read() const {
  PositionAndAmounts read;
  const win32::ScopedRegistryKey key =
      win32::OpenRegistryKey(HKEY_CURRENT_USER, kSettingsKey, RegistryAccess::Read);
  if (!key) return read;
  read.x = win32::ReadRegistryDword(key.get(), kPositionXName);
  if (read.x) read.y = win32::ReadRegistryDword(key.get(), kPositionYName);
  read.euro_text = win32::ReadRegistryText(key.get(), kEuroTextName).value_or("");
  read.peseta_text = win32::ReadRegistryText(key.get(), kPesetaTextName).value_or("");
  return read;
}

void SettingsStore::Write(const PositionAndAmounts& values) {
  // A failed open is not reported here: the empty key makes the first call of written throw under
  // that value's name.
  const win32::ScopedRegistryKey key =
      win32::OpenRegistryKey(HKEY_CURRENT_USER, kSettingsKey, RegistryAccess::Create);
  // One value after the other: those before a refused one stay written.
  const auto written = [](std::string_view name, bool stored) {
    if (!stored) throw SettingsError("Failed to set data for '" + std::string(name) + "'");
  };
  // y goes first: if writing stops before x on a new key, Read finds no x and ignores the lone y.
  if (values.y)
    written(kPositionYName, key && win32::WriteRegistryDword(key.get(), kPositionYName, *values.y));
  if (values.x)
    written(kPositionXName, key && win32::WriteRegistryDword(key.get(), kPositionXName, *values.x));
  written(kEuroTextName,
          key && win32::WriteRegistryText(key.get(), kEuroTextName, values.euro_text));
  written(kPesetaTextName,
          key && win32::WriteRegistryText(key.get(), kPesetaTextName, values.peseta_text));
}

}  // namespace monvirta
