#include "ui/qt/amount_field.h"

namespace monvirta {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string QtAmountField::Text() const {
  return edit_.text().toStdString();
}

void QtAmountField::SetText(std::string_view text) {
  const QString new_text = FromUtf8(text);
  if (new_text != edit_.text()) edit_.setText(new_text);
}

void QtAmountField::SetHint(std::string_view hint) {
  edit_.setToolTip(FromUtf8(hint));
}

void QtAmountField::SetCaretAtEnd() {
  edit_.setCursorPosition(edit_.text().size());
}

}  // namespace monvirta
