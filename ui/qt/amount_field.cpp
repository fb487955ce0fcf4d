/*
 * Draws a flat edge around a Qt line edit and adapts a line edit to the engine's amount field,
 * converting between Qt strings and UTF-8.
 */
#include "ui/qt/amount_field.h"

#include <QPainter>
#include <QSignalBlocker>

#include "ui/qt/text.h"

namespace monvirta::qt {

FlatEdgeLineEdit::FlatEdgeLineEdit(int edge_width, QWidget* parent)
    : QLineEdit(parent), edge_width_(edge_width) {
  setFrame(false);
  setTextMargins(edge_width, edge_width, edge_width, edge_width);
}

void FlatEdgeLineEdit::paintEvent(QPaintEvent* event) {
  // The base class paints first, or its background would cover the edge.
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  const QColor colour = palette().color(QPalette::WindowText);
  const QRect box = rect();
  const int edge = edge_width_;
  painter.fillRect(QRect(box.left(), box.top(), box.width(), edge), colour);
  // QRect's bottom() is top + height - 1, hence the + 1: with height 20 and edge 2 the strip fills
  // rows 18 and 19.
  painter.fillRect(QRect(box.left(), box.bottom() - edge + 1, box.width(), edge), colour);
  painter.fillRect(QRect(box.left(), box.top(), edge, box.height()), colour);
  painter.fillRect(QRect(box.right() - edge + 1, box.top(), edge, box.height()), colour);
}

std::string LineEditField::Text() const {
  return edit_.text().toStdString();
}

void LineEditField::SetText(std::string_view text) {
  const QSignalBlocker blocker(edit_);
  edit_.setText(ToQString(text));
}

void LineEditField::SetHint(std::string_view hint) {
  edit_.setToolTip(ToQString(hint));
}

void LineEditField::SetCaretAtEnd() {
  edit_.setCursorPosition(edit_.text().size());
}

}  // namespace monvirta::qt
