// The status area through Qt: a StatusNotifierItem where the desktop offers one, the
// XEmbed tray otherwise. Qt puts the icon back by itself when the tray host restarts.
#pragma once

#include <QSystemTrayIcon>

#include "ui/qt/status_area.h"

namespace monvirta {

class StatusIcon : public StatusArea {
 public:
  explicit StatusIcon(const QIcon& icon);

  bool Available() const override;
  void SetHandlers(StatusAreaHandlers handlers) override;
  void AddIcon(const QString& tip) override;
  void RemoveIcon() override;

 private:
  QSystemTrayIcon icon_;
  StatusAreaHandlers handlers_;
};

}  // namespace monvirta
