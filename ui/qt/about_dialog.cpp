/*
 * Builds the modal About box from the model's texts and passes the user's actions to the common
 * dialog rules. The constructor reads the system state once into content_, fills the widgets from
 * it and sets their fonts before LayOut measures them; the size fixed there is then used to centre
 * the dialog. Key presses, OK and the link go through the common functions, which get the dialog
 * as a view and act on it through its overrides.
 */
#include "ui/qt/about_dialog.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/autostart.h"
#include "platform/memory_status.h"
#include "platform/web_link.h"
#include "ui/common/texts.h"
#include "ui/common/window_position.h"
#include "ui/qt/desktop_fonts.h"
#include "ui/qt/error_box.h"
#include "ui/qt/text.h"

namespace monvirta::qt {
namespace {

// The machine's memory and the start-at-log-on entry as they are now.
AboutContent SystemAboutContent() {
  const MemoryStatus memory = ReadMemoryStatus();
  return AboutContentFor(memory.total_kb, memory.available_kb, AutostartEnabled());
}

using enum layout::AboutPlace;

// name() gives "#rrggbb", so 0, 0, 255 becomes "#0000ff", which both the style sheet and the
// link's HTML accept.
QString ColourName(Colour colour) {
  return QColor(colour.red, colour.green, colour.blue).name();
}

// The dialog's texts measured with its widgets' fonts and the style's metrics.
class WidgetMeasure final : public AboutMeasure {
 public:
  // Keeps a reference to the array, not a copy: the measure must not outlive the dialog's
  // widgets_.
  explicit WidgetMeasure(const std::array<QWidget*, layout::kAboutPlaceCount>& widgets)
      : widgets_(widgets) {}

  Size LineSize(layout::AboutPlace place, std::string_view text) const override {
    const QSize size = QFontMetrics(At(place).font()).size(Qt::TextSingleLine, ToQString(text));
    return {size.width(), size.height()};
  }

  int WrappedHeight(layout::AboutPlace place, std::string_view text, int width) const override {
    // The zero height sets no limit: boundingRect may return a taller rectangle than it is given,
    // and only the width decides where lines break.
    return QFontMetrics(At(place).font())
        .boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap | Qt::AlignRight, ToQString(text))
        .height();
  }

  Size OptionMark() const override {
    const QWidget& option = At(OpenOption);
    QStyleOptionButton style_option;
    style_option.initFrom(&option);
    const QStyle& style = *option.style();
    // The width is the indicator plus its gap to the label, the height the indicator alone: 13 by
    // 13 with a gap of 6 gives 19 by 13.
    return {style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &style_option, &option) +
                style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &style_option, &option),
            style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &style_option, &option)};
  }

  int ButtonEdge() const override {
    const QWidget& button = At(OkButton);
    QStyleOptionButton style_option;
    style_option.initFrom(&button);
    const QStyle& style = *button.style();
    return style.pixelMetric(QStyle::PM_DefaultFrameWidth, &style_option, &button) +
           style.pixelMetric(QStyle::PM_ButtonMargin, &style_option, &button);
  }

 private:
  // The enumerator's value is the index, so the array must list the widgets in the enumeration's
  // order.
  const QWidget& At(layout::AboutPlace place) const { return *widgets_[static_cast<int>(place)]; }

  const std::array<QWidget*, layout::kAboutPlaceCount>& widgets_;
};

}  // namespace

// Members are initialised in the header's order, not this list's: content_ must stay first, as the
// texts are read from it, and option_panel_ must come before the two options it is parent to.
// Destruction runs in reverse, so each child leaves its parent before the parent would delete it.
// Sharing the panel as parent also makes the two radio buttons exclusive.
AboutDialog::AboutDialog()
    : content_(SystemAboutContent()),
      title_(ToQString(AboutText(Title, content_)), this),
      credits_(ToQString(AboutText(Credits, content_)), this),
      upper_rule_(this),
      memory_label_(ToQString(AboutText(MemoryLabel, content_)), this),
      free_label_(ToQString(AboutText(FreeLabel, content_)), this),
      memory_value_(ToQString(AboutText(MemoryValue, content_)), this),
      free_value_(ToQString(AboutText(FreeValue, content_)), this),
      ok_button_(ToQString(AboutText(OkButton, content_)), this),
      lower_rule_(this),
      icon_(this),
      option_panel_(this),
      dont_open_option_(ToQString(AboutText(DontOpenOption, content_)), &option_panel_),
      open_option_(ToQString(AboutText(OpenOption, content_)), &option_panel_),
      web_link_(this),
      widgets_{&icon_,         &title_,       &credits_,          &web_link_,   &upper_rule_,
               &memory_label_, &free_label_,  &memory_value_,     &free_value_, &lower_rule_,
               &option_panel_, &open_option_, &dont_open_option_, &ok_button_} {
  setWindowTitle(ToQString(texts::kAboutCaption));
  // On top, or the always-on-top converter window would cover its middle.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  setModal(true);
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);

  for (const layout::AboutPlace place : layout::kAboutPlaces) {
    QWidget& widget = At(place);
    // A null font leaves the widget the one it has. Fonts must be set before LayOut, which
    // measures with them.
    if (const layout::Font* font = AboutFont(place)) widget.setFont(DesktopFont(*font));
    if (const std::string_view hint = AboutHint(place); !hint.empty()) {
      widget.setToolTip(ToQString(hint));
    }
    if (AboutShowsHand(place)) widget.setCursor(Qt::PointingHandCursor);
  }

  const int icon_size = layout::kAbout.icon_size;
  // The pixmap may be smaller than asked for, and is null while the application has no icon; the
  // label then stays blank.
  icon_.setPixmap(QApplication::windowIcon().pixmap(icon_size, icon_size));

  // The dereference relies on the model having a colour for Title, as the one below does for
  // WebLink.
  title_.setStyleSheet(QStringLiteral("color: %1").arg(ColourName(*AboutTextColour(Title))));

  // WrappedHeight measures with the same wrapping and right alignment; change them together, or
  // the height no longer fits the text.
  credits_.setWordWrap(true);
  credits_.setAlignment(Qt::AlignRight | Qt::AlignTop);

  // Rich text, for the link; the anchor takes the link's colour from its own style.
  const QString address = ToQString(AboutText(WebLink, content_));
  web_link_.setTextFormat(Qt::RichText);
  // One arg call fills both places, so a "%2" within the address is not itself replaced. Escaping
  // keeps an "&" or a quote from breaking the markup.
  web_link_.setText(
      QStringLiteral("<a href=\"%1\" style=\"color: %2; text-decoration: none\">%1</a>")
          .arg(address.toHtmlEscaped(), ColourName(*AboutTextColour(WebLink))));
  web_link_.setAccessibleName(address);
  web_link_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // With the mouse alone the link takes no keyboard focus and its text cannot be selected.
  web_link_.setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  // QLabel emits linkActivated because opening external links itself is off by default.
  connect(&web_link_, &QLabel::linkActivated, this, [this] { FollowAboutWebLink(*this); });

  memory_value_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  free_value_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  (content_.open_at_log_on ? open_option_ : dont_open_option_).setChecked(true);

  ok_button_.setDefault(true);
  connect(&ok_button_, &QPushButton::clicked, this, [this] { AcceptAbout(*this); });
  for (QFrame* rule : {&upper_rule_, &lower_rule_}) {
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
  }
  LayOut();

  setTabOrder(&ok_button_, &dont_open_option_);
  ok_button_.setFocus();

  // Qt knows the frame only once the dialog is shown: it is centred by its client size.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // The position is worked out from sizes alone, so the screen's own origin is added: on a
    // screen starting at x 1920, a centred x of 760 moves the dialog to 2680.
    const Point centred = CentredPosition(area.width(), area.height(), width(), height());
    move(area.left() + centred.x, area.top() + centred.y);
  }
}

// Every widget where its text has room; the dialog around them. Qt's pixels are already
// scaled to the screen, so the places are fitted at 96 DPI.
void AboutDialog::LayOut() {
  const layout::AboutLayout places =
      FitAboutDialog(WidgetMeasure(widgets_), content_, layout::kDesignDpi);
  for (const layout::AboutPlace place : layout::kAboutPlaces) {
    const layout::Place& at = places[place];
    At(place).setGeometry(at.left, at.top, at.width, at.height);
  }
  icon_.setAlignment(Qt::AlignCenter);
  setFixedSize(places.client.width, places.client.height);
}

// Translates the key for the common rule and carries out its answer. Accept clicks the button, so
// it takes the same path as the mouse; Nothing stops the key here; Usual leaves it to QDialog,
// which presses the default button on Enter.
void AboutDialog::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers held = event->modifiers();
  const int key = event->key();
  // Qt's codes for A to Z are the capitals' character codes whether or not Shift is held, so the O
  // key gives U'O'; other keys give 0.
  const char32_t letter = key >= Qt::Key_A && key <= Qt::Key_Z ? static_cast<char32_t>(key) : 0;
  // Meta counts with Ctrl: a letter with either is not the plain letter.
  const KeyModifiers modifiers{
      .shift = held.testFlag(Qt::ShiftModifier),
      .ctrl = held.testFlag(Qt::ControlModifier) || held.testFlag(Qt::MetaModifier),
      .alt = held.testFlag(Qt::AltModifier)};
  switch (AboutKeyEffectOf(key == Qt::Key_Escape, letter, modifiers)) {
    case AboutKeyEffect::Accept:
      return ok_button_.click();
    case AboutKeyEffect::Nothing:
      return event->accept();
    case AboutKeyEffect::Usual:
      return QDialog::keyPressEvent(event);
  }
}

bool AboutDialog::OpenOptionChosen() const {
  return open_option_.isChecked();
}

void AboutDialog::SetOpenAtLogOn(bool open) {
  SetAutostart(open);
}

bool AboutDialog::OpenWebAddress(std::string_view address) {
  // Qualified, since the plain name would find this member and call it without end.
  return monvirta::OpenWebAddress(address);
}

void AboutDialog::ShowErrorBox(const ErrorBox& box) {
  qt::ShowErrorBox(box);
}

// Either way exec() returns and the dialog is hidden; only the result code differs.
void AboutDialog::Close(bool accepted) {
  if (accepted) {
    accept();
  } else {
    reject();
  }
}

}  // namespace monvirta::qt
