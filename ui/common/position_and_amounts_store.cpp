#include "ui/common/position_and_amounts_store.h"

namespace monvirta {
namespace {

// The per-user key and its values' names, as stored data has always had them.
constexpr std::string_view kSettingsKey = "Software\\Trevalk\\Monvirta";
constexpr std::string_view kPositionX = "Posicion X";
constexpr std::string_view kPositionY = "Posicion Y";
constexpr std::string_view kEuroValue = "Valor Euros";
constexpr std::string_view kPesetaValue = "Valor Ptas";

}  // namespace

StoredPosition ReadStoredPosition(SettingsKey& registry) {
  StoredPosition stored;
  if (!registry.OpenKey(kSettingsKey, /*create=*/false)) return stored;
  try {
    stored.x = registry.ReadInteger(kPositionX);
    stored.y = registry.ReadInteger(kPositionY);
  } catch (const SettingsKeyError&) {
    // An unusable stored position leaves the window where it is.
  }
  registry.CloseKey();
  return stored;
}

namespace {

void WriteValues(SettingsKey& registry, std::string_view euro_text, std::string_view peseta_text) {
  registry.WriteString(kEuroValue, euro_text);
  registry.WriteString(kPesetaValue, peseta_text);
}

}  // namespace

void StorePositionAndValues(SettingsKey& registry, Point position, std::string_view euro_text,
                            std::string_view peseta_text) {
  // A failed open shows up as the first write's error.
  registry.OpenKey(kSettingsKey, /*create=*/true);
  registry.WriteInteger(kPositionY, position.y);
  registry.WriteInteger(kPositionX, position.x);
  WriteValues(registry, euro_text, peseta_text);
  registry.CloseKey();
}

void StoreValues(SettingsKey& registry, std::string_view euro_text, std::string_view peseta_text) {
  registry.OpenKey(kSettingsKey, /*create=*/true);
  WriteValues(registry, euro_text, peseta_text);
  registry.CloseKey();
}

StoredPosition SettingsKeyStore::Read() {
  SettingsKey registry;
  return ReadStoredPosition(registry);
}

void SettingsKeyStore::Store(Point position, std::string_view euro_text,
                             std::string_view peseta_text) {
  SettingsKey registry;
  StorePositionAndValues(registry, position, euro_text, peseta_text);
}

void SettingsKeyStore::StoreValues(std::string_view euro_text, std::string_view peseta_text) {
  SettingsKey registry;
  monvirta::StoreValues(registry, euro_text, peseta_text);
}

}  // namespace monvirta
