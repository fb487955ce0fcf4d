#include "ui/qt/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "ui/qt/text.h"

namespace monvirta::qt {

void ShowErrorBox(const ErrorBox& box) {
  const QPointer<QWidget> was_active = QApplication::activeWindow();
  QMessageBox message(QMessageBox::Critical, ToQString(box.caption), ToQString(box.text),
                      QMessageBox::Ok);
  message.setWindowFlag(Qt::WindowStaysOnTopHint);
  message.exec();
  // The box has no parent, so the desktop would not give the activation back.
  if (was_active && was_active->isVisible()) was_active->activateWindow();
}

}  // namespace monvirta::qt
