// The status area through Qt: a StatusNotifierItem where the desktop offers one, the
// XEmbed tray otherwise. Qt puts the icon back by itself when the tray host restarts.
#pragma once

#include <QSystemTrayIcon>
#include <memory>

#include "ui/qt/status_area.h"

namespace monvirta::qt {

class StatusIcon : public StatusArea {
 public:

  bool Available() const override;
  void SetHandlers(StatusAreaHandlers handlers) override;
  void AddIcon(const QString& tip) override;
  void RemoveIcon() override;

 private:
  // Made at the first minimise: looking for a status area costs start-up time and memory
  // that a converter which is never minimised does not need.
  std::unique_ptr<QSystemTrayIcon> icon_;
  StatusAreaKind kind_ = StatusAreaKind::XEmbed;
  StatusAreaHandlers handlers_;
};

}  // namespace monvirta::qt
