// An amount field as the conversion engine sees it, over a Qt line edit, and the line edit
// as the window shows it.
#pragma once

#include <QLineEdit>

#include "ui/common/amount_field.h"

namespace monvirta::qt {

// A line edit with a flat single-line edge inside its box and the text laid out inside
// the edge. The edge takes the window's text colour: Qt's palette has no window-frame role,
// and this is the one that always stands out against the window and the field, as the
// frame colour does (black on the usual light schemes, light on dark ones).
class FlatEdgeLineEdit : public QLineEdit {
 public:
  FlatEdgeLineEdit(int edge_width, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int edge_width_;
};

class LineEditField final : public AmountField {
 public:
  explicit LineEditField(QLineEdit& edit) : edit_(edit) {}

  std::string Text() const override;
  // With the line edit's signals blocked: textChanged, which the window forwards as the
  // user's edit, is not raised.
  void SetText(std::string_view text) override;
  void SetHint(std::string_view hint) override;
  void SetCaretAtEnd() override;

 private:
  QLineEdit& edit_;
};

}  // namespace monvirta::qt
