// The window's stored position and last values, kept under the per-user settings key.
#pragma once

#include <optional>
#include <string_view>

#include "platform/settings_key.h"
#include "ui/common/window_position.h"

namespace monvirta {

struct StoredPosition {
  std::optional<int> x;
  std::optional<int> y;
};

// Reads "Posicion X", then "Posicion Y", without creating the key. A failed read ends the
// reading silently: a missing or mistyped X leaves both unread, a bad Y keeps the X.
StoredPosition ReadStoredPosition(SettingsKey& registry);

// Writes "Posicion Y", "Posicion X", "Valor Euros", "Valor Ptas" in that order, creating
// the key when missing. The first failed write throws SettingsKeyError and the values after
// it are not written.
void StorePositionAndValues(SettingsKey& registry, Point position, std::string_view euro_text,
                            std::string_view peseta_text);

// Writes "Valor Euros" and "Valor Ptas" alone, leaving a stored position as it is; fails
// as StorePositionAndValues does.
void StoreValues(SettingsKey& registry, std::string_view euro_text, std::string_view peseta_text);

// Where the converter window keeps its position and last values; tests stand in their own.
class PositionAndAmountsStore {
 public:
  virtual ~PositionAndAmountsStore() = default;
  virtual StoredPosition Read() = 0;
  // Throws (SettingsKeyError) when a value cannot be written.
  virtual void Store(Point position, std::string_view euro_text, std::string_view peseta_text) = 0;
  virtual void StoreValues(std::string_view euro_text, std::string_view peseta_text) = 0;
};

// The per-user settings key, opened afresh for each reading and each storing.
class SettingsKeyStore final : public PositionAndAmountsStore {
 public:
  StoredPosition Read() override;
  void Store(Point position, std::string_view euro_text, std::string_view peseta_text) override;
  void StoreValues(std::string_view euro_text, std::string_view peseta_text) override;
};

}  // namespace monvirta
