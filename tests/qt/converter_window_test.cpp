// The converter window driven by real key and mouse events, on the offscreen platform.
#include "ui/qt/converter_window.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "core/separators.h"
#include "fake_status_area.h"
#include "modal_helper.h"
#include "platform/autostart.h"
#include "platform/registry.h"
#include "platform/user_files_linux.h"
#include "ui/common/position_store.h"
#include "ui/qt/about_dialog.h"
#include "ui/qt/application.h"
#include "ui/qt/error_box.h"

namespace monvirta {

// Qt Test runs the private slots as tests, in the order they are declared. A slot ending in _data
// fills the table for the test of the same name, initTestCase runs once at the start, and cleanup
// runs after each test and each table row.
class ConverterWindowTest : public QObject {
  Q_OBJECT

 private:
  // One directory serves the whole run, so cleanup has to remove the settings between tests.
  QTemporaryDir config_home_;
  // Declared before the window so that it is destroyed after it: the window is built on a
  // reference to this object.
  std::unique_ptr<FakeStatusArea> status_area_;
  std::unique_ptr<ConverterWindow> window_;

  // Replaces any earlier window, so a test can call it twice to see what a second start finds.
  // Waiting for activation matters because many tests ask which widget has the focus, and key
  // handling depends on it.
  ConverterWindow& Open(bool status_area_available = true) {
    window_.reset();  // before the status area it uses
    status_area_ = std::make_unique<FakeStatusArea>(status_area_available);
    window_ = std::make_unique<ConverterWindow>(*status_area_);
    window_->show();
    window_->activateWindow();
    // On failure QVERIFY returns without a value, which a function returning a reference cannot
    // do. The lambda takes that return; the failure is still recorded.
    [&] { QVERIFY(QTest::qWaitForWindowActive(window_.get())); }();
    return *window_;
  }
  std::string SettingsText() const {
    return ReadWholeFile(std::filesystem::path(config_home_.path().toStdString()) / "Trevalk" /
                         "Monvirta.conf")
        .value_or("<missing>");
  }
  // Picks a menu item as the keyboard does: the menu closes and returns it.
  static void Choose(QWidget& popup, QAction* item) {
    // Makes the item the current one, so that Return triggers it and not whatever the menu would
    // highlight itself.
    static_cast<QMenu&>(popup).setActiveAction(item);
    QTest::keyClick(&popup, Qt::Key_Return);
  }
  static QStringList MenuTexts(QWidget& popup) {
    QStringList texts;
    for (QAction* action : static_cast<QMenu&>(popup).actions()) {
      // A separator has no text of its own, so a dash marks its place and the expected lists can
      // check the grouping too.
      texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
  }

 private slots:
  void initTestCase() {
    QVERIFY(config_home_.isValid());
    // Set before any window is opened, so the windows read and store their settings in the
    // temporary directory.
    qputenv("XDG_CONFIG_HOME", config_home_.path().toUtf8());
    // The decimal separator comes first, then the one for thousands. Fixing them keeps expected
    // texts such as 1.664 independent of the machine's locale.
    SetCurrentSeparators({U',', U'.'});
  }
  void cleanup() {
    // The window goes before the status area it refers to, just as in Open.
    window_.reset();
    status_area_.reset();
    // Works for a directory and for a plain file alike, which matters because some tests put a
    // file in its place.
    std::filesystem::remove_all(config_home_.path().toStdString() + "/Trevalk");
  }

  void startsWithEmptyFieldsAndTheEuroSideDriving() {
    ConverterWindow& window = Open();
    QCOMPARE(window.size(), QSize(115, 38));
    QVERIFY(window.windowFlags().testFlag(Qt::Tool));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window.windowTitle(), QStringLiteral("Monvirta"));
    // Euros have the focus and also drive the conversion, and the two must agree from the start.
    QCOMPARE(QApplication::focusWidget(), &window.txtEuro());
    QVERIFY(window.engine().EuroEntered());
    QVERIFY(window.txtEuro().text().isEmpty() && window.txtPta().text().isEmpty());
  }

  // One euro is 166.386 pesetas. For 1.5 euros that gives 249.579: the field shows it rounded as
  // 250, the hint keeps the decimals. Ten euros give 1663.86, shown as 1.664, and the hint has no
  // thousands separator.
  void typingConverts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("euros");
    QTest::addColumn<QString>("pesetas");
    QTest::addColumn<QString>("peseta_hint");
    QTest::newRow("ten euros") << "10"
                               << "10"
                               << "1.664"
                               << "1663,86";
    QTest::newRow("point types a comma") << "1.5"
                                         << "1,5"
                                         << "250"
                                         << "249,579";
    QTest::newRow("letters are cleaned away") << "2x"
                                              << "2"
                                              << "333"
                                              << "332,772";
  }
  void typingConverts() {
    QFETCH(QString, typed);
    QFETCH(QString, euros);
    QFETCH(QString, pesetas);
    QFETCH(QString, peseta_hint);
    ConverterWindow& window = Open();
    // Keys arrive one at a time, so the field is cleaned and converted after each character, as
    // with real typing.
    QTest::keyClicks(&window.txtEuro(), typed);
    QCOMPARE(window.txtEuro().text(), euros);
    QCOMPARE(window.txtPta().text(), pesetas);
    QCOMPARE(window.txtPta().toolTip(), peseta_hint);
    // Cleaning rewrites the text, which could throw the cursor back. It must stay at the end or
    // the next key would land in the wrong place.
    QCOMPARE(window.txtEuro().cursorPosition(), euros.size());
  }

  void enterMovesToTheOtherFieldWhichThenDrives() {
    ConverterWindow& window = Open();
    QTest::keyClicks(&window.txtEuro(), "10");
    QTest::keyClick(&window.txtEuro(), Qt::Key_Return);
    QCOMPARE(window.focusWidget(), &window.txtPta());
    // The whole amount is selected on arrival, so the digits typed next replace it instead of
    // being added to it.
    QCOMPARE(window.txtPta().selectedText(), QStringLiteral("1.664"));
    QVERIFY(!window.engine().EuroEntered());
    QTest::keyClicks(&window.txtPta(), "166386");
    QCOMPARE(window.txtPta().text(), QStringLiteral("166386"));
    // 166386 divided by 166.386 is 1000. The computed euros get separators and two decimals, while
    // the field being typed in keeps its digits as entered.
    QCOMPARE(window.txtEuro().text(), QStringLiteral("1.000,00"));
    // The keypad's Enter is a different key code from Return and has to work the same way.
    QTest::keyClick(&window.txtPta(), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), &window.txtEuro());
    QVERIFY(window.engine().EuroEntered());
  }

  void navigationKeysReachTheOtherField_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    // Qt reports Shift+Tab as its own key, Backtab, with the Shift modifier still set.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier);
    QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << int(Qt::ControlModifier);
  }
  void navigationKeysReachTheOtherField() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ConverterWindow& window = Open();
    QTest::keyClicks(&window.txtEuro(), "3");
    // Goes to the other field and back with the same key, so both directions are covered and the
    // euros drive again at the end.
    for (QLineEdit* from : {&window.txtEuro(), &window.txtPta()}) {
      QLineEdit& to = from == &window.txtEuro() ? window.txtPta() : window.txtEuro();
      QTest::keyClick(from, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
      QCOMPARE(QApplication::focusWidget(), &to);
      QCOMPARE(to.selectedText(), to.text());
      QCOMPARE(window.engine().EuroEntered(), &to == &window.txtEuro());
    }
    // Moving between the fields changes which one drives but must not recalculate. Otherwise 499
    // pesetas would turn the 3 euros into 2,99 or 3,00.
    QCOMPARE(window.txtEuro().text(), QStringLiteral("3"));
    QCOMPARE(window.txtPta().text(), QStringLiteral("499"));
  }

  void plainMHidesIntoTheStatusAreaWithTheConversionAsTip() {
    ConverterWindow& window = Open();
    QTest::keyClicks(&window.txtEuro(), "10");
    QTest::keyClick(&window.txtEuro(), Qt::Key_M);
    QVERIFY(!window.isVisible());
    QVERIFY(window.InTray());
    QVERIFY(status_area_->icon_shown);
    // The tip takes both texts as the fields show them, with the newline before the carriage
    // return.
    QCOMPARE(status_area_->tip(), QString::fromUtf8(" 10 \u20ac\n\r 1.664 Pta"));
    // The M is a command here and must not remain in the field after the amount.
    QCOMPARE(window.txtEuro().text(), QStringLiteral("10"));

    status_area_->DoubleClick();
    QVERIFY(window.isVisible());
    QVERIFY(!window.InTray());
    QVERIFY(!status_area_->icon_shown);
  }

  void shiftMMinimisesAndItsLetterIsCleanedAway() {
    ConverterWindow& window = Open();
    QTest::keyClick(&window.txtEuro(), Qt::Key_M, Qt::ShiftModifier);
    QVERIFY(window.InTray());
    // With both fields empty there is no conversion to show, so the tip falls back to a fixed
    // text.
    QCOMPARE(status_area_->tip(), QStringLiteral("Conversor (por Vadimor)"));
    QCOMPARE(window.txtEuro().text(), QString());
  }

  void commandLettersWithCtrlOrAltAreNotCommands() {
    ConverterWindow& window = Open();
    QTest::keyClick(&window.txtEuro(), Qt::Key_S, Qt::AltModifier);
    // Were this taken as the plain letter, the help box would open.
    QTest::keyClick(&window.txtEuro(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window.txtEuro(), Qt::Key_M, Qt::ControlModifier);  // a carriage return
    // Ctrl+M acts like Enter and moves to the other field. It must not hide the window, which the
    // next checks confirm.
    QCOMPARE(QApplication::focusWidget(), &window.txtPta());
    QVERIFY(window.isVisible());
    QVERIFY(!window.InTray());
  }

  void withoutAStatusAreaMinimisingKeepsATaskbarEntry() {
    ConverterWindow& window = Open(/*status_area_available=*/false);
    QTest::keyClick(&window.txtEuro(), Qt::Key_M);
    // The window counts as being in the tray although no icon exists, so the same state covers
    // both ways of minimising.
    QVERIFY(window.InTray());
    QVERIFY(!status_area_->icon_shown);
    QVERIFY(window.isMinimized());
    // A tool window gets no taskbar entry, so the flag has to go while the window is minimised or
    // the user could not bring it back.
    QVERIFY(!window.windowFlags().testFlag(Qt::Tool));

    window.showNormal();  // what the taskbar entry does
    // Polls while events are processed, because the window need not have reacted by the time
    // showNormal returns. The tool flag must come back as well.
    QTRY_VERIFY(!window.InTray());
    QVERIFY(window.windowFlags().testFlag(Qt::Tool));
    QVERIFY(window.isVisible());
  }

  void rightClickOnTheOtherFieldEntersItAndOpensTheMenu() {
    ConverterWindow& window = Open();
    QTest::keyClicks(&window.txtEuro(), "10");
    QStringList shown;
    // Set up before the click: the menu is examined and closed while the click is still being
    // handled, and the list is compared right after it.
    WhenShown(Shows::Popup, [&](QWidget& popup) {
      shown = MenuTexts(popup);
      popup.close();
    });
    QTest::mouseClick(&window.txtPta(), Qt::RightButton, {}, QPoint(10, 5));
    QCOMPARE(shown,
             (QStringList{"Minimizar\tM", "-", "Acerca de...\tD", "Ayuda\tA", "-", "Salir\tS"}));
    // Asks the window for its own focus child, which does not depend on whether the window is
    // active again after the menu closes.
    QCOMPARE(window.focusWidget(), &window.txtPta());
    QCOMPARE(window.txtPta().selectedText(), QStringLiteral("1.664"));
    QVERIFY(!window.engine().EuroEntered());
  }

  void theMenuKeyOpensTheMenuAtTheClientOrigin() {
    ConverterWindow& window = Open();
    // A start value that differs from the expected corner of the window, so a menu that never
    // opens cannot pass.
    QPoint shown_at(-1, -1);
    WhenShown(Shows::Popup, [&](QWidget& popup) {
      shown_at = popup.pos();
      popup.close();
    });
    // The event carries the point 3,3, but for the keyboard reason the menu must open at the
    // window's origin and ignore it.
    QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, QPoint(3, 3));
    QCoreApplication::sendEvent(&window.txtEuro(), &menu_key);
    QCOMPARE(shown_at, window.mapToGlobal(QPoint(0, 0)));
  }

  void theStatusIconMenuOffersMostrarAndSalirEndsFromThere() {
    ConverterWindow& window = Open();
    QTest::keyClicks(&window.txtEuro(), "7");
    QTest::keyClick(&window.txtEuro(), Qt::Key_M);
    QStringList shown;
    WhenShown(Shows::Popup, [&](QWidget& popup) {
      shown = MenuTexts(popup);
      // The first item is chosen, and the checks below confirm both its text and that it brings
      // the window back.
      Choose(popup, static_cast<QMenu&>(popup).actions().front());
    });
    status_area_->RightClick();
    QCOMPARE(shown.front(), QStringLiteral("Mostrar"));
    QVERIFY(!shown.contains("Minimizar\tM"));
    QVERIFY(window.isVisible());
    QVERIFY(!status_area_->icon_shown);

    // The window was restored by the first menu, so it is hidden again to reach the end of the
    // program from the icon.
    QTest::keyClick(&window.txtEuro(), Qt::Key_M);
    WhenShown(Shows::Popup, [&](QWidget& popup) {
      Choose(popup, static_cast<QMenu&>(popup).actions().back());  // "Salir"
    });
    status_area_->RightClick();
    const std::string settings = SettingsText();
    // Prints the whole file on failure. Seven euros are 1164.702 pesetas, stored with the rounded
    // text 1.165 that the field showed.
    QVERIFY2(settings.find("\"Valor Euros\"=sz:\"7\"") != std::string::npos, settings.c_str());
    QVERIFY(settings.find("\"Valor Ptas\"=sz:\"1.165\"") != std::string::npos);
  }

  void escapeClosesAndStoresPositionAndTexts() {
    ConverterWindow& window = Open();
    window.move(40, 50);
    QTest::keyClicks(&window.txtEuro(), "10");
    // Asked from the window after the move, since the platform may not place it exactly at 40,50,
    // and before closing, while the window is still shown.
    const QPoint where = window.pos();
    QTest::keyClick(&window.txtEuro(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    // The position is read through the same registry layer the program uses, the texts straight
    // from the file.
    Registry registry;
    QVERIFY(registry.OpenKey("Software\\Trevalk\\Monvirta", false));
    QCOMPARE(registry.ReadInteger("Posicion X"), where.x());
    QCOMPARE(registry.ReadInteger("Posicion Y"), where.y());
    const std::string settings = SettingsText();
    QVERIFY(settings.find("\"Valor Euros\"=sz:\"10\"") != std::string::npos);
    QVERIFY(settings.find("\"Valor Ptas\"=sz:\"1.664\"") != std::string::npos);
  }

  void aFailedStoreShowsTheErrorBoxAndKeepsRunning() {
    ConverterWindow& window = Open();
    // Occupies the name of the settings directory, so the store made on closing must fail.
    std::ofstream(config_home_.path().toStdString() + "/Trevalk") << "not a directory";
    QString caption, text;
    WhenShown(Shows::Modal, [&](QWidget& box) {
      caption = box.windowTitle();
      text = static_cast<QMessageBox&>(box).text();
      // The click is needed to go on: the key press that opened the modal box does not return
      // until it is closed.
      static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(&window.txtEuro(), Qt::Key_S);
    QCOMPARE(caption, QStringLiteral("Monvirta 1.8"));
    QCOMPARE(text, QStringLiteral("Failed to set data for 'Posicion Y'"));
    // Closing is called off when the settings cannot be stored, so the amounts stay on the screen.
    QVERIFY(window.isVisible());
  }

  void aStoredPositionIsUsedOnlyWhereTheWindowCanBeSeen_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("applied");
    QTest::newRow("on the screen") << 100 << 120 << true;
    QTest::newRow("partly left of it") << -50 << 10 << true;
    QTest::newRow("beyond the right edge") << 5000 << 10 << false;
    QTest::newRow("off every monitor") << -600 << -600 << false;
    QTest::newRow("unset marker") << 35000 << 10 << false;
  }
  void aStoredPositionIsUsedOnlyWhereTheWindowCanBeSeen() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, applied);
    {
      // The block ends the life of this registry object before the window opens and reads the same
      // values.
      Registry registry;
      StorePositionAndValues(registry, {x, y}, "", "");
    }
    ConverterWindow& window = Open();
    if (applied) {
      // The offscreen platform may nudge a window by its frame margins.
      QVERIFY2((window.pos() - QPoint(x, y)).manhattanLength() <= 4,
               qPrintable(QStringLiteral("at %1,%2").arg(window.pos().x()).arg(window.pos().y())));
    } else {
      const QRect screen = QGuiApplication::primaryScreen()->geometry();
      // A refused position leaves the window centred. Dividing by 4 tolerates small differences:
      // centres of 400 and 403 both give 100. Only the horizontal centre is compared.
      QCOMPARE(window.frameGeometry().center().x() / 4, screen.center().x() / 4);
    }
  }

  void helpShowsTheInformationBox() {
    ConverterWindow& window = Open();
    QString caption, text;
    WhenShown(Shows::Modal, [&](QWidget& box) {
      caption = box.windowTitle();
      for (QLabel* label : box.findChildren<QLabel*>()) {
        // Labels without text are skipped, and the last one that has text supplies the message.
        if (!label->text().isEmpty()) text = label->text();
      }
      const auto buttons = box.findChildren<QPushButton*>();
      // A failed check here returns only from the lambda; the failure is recorded, but the rest of
      // the test still runs.
      QCOMPARE(buttons.size(), 1);
      QCOMPARE(buttons.front()->text(), QStringLiteral("Aceptar"));
      QTest::keyClick(&box, Qt::Key_Escape);
    });
    QTest::keyClick(&window.txtEuro(), Qt::Key_A);
    QCOMPARE(caption, QString::fromUtf8("Informaci\u00f3n"));
    QVERIFY(text.startsWith("Teclas: \n\n      M -> minimizar conversor.\n"));
    QVERIFY(!text.contains('\r'));
    // The letter that opened the help must not stay in the field.
    QCOMPARE(window.txtEuro().text(), QString());
  }

  void aboutShowsMemoryAndTheActualAutostartState() {
    ConverterWindow& window = Open();
    SetAutostart(false);
    // Starts as the opposite of what is expected, so the check passes only if the dialog was
    // really read. The next flag does the same.
    bool abrir_checked = true;
    bool open_after_escape = false;
    QString total, free;
    WhenShown(Shows::Modal, [&](QWidget& shown) {
      auto& about = *qobject_cast<AboutDialog*>(&shown);
      abrir_checked = about.opAbrir().isChecked();
      total = about.txMemory().text();
      free = about.txFree().text();
      QTest::keyClick(&about, Qt::Key_Escape);
      // Escape must leave this dialog open, unlike the help box, so the steps after it still have
      // a dialog to work on.
      open_after_escape = about.isVisible();
      QTest::mouseClick(&about.opAbrir(), Qt::LeftButton);
      QTest::keyClick(&about.opAbrir(), Qt::Key_Return);  // Enter on an option: "Aceptar"
    });
    QTest::keyClick(&window.txtEuro(), Qt::Key_D);
    QVERIFY(!abrir_checked);
    QVERIFY(open_after_escape);
    // One to three digits, then groups of three after a point, as in 8.192 KB. The real amounts
    // depend on the machine, so only the form is checked.
    const QRegularExpression kilobytes(QStringLiteral("^\\d{1,3}(\\.\\d{3})* KB$"));
    QVERIFY2(kilobytes.match(total).hasMatch(), qPrintable(total));
    QVERIFY2(kilobytes.match(free).hasMatch(), qPrintable(free));
    // Asks the system state and not the dialog, which shows that accepting wrote the entry.
    QVERIFY(AutostartEnabled());

    // Opened again it shows the entry that is there; "No abrir" and the A key remove it.
    WhenShown(Shows::Modal, [&](QWidget& shown) {
      auto& about = *qobject_cast<AboutDialog*>(&shown);
      abrir_checked = about.opAbrir().isChecked();
      QTest::mouseClick(&about.opNoAbrir(), Qt::LeftButton);
      // The key goes to the dialog and not to an option, so it must act as a shortcut from there.
      QTest::keyClick(&about, Qt::Key_A);
    });
    QTest::keyClick(&window.txtEuro(), Qt::Key_D);
    QVERIFY(abrir_checked);
    QVERIFY(!AutostartEnabled());
  }

  void aboutShowsAFailureToApplyInTheErrorBox() {
    ConverterWindow& window = Open();
    // Starts without an entry, so choosing to open at startup requires a real write, which the
    // file created below prevents.
    SetAutostart(false);
    const std::string autostart_dir = config_home_.path().toStdString() + "/autostart";
    std::filesystem::remove_all(autostart_dir);
    std::ofstream(autostart_dir) << "not a directory";
    QString error;
    bool about_closed = false;
    WhenShown(Shows::Modal, [&](QWidget& shown) {
      auto& about = *qobject_cast<AboutDialog*>(&shown);
      about.opAbrir().setChecked(true);
      // Set up inside the first callback because the error box opens on top of the dialog, while
      // the click on the button is still being handled.
      WhenShown(Shows::Modal, [&](QWidget& box) {
        error = static_cast<QMessageBox&>(box).text();
        static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
      });
      QTest::mouseClick(&about.Button1(), Qt::LeftButton);
      // Reached once the error box has been dismissed. The dialog closes even though the change
      // could not be applied.
      about_closed = !about.isVisible();
    });
    QTest::keyClick(&window.txtEuro(), Qt::Key_D);
    // cleanup removes only the settings, so this file would otherwise block autostart for the
    // tests that follow.
    std::filesystem::remove(autostart_dir);
    QCOMPARE(error, QString::fromStdString("Failed to set data for '" + ExecutablePath() + "'"));
    QVERIFY(about_closed);
  }

  void aLocaleChangeRereadsTheSeparators() {
    ConverterWindow& window = Open();
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C");
    QEvent change(QEvent::LocaleChange);
    // Delivered directly, so the separators have been read again when the call returns.
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(CurrentSeparators(), (Separators{U'.', U','}));
    QTest::keyClicks(&window.txtEuro(), "10");
    // The same 1664 as elsewhere, now grouped with a comma because the C locale uses the point for
    // decimals.
    QCOMPARE(window.txtPta().text(), QStringLiteral("1,664"));

    qputenv("LC_ALL", "es_ES.UTF-8");
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(CurrentSeparators(), (Separators{U',', U'.'}));
    // Texts already shown stay as they were.
    QCOMPARE(window.txtPta().text(), QStringLiteral("1,664"));
    // A null value means the variable was not set at all, which differs from being set to an empty
    // text.
    if (saved.isNull()) {
      qunsetenv("LC_ALL");
    } else {
      qputenv("LC_ALL", saved);
    }
    // The separators are shared by the whole program, so the ones from initTestCase are put back
    // for later tests.
    SetCurrentSeparators({U',', U'.'});
  }

  void theSessionEndStoresSilently() {
    ConverterWindow& window = Open();
    QTest::keyClicks(&window.txtEuro(), "10");
    // Stores without closing the window, since at the end of a session the system decides what
    // happens to it.
    window.StoreAtSessionEnd();
    QVERIFY(SettingsText().find("\"Valor Ptas\"=sz:\"1.664\"") != std::string::npos);

    std::filesystem::remove_all(config_home_.path().toStdString() + "/Trevalk");
    std::ofstream(config_home_.path().toStdString() + "/Trevalk") << "not a directory";
    // Opened only after the directory has been replaced, and the first window is destroyed on the
    // way.
    ConverterWindow& second = Open();
    bool box_shown = false;
    WhenShown(
        Shows::Modal,
        [&](QWidget& box) {
          box_shown = true;
          box.close();
        },
        /*attempts_left=*/20);
    second.StoreAtSessionEnd();
    // Keeps events running for a while, so a box opened with a delay would still be noticed.
    QTest::qWait(300);
    QVERIFY(!box_shown);
    QVERIFY(second.isVisible());
  }

  void anErrorEscapingAHandlerIsShownAndTheProgramGoesOn() {
    // A handler that fails the way a platform routine reports failures: by throwing.
    class FailingHandler : public QObject {
     public:
      // Throws for any event it receives, so sending one is enough to let an exception out of a
      // handler.
      bool event(QEvent*) override { throw std::runtime_error("Disco lleno"); }
    };
    FailingHandler handler;
    QString caption, text;
    WhenShown(Shows::Modal, [&](QWidget& box) {
      caption = box.windowTitle();
      text = static_cast<QMessageBox&>(box).text();
      static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
    });
    QEvent event(QEvent::User);
    // The call has to return normally: the exception is caught on the way and shown, and the test
    // carries on after it.
    QCoreApplication::sendEvent(&handler, &event);
    QCOMPARE(caption, QStringLiteral("Monvirta 1.8"));
    // The message ends in a letter, so the box adds a full stop.
    QCOMPARE(text, QStringLiteral("Disco lleno."));
  }

  // A full stop is added after a letter or a digit only. Text that already ends in punctuation or
  // a quote is left alone, and an empty message stays empty.
  void errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ends in a quote") << "Failed to set data for 'X'"
                                     << "Failed to set data for 'X'";
    QTest::newRow("ends in a letter") << "Disco lleno"
                                      << "Disco lleno.";
    QTest::newRow("ends in a point") << "Hecho."
                                     << "Hecho.";
    QTest::newRow("ends in a comma") << "a,"
                                     << "a,";
    QTest::newRow("ends in a digit") << "error 5"
                                     << "error 5.";
    QTest::newRow("ends in an accent")
        << QString::fromUtf8("acci\u00f3n") << QString::fromUtf8("acci\u00f3n.");
    QTest::newRow("empty") << ""
                           << "";
  }
  void errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(ErrorBoxText(message.toStdString())), shown);
  }
};

}  // namespace monvirta

int main(int argc, char** argv) {
  // Created before the test object and destroyed after it, because widgets need an application for
  // as long as they exist.
  monvirta::Application application(argc, argv);
  monvirta::ConverterWindowTest test;
  // Returns the number of failed tests, so the exit status is zero only when all have passed.
  return QTest::qExec(&test, argc, argv);
}

#include "converter_window_test.moc"
