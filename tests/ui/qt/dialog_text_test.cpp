// Every text of the About dialog and of the help box is shown whole: each widget's text,
// measured here with the widget's own font and the style's metrics, fits the widget (after
// an option's round mark, inside a button's edges) and no other widget covers it. Run by
// at_font_dpi.sh at the font DPI it names, which must be the one in use; in every language
// the programs speak, and in a made-up one whose texts are about 40 % longer.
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
#include "language/catalogue.h"
#include "tests/language/test_languages.h"
#include "ui/qt/about_dialog.h"
#include "ui/qt/application.h"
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

// Each text inside its widget and the dialog, and clear of the other widgets' places.
void ExpectEveryTextWhole(QWidget& dialog) {
  const QList<QWidget*> widgets = dialog.findChildren<QWidget*>();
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
    const QRect where = InDialog(*widget, dialog, text->text);
    const QRect place = InDialog(*widget, dialog, widget->rect());
    QVERIFY2(text->room.contains(text->text),
             qPrintable(name + ": text at " + Describe(where) + " cut by its room at " +
                        Describe(InDialog(*widget, dialog, text->room))));
    QVERIFY2(dialog.rect().contains(place),
             qPrintable(name + ": widget at " + Describe(place) + " outside the dialog"));
    for (const QWidget* other : widgets) {
      // Containers hold their widgets; only siblings and their children can cover.
      if (other == widget || !other->isVisible() || other->isAncestorOf(widget) ||
          widget->isAncestorOf(other)) {
        continue;
      }
      const QRect covering = InDialog(*other, dialog, other->rect());
      QVERIFY2(!where.intersects(covering),
               qPrintable(name + ": text at " + Describe(where) + " covered by " +
                          other->metaObject()->className() + " at " + Describe(covering)));
    }
  }
  QVERIFY(texts > 0);
}

}  // namespace

class DialogTextTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir config_home_;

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
    const int dpi = QFontInfo(inch).pixelSize();
    qInfo("Font DPI: %d", dpi);
    const QByteArray asked = qgetenv("MONVIRTA_TEST_FONT_DPI");
    if (!asked.isEmpty()) QCOMPARE(dpi, asked.toInt());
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
};

}  // namespace monvirta::qt

int main(int argc, char** argv) {
  monvirta::qt::Application application(argc, argv);
  monvirta::qt::DialogTextTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "dialog_text_test.moc"
