// The desktop's status area (notification area) as the converter window uses it: one
// icon with a tip, reporting its activations (with the kind of area that reported them)
// and a request for the context menu.
#pragma once

#include <QString>
#include <functional>

#include "ui/common/converter_behaviour.h"

namespace monvirta::qt {

struct StatusAreaHandlers {
  std::function<void(IconActivation, StatusAreaKind)> activated;
  std::function<void()> context_menu;
};

class StatusArea {
 public:
  virtual ~StatusArea() = default;
  // False when the desktop has no status area to put an icon into.
  virtual bool Available() const = 0;
  virtual void SetHandlers(StatusAreaHandlers handlers) = 0;
  virtual void AddIcon(const QString& tip) = 0;
  // Harmless when no icon is shown.
  virtual void RemoveIcon() = 0;
};

}  // namespace monvirta::qt
