// The About dialog: name, version, credits, memory figures, the maker's web link and the
// start-at-log-in option, which takes effect on "Aceptar".
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace monvirta {

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  AboutDialog();

  QRadioButton& opAbrir() { return opAbrir_; }
  QRadioButton& opNoAbrir() { return opNoAbrir_; }
  QPushButton& Button1() { return Button1_; }
  const QLabel& txMemory() const { return txMemory_; }
  const QLabel& txFree() const { return txFree_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
  void Button1Click();
  void LWEBClick2();

  QLabel Label1_;
  QLabel Label2_;
  QFrame Bevel1_;
  QLabel Label3_;
  QLabel Label4_;
  QLabel txMemory_;
  QLabel txFree_;
  QPushButton Button1_;
  QFrame Bevel2_;
  QLabel Image1_;
  QWidget Panel1_;
  QRadioButton opNoAbrir_;
  QRadioButton opAbrir_;
  QLabel LWEB_;
};

}  // namespace monvirta
