// The converter window on Qt: the two amount fields and their labels, the status icon, the
// popup menu and the boxes. What they do is ConverterBehaviour's; the window translates
// Qt's events into its calls and carries out what it asks (ConverterView).
#pragma once

#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "platform/settings_store.h"
#include "ui/common/converter_behaviour.h"
#include "ui/common/converter_view.h"
#include "ui/qt/amount_field.h"
#include "ui/qt/status_area.h"

namespace monvirta::qt {

class ConverterWindow : public QWidget, private ConverterView {
  Q_OBJECT
 public:
  explicit ConverterWindow(StatusArea& status_area);
  ~ConverterWindow() override;

  QLineEdit& euro_field() { return euro_field_; }
  QLineEdit& peseta_field() { return peseta_field_; }
  // True while the window is minimised: hidden behind the status icon, or, without a
  // status area, minimised to the taskbar.
  bool Minimised() const { return behaviour_.Minimised(); }

  // At the end of the desktop session: stores position and values, silently.
  void StoreAtSessionEnd() { behaviour_.SessionEnding(); }
  // A second start of the program asked this one to show itself.
  void ShowForAnotherCopy() { behaviour_.AnotherCopyStarted(); }
  void ShowAmount(const GivenAmount& amount) { behaviour_.AmountGiven(amount); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // ConverterView
  void HideWindow() override;
  bool MinimiseToTaskbar() override;
  void ShowWindow() override;
  void CloseWindow() override;
  Point WindowPosition() const override;
  Size WindowSize() const override;
  void MoveWindow(Point outer_top_left) override;
  Point ClientOrigin() const override;
  Rect PrimaryScreen() const override;
  std::vector<Rect> Monitors() const override;
  std::vector<Rect> WorkAreas() const override;
  bool WindowPlaceable() const override;
  bool TaskbarReachable() const override;
  Separators LocaleSeparators() const override;
  void FocusField(Field field) override;
  void SelectAllOf(Field field) override;
  bool ShowIcon(const std::vector<std::string>& tip_lines) override;
  void RemoveIcon() override;
  void ShowAboutDialog() override;
  void ShowHelpBox() override;
  void ShowErrorBox(const ErrorBox& box) override;
  std::optional<Command> ShowMenu(std::span<const MenuItem> items, Point at) override;

  void PasteInto(QLineEdit& field, QClipboard::Mode source);
  // True when the key is finished and the field must not see it.
  bool FieldKeyPress(QLineEdit& field, QKeyEvent& key);
  bool FieldMouseButton(QLineEdit& field, QEvent::Type type, const QMouseEvent& mouse);
  Field FieldOf(const QLineEdit& field) const;
  QLineEdit& LineEditOf(Field field);

  StatusArea& status_area_;
  FlatEdgeLineEdit euro_field_;
  FlatEdgeLineEdit peseta_field_;
  QLabel euro_label_;
  QLabel peseta_label_;
  LineEditField euro_amount_;
  LineEditField peseta_amount_;
  SettingsStore settings_store_;
  ConverterBehaviour behaviour_;
  // Set while a mouse button's press gives a field the focus.
  std::optional<MouseButton> button_going_down_;
  bool shown_before_ = false;
};

}  // namespace monvirta::qt
