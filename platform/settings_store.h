// The converter's position and amounts where the system keeps a user's settings: on Windows
// the registry key HKEY_CURRENT_USER\Software\Trevalk\Monvirta, elsewhere the file
// $XDG_CONFIG_HOME/Trevalk/Monvirta.conf (its format in settings_store_linux.cpp). Each
// reading and each writing goes to the system afresh; errors as PositionAndAmountsStore.
#pragma once

#include <string_view>

#include "core/position_and_amounts_store.h"

namespace monvirta {

// The key and the values' names, the same in the registry and in the file.
inline constexpr std::string_view kSettingsKey = "Software\\Trevalk\\Monvirta";
inline constexpr std::string_view kPositionXName = "Posicion X";
inline constexpr std::string_view kPositionYName = "Posicion Y";
inline constexpr std::string_view kEuroTextName = "Valor Euros";
inline constexpr std::string_view kPesetaTextName = "Valor Ptas";

class SettingsStore final : public PositionAndAmountsStore {
 public:
  PositionAndAmounts Read() const override;
  void Write(const PositionAndAmounts& values) override;
};

}  // namespace monvirta
