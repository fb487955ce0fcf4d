// The desktop's status area (notification area) as the converter window uses it: one
// icon with a tip, reporting a double click and a request for the context menu.
#pragma once

#include <QString>
#include <functional>

namespace monvirta::qt {

struct StatusAreaHandlers {
  std::function<void()> double_click;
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
