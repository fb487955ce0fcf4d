// The converter window: the two amount fields, the five commands with their keys and popup
// menu, the status-area icon and the stored position.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "core/engine.h"
#include "ui/common/command.h"
#include "ui/qt/amount_field.h"
#include "ui/qt/status_area.h"

namespace monvirta {

class ConverterWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ConverterWindow(StatusArea& status_area);
  ~ConverterWindow() override;

  QLineEdit& txtEuro() { return txtEuro_; }
  QLineEdit& txtPta() { return txtPta_; }
  const ConversionEngine& engine() const { return engine_; }
  // True while the window is minimised: hidden behind the status icon, or, without a
  // status area, minimised to the taskbar.
  bool InTray() const { return in_tray_; }

  void RunCommand(Command command);
  void actAcercaDeExecute();
  void actAyudaExecute();
  void actMinimizarExecute();
  void actSalirExecute();
  void actConfiguracionExecute();

  // Status icon callbacks.
  void LButtonDblClk();
  void RButtonUp();

  // At the end of the desktop session: stores position and values, silently.
  void StoreAtSessionEnd();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void FormShow();
  void FormActivate();
  void FormClose(QCloseEvent& event);
  void StorePositionAndTexts();
  // The window's key handling for a key pressed in `field`; true when the key is finished.
  bool FieldKeyPress(QLineEdit& field, QKeyEvent& key);
  void FieldEntered(QLineEdit& field);
  void MoveFocusTo(QLineEdit& field, Qt::FocusReason reason);
  QLineEdit& OtherField(const QLineEdit& field);
  void ShowPopupMenu(const QPoint& global_position);
  void SetToolWindow(bool tool);

  StatusArea& status_area_;
  QLineEdit txtEuro_;
  QLineEdit txtPta_;
  QLabel Label1_;
  QLabel Label2_;
  QtAmountField euro_field_;
  QtAmountField peseta_field_;
  ConversionEngine engine_;
  const QLineEdit* entered_field_ = nullptr;
  bool in_tray_ = false;
  bool minimised_to_taskbar_ = false;
  bool shown_before_ = false;
  bool activated_before_ = false;
  bool stored_ = false;
};

}  // namespace monvirta
