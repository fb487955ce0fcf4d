// The About dialog: name, version, credits, memory figures, the maker's web link and the
// start-at-log-in option, which takes effect on "Aceptar". Laid out from layout::kAbout.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace monvirta::qt {

class AboutDialog : public QDialog {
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
  void ShowMemoryFigures();
  void ApplyStartAtLogIn();
  void LayOut();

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
};

}  // namespace monvirta::qt
