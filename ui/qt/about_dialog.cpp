#include "ui/qt/about_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "core/number_text.h"
#include "platform/autostart.h"
#include "platform/memory_status.h"
#include "platform/web_link.h"
#include "resources/maker.h"
#include "ui/common/error_box.h"
#include "ui/common/layout.h"
#include "ui/common/texts.h"
#include "ui/qt/desktop_fonts.h"
#include "ui/qt/error_box.h"
#include "ui/qt/text.h"

namespace monvirta::qt {
namespace {

// One control's place in the dialog's own units (pixels with the original fonts).
struct Placed {
  QWidget* widget;
  layout::Place place;
};

QRect Scaled(const layout::Place& place, double scale) {
  return QRect(qRound(place.left * scale), qRound(place.top * scale), qRound(place.width * scale),
               qRound(place.height * scale));
}

// How much the layout must grow so that the desktop's fonts, wider than the ones it was
// drawn for, fit every fixed-size text: single lines in their width, the credits in their
// box. Never below 1, so the dialog keeps its size where the fonts fit.
double FitScale(const std::vector<Placed>& controls, const QLabel& credits) {
  const layout::Place& box = layout::kAbout.credits;
  double scale = 1.0;
  for (const Placed& control : controls) {
    const QSize needed = control.widget->sizeHint();
    if (control.widget == &credits || needed.width() <= 0) continue;
    scale = std::max(scale, static_cast<double>(needed.width()) / control.place.width);
  }
  while (credits.heightForWidth(qRound(box.width * scale)) > qRound(box.height * scale)) {
    scale *= 1.05;
  }
  return scale;
}

}  // namespace

AboutDialog::AboutDialog()
    : title_(ToQString(texts::kAboutVersion), this),
      credits_(QStringLiteral(MONVIRTA_CREDITS), this),
      upper_rule_(this),
      memory_label_(ToQString(texts::kAboutMemoryLabel), this),
      free_label_(ToQString(texts::kAboutFreeLabel), this),
      memory_value_(this),
      free_value_(this),
      ok_button_(ToQString(texts::kAboutOk), this),
      lower_rule_(this),
      icon_(this),
      option_panel_(this),
      dont_open_option_(ToQString(texts::kAboutDontOpen), &option_panel_),
      open_option_(ToQString(texts::kAboutOpen), &option_panel_),
      web_link_(this) {
  const layout::AboutLayout& places = layout::kAbout;
  setWindowTitle(ToQString(texts::kAboutCaption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setFont(DesktopFont(places.form_font));
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);

  icon_.setPixmap(QApplication::windowIcon().pixmap(places.icon_size, places.icon_size));

  title_.setFont(DesktopFont(places.title_font));
  title_.setStyleSheet(QStringLiteral("color: maroon"));

  credits_.setFont(DesktopFont(places.credits_font));
  credits_.setWordWrap(true);
  credits_.setAlignment(Qt::AlignRight | Qt::AlignTop);

  web_link_.setTextFormat(Qt::RichText);
  web_link_.setText(
      QStringLiteral("<a href=\"%1\" style=\"color: blue; text-decoration: none\">%1</a>")
          .arg(QStringLiteral(MONVIRTA_MAKER_URL).toHtmlEscaped()));
  web_link_.setAccessibleName(QStringLiteral(MONVIRTA_MAKER_URL));
  web_link_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  web_link_.setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  web_link_.setCursor(Qt::PointingHandCursor);
  connect(&web_link_, &QLabel::linkActivated, this, [] { OpenWebAddress(MONVIRTA_MAKER_URL); });

  const QFont memory_font = DesktopFont(places.memory_font);
  for (QLabel* label : {&memory_label_, &free_label_, &memory_value_, &free_value_}) {
    label->setFont(memory_font);
  }
  memory_value_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  free_value_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  open_option_.setToolTip(ToQString(texts::kAboutOpenHint));
  dont_open_option_.setToolTip(ToQString(texts::kAboutDontOpenHint));
  // The option shows whether the entry is there now, not a fixed default.
  (AutostartEnabled() ? open_option_ : dont_open_option_).setChecked(true);

  ok_button_.setDefault(true);
  ok_button_.setCursor(Qt::PointingHandCursor);
  connect(&ok_button_, &QPushButton::clicked, this, [this] {
    // The result is set first, so the dialog closes even when applying the option fails.
    setResult(QDialog::Accepted);
    try {
      ApplyStartAtLogIn();
    } catch (const std::exception& error) {
      ShowErrorBox(ErrorBoxFor(error.what()));
    }
    accept();
  });
  for (QFrame* rule : {&upper_rule_, &lower_rule_}) {
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
  }
  ShowMemoryFigures();
  LayOut();

  setTabOrder(&ok_button_, &dont_open_option_);
  ok_button_.setFocus();

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

void AboutDialog::LayOut() {
  const layout::AboutLayout& places = layout::kAbout;
  // The options' places are inside the panel.
  const std::vector<Placed> controls = {
      {&icon_, places.icon},
      {&title_, places.title},
      {&credits_, places.credits},
      {&web_link_, places.web_link},
      {&upper_rule_, places.upper_rule},
      {&memory_label_, places.memory_label},
      {&free_label_, places.free_label},
      {&memory_value_, places.memory_value},
      {&free_value_, places.free_value},
      {&lower_rule_, places.lower_rule},
      {&option_panel_, places.option_panel},
      {&open_option_, places.open_option},
      {&dont_open_option_, places.dont_open_option},
      {&ok_button_, places.ok_button},
  };
  const double scale = FitScale(controls, credits_);
  for (const Placed& control : controls) control.widget->setGeometry(Scaled(control.place, scale));
  icon_.setAlignment(Qt::AlignCenter);
  setFixedSize(Scaled({0, 0, places.client.width, places.client.height}, scale).size());
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
  // Escape does nothing here: only "Aceptar" or the close box end the dialog.
  if (event->key() == Qt::Key_Escape) return event->accept();
  // The button's accelerator letter works with or without Alt.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_A && (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier)) {
    return ok_button_.click();
  }
  QDialog::keyPressEvent(event);
}

void AboutDialog::ShowMemoryFigures() {
  const MemoryStatus memory = ReadMemoryStatus();
  memory_value_.setText(
      QString::fromStdString(FormatAmount(MEMORY_PATTERN, static_cast<int64_t>(memory.total_kb))));
  free_value_.setText(QString::fromStdString(
      FormatAmount(MEMORY_PATTERN, static_cast<int64_t>(memory.available_kb))));
}

void AboutDialog::ApplyStartAtLogIn() {
  SetAutostart(open_option_.isChecked());
}

}  // namespace monvirta::qt
