#include "ui/qt/about_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include "core/number_text.h"
#include "platform/autostart.h"
#include "platform/memory_status.h"
#include "platform/web_link.h"
#include "resources/maker.h"
#include "ui/common/about_fit.h"
#include "ui/common/error_box.h"
#include "ui/common/layout.h"
#include "ui/common/texts.h"
#include "ui/qt/desktop_fonts.h"
#include "ui/qt/error_box.h"
#include "ui/qt/text.h"

namespace monvirta::qt {
namespace {

QRect Rect(const layout::Place& place) {
  return QRect(place.left, place.top, place.width, place.height);
}

// A text's size on one line in `widget`'s font.
Size SingleLineSize(const QWidget& widget, const QString& text) {
  const QSize size = QFontMetrics(widget.font()).size(Qt::TextSingleLine, text);
  return {size.width(), size.height()};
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
  // On top, or the always-on-top converter window would cover its middle.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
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

// Every widget where its text, measured with its font and the style's metrics, has room;
// the dialog around them. Qt's pixels are already scaled to the screen, so the places are
// fitted at 96 DPI.
void AboutDialog::LayOut() {
  const layout::AboutLayout& least = layout::kAbout;
  QStyleOptionButton option;
  option.initFrom(&open_option_);
  const QStyle& style = *open_option_.style();
  QStyleOptionButton button;
  button.initFrom(&ok_button_);
  const int button_edges =
      2 * (style.pixelMetric(QStyle::PM_DefaultFrameWidth, &button, &ok_button_) +
           style.pixelMetric(QStyle::PM_ButtonMargin, &button, &ok_button_));
  const Size button_caption = SingleLineSize(ok_button_, ok_button_.text().remove('&'));
  const layout::AboutTextSizes texts{
      .title = SingleLineSize(title_, title_.text()),
      .credits_height = QFontMetrics(credits_.font())
                            .boundingRect(QRect(0, 0, least.credits.width, 0),
                                          Qt::TextWordWrap | Qt::AlignRight, credits_.text())
                            .height(),
      .web_link = SingleLineSize(web_link_, QStringLiteral(MONVIRTA_MAKER_URL)),
      .memory_label = SingleLineSize(memory_label_, memory_label_.text()),
      .free_label = SingleLineSize(free_label_, free_label_.text()),
      .memory_value = SingleLineSize(memory_value_, memory_value_.text()),
      .free_value = SingleLineSize(free_value_, free_value_.text()),
      .open_option = SingleLineSize(open_option_, open_option_.text()),
      .dont_open_option = SingleLineSize(dont_open_option_, dont_open_option_.text()),
      .option_mark =
          {style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, &open_option_) +
               style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, &open_option_),
           style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, &open_option_)},
      .ok_button = {button_caption.width + button_edges, button_caption.height + button_edges},
  };
  const layout::AboutLayout places = layout::FitAboutLayout(texts, 96);

  icon_.setGeometry(Rect(places.icon));
  title_.setGeometry(Rect(places.title));
  credits_.setGeometry(Rect(places.credits));
  web_link_.setGeometry(Rect(places.web_link));
  upper_rule_.setGeometry(Rect(places.upper_rule));
  memory_label_.setGeometry(Rect(places.memory_label));
  free_label_.setGeometry(Rect(places.free_label));
  memory_value_.setGeometry(Rect(places.memory_value));
  free_value_.setGeometry(Rect(places.free_value));
  lower_rule_.setGeometry(Rect(places.lower_rule));
  option_panel_.setGeometry(Rect(places.option_panel));
  open_option_.setGeometry(Rect(places.open_option));
  dont_open_option_.setGeometry(Rect(places.dont_open_option));
  ok_button_.setGeometry(Rect(places.ok_button));
  icon_.setAlignment(Qt::AlignCenter);
  setFixedSize(places.client.width, places.client.height);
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
      QString::fromStdString(FormatAmount(kMemoryPattern, static_cast<int64_t>(memory.total_kb))));
  free_value_.setText(QString::fromStdString(
      FormatAmount(kMemoryPattern, static_cast<int64_t>(memory.available_kb))));
}

void AboutDialog::ApplyStartAtLogIn() {
  SetAutostart(open_option_.isChecked());
}

}  // namespace monvirta::qt
