// An amount field as the conversion engine sees it, over a Qt line edit.
#pragma once

#include <QLineEdit>

#include "core/engine.h"

namespace monvirta::qt {

class LineEditField : public AmountField {
 public:
  explicit LineEditField(QLineEdit& edit) : edit_(edit) {}

  std::string Text() const override;
  // QLineEdit::setText raises textChanged synchronously, which the window forwards to the
  // engine; an equal text is not assigned, so it raises nothing.
  void SetText(std::string_view text) override;
  void SetHint(std::string_view hint) override;
  void SetCaretAtEnd() override;

 private:
  QLineEdit& edit_;
};

}  // namespace monvirta::qt
