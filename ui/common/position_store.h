// The window's stored position and last values, kept under the per-user settings key.
#pragma once

#include <optional>
#include <string_view>

#include "platform/registry.h"
#include "ui/common/window_position.h"

namespace monvirta {

struct StoredPosition {
  std::optional<int> x;
  std::optional<int> y;
};

// Reads "Posicion X", then "Posicion Y", without creating the key. A failed read ends the
// reading silently: a missing or mistyped X leaves both unread, a bad Y keeps the X.
StoredPosition ReadStoredPosition(Registry& registry);

// Writes "Posicion Y", "Posicion X", "Valor Euros", "Valor Ptas" in that order, creating
// the key when missing. The first failed write throws RegistryError and the values after
// it are not written.
void StorePositionAndValues(Registry& registry, Point position, std::string_view euro_text,
                            std::string_view peseta_text);

}  // namespace monvirta
