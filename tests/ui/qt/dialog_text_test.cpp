// Every text of the About dialog, the help box and the converter window is shown whole and
// clear of the edges beside it: each widget's text, measured here with the widget's own
// font and the style's metrics, fits the widget (after an option's round mark, inside a
// button's edges), and across it keeps the layout's text margin from the window's edges,
// from the frames around it and from every other widget. Run by at_font_dpi.sh at the font
// DPI it names, which must be the one in use; Qt's pixels are the layout's 96-DPI ones. The
// dialogs are checked in every language the programs speak, and in a made-up one whose
// texts are about 40 % longer.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <optional>

#include "core/separators.h"
#include "fake_status_area.h"
#include "language/catalogue.h"
#include "tests/language/test_languages.h"
#include "ui/common/layout.h"
#include "ui/qt/about_dialog.h"
#include "ui/qt/application.h"
#include "ui/qt/converter_window.h"
#include "ui/qt/help_box.h"

namespace monvirta::qt {
namespace {

QString Describe(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where the widget draws its text and the room it has for it, in its own coordinates,
// found from the font and the style alone; nothing for widgets without text.
struct TextPlace {
  QRect text;
  QRect room;
};

std::optional<TextPlace> PlaceOfText(const QWidget& widget) {
  const QFontMetrics metrics(widget.font());
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    QString text = label->text();
    if (label->textFormat() == Qt::RichText) {
      QTextDocument document;
      document.setHtml(text);
      text = document.toPlainText();
    }
    if (text.isEmpty()) return std::nullopt;
    const QRect contents = label->contentsRect();
    // Wrapped text takes the lines it needs at the label's width; a line that is not
    // wrapped takes its whole width.
    const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
    QRect needed = metrics.boundingRect(QRect(0, 0, label->wordWrap() ? contents.width() : 0, 0),
                                        Qt::AlignLeft | Qt::AlignTop | wrap, text);
    needed.moveTop(contents.top());
    if (label->alignment() & Qt::AlignVCenter) {
      needed.moveTop(contents.top() + (contents.height() - needed.height()) / 2);
    }
    if (label->alignment() & Qt::AlignRight) {
      needed.moveRight(contents.right());
    } else {
      needed.moveLeft(contents.left());
    }
    return TextPlace{needed, contents};
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    if (const auto* push = qobject_cast<const QPushButton*>(button); push && push->isDefault()) {
      option.features |= QStyleOptionButton::DefaultButton;
    }
    QString shown = button->text();
    shown.remove(QLatin1Char('&'));
    QRect text(0, 0, metrics.horizontalAdvance(shown), metrics.height());
    if (!radio) {
      // Inside the frame, centred.
      const QRect contents =
          widget.style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      text.moveCenter(contents.center());
      return TextPlace{text, contents};
    }
    // After the round mark and the style's gap, centred in height; the mark is whole too.
    const QRect mark =
        widget.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    const int gap =
        widget.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, button);
    text.moveTopLeft({mark.right() + 1 + gap, (button->height() - text.height()) / 2});
    return TextPlace{text.united(mark), button->rect()};
  }
  return std::nullopt;
}

QRect InDialog(const QWidget& widget, const QWidget& dialog, const QRect& rect) {
  return QRect(widget.mapTo(&dialog, rect.topLeft()), rect.size());
}

// Each text inside its widget, and with the margin on either side inside the window and
// the widgets around it and clear of the other widgets' places.
void ExpectEveryTextWhole(QWidget& window) {
  const QList<QWidget*> widgets = window.findChildren<QWidget*>();
  const int margin = layout::kTextMargin;
  int texts = 0;
  for (const QWidget* widget : widgets) {
    if (!widget->isVisible()) continue;
    const std::optional<TextPlace> text = PlaceOfText(*widget);
    if (!text) continue;
    ++texts;
    const QString name = widget->metaObject()->className() + QStringLiteral(" ") +
                         (qobject_cast<const QAbstractButton*>(widget)
                              ? static_cast<const QAbstractButton*>(widget)->text()
                              : static_cast<const QLabel*>(widget)->text().left(24));
    const QRect where = InDialog(*widget, window, text->text);
    const QRect with_margin = where.adjusted(-margin, 0, margin, 0);
    const QRect place = InDialog(*widget, window, widget->rect());
    QVERIFY2(text->room.contains(text->text),
             qPrintable(name + ": text at " + Describe(where) + " cut by its room at " +
                        Describe(InDialog(*widget, window, text->room))));
    QVERIFY2(window.rect().contains(place),
             qPrintable(name + ": widget at " + Describe(place) + " outside the window"));
    QVERIFY2(window.rect().contains(with_margin),
             qPrintable(name + ": text at " + Describe(where) + " closer than " +
                        QString::number(margin) + " pixels to the window's edge"));
    for (const QWidget* other : widgets) {
      if (other == widget || !other->isVisible() || widget->isAncestorOf(other)) continue;
      const QRect around = InDialog(*other, window, other->rect());
      if (other->isAncestorOf(widget)) {
        // A container's edges are a frame.
        QVERIFY2(around.contains(with_margin),
                 qPrintable(name + ": text at " + Describe(where) + " closer than " +
                            QString::number(margin) + " pixels to the edge of " +
                            other->metaObject()->className() + " at " + Describe(around)));
        continue;
      }
      QVERIFY2(!with_margin.intersects(around),
               qPrintable(name + ": text at " + Describe(where) + " covered by, or closer than " +
                          QString::number(margin) + " pixels to, " +
                          other->metaObject()->className() + " at " + Describe(around)));
    }
  }
  QVERIFY(texts > 0);
}

}  // namespace

class DialogTextTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir config_home_;
  int font_dpi_ = 0;

  static void AddLanguages() {
    QTest::addColumn<QString>("language");
    for (const std::string& language : testing::LanguagesToCheck()) {
      QTest::newRow(language.c_str()) << QString::fromStdString(language);
    }
  }

 private slots:
  void initTestCase() {
    QVERIFY(config_home_.isValid());
    qputenv("XDG_CONFIG_HOME", config_home_.path().toUtf8());
    SetCurrentSeparators({U',', U'.'});
    // A font of 72 points is as many pixels high as the fonts' DPI.
    QFont inch;
    inch.setPointSize(72);
    font_dpi_ = QFontInfo(inch).pixelSize();
    qInfo("Font DPI: %d", font_dpi_);
    const QByteArray asked = qgetenv("MONVIRTA_TEST_FONT_DPI");
    if (!asked.isEmpty()) QCOMPARE(font_dpi_, asked.toInt());
  }

  void cleanup() { SpeakLanguage(""); }

  void everyTextOfTheAboutDialogIsWhole_data() { AddLanguages(); }
  void everyTextOfTheAboutDialogIsWhole() {
    QFETCH(QString, language);
    testing::SpeakForTest(language.toStdString());
    AboutDialog about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    ExpectEveryTextWhole(about);
  }

  void everyTextOfTheHelpBoxIsWhole_data() { AddLanguages(); }
  void everyTextOfTheHelpBoxIsWhole() {
    QFETCH(QString, language);
    testing::SpeakForTest(language.toStdString());
    HelpBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    ExpectEveryTextWhole(box);
  }

  void everyTextOfTheConverterWindowIsWhole() {
    // Its fields keep the table's height, so its fonts grow only with Qt's own scaling of
    // the whole window, never alone as the dialogs' do here.
    if (font_dpi_ != layout::kDesignDpi) QSKIP("the converter's fonts follow the window's scale");
    FakeStatusArea status_area;
    ConverterWindow converter(status_area);
    converter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&converter));
    ExpectEveryTextWhole(converter);
  }
};

}  // namespace monvirta::qt

int main(int argc, char** argv) {
  monvirta::qt::Application application(argc, argv);
  monvirta::qt::DialogTextTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "dialog_text_test.moc"
