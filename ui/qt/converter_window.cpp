#include "ui/qt/converter_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include "platform/locale_separators.h"
#include "ui/common/field_keys.h"
#include "ui/common/converter_fit.h"
#include "ui/common/texts.h"
#include "ui/qt/about_dialog.h"
#include "ui/qt/desktop_fonts.h"
#include "ui/qt/desktop_session.h"
#include "ui/qt/error_box.h"
#include "ui/qt/help_box.h"
#include "ui/qt/taskbar_hint.h"
#include "ui/qt/text.h"

namespace monvirta::qt {
namespace {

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

// The key as the field key rules name it. Qt reports Shift+Tab as its own key.
KeyDown KeyDownOf(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers();
  KeyDown down{.modifiers = {.shift = held.testFlag(Qt::ShiftModifier),
                             .ctrl = held.testFlag(Qt::ControlModifier),
                             .alt = held.testFlag(Qt::AltModifier)}};
  if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
    down.name = KeyName::Letter;
    down.letter = static_cast<char32_t>(key.key());
    return down;
  }
  switch (key.key()) {
    case Qt::Key_Tab:
      down.name = KeyName::Tab;
      break;
    case Qt::Key_Backtab:
      down.name = KeyName::Tab;
      down.modifiers.shift = true;
      break;
    case Qt::Key_Up:
      down.name = KeyName::Up;
      break;
    case Qt::Key_Down:
      down.name = KeyName::Down;
      break;
    default:
      break;
  }
  return down;
}

MouseButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return MouseButton::Left;
  if (button == Qt::MiddleButton) return MouseButton::Middle;
  return button == Qt::RightButton ? MouseButton::Right : MouseButton::Other;
}

Rect RectOf(const QRect& r) {
  return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

Point PointOf(const QPoint& point) {
  return {point.x(), point.y()};
}

QRect BoxOf(const layout::Place& place) {
  return {place.left, place.top, place.width, place.height};
}

}  // namespace

ConverterWindow::ConverterWindow(StatusArea& status_area)
    : status_area_(status_area),
      euro_field_(layout::kConverter.field_border, this),
      peseta_field_(layout::kConverter.field_border, this),
      euro_label_(ToQString(texts::kEuroLabel), this),
      peseta_label_(ToQString(texts::kPesetaLabel), this),
      euro_amount_(euro_field_),
      peseta_amount_(peseta_field_),
      behaviour_(*this, &settings_store_, settings_store_.Read(), euro_amount_, peseta_amount_) {
  setWindowTitle(ToQString(texts::kWindowCaption));
  // A tool window, without minimise or maximise buttons: its minimise is the program's
  // (see MinimiseToTaskbar), and its size fixed.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  setFont(DesktopFont(layout::kConverter.form_font));
  peseta_label_.setFont(DesktopFont(layout::kConverter.peseta_label_font));
  // Qt's pixels are already scaled to the screen: the labels are fitted at 96 DPI.
  const auto text_size = [](const QLabel& label) {
    const QSize size = label.fontMetrics().size(Qt::TextSingleLine, label.text());
    return Size{size.width(), size.height()};
  };
  const layout::ConverterLayout places = layout::FitConverterLayout(
      text_size(euro_label_), text_size(peseta_label_), layout::kDesignDpi);
  setFixedSize(places.client.width, places.client.height);
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);

  euro_field_.setGeometry(BoxOf(places.euro_field));
  peseta_field_.setGeometry(BoxOf(places.peseta_field));
  euro_field_.setAccessibleName(ToQString(texts::kEuroFieldName));
  peseta_field_.setAccessibleName(ToQString(texts::kPesetaFieldName));
  for (QLineEdit* field : {&euro_field_, &peseta_field_}) {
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
  connect(&euro_field_, &QLineEdit::textChanged, this,
          [this] { behaviour_.FieldChanged(Field::Euro); });
  connect(&peseta_field_, &QLineEdit::textChanged, this,
          [this] { behaviour_.FieldChanged(Field::Peseta); });

  euro_label_.setGeometry(BoxOf(places.euro_label));
  peseta_label_.setGeometry(BoxOf(places.peseta_label));

  euro_field_.setFocus();
  status_area_.SetHandlers({[this](IconActivation activation, StatusAreaKind area) {
                              behaviour_.IconActivated(activation, area);
                            },
                            [this] { behaviour_.IconMenuRequested(PointOf(QCursor::pos())); }});
}

ConverterWindow::~ConverterWindow() {
  // No icon is left behind. The behaviour (and its engine) goes before the line edits, so
  // their last focus and text events must not reach it.
  status_area_.SetHandlers({});
  status_area_.RemoveIcon();
  for (QLineEdit* field : {&euro_field_, &peseta_field_}) {
    field->removeEventFilter(this);
    field->disconnect(this);
  }
}

void ConverterWindow::HideWindow() {
  hide();
}

bool ConverterWindow::MinimiseToTaskbar() {
  // In place: hiding the window and mapping it again races with the window manager, which
  // may keep its old states or show it again.
  SetOnTaskbar(*this, true);
  showMinimized();
  return true;
}

void ConverterWindow::ShowWindow() {
  // Not minimised either: the desktop may have minimised it before it went to the status
  // area or onto the taskbar.
  showNormal();
  SetOnTaskbar(*this, false);
  raise();
  activateWindow();
}

void ConverterWindow::CloseWindow() {
  close();
}

// The frame is read from the desktop each time: the widget's own copy of it can still be the
// unframed window's when the window manager has only just framed it, and a place worked out
// from that would keep the client, not the title bar, on the screen.
Point ConverterWindow::WindowPosition() const {
  const QWindow* window = windowHandle();
  return PointOf(window ? window->framePosition() : pos());
}

Size ConverterWindow::WindowSize() const {
  const QWindow* window = windowHandle();
  if (!window) return {width(), height()};
  const QMargins frame = window->frameMargins();
  return {width() + frame.left() + frame.right(), height() + frame.top() + frame.bottom()};
}

void ConverterWindow::MoveWindow(Point outer_top_left) {
  // Placing the frame lets the window manager put its own frame there, whatever Qt knows of it.
  if (QWindow* window = windowHandle()) {
    window->setFramePosition({outer_top_left.x, outer_top_left.y});
  } else {
    move(outer_top_left.x, outer_top_left.y);
  }
}

Point ConverterWindow::ClientOrigin() const {
  return PointOf(mapToGlobal(QPoint(0, 0)));
}

Rect ConverterWindow::PrimaryScreen() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? RectOf(screen->geometry()) : Rect{};
}

std::vector<Rect> ConverterWindow::Monitors() const {
  std::vector<Rect> monitors;
  for (const QScreen* screen : QGuiApplication::screens()) {
    monitors.push_back(RectOf(screen->geometry()));
  }
  return monitors;
}

std::vector<Rect> ConverterWindow::WorkAreas() const {
  std::vector<Rect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    areas.push_back(RectOf(screen->availableGeometry()));
  }
  return areas;
}

bool ConverterWindow::WindowPlaceable() const {
  // A Wayland client cannot place its own window; the compositor does.
  return !RunsAsWaylandClient();
}

bool ConverterWindow::TaskbarReachable() const {
  // A Wayland client can minimise its window but never restore it.
  return !RunsAsWaylandClient();
}

Separators ConverterWindow::LocaleSeparators() const {
  return ReadLocaleSeparators();
}

void ConverterWindow::FocusField(Field field) {
  LineEditOf(field).setFocus(Qt::TabFocusReason);
}

void ConverterWindow::SelectAllOf(Field field) {
  LineEditOf(field).selectAll();
}

bool ConverterWindow::ShowIcon(const std::vector<std::string>& tip_lines) {
  if (!status_area_.Available()) return false;
  // Tips here break lines at "\n" alone; a carriage return would show as a stray glyph.
  QStringList lines;
  for (const std::string& line : tip_lines) lines.append(ToQString(line));
  status_area_.AddIcon(lines.join(QLatin1Char('\n')));
  return true;
}

void ConverterWindow::RemoveIcon() {
  status_area_.RemoveIcon();
}

void ConverterWindow::ShowAboutDialog() {
  AboutDialog about;
  about.exec();
}

void ConverterWindow::ShowHelpBox() {
  qt::ShowHelpBox();
}

void ConverterWindow::ShowErrorBox(const ErrorBox& box) {
  qt::ShowErrorBox(box);
}

std::optional<Command> ConverterWindow::ShowMenu(std::span<const MenuItem> items, Point at) {
  QMenu menu;
  for (const MenuItem& item : items) {
    if (item.command) {
      menu.addAction(ToQString(item.text))->setData(static_cast<int>(*item.command));
    } else {
      menu.addSeparator();
    }
  }
  const QAction* chosen = menu.exec(QPoint(at.x, at.y));
  if (!chosen) return std::nullopt;
  return static_cast<Command>(chosen->data().toInt());
}

Field ConverterWindow::FieldOf(const QLineEdit& field) const {
  return &field == &euro_field_ ? Field::Euro : Field::Peseta;
}

QLineEdit& ConverterWindow::LineEditOf(Field field) {
  return field == Field::Euro ? euro_field_ : peseta_field_;
}

// Qt's line edit would join the lines of pasted text; the field takes what the common rule
// keeps of it.
void ConverterWindow::PasteInto(QLineEdit& field, QClipboard::Mode source) {
  const std::string pasted = QGuiApplication::clipboard()->text(source).toStdString();
  field.insert(ToQString(FirstPastedLine(pasted)));
}

bool ConverterWindow::FieldKeyPress(QLineEdit& field, QKeyEvent& key) {
  if (key.matches(QKeySequence::Paste)) {
    PasteInto(field, QClipboard::Clipboard);
    return true;
  }
  if (behaviour_.KeyDown(KeyDownOf(key))) return true;
  const char32_t typed = TypedChar(key);
  if (typed == 0) return false;
  const char32_t received = behaviour_.CharTyped(typed);
  if (received == typed) return false;
  field.insert(QString::fromUcs4(&received, 1));
  return true;
}

bool ConverterWindow::FieldMouseButton(QLineEdit& field, QEvent::Type type,
                                       const QMouseEvent& mouse) {
  const bool right = mouse.button() == Qt::RightButton;
  if (focusWidget() != &field) {
    button_going_down_ = ButtonOf(mouse.button());
    field.setFocus(Qt::MouseFocusReason);
    button_going_down_.reset();
  }
  if (!right) return false;
  if (type == QEvent::MouseButtonPress) {
    behaviour_.MenuRequested(PointOf(mouse.globalPosition().toPoint()));
  }
  return true;
}

bool ConverterWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &euro_field_ && watched != &peseta_field_) {
    return QWidget::eventFilter(watched, event);
  }
  QLineEdit& field = *static_cast<QLineEdit*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress:
      return FieldKeyPress(field, *static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
      behaviour_.FieldFocused(FieldOf(field), button_going_down_);
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      return FieldMouseButton(field, event->type(), *static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
          !QGuiApplication::clipboard()->supportsSelection()) {
        return false;
      }
      PasteInto(field, QClipboard::Selection);
      return true;
    case QEvent::ToolTip: {
      const auto& help = *static_cast<QHelpEvent*>(event);
      QToolTip::showText(help.globalPos(), field.toolTip(), &field, QRect(),
                         layout::kToolTipShownMs);
      return true;
    }
    default:
      return false;
  }
}

void ConverterWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    behaviour_.MenuRequested(PointOf(event->globalPosition().toPoint()));
    return;
  }
  QWidget::mousePressEvent(event);
}

void ConverterWindow::contextMenuEvent(QContextMenuEvent* event) {
  // A mouse right click has opened the menu at its press already.
  if (event->reason() == QContextMenuEvent::Keyboard) behaviour_.MenuRequested(std::nullopt);
}

void ConverterWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Each time it is shown: the desktop drops the states of a window that was hidden.
  MarkStatesBeforeMap(*this);
  if (!shown_before_) {
    shown_before_ = true;
    if (QGuiApplication::primaryScreen()) behaviour_.PlaceAtStartUp();
  }
}

void ConverterWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  switch (event->type()) {
    case QEvent::ActivationChange:
      if (isActiveWindow()) behaviour_.Activated();
      break;
    case QEvent::LocaleChange:
      behaviour_.SettingsChanged();
      break;
    case QEvent::WindowStateChange:
      // Possibly minimised by the desktop, or brought back from the taskbar by the user;
      // once the state has settled.
      if (windowState() & Qt::WindowMinimized) {
        QTimer::singleShot(0, this, [this] {
          if (windowState() & Qt::WindowMinimized) behaviour_.MinimisedByDesktop();
        });
      } else if (isVisible()) {
        QTimer::singleShot(0, this, [this] { behaviour_.BroughtBackFromTaskbar(); });
      }
      break;
    default:
      break;
  }
}

void ConverterWindow::closeEvent(QCloseEvent* event) {
  if (!behaviour_.CloseRequested()) {
    // The program keeps running as it was.
    event->ignore();
    return;
  }
  event->accept();
  QCoreApplication::quit();
}

}  // namespace monvirta::qt
