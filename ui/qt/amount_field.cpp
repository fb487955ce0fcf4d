#include "ui/qt/amount_field.h"

#include "ui/qt/text.h"

namespace monvirta::qt {

std::string LineEditField::Text() const {
  return edit_.text().toStdString();
}

void LineEditField::SetText(std::string_view text) {
  const QString new_text = ToQString(text);
  if (new_text != edit_.text()) edit_.setText(new_text);
}

void LineEditField::SetHint(std::string_view hint) {
  edit_.setToolTip(ToQString(hint));
}

void LineEditField::SetCaretAtEnd() {
  edit_.setCursorPosition(edit_.text().size());
}

}  // namespace monvirta::qt
