// Acting on a modal dialog or popup menu that an action is about to open: the check runs
// from the event loop once the widget shows, while the action's exec() is waiting.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace monvirta {

enum class Shows { Modal, Popup };

// Polls every 10 ms for up to 5 s; `act` must close what it is given.
inline void WhenShown(Shows kind, std::function<void(QWidget&)> act, int attempts_left = 500) {
  QTimer::singleShot(10, [kind, act = std::move(act), attempts_left]() mutable {
    QWidget* shown = kind == Shows::Modal ? QApplication::activeModalWidget()
                                          : QApplication::activePopupWidget();
    if (shown && shown->isVisible()) {
      act(*shown);
    } else if (attempts_left > 0) {
      WhenShown(kind, std::move(act), attempts_left - 1);
    }
  });
}

}  // namespace monvirta
