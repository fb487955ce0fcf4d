#include "ui/qt/converter_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <vector>

#include "core/separators.h"
#include "platform/locale_separators.h"
#include "platform/registry.h"
#include "ui/common/field_keys.h"
#include "ui/common/menu_model.h"
#include "ui/common/position_store.h"
#include "ui/common/texts.h"
#include "ui/common/tray_tip.h"
#include "ui/common/window_position.h"
#include "ui/qt/about_dialog.h"
#include "ui/qt/desktop_fonts.h"
#include "ui/qt/error_box.h"
#include "ui/qt/help_box.h"
#include "ui/qt/taskbar_hint.h"

namespace monvirta {
namespace {

constexpr int kClientWidth = 115;
constexpr int kClientHeight = 38;
constexpr int kToolTipShownMs = 2500;

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The character a key types, as the window's key-press handlers see it: Enter is a
// carriage return and Escape code 27 whatever text the keyboard layout attaches; Ctrl with
// a letter types its control code (Ctrl+M a carriage return), and Alt with a key types
// nothing for them.
char32_t TypedChar(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers();
  if (held.testFlag(Qt::ControlModifier) && !held.testFlag(Qt::AltModifier)) {
    return key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z ? key.key() - Qt::Key_A + 1 : 0;
  }
  if (held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier)) return 0;
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return U'\r';
    case Qt::Key_Escape:
      return 27;
    default: {
      const QList<uint> text = key.text().toUcs4();
      return text.isEmpty() ? 0 : text.front();
    }
  }
}

KeyModifiers ModifiersOf(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers();
  return {.shift = held.testFlag(Qt::ShiftModifier),
          .ctrl = held.testFlag(Qt::ControlModifier),
          .alt = held.testFlag(Qt::AltModifier)};
}

Rect RectOf(const QRect& r) {
  return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

}  // namespace

ConverterWindow::ConverterWindow(StatusArea& status_area)
    : status_area_(status_area),
      txtEuro_(this),
      txtPta_(this),
      Label1_(Text(texts::kEuroLabel), this),
      Label2_(Text(texts::kPesetaLabel), this),
      euro_field_(txtEuro_),
      peseta_field_(txtPta_),
      engine_(euro_field_, peseta_field_) {
  setWindowTitle(Text(texts::kWindowCaption));
  SetToolWindow(true);
  setFixedSize(kClientWidth, kClientHeight);
  setFont(SansFont(11));
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);

  txtEuro_.setGeometry(0, 0, 91, 19);
  txtPta_.setGeometry(0, 18, 91, 19);
  for (QLineEdit* field : {&txtEuro_, &txtPta_}) {
    field->setFrame(false);
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::Text, colours.color(QPalette::ToolTipText));
    field->setPalette(colours);
    // Focus moves are the window's own (see eventFilter), so that Tab, the arrows, Enter
    // and either mouse button move it exactly as the converter expects.
    field->setFocusPolicy(Qt::TabFocus);
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->installEventFilter(this);
  }
  connect(&txtEuro_, &QLineEdit::textChanged, this, [this] { engine_.txtEuroChange(); });
  connect(&txtPta_, &QLineEdit::textChanged, this, [this] { engine_.txtPtaChange(); });

  Label1_.setGeometry(91, 2, 6, 13);
  Label2_.setGeometry(90, 24, 14, 11);
  Label2_.setFont(SerifFont(9));

  txtEuro_.setFocus();
  status_area_.SetHandlers({[this] { LButtonDblClk(); }, [this] { RButtonUp(); }});
}

ConverterWindow::~ConverterWindow() {
  // FormDestroy: no icon is left behind. The engine member is destroyed before the line
  // edits, so their last focus and text events must not reach it.
  status_area_.SetHandlers({});
  status_area_.RemoveIcon();
  for (QLineEdit* field : {&txtEuro_, &txtPta_}) {
    field->removeEventFilter(this);
    field->disconnect(this);
  }
}

void ConverterWindow::SetToolWindow(bool tool) {
  // A tool window has no taskbar entry; minimising to the taskbar needs an ordinary one.
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;
  flags |= tool ? Qt::Tool : (Qt::Window | Qt::WindowMinimizeButtonHint);
  setWindowFlags(flags);
}

void ConverterWindow::RunCommand(Command command) {
  switch (command) {
    case Command::ShowAbout:
      return actAcercaDeExecute();
    case Command::ShowHelp:
      return actAyudaExecute();
    case Command::Minimise:
      return actMinimizarExecute();
    case Command::Exit:
      return actSalirExecute();
    case Command::Restore:
      return actConfiguracionExecute();
  }
}

void ConverterWindow::actAcercaDeExecute() {
  AboutDialog about;
  about.exec();
}

void ConverterWindow::actAyudaExecute() {
  ShowHelpBox();
}

void ConverterWindow::actMinimizarExecute() {
  const QString tip = QString::fromStdString(TrayTipText(euro_field_.Text(), peseta_field_.Text()));
  in_tray_ = true;
  if (status_area_.Available()) {
    hide();
    status_area_.AddIcon(tip);
    return;
  }
  // No status area: an ordinary minimised window with a taskbar entry, so that the
  // converter can always be brought back.
  minimised_to_taskbar_ = true;
  const QPoint where = pos();
  SetToolWindow(false);
  move(where);
  showMinimized();
}

void ConverterWindow::actConfiguracionExecute() {
  if (minimised_to_taskbar_) {
    minimised_to_taskbar_ = false;
    const QPoint where = pos();
    SetToolWindow(true);
    move(where);
    showNormal();
  } else {
    show();
  }
  raise();
  activateWindow();
  in_tray_ = false;
  status_area_.RemoveIcon();
}

void ConverterWindow::actSalirExecute() {
  close();
}

void ConverterWindow::LButtonDblClk() {
  actConfiguracionExecute();
}

void ConverterWindow::RButtonUp() {
  ShowPopupMenu(QCursor::pos());
}

void ConverterWindow::ShowPopupMenu(const QPoint& global_position) {
  QMenu menu;
  for (const MenuItem& item : PopupMenu(in_tray_)) {
    if (!item.command) {
      menu.addSeparator();
      continue;
    }
    menu.addAction(QString::fromStdString(item.text))->setData(static_cast<int>(*item.command));
  }
  // The chosen command runs once the menu has closed.
  if (const QAction* chosen = menu.exec(global_position)) {
    RunCommand(static_cast<Command>(chosen->data().toInt()));
  }
}

QLineEdit& ConverterWindow::OtherField(const QLineEdit& field) {
  return &field == &txtEuro_ ? txtPta_ : txtEuro_;
}

void ConverterWindow::MoveFocusTo(QLineEdit& field, Qt::FocusReason reason) {
  field.setFocus(reason);
  field.selectAll();
}

void ConverterWindow::FieldEntered(QLineEdit& field) {
  // Entered only when the focus comes from the other field (or at the very first time),
  // not when the window gets it back after a dialog, hiding or another program.
  if (entered_field_ == &field) return;
  entered_field_ = &field;
  if (&field == &txtEuro_) {
    engine_.txtEuroEnter();
  } else {
    engine_.txtPtaEnter();
  }
}

bool ConverterWindow::FieldKeyPress(QLineEdit& field, QKeyEvent& key) {
  // 1. Command letters, at key-down, with no Shift, Ctrl or Alt: nothing reaches the field.
  if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
    const KeyDownAction action =
        ActionForKeyDown({KeyName::Letter, static_cast<char32_t>(key.key()), ModifiersOf(key)});
    if (action.command) {
      RunCommand(*action.command);
      return true;
    }
  }
  // 2. Tab and Shift+Tab; 3. FormKeyDown: Up and Down. With two fields all reach the other.
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Down:
      MoveFocusTo(OtherField(field), Qt::TabFocusReason);
      return true;
    case Qt::Key_Backtab:
    case Qt::Key_Up:
      MoveFocusTo(OtherField(field), Qt::BacktabFocusReason);
      return true;
    default:
      break;
  }
  // 4. The typed character: FormKeyPress, then the field's key press, then the field.
  const char32_t typed = TypedChar(key);
  if (typed == 0) return false;
  if (const auto command = ActionForTypedChar(typed).command) RunCommand(*command);
  if (typed == U'\r') {
    MoveFocusTo(OtherField(field), Qt::TabFocusReason);
  } else if (typed == U'.') {
    // The point key types the decimal comma in every locale.
    field.insert(QStringLiteral(","));
    return true;
  }
  return false;
}

bool ConverterWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &txtEuro_ && watched != &txtPta_) return QWidget::eventFilter(watched, event);
  QLineEdit& field = *static_cast<QLineEdit*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress:
      return FieldKeyPress(field, *static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
      FieldEntered(field);
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto& mouse = *static_cast<QMouseEvent*>(event);
      if (focusWidget() != &field) {
        field.setFocus(Qt::MouseFocusReason);
        // A right click selects the text it moves into; a left click places the caret.
        if (mouse.button() == Qt::RightButton) field.selectAll();
      }
      if (mouse.button() != Qt::RightButton) return false;
      if (event->type() == QEvent::MouseButtonPress) {
        ShowPopupMenu(mouse.globalPosition().toPoint());
      }
      return true;
    }
    case QEvent::ToolTip: {
      const auto& help = *static_cast<QHelpEvent*>(event);
      QToolTip::showText(help.globalPos(), field.toolTip(), &field, QRect(), kToolTipShownMs);
      return true;
    }
    default:
      return false;
  }
}

void ConverterWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    ShowPopupMenu(event->globalPosition().toPoint());
    return;
  }
  QWidget::mousePressEvent(event);
}

void ConverterWindow::contextMenuEvent(QContextMenuEvent* event) {
  // A mouse right click has opened the menu at its press already; the keyboard's menu key
  // opens it at the client origin.
  if (event->reason() == QContextMenuEvent::Keyboard) ShowPopupMenu(mapToGlobal(QPoint(0, 0)));
}

void ConverterWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Each time it is shown: the desktop drops the states of a window that was hidden.
  if (!minimised_to_taskbar_) MarkSkipTaskbar(*this);
  if (!shown_before_) {
    shown_before_ = true;
    FormShow();
  }
}

void ConverterWindow::FormShow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize outer = frameGeometry().size();
  const Point centred = CentredPosition(area.width(), area.height(), outer.width(), outer.height());
  move(area.left() + centred.x, area.top() + centred.y);
}

void ConverterWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  switch (event->type()) {
    case QEvent::ActivationChange:
      if (isActiveWindow() && !activated_before_) {
        activated_before_ = true;
        FormActivate();
      }
      break;
    case QEvent::LocaleChange:
      SetCurrentSeparators(ReadLocaleSeparators());
      break;
    case QEvent::WindowStateChange:
      // Brought back from the taskbar by the user: the same as "Mostrar".
      if (minimised_to_taskbar_ && !(windowState() & Qt::WindowMinimized) && isVisible()) {
        QTimer::singleShot(0, this, [this] {
          if (minimised_to_taskbar_) actConfiguracionExecute();
        });
      }
      break;
    default:
      break;
  }
}

void ConverterWindow::FormActivate() {
  Registry registry;
  const StoredPosition stored = ReadStoredPosition(registry);
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return;
  std::vector<Rect> monitors;
  for (const QScreen* screen : QGuiApplication::screens()) {
    monitors.push_back(RectOf(screen->geometry()));
  }
  const QSize outer = frameGeometry().size();
  if (StoredPositionUsable(stored.x, stored.y, primary->geometry().width(),
                           primary->geometry().height(), outer.width(), outer.height(), monitors)) {
    move(*stored.x, *stored.y);
  }
}

void ConverterWindow::StorePositionAndTexts() {
  Registry registry;
  StorePositionAndValues(registry, {pos().x(), pos().y()}, euro_field_.Text(),
                         peseta_field_.Text());
}

void ConverterWindow::closeEvent(QCloseEvent* event) {
  FormClose(*event);
}

void ConverterWindow::FormClose(QCloseEvent& event) {
  try {
    StorePositionAndTexts();
  } catch (const std::exception& error) {
    // The close is abandoned and the program keeps running as it was.
    event.ignore();
    ShowErrorBox(error.what());
    return;
  }
  stored_ = true;
  event.accept();
  QCoreApplication::quit();
}

void ConverterWindow::StoreAtSessionEnd() {
  if (stored_) return;
  try {
    StorePositionAndTexts();
    stored_ = true;
  } catch (const std::exception&) {
    // The session is ending: there is nobody left to tell.
  }
}

}  // namespace monvirta
