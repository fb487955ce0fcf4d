#include "ui/qt/status_icon.h"

namespace monvirta::qt {

StatusIcon::StatusIcon(const QIcon& icon) : image_(icon) {}

bool StatusIcon::Available() const {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void StatusIcon::SetHandlers(StatusAreaHandlers handlers) {
  handlers_ = std::move(handlers);
}

void StatusIcon::AddIcon(const QString& tip) {
  if (!icon_) {
    icon_ = std::make_unique<QSystemTrayIcon>(image_);
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                       if (reason == QSystemTrayIcon::DoubleClick && handlers_.double_click) {
                         handlers_.double_click();
                       } else if (reason == QSystemTrayIcon::Context && handlers_.context_menu) {
                         handlers_.context_menu();
                       }
                     });
  }
  // Tips here break lines at "\n" alone; a carriage return would show as a stray glyph.
  QString shown = tip;
  shown.remove(QLatin1Char('\r'));
  icon_->setToolTip(shown);
  icon_->show();
}

void StatusIcon::RemoveIcon() {
  if (icon_) icon_->hide();
}

}  // namespace monvirta::qt
