#include "ui/qt/about_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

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

// A bevel drawn as a sunken line along the bottom of its box.
void PlaceBevel(QFrame& bevel, int left, int top, int width, int height) {
  bevel.setFrameShape(QFrame::HLine);
  bevel.setFrameShadow(QFrame::Sunken);
  bevel.setGeometry(left, top + height - 2, width, 2);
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
  setFixedSize(198, 166);
  setFont(SansFont(11));
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);

  Image1_.setGeometry(2, 2, 33, 33);
  Image1_.setPixmap(QApplication::windowIcon().pixmap(32, 32));

  Label1_.setGeometry(38, 0, 132, 15);
  QFont title = SansFont(12);
  title.setBold(true);
  Label1_.setFont(title);
  Label1_.setStyleSheet(QStringLiteral("color: maroon"));

  Label2_.setGeometry(20, 40, 169, 43);
  Label2_.setFont(SerifFont(11));
  Label2_.setWordWrap(true);
  Label2_.setAlignment(Qt::AlignRight | Qt::AlignTop);

  LWEB_.setGeometry(71, 84, 118, 13);
  LWEB_.setTextFormat(Qt::RichText);
  LWEB_.setText(QStringLiteral("<a href=\"%1\" style=\"color: blue; text-decoration: none\">%1</a>")
                    .arg(QStringLiteral(MONVIRTA_MAKER_URL).toHtmlEscaped()));
  LWEB_.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LWEB_.setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  LWEB_.setCursor(Qt::PointingHandCursor);
  connect(&LWEB_, &QLabel::linkActivated, this, [this] { LWEBClick2(); });

  PlaceBevel(Bevel1_, 5, 96, 186, 5);
  const QFont small_sans = SansFont(11);
  Label3_.setGeometry(4, 102, 72, 14);
  Label4_.setGeometry(9, 116, 66, 14);
  txMemory_.setGeometry(84, 102, 108, 15);
  txFree_.setGeometry(84, 116, 108, 15);
  for (QLabel* label : {&Label3_, &Label4_, &txMemory_, &txFree_}) label->setFont(small_sans);
  txMemory_.setAlignment(Qt::AlignRight | Qt::AlignTop);
  txFree_.setAlignment(Qt::AlignRight | Qt::AlignTop);
  PlaceBevel(Bevel2_, 3, 128, 188, 5);

  Panel1_.setGeometry(4, 134, 114, 27);
  opAbrir_.setGeometry(2, 5, 44, 17);
  opAbrir_.setToolTip(Text(texts::kAboutOpenHint));
  opNoAbrir_.setGeometry(52, 6, 61, 17);
  opNoAbrir_.setToolTip(Text(texts::kAboutDontOpenHint));
  // The option shows whether the entry is there now, not a fixed default.
  (AutostartEnabled() ? opAbrir_ : opNoAbrir_).setChecked(true);

  Button1_.setGeometry(121, 135, 71, 25);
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
  setTabOrder(&Button1_, &opNoAbrir_);
  Button1_.setFocus();

  FormCreate();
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
