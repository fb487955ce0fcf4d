#include "ui/qt/help_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/common/help_text.h"
#include "ui/common/texts.h"
#include "ui/qt/text.h"

namespace monvirta::qt {
namespace {

// A little wider than measured, so that the label's own layout keeps the measured lines.
constexpr int kLabelWrapSlack = 2;

}  // namespace

HelpBox::HelpBox(QString text) {
  setWindowTitle(ToQString(texts::kHelpCaption));
  // On top, or the always-on-top converter window would cover its middle.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
  setModal(true);
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

  auto* icon = new QLabel(this);
  const int icon_size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()
                      ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this)
                      .pixmap(icon_size, icon_size));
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
  message->setFixedSize(needed.width() + kLabelWrapSlack, needed.height());

  auto* accept = new QPushButton(ToQString(texts::kHelpButton), this);
  accept->setDefault(true);
  connect(accept, &QPushButton::clicked, this, &QDialog::accept);
  // Escape rejects a QDialog, which closes it like the button.

  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addWidget(message);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addWidget(accept, 0, Qt::AlignHCenter);
  column->setSizeConstraint(QLayout::SetFixedSize);

  adjustSize();
  if (screen) move(screen->geometry().center() - rect().center());
}

void ShowHelpBox() {
  HelpBox box(ToQString(HELP_TEXT));
  box.exec();
}

}  // namespace monvirta::qt
