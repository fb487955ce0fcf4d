// The About dialog (ui/common/about_model.h) on Qt: the model's texts in widgets laid out by
// the model's places, measured with the widgets' fonts and the style's metrics.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <string_view>

#include "ui/common/about_model.h"
#include "ui/common/layout.h"

namespace monvirta::qt {

class AboutDialog : public QDialog, private AboutDialogView {
  Q_OBJECT
 public:
  AboutDialog();

  QRadioButton& open_option() { return open_option_; }
  QRadioButton& dont_open_option() { return dont_open_option_; }
  QPushButton& ok_button() { return ok_button_; }
  const QLabel& memory_value() const { return memory_value_; }
  const QLabel& free_value() const { return free_value_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool OpenOptionChosen() const override;
  void SetOpenAtLogOn(bool open) override;
  bool OpenWebAddress(std::string_view address) override;
  void ShowErrorBox(const ErrorBox& box) override;
  void Close(bool accepted) override;
  QWidget& At(layout::AboutPlace place) const { return *widgets_[static_cast<int>(place)]; }
  void LayOut();

  const AboutContent content_;
  QLabel title_;
  QLabel credits_;
  QFrame upper_rule_;
  QLabel memory_label_;
  QLabel free_label_;
  QLabel memory_value_;
  QLabel free_value_;
  QPushButton ok_button_;
  QFrame lower_rule_;
  QLabel icon_;
  QWidget option_panel_;
  QRadioButton dont_open_option_;
  QRadioButton open_option_;
  QLabel web_link_;
  // By layout::AboutPlace; the options lie in the panel, as their places are given.
  const std::array<QWidget*, layout::kAboutPlaceCount> widgets_;
};

}  // namespace monvirta::qt
