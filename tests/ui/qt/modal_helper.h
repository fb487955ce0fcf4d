// Acting on a modal dialog or popup menu that an action is about to open: the check runs
// from the event loop once the widget shows, while the action's exec() is waiting.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace monvirta {

enum class Shows { Modal, Popup };

// Polls every 10 ms for up to 30 s, which a loaded machine may need; `act` must close what
// it is given. A poll for a widget that must not show is given a `scope` of the test's own:
// it ends with that object, so that, however slowly the timers run, it never acts on a later
// test's widget through the references of a test that has returned.
inline void WhenShown(Shows kind, std::function<void(QWidget&)> act, int attempts_left = 3000,
                      const QObject* scope = qApp) {
  QTimer::singleShot(10, scope, [kind, act = std::move(act), attempts_left, scope]() mutable {
    QWidget* shown = kind == Shows::Modal ? QApplication::activeModalWidget()
                                          : QApplication::activePopupWidget();
    if (shown && shown->isVisible()) {
      act(*shown);
    } else if (attempts_left > 0) {
      WhenShown(kind, std::move(act), attempts_left - 1, scope);
    }
  });
}

}  // namespace monvirta
