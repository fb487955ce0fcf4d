#include "ui/qt/status_icon.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QGuiApplication>

namespace monvirta::qt {
namespace {

// Qt makes the icon a StatusNotifierItem when, as it is made, a watcher owns this name on
// the session bus and reports a host; otherwise it docks into the XEmbed tray. The same
// question, asked the same way, tells which of the two took the icon.
StatusAreaKind KindOfStatusArea() {
  const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
  const QDBusInterface host(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher,
                            QDBusConnection::sessionBus());
  const bool hosted = host.isValid() && host.property("IsStatusNotifierHostRegistered").toBool();
  return hosted ? StatusAreaKind::StatusNotifier : StatusAreaKind::XEmbed;
}

std::optional<IconActivation> ActivationOf(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      return IconActivation::ClickOrActivation;
    case QSystemTrayIcon::DoubleClick:
      return IconActivation::DoubleClick;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool StatusIcon::Available() const {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void StatusIcon::SetHandlers(StatusAreaHandlers handlers) {
  handlers_ = std::move(handlers);
}

void StatusIcon::AddIcon(const QString& tip) {
  if (!icon_) {
    kind_ = KindOfStatusArea();
    icon_ = std::make_unique<QSystemTrayIcon>(QGuiApplication::windowIcon());
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                       if (reason == QSystemTrayIcon::Context) {
                         if (handlers_.context_menu) handlers_.context_menu();
                       } else if (const auto activation = ActivationOf(reason)) {
                         if (handlers_.activated) handlers_.activated(*activation, kind_);
                       }
                     });
  }
  icon_->setToolTip(tip);
  icon_->show();
}

void StatusIcon::RemoveIcon() {
  if (icon_) icon_->hide();
}

}  // namespace monvirta::qt
