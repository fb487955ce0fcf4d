/*
 * Moves the window's corner and the last euro and peseta texts to and from one registry key. The
 * class methods make a fresh Registry for the call and pass it to the free functions, which open
 * the key, transfer the values and close it. Reading leaves a missing key missing, while both
 * writing paths ask for it to be created.
 */
#include "ui/common/position_store.h"

#include "ui/common/texts.h"

namespace monvirta {

StoredPosition ReadStoredPosition(Registry& registry) {
  StoredPosition stored;
  if (!registry.OpenKey(texts::kSettingsKey, /*create=*/false)) return stored;
  try {
    stored.x = registry.ReadInteger(texts::kPositionX);
    stored.y = registry.ReadInteger(texts::kPositionY);
  } catch (const RegistryError&) {
    // An unusable stored position leaves the window where it is.
  }
  // Stands after the handler, so the key is closed after a failed read too.
  registry.CloseKey();
  return stored;
}

namespace {

void WriteValues(Registry& registry, std::string_view euro_text, std::string_view peseta_text) {
  registry.WriteString(texts::kEuroValue, euro_text);
  registry.WriteString(texts::kPesetaValue, peseta_text);
}

}  // namespace

void StorePositionAndValues(Registry& registry, Point position, std::string_view euro_text,
                            std::string_view peseta_text) {
  // A failed open shows up as the first write's error.
  registry.OpenKey(texts::kSettingsKey, /*create=*/true);
  registry.WriteInteger(texts::kPositionY, position.y);
  registry.WriteInteger(texts::kPositionX, position.x);
  WriteValues(registry, euro_text, peseta_text);
  registry.CloseKey();
}

void StoreValues(Registry& registry, std::string_view euro_text, std::string_view peseta_text) {
  registry.OpenKey(texts::kSettingsKey, /*create=*/true);
  // The stored position stays as it was.
  WriteValues(registry, euro_text, peseta_text);
  registry.CloseKey();
}

StoredPosition RegistryPositionStore::Read() {
  Registry registry;
  return ReadStoredPosition(registry);
}

void RegistryPositionStore::Store(Point position, std::string_view euro_text,
                                  std::string_view peseta_text) {
  Registry registry;
  StorePositionAndValues(registry, position, euro_text, peseta_text);
}

void RegistryPositionStore::StoreValues(std::string_view euro_text, std::string_view peseta_text) {
  Registry registry;
  // The qualification is needed: inside the class the plain name finds the two-argument member,
  // which hides the namespace's function.
  monvirta::StoreValues(registry, euro_text, peseta_text);
}

}  // namespace monvirta
