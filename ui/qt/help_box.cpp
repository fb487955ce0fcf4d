#include "ui/qt/help_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>

#include "ui/common/help_box_layout.h"
#include "ui/common/help_text.h"
#include "ui/common/texts.h"
#include "ui/common/window_position.h"
#include "ui/qt/text.h"

namespace monvirta::qt {
namespace {

// A label lays its text out a little wider than the font metrics measure it: given just
// the measured width, it would break some lines elsewhere.
constexpr int kLabelWrapSlack = 2;

QRect RectOf(const layout::Place& place) {
  return QRect(place.left, place.top, place.width, place.height);
}

// The gap the style puts between the widgets of a column, as a layout would; a row inside
// the column takes the same.
int Spacing(QWidget& box) {
  const int spacing = box.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &box);
  return spacing >= 0
             ? spacing
             : box.style()->combinedLayoutSpacing(QSizePolicy::Label, QSizePolicy::PushButton,
                                                  Qt::Vertical, nullptr, &box);
}

}  // namespace

HelpBox::HelpBox() {
  setWindowTitle(ToQString(texts::kHelpCaption));
  // On top, or the always-on-top converter window would cover its middle.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
  setModal(true);
  QStringList lines;
  for (const std::string_view line : kHelpLines) lines << ToQString(line);
  const QString text = lines.join(QLatin1Char('\n'));

  auto* icon = new QLabel(this);
  const int icon_size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  // The style's icon may come smaller than asked for.
  const QPixmap pixmap = style()
                             ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this)
                             .pixmap(icon_size, icon_size);
  icon->setPixmap(pixmap);
  const QSize icon_shown = pixmap.deviceIndependentSize().toSize();
  icon->setAlignment(Qt::AlignTop);

  auto* message = new QLabel(text, this);
  message->setTextFormat(Qt::PlainText);
  message->setWordWrap(true);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int wrap_width = HelpTextWrapWidth(screen ? screen->geometry().width() : 0);
  // The height is left open: the text takes what it needs.
  const QRect needed =
      QFontMetrics(message->font())
          .boundingRect(QRect(0, 0, wrap_width, 0), Qt::TextWordWrap | Qt::AlignLeft, text);

  auto* accept = new QPushButton(ToQString(texts::kAcceptButton), this);
  accept->setDefault(true);
  connect(accept, &QPushButton::clicked, this, &QDialog::accept);
  // Escape rejects a QDialog, which closes it like the button.

  const QSize button = accept->sizeHint();
  const HelpBoxPlaces places = LayOutHelpBox({
      .icon = {icon_shown.width(), icon_shown.height()},
      .text = {needed.width() + kLabelWrapSlack, needed.height()},
      .button = {button.width(), button.height()},
      .margin_x = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this),
      .margin_y = style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this),
      .spacing_x = Spacing(*this),
      .spacing_y = Spacing(*this),
  });
  icon->setGeometry(RectOf(places.icon));
  message->setGeometry(RectOf(places.text));
  accept->setGeometry(RectOf(places.button));
  setFixedSize(places.client.width, places.client.height);

  // Qt knows the frame only once the box is shown: it is centred by its client size.
  if (screen) {
    const QRect area = screen->geometry();
    const Point centred = CentredPosition(area.width(), area.height(), width(), height());
    move(area.left() + centred.x, area.top() + centred.y);
  }
}

void ShowHelpBox() {
  HelpBox box;
  box.exec();
}

}  // namespace monvirta::qt
