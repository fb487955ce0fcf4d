// What the converter window keeps from one run to the next, and the store that keeps it: a
// plain value and an interface, below both the window's behaviour (ui/common), which reads
// and writes through it, and the system's settings (platform/settings_store.h), which each
// desktop program supplies as the store. A page keeps nothing and supplies none.
//
// Errors have one form. Reading never fails: a value that is missing or unreadable comes
// back empty. Writing throws SettingsError, whose text names the first value not written:
//   Failed to set data for 'Posicion Y'
#pragma once

#include <optional>
#include <string>

#include "core/error.h"

namespace monvirta {

struct PositionAndAmounts {
  // The window's outer top-left corner, "Posicion X" and "Posicion Y".
  std::optional<int> x = std::nullopt;
  std::optional<int> y = std::nullopt;
  // The two fields' texts as shown, "Valor Euros" and "Valor Ptas".
  std::string euro_text = {};
  std::string peseta_text = {};
};

class SettingsError : public Error {
 public:
  using Error::Error;
};

class PositionAndAmountsStore {
 public:
  // X is read first and Y only after it: a missing or mistyped X leaves both unread, a bad
  // Y keeps the X. Each text is read on its own; only a 4-byte integer reads as a
  // coordinate and only a text as a text.
  virtual PositionAndAmounts Read() const = 0;
  // Writes "Posicion Y" and "Posicion X" where given, then "Valor Euros" and "Valor Ptas",
  // in that order; a coordinate not given keeps its stored value. Throws SettingsError.
  virtual void Write(const PositionAndAmounts& values) = 0;

 protected:
  ~PositionAndAmountsStore() = default;
};

}  // namespace monvirta
