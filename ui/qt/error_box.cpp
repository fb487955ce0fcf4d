#include "ui/qt/error_box.h"

#include <QMessageBox>

#include "ui/common/texts.h"

namespace monvirta {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Any byte of a multi-byte UTF-8 character is above '.', as the character itself is.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

void ShowErrorBox(std::string_view message) {
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(texts::kApplicationTitle),
                  QString::fromStdString(ErrorBoxText(message)), QMessageBox::Ok);
  box.exec();
}

}  // namespace monvirta
