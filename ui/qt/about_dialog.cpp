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
#include "ui/common/texts.h"
#include "ui/qt/desktop_fonts.h"
#include "ui/qt/error_box.h"

namespace monvirta {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int kClientWidth = 198;
constexpr int kClientHeight = 166;

// One control's place in the dialog's own units (pixels with the original fonts).
struct Place {
  QWidget* widget;
  QRect box;
};

// How much the layout must grow so that the desktop's fonts, wider than the ones it was
// drawn for, fit every fixed-size text: single lines in their width, the credits in their
// box. Never below 1, so the dialog keeps its size where the fonts fit.
double FitScale(const std::vector<Place>& places, const QLabel& credits, const QRect& credits_box) {
  double scale = 1.0;
  for (const Place& place : places) {
    const QSize needed = place.widget->sizeHint();
    if (place.widget == &credits || needed.width() <= 0) continue;
    scale = std::max(scale, static_cast<double>(needed.width()) / place.box.width());
  }
  while (credits.heightForWidth(qRound(credits_box.width() * scale)) >
         qRound(credits_box.height() * scale)) {
    scale *= 1.05;
  }
  return scale;
}

QRect Scaled(const QRect& box, double scale) {
  return QRect(qRound(box.left() * scale), qRound(box.top() * scale), qRound(box.width() * scale),
               qRound(box.height() * scale));
}

}  // namespace

AboutDialog::AboutDialog()
    : Label1_(Text(texts::kAboutVersion), this),
      Label2_(QStringLiteral(MONVIRTA_CREDITS), this),
      Bevel1_(this),
      Label3_(Text(texts::kAboutMemoryLabel), this),
      Label4_(Text(texts::kAboutFreeLabel), this),
      txMemory_(this),
      txFree_(this),
      Button1_(Text(texts::kAboutOk), this),
      Bevel2_(this),
      Image1_(this),
      Panel1_(this),
      opNoAbrir_(Text(texts::kAboutDontOpen), &Panel1_),
      opAbrir_(Text(texts::kAboutOpen), &Panel1_),
      LWEB_(this) {
  setWindowTitle(Text(texts::kAboutCaption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setFont(SansFont(11));
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);

  Image1_.setPixmap(QApplication::windowIcon().pixmap(32, 32));

  QFont title = SansFont(12);
  title.setBold(true);
  Label1_.setFont(title);
  Label1_.setStyleSheet(QStringLiteral("color: maroon"));

  Label2_.setFont(SerifFont(11));
  Label2_.setWordWrap(true);
  Label2_.setAlignment(Qt::AlignRight | Qt::AlignTop);

  LWEB_.setTextFormat(Qt::RichText);
  LWEB_.setText(QStringLiteral("<a href=\"%1\" style=\"color: blue; text-decoration: none\">%1</a>")
                    .arg(QStringLiteral(MONVIRTA_MAKER_URL).toHtmlEscaped()));
  LWEB_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LWEB_.setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  LWEB_.setCursor(Qt::PointingHandCursor);
  connect(&LWEB_, &QLabel::linkActivated, this, [this] { LWEBClick2(); });

  const QFont small_sans = SansFont(11);
  for (QLabel* label : {&Label3_, &Label4_, &txMemory_, &txFree_}) label->setFont(small_sans);
  txMemory_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txFree_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  opAbrir_.setToolTip(Text(texts::kAboutOpenHint));
  opNoAbrir_.setToolTip(Text(texts::kAboutDontOpenHint));
  // The option shows whether the entry is there now, not a fixed default.
  (AutostartEnabled() ? opAbrir_ : opNoAbrir_).setChecked(true);

  Button1_.setDefault(true);
  Button1_.setCursor(Qt::PointingHandCursor);
  connect(&Button1_, &QPushButton::clicked, this, [this] {
    // The result is set first, so the dialog closes even when applying the option fails.
    setResult(QDialog::Accepted);
    try {
      Button1Click();
    } catch (const std::exception& error) {
      ShowErrorBox(error.what());
    }
    accept();
  });
  for (QFrame* bevel : {&Bevel1_, &Bevel2_}) {
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
  }
  FormCreate();

  // Bevels are drawn as a line along the bottom of their box; the option buttons' places
  // are inside Panel1.
  const QRect credits_box(20, 40, 169, 43);
  const std::vector<Place> places = {
      {&Image1_, {2, 2, 33, 33}},     {&Label1_, {38, 0, 132, 15}},
      {&Label2_, credits_box},        {&LWEB_, {71, 84, 118, 13}},
      {&Bevel1_, {5, 99, 186, 2}},    {&Label3_, {4, 102, 72, 14}},
      {&Label4_, {9, 116, 66, 14}},   {&txMemory_, {84, 102, 108, 15}},
      {&txFree_, {84, 116, 108, 15}}, {&Bevel2_, {3, 131, 188, 2}},
      {&Panel1_, {4, 134, 114, 27}},  {&opAbrir_, {2, 5, 44, 17}},
      {&opNoAbrir_, {52, 6, 61, 17}}, {&Button1_, {121, 135, 71, 25}},
  };
  const double scale = FitScale(places, Label2_, credits_box);
  for (const Place& place : places) place.widget->setGeometry(Scaled(place.box, scale));
  Image1_.setAlignment(Qt::AlignCenter);
  setFixedSize(Scaled(QRect(0, 0, kClientWidth, kClientHeight), scale).size());

  setTabOrder(&Button1_, &opNoAbrir_);
  Button1_.setFocus();

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
  // Escape does nothing here: only "Aceptar" or the close box end the dialog.
  if (event->key() == Qt::Key_Escape) return event->accept();
  // The button's accelerator letter works with or without Alt.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_A && (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier)) {
    return Button1_.click();
  }
  QDialog::keyPressEvent(event);
}

void AboutDialog::FormCreate() {
  const MemoryStatus memory = ReadMemoryStatus();
  txMemory_.setText(
      QString::fromStdString(FormatAmount(MEMORY_PATTERN, static_cast<int64_t>(memory.total_kb))));
  txFree_.setText(QString::fromStdString(
      FormatAmount(MEMORY_PATTERN, static_cast<int64_t>(memory.available_kb))));
}

void AboutDialog::Button1Click() {
  SetAutostart(opAbrir_.isChecked());
}

void AboutDialog::LWEBClick2() {
  OpenWebAddress(MONVIRTA_MAKER_URL);
}

}  // namespace monvirta
