// The converter window driven by real key and mouse events, on the offscreen platform.
#include "ui/qt/converter_window.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "core/position_and_amounts_store.h"
#include "core/separators.h"
#include "event_limit.h"
#include "fake_status_area.h"
#include "modal_helper.h"
#include "platform/autostart.h"
#include "platform/settings_store.h"
#include "platform/user_files_linux.h"
#include "ui/qt/about_dialog.h"
#include "ui/qt/application.h"

namespace monvirta::qt {

// Tests call Open() for a fresh window over a FakeStatusArea, send it Qt events, and check the
// fields, the focus, the icon and the stored settings. Menus and boxes run inside the event that
// opens them, so a WhenShown callback is set up first; it reads the popup or box and closes it,
// and its findings are checked once the event returns. Slots ending in _data supply the rows for
// the slot of the same name. Settings and the autostart entry live in one temporary folder shared
// by the tests.
class ConverterWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir config_home_;
  std::unique_ptr<FakeStatusArea> status_area_;
  std::unique_ptr<ConverterWindow> window_;

  // Replaces the window and status area of an earlier call, so a reference from that call is
  // dangling afterwards. It waits until the window is active, because the focus checks and key
  // events that follow depend on that.
  ConverterWindow& Open(bool status_area_available = true) {
    window_.reset();  // before the status area it uses
    status_area_ = std::make_unique<FakeStatusArea>(status_area_available);
    window_ = std::make_unique<ConverterWindow>(*status_area_);
    window_->show();
    window_->activateWindow();
    // QVERIFY leaves its function with a bare return, which does not fit one that returns a
    // reference, so it sits in a lambda. A failure is recorded, but Open() still goes on and
    // returns the window.
    [&] { QVERIFY(QTest::qWaitForWindowActive(window_.get())); }();
    return *window_;
  }
  // Returns the raw settings file, so that tests can check the written form. "<missing>" stands in
  // when it cannot be read, and then the searches for a value fail.
  std::string SettingsText() const {
    return ReadWholeFile(std::filesystem::path(config_home_.path().toStdString()) / "Trevalk" /
                         "Monvirta.conf")
        .value_or("<missing>");
  }
  // Picks a menu item as the keyboard does: the menu closes and returns it.
  static void Choose(QWidget& popup, QAction* item) {
    static_cast<QMenu&>(popup).setActiveAction(item);
    QTest::keyClick(&popup, Qt::Key_Return);
  }
  // Gives "-" for a separator and leaves the tab and shortcut letter in the other texts. The popup
  // has to be a QMenu, since the cast is not checked.
  static QStringList MenuTexts(QWidget& popup) {
    QStringList texts;
    for (QAction* action : static_cast<QMenu&>(popup).actions()) {
      texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
  }

 private slots:
  // Qt Test runs this once, before the first test. The variable has to be set before settings or
  // the autostart entry are touched, or the tests would work on the user's own files. The
  // separators are given decimal first, then grouping, so that expected texts such as "1.664" do
  // not depend on the machine's locale.
  void initTestCase() {
    QVERIFY(config_home_.isValid());
    qputenv("XDG_CONFIG_HOME", config_home_.path().toUtf8());
    SetCurrentSeparators({U',', U'.'});
  }
  // Runs after each test and each data row. The window goes before its folder; remove_all also
  // takes away the plain file that some tests put in the folder's place. The autostart entry is
  // left alone, so tests that depend on it set it themselves.
  void cleanup() {
    window_.reset();
    status_area_.reset();
    std::filesystem::remove_all(config_home_.path().toStdString() + "/Trevalk");
  }

  void startsWithEmptyFieldsAndTheEuroSideDriving() {
    ConverterWindow& window = Open();
    QCOMPARE(window.size(), QSize(115, 38));
    QVERIFY(window.windowFlags().testFlag(Qt::Tool));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window.windowTitle(), QStringLiteral("Monvirta"));
    QCOMPARE(QApplication::focusWidget(), &window.euro_field());
    QVERIFY(window.euro_field().text().isEmpty() && window.peseta_field().text().isEmpty());
    // Entered at start: its amount converts.
    QTest::keyClicks(&window.euro_field(), "1");
    QCOMPARE(window.peseta_field().text(), QStringLiteral("166"));
  }

  // Each field keeps its tooltip colour inside a flat one-pixel edge of the window's text
  // colour, and the two edges meet as one line where the fields overlap.
  void fieldsShowAFlatEdgeAroundTheTooltipColour_data() {
    // The euro field covers rows 0 to 18 and the peseta field rows 18 to 36, so row 18 belongs to
    // both edges. Both span columns 0 to 90.
    QTest::addColumn<QPoint>("spot");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::newRow("euro field, top-left corner") << QPoint(0, 0) << QPalette::WindowText;
    QTest::newRow("euro field, top edge") << QPoint(45, 0) << QPalette::WindowText;
    QTest::newRow("euro field, left edge") << QPoint(0, 9) << QPalette::WindowText;
    QTest::newRow("euro field, right edge") << QPoint(90, 9) << QPalette::WindowText;
    QTest::newRow("line shared by the fields") << QPoint(45, 18) << QPalette::WindowText;
    QTest::newRow("peseta field, left edge") << QPoint(0, 27) << QPalette::WindowText;
    QTest::newRow("peseta field, right edge beside its label")
        << QPoint(90, 30) << QPalette::WindowText;
    QTest::newRow("peseta field, bottom edge") << QPoint(45, 36) << QPalette::WindowText;
    QTest::newRow("just inside the euro field") << QPoint(1, 1) << QPalette::ToolTipBase;
    QTest::newRow("just inside the euro field's far corner")
        << QPoint(89, 17) << QPalette::ToolTipBase;
    QTest::newRow("just inside the peseta field") << QPoint(1, 19) << QPalette::ToolTipBase;
    QTest::newRow("just inside the peseta field's far corner")
        << QPoint(89, 35) << QPalette::ToolTipBase;
    QTest::newRow("window below the fields") << QPoint(45, 37) << QPalette::Button;
  }
  void fieldsShowAFlatEdgeAroundTheTooltipColour() {
    QFETCH(QPoint, spot);
    QFETCH(QPalette::ColorRole, role);
    ConverterWindow& window = Open();
    const QPalette colours = window.palette();
    // Were two of these colours equal, the pixel comparison could pass with the wrong part painted
    // there.
    QVERIFY(colours.color(QPalette::WindowText) != colours.color(QPalette::ToolTipBase));
    QVERIFY(colours.color(QPalette::WindowText) != colours.color(QPalette::Button));
    const QImage shown = window.grab().toImage();
    QCOMPARE(shown.pixelColor(spot), colours.color(role));
  }
  // The fields are 19 pixels high and start 18 apart, which makes them share one row. The text
  // margin equals the painted edge on each side, leaving 19 - 1 - 1 = 17 pixels for the font's
  // height.
  void fieldsKeepTheirPlacesWithTheTextLaidOutInsideTheEdge() {
    ConverterWindow& window = Open();
    QCOMPARE(window.euro_field().geometry(), QRect(0, 0, 91, 19));
    QCOMPARE(window.peseta_field().geometry(), QRect(0, 18, 91, 19));
    for (QLineEdit* field : {&window.euro_field(), &window.peseta_field()}) {
      const QMargins edge = field->textMargins();
      QCOMPARE(edge, QMargins(1, 1, 1, 1));
      QVERIFY(field->fontMetrics().height() <= field->height() - edge.top() - edge.bottom());
    }
  }

  // The hint keeps the unrounded amount without grouping: 1,5 euros are 249,579 pesetas, shown as
  // 250 in the field.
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
    QTest::keyClicks(&window.euro_field(), typed);
    QCOMPARE(window.euro_field().text(), euros);
    QCOMPARE(window.peseta_field().text(), pesetas);
    QCOMPARE(window.peseta_field().toolTip(), peseta_hint);
    // The cursor has to end up behind the text even when cleaning has shortened it: "2x" leaves it
    // at 1.
    QCOMPARE(window.euro_field().cursorPosition(), euros.size());
  }

  // Moving into a field selects its text, so the next key replaces it and converts from there:
  // 166386 / 166,386 gives 1.000,00 euros. The text being typed gets no grouping itself.
  void enterMovesToTheOtherFieldWhichThenDrives() {
    ConverterWindow& window = Open();
    QTest::keyClicks(&window.euro_field(), "10");
    QTest::keyClick(&window.euro_field(), Qt::Key_Return);
    QCOMPARE(window.focusWidget(), &window.peseta_field());
    QCOMPARE(window.peseta_field().selectedText(), QStringLiteral("1.664"));
    QTest::keyClicks(&window.peseta_field(), "166386");
    QCOMPARE(window.peseta_field().text(), QStringLiteral("166386"));
    QCOMPARE(window.euro_field().text(), QStringLiteral("1.000,00"));
    QTest::keyClick(&window.peseta_field(), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), &window.euro_field());
    QTest::keyClicks(&window.euro_field(), "2");
    QCOMPARE(window.peseta_field().text(), QStringLiteral("333"));
  }

  void navigationKeysReachTheOtherField_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier);
    QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << int(Qt::ControlModifier);
  }
  // Goes to the peseta field and back with the same key, since with two fields forward and
  // backward reach the same place. Typing 3 there gives 3 / 166,386 = 0,018 euros, shown as 0,02;
  // typing 3 back in the euro field gives 499 again.
  void navigationKeysReachTheOtherField() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ConverterWindow& window = Open();
    QTest::keyClicks(&window.euro_field(), "3");
    for (QLineEdit* from : {&window.euro_field(), &window.peseta_field()}) {
      QLineEdit& to = from == &window.euro_field() ? window.peseta_field() : window.euro_field();
      QTest::keyClick(from, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
      QCOMPARE(QApplication::focusWidget(), &to);
      QCOMPARE(to.selectedText(), to.text());
      // Entered: what is typed there replaces the text and drives the other field.
      QTest::keyClicks(&to, "3");
      QCOMPARE(from->text(),
               &to == &window.euro_field() ? QStringLiteral("499") : QStringLiteral("0,02"));
    }
    QCOMPARE(window.euro_field().text(), QStringLiteral("3"));
    QCOMPARE(window.peseta_field().text(), QStringLiteral("499"));
  }

  void plainMHidesIntoTheStatusAreaWithTheConversionAsTip() {
    ConverterWindow& window = Open();
    QTest::keyClicks(&window.euro_field(), "10");
    QTest::keyClick(&window.euro_field(), Qt::Key_M);
    QVERIFY(!window.isVisible());
    QVERIFY(window.Minimised());
    QVERIFY(status_area_->icon_shown);
    // What the tip shows: lines broken at "\n" alone.
    QCOMPARE(status_area_->tip(), QString::fromUtf8(" 10 \u20ac\n 1.664 Pta"));
    QCOMPARE(window.euro_field().text(), QStringLiteral("10"));

    // A single click on an XEmbed tray does nothing; its double click restores.
    status_area_->Activate(StatusAreaKind::XEmbed);
    QVERIFY(!window.isVisible());
    status_area_->DoubleClick();
    QVERIFY(window.isVisible());
    QVERIFY(!window.Minimised());
    QVERIFY(!status_area_->icon_shown);

    // A status-notifier host reports the user's click as an activation: it restores.
    QTest::keyClick(&window.euro_field(), Qt::Key_M);
    QVERIFY(!window.isVisible());
    status_area_->Activate(StatusAreaKind::StatusNotifier);
    QVERIFY(window.isVisible());
    QVERIFY(!status_area_->icon_shown);
  }

  // Shift+M is typed as a capital M and minimises by that character. With both fields empty the
  // tip falls back to its default line.
  void shiftMMinimisesAndItsLetterIsCleanedAway() {
    ConverterWindow& window = Open();
    QTest::keyClick(&window.euro_field(), Qt::Key_M, Qt::ShiftModifier);
    QVERIFY(window.Minimised());
    QCOMPARE(status_area_->tip(), QStringLiteral("Conversor (por Vadimor)"));
    QCOMPARE(window.euro_field().text(), QString());
  }

  void commandLettersWithCtrlOrAltAreNotCommands() {
    ConverterWindow& window = Open();
    QTest::keyClick(&window.euro_field(), Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(&window.euro_field(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window.euro_field(), Qt::Key_M, Qt::ControlModifier);  // a carriage return
    // Character 13 is also what Enter types, so Ctrl+M moves the focus to the other field and
    // minimises nothing.
    QCOMPARE(QApplication::focusWidget(), &window.peseta_field());
    QVERIFY(window.isVisible());
    QVERIFY(!window.Minimised());
  }

  // With no status area there is no place for an icon, so the window is minimised, not hidden, and
  // comes back from the taskbar. The change of state can arrive as a later event, hence the wait
  // of up to kEventLimitMs.
  void withoutAStatusAreaMinimisingKeepsATaskbarEntry() {
    ConverterWindow& window = Open(/*status_area_available=*/false);
    QTest::keyClick(&window.euro_field(), Qt::Key_M);
    QVERIFY(window.Minimised());
    QVERIFY(!status_area_->icon_shown);
    QVERIFY(window.isMinimized());

    window.showNormal();  // what the taskbar entry does
    QTRY_VERIFY_WITH_TIMEOUT(!window.Minimised(), kEventLimitMs);
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
  }

  // The window manager's minimise (its title-bar button, a shortcut) reaches the window
  // as a change of its state that the program did not ask for.
  void theDesktopsMinimiseDoesWhatMDoes() {
    for (const bool status_area : {true, false}) {
      ConverterWindow& window = Open(status_area);
      window.setWindowState(Qt::WindowMinimized);
      QTRY_VERIFY_WITH_TIMEOUT(window.Minimised(), kEventLimitMs);
      QCOMPARE(status_area_->icon_shown, status_area);
      // With an icon the window is hidden; without one it is only minimised, which Qt still counts
      // as visible.
      QCOMPARE(window.isVisible(), !status_area);
      if (status_area) {
        status_area_->DoubleClick();
      } else {
        window.showNormal();
      }
      QTRY_VERIFY_WITH_TIMEOUT(!window.Minimised(), kEventLimitMs);
      QVERIFY(window.isVisible());
      QVERIFY(!window.isMinimized());
      QVERIFY(!status_area_->icon_shown);
    }
  }

  void rightClickOnTheOtherFieldEntersItAndOpensTheMenu() {
    ConverterWindow& window = Open();
    QTest::keyClicks(&window.euro_field(), "10");
    QStringList shown;
    // The callback is set before the click because the menu opens and closes inside mouseClick;
    // the texts are ready when it returns.
    WhenShown(Shows::Popup, [&](QWidget& popup) {
      shown = MenuTexts(popup);
      popup.close();
    });
    QTest::mouseClick(&window.peseta_field(), Qt::RightButton, {}, QPoint(10, 5));
    QCOMPARE(shown,
             (QStringList{"Minimizar\tM", "-", "Acerca de...\tD", "Ayuda\tA", "-", "Salir\tS"}));
    QCOMPARE(window.focusWidget(), &window.peseta_field());
    QCOMPARE(window.peseta_field().selectedText(), QStringLiteral("1.664"));
    // Entered: what is typed there drives the euro field.
    QTest::keyClicks(&window.peseta_field(), "166386");
    QCOMPARE(window.euro_field().text(), QStringLiteral("1.000,00"));
  }

  // The event carries the position (3, 3), yet the menu has to open at the window's client origin:
  // a position that comes with a keyboard request is not used.
  void theMenuKeyOpensTheMenuAtTheClientOrigin() {
    ConverterWindow& window = Open();
    QPoint shown_at(-1, -1);
    WhenShown(Shows::Popup, [&](QWidget& popup) {
      shown_at = popup.pos();
      popup.close();
    });
    QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, QPoint(3, 3));
    QCoreApplication::sendEvent(&window.euro_field(), &menu_key);
    QCOMPARE(shown_at, window.mapToGlobal(QPoint(0, 0)));
  }

  // "Mostrar" is the first action and "Salir" the last. "Salir" has to store the fields even
  // though the window is hidden: 7 euros are 1164,702 pesetas, stored as the shown text 1.165.
  void theStatusIconMenuOffersMostrarAndSalirEndsFromThere() {
    ConverterWindow& window = Open();
    QTest::keyClicks(&window.euro_field(), "7");
    QTest::keyClick(&window.euro_field(), Qt::Key_M);
    QStringList shown;
    WhenShown(Shows::Popup, [&](QWidget& popup) {
      shown = MenuTexts(popup);
      Choose(popup, static_cast<QMenu&>(popup).actions().front());
    });
    status_area_->RightClick();
    QCOMPARE(shown.front(), QStringLiteral("Mostrar"));
    QVERIFY(!shown.contains("Minimizar\tM"));
    QVERIFY(window.isVisible());
    QVERIFY(!status_area_->icon_shown);

    QTest::keyClick(&window.euro_field(), Qt::Key_M);
    WhenShown(Shows::Popup, [&](QWidget& popup) {
      Choose(popup, static_cast<QMenu&>(popup).actions().back());  // "Salir"
    });
    status_area_->RightClick();
    const std::string settings = SettingsText();
    QVERIFY2(settings.find("\"Valor Euros\"=sz:\"7\"") != std::string::npos, settings.c_str());
    QVERIFY(settings.find("\"Valor Ptas\"=sz:\"1.165\"") != std::string::npos);
  }

  void escapeClosesAndStoresPositionAndTexts() {
    ConverterWindow& window = Open();
    window.move(40, 50);
    QTest::keyClicks(&window.euro_field(), "10");
    // Taken before Escape and from the window itself, as the platform need not place it exactly at
    // 40, 50.
    const QPoint where = window.pos();
    QTest::keyClick(&window.euro_field(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    const PositionAndAmounts stored = SettingsStore().Read();
    QCOMPARE(stored.x, std::optional<int>(where.x()));
    QCOMPARE(stored.y, std::optional<int>(where.y()));
    const std::string settings = SettingsText();
    QVERIFY(settings.find("\"Valor Euros\"=sz:\"10\"") != std::string::npos);
    QVERIFY(settings.find("\"Valor Ptas\"=sz:\"1.664\"") != std::string::npos);
  }

  // A plain file under the settings folder's name makes the store fail, because the folder cannot
  // be created. The file can only be made while the folder is absent, which cleanup() sees to.
  // After the failure the window has to stay open, so that the amounts are not lost.
  void aFailedStoreShowsTheErrorBoxAndKeepsRunning() {
    ConverterWindow& window = Open();
    std::ofstream(config_home_.path().toStdString() + "/Trevalk") << "not a directory";
    QString caption, text;
    WhenShown(Shows::Modal, [&](QWidget& box) {
      caption = box.windowTitle();
      text = static_cast<QMessageBox&>(box).text();
      static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(&window.euro_field(), Qt::Key_S);
    QCOMPARE(caption, QStringLiteral("Monvirta 1.8"));
    QCOMPARE(text, QStringLiteral("Failed to set data for 'Posicion Y'"));
    QVERIFY(window.isVisible());
  }

  // The converter stays above other windows, so a box without the same flag could end up hidden
  // behind it. Activation comes back through events, hence the waiting comparison before the focus
  // is checked.
  void theErrorBoxStaysAboveTheConverterAndGivesTheFocusBack() {
    ConverterWindow& window = Open();
    std::ofstream(config_home_.path().toStdString() + "/Trevalk") << "not a directory";
    bool on_top = false;
    WhenShown(Shows::Modal, [&](QWidget& box) {
      on_top = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(&window.euro_field(), Qt::Key_Escape);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(on_top);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &window, kEventLimitMs);
    QCOMPARE(QApplication::focusWidget(), &window.euro_field());
  }

  // A click on the icon while a box opened from its menu is up would bring back the window
  // under the box or open a second menu.
  void iconClicksChangeNothingWhileABoxIsOpen_data() {
    // The numbers are indexes into the menu's actions, separators included: 0 "Mostrar", 1
    // separator, 2 "Acerca de...", 3 "Ayuda".
    QTest::addColumn<int>("menu_row");
    QTest::newRow("About dialog") << 2;
    QTest::newRow("help box") << 3;
  }
  // The callbacks are nested: the one for the menu prepares for the box and then chooses the item,
  // the one for the box clicks the icon and watches for a second menu. Results go into flags
  // checked at the end, since a failed QVERIFY in a callback would leave only that callback.
  void iconClicksChangeNothingWhileABoxIsOpen() {
    QFETCH(int, menu_row);
    ConverterWindow& window = Open();
    QTest::keyClick(&window.euro_field(), Qt::Key_M);
    QVERIFY(window.Minimised());
    bool box_shown = false;
    bool hidden_meanwhile = false;
    bool icon_meanwhile = false;
    bool menu_meanwhile = false;
    const QObject second_menu_poll;
    WhenShown(Shows::Popup, [&](QWidget& popup) {
      WhenShown(Shows::Modal, [&](QWidget& box) {
        box_shown = true;
        status_area_->DoubleClick();
        hidden_meanwhile = !window.isVisible();
        icon_meanwhile = status_area_->icon_shown;
        WhenShown(
            Shows::Popup,
            [&](QWidget& second) {
              menu_meanwhile = true;
              second.close();
            },
            /*attempts_left=*/30, &second_menu_poll);
        status_area_->RightClick();
        // Gives a menu that opens late the time to show up before the box is closed.
        QTest::qWait(400);
        box.close();
      });
      Choose(popup, static_cast<QMenu&>(popup).actions().at(menu_row));
    });
    status_area_->RightClick();
    QVERIFY(box_shown);
    QVERIFY(hidden_meanwhile);
    QVERIFY(icon_meanwhile);
    QVERIFY(!menu_meanwhile);
    QVERIFY(window.Minimised());

    // Once the box has closed, the icon answers again.
    status_area_->DoubleClick();
    QVERIFY(window.isVisible());
    QVERIFY(!status_area_->icon_shown);
  }

  // The window is 115 pixels wide. At x = -50 it still shows 65 columns, so the place is used but
  // moved to x = 0; at x = -600 nothing of it is on the screen, and it is centred instead.
  void aStoredPositionIsUsedOnlyWhereTheWindowCanBeSeen_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("applied");
    // Where an applied place puts the window: inside the screen's work area.
    QTest::addColumn<QPoint>("shown_at");
    QTest::newRow("on the screen") << 100 << 120 << true << QPoint(100, 120);
    QTest::newRow("partly left of it") << -50 << 10 << true << QPoint(0, 10);
    QTest::newRow("beyond the right edge") << 5000 << 10 << false << QPoint();
    QTest::newRow("off every monitor") << -600 << -600 << false << QPoint();
    QTest::newRow("unset marker") << 35000 << 10 << false << QPoint();
  }
  void aStoredPositionIsUsedOnlyWhereTheWindowCanBeSeen() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, applied);
    QFETCH(QPoint, shown_at);
    // Stored before Open(), as the window takes its place while starting.
    SettingsStore().Write({.x = x, .y = y});
    ConverterWindow& window = Open();
    if (applied) {
      // The offscreen platform may nudge a window by its frame margins.
      QVERIFY2((window.pos() - shown_at).manhattanLength() <= 4,
               qPrintable(QStringLiteral("at %1,%2").arg(window.pos().x()).arg(window.pos().y())));
    } else {
      const QRect screen = QGuiApplication::primaryScreen()->geometry();
      // Dividing by 4 compares the centres in bands of four pixels, so 401 and 403 count as equal.
      QCOMPARE(window.frameGeometry().center().x() / 4, screen.center().x() / 4);
    }
  }

  void helpShowsTheInformationBox() {
    ConverterWindow& window = Open();
    QString caption, text;
    bool on_top = false;
    WhenShown(Shows::Modal, [&](QWidget& box) {
      caption = box.windowTitle();
      on_top = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      // A label without text, such as one that holds an icon, is passed over; the last one with
      // text is kept.
      for (QLabel* label : box.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) text = label->text();
      }
      const auto buttons = box.findChildren<QPushButton*>();
      QCOMPARE(buttons.size(), 1);
      QCOMPARE(buttons.front()->text(), QStringLiteral("Aceptar"));
      QTest::keyClick(&box, Qt::Key_Escape);
    });
    QTest::keyClick(&window.euro_field(), Qt::Key_A);
    QCOMPARE(caption, QString::fromUtf8("Informaci\u00f3n"));
    QVERIFY2(on_top, "the always-on-top converter window would cover it");
    // The help text breaks its lines with carriage returns; the box has to get line feeds instead.
    QVERIFY(text.startsWith("Teclas: \n\n      M -> minimizar conversor.\n"));
    QVERIFY(!text.contains('\r'));
    QCOMPARE(window.euro_field().text(), QString());
  }

  void aboutShowsMemoryAndTheActualAutostartState() {
    ConverterWindow& window = Open();
    // An earlier test may have left an entry behind, so the starting state is set here.
    SetAutostart(false);
    // These flags start at the opposite of what is expected, so a callback that never runs fails
    // the test.
    bool abrir_checked = true;
    bool open_after_escape = false;
    QString total, free;
    bool on_top = false;
    WhenShown(Shows::Modal, [&](QWidget& shown) {
      auto& about = *qobject_cast<AboutDialog*>(&shown);
      on_top = about.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      abrir_checked = about.open_option().isChecked();
      total = about.memory_value().text();
      free = about.free_value().text();
      // Escape must not close this dialog, which is recorded here while it can still be seen.
      QTest::keyClick(&about, Qt::Key_Escape);
      open_after_escape = about.isVisible();
      QTest::mouseClick(&about.open_option(), Qt::LeftButton);
      QTest::keyClick(&about.open_option(), Qt::Key_Return);  // Enter on an option: "Aceptar"
    });
    QTest::keyClick(&window.euro_field(), Qt::Key_D);
    QVERIFY2(on_top, "the always-on-top converter window would cover it");
    QVERIFY(!abrir_checked);
    QVERIFY(open_after_escape);
    // One to three digits, then groups of exactly three after a point: "16.384 KB" matches, "16384
    // KB" does not.
    const QRegularExpression kilobytes(QStringLiteral("^\\d{1,3}(\\.\\d{3})* KB$"));
    QVERIFY2(kilobytes.match(total).hasMatch(), qPrintable(total));
    QVERIFY2(kilobytes.match(free).hasMatch(), qPrintable(free));
    QVERIFY(AutostartEnabled());

    // Opened again it shows the entry that is there; "No abrir" and the A key remove it.
    WhenShown(Shows::Modal, [&](QWidget& shown) {
      auto& about = *qobject_cast<AboutDialog*>(&shown);
      abrir_checked = about.open_option().isChecked();
      QTest::mouseClick(&about.dont_open_option(), Qt::LeftButton);
      QTest::keyClick(&about, Qt::Key_A);
    });
    QTest::keyClick(&window.euro_field(), Qt::Key_D);
    // The first dialog left this flag false, so true shows that the second one found the entry the
    // first had made.
    QVERIFY(abrir_checked);
    QVERIFY(!AutostartEnabled());
  }

  void aboutShowsAFailureToApplyInTheErrorBox() {
    ConverterWindow& window = Open();
    SetAutostart(false);
    const std::string autostart_dir = config_home_.path().toStdString() + "/autostart";
    std::filesystem::remove_all(autostart_dir);
    std::ofstream(autostart_dir) << "not a directory";
    QString error;
    bool about_closed = false;
    WhenShown(Shows::Modal, [&](QWidget& shown) {
      auto& about = *qobject_cast<AboutDialog*>(&shown);
      // With the option on, accepting tries to write the entry, which the plain file in place of
      // the folder prevents.
      about.open_option().setChecked(true);
      // The error box opens inside the click on the button, while the dialog is still up, so its
      // callback is set from within the dialog's own.
      WhenShown(Shows::Modal, [&](QWidget& box) {
        error = static_cast<QMessageBox&>(box).text();
        static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
      });
      QTest::mouseClick(&about.ok_button(), Qt::LeftButton);
      about_closed = !about.isVisible();
    });
    QTest::keyClick(&window.euro_field(), Qt::Key_D);
    // Removed before the comparisons, which leave the test when they fail: cleanup() does not
    // touch this path, and the file would make later autostart writes fail.
    std::filesystem::remove(autostart_dir);
    QCOMPARE(error, QString::fromStdString("Failed to set data for '" + ExecutablePath() + "'"));
    QVERIFY(about_closed);
  }

  // LC_ALL takes precedence over the other locale variables, so setting it decides what is read
  // when the event arrives. The C locale defines no grouping character, yet a comma is expected
  // for it.
  void aLocaleChangeRereadsTheSeparators() {
    ConverterWindow& window = Open();
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(CurrentSeparators(), (Separators{U'.', U','}));
    QTest::keyClicks(&window.euro_field(), "10");
    QCOMPARE(window.peseta_field().text(), QStringLiteral("1,664"));

    qputenv("LC_ALL", "es_ES.UTF-8");
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(CurrentSeparators(), (Separators{U',', U'.'}));
    // Texts already shown stay as they were.
    QCOMPARE(window.peseta_field().text(), QStringLiteral("1,664"));
    // A null value means that the variable was unset, which is not the same as set but empty.
    if (saved.isNull()) {
      qunsetenv("LC_ALL");
    } else {
      qputenv("LC_ALL", saved);
    }
    // The separators are shared by the whole program, and later tests count on those from
    // initTestCase().
    SetCurrentSeparators({U',', U'.'});
  }

  // At session end the window stores its values but neither closes nor reports a failure. The
  // first store creates the settings folder, which is why it is removed before a plain file can
  // take its name.
  void theSessionEndStoresSilently() {
    ConverterWindow& window = Open();
    QTest::keyClicks(&window.euro_field(), "10");
    window.StoreAtSessionEnd();
    QVERIFY(SettingsText().find("\"Valor Ptas\"=sz:\"1.664\"") != std::string::npos);

    std::filesystem::remove_all(config_home_.path().toStdString() + "/Trevalk");
    std::ofstream(config_home_.path().toStdString() + "/Trevalk") << "not a directory";
    ConverterWindow& second = Open();
    bool box_shown = false;
    const QObject box_poll;
    WhenShown(
        Shows::Modal,
        [&](QWidget& box) {
          box_shown = true;
          box.close();
        },
        /*attempts_left=*/20, &box_poll);
    second.StoreAtSessionEnd();
    // Runs the event loop long enough for a box to appear, if one were to be shown.
    QTest::qWait(300);
    QVERIFY(!box_shown);
    QVERIFY(second.isVisible());
  }

  // No window is opened, so the box cannot depend on one. The exception must be caught before it
  // leaves sendEvent, or it would escape into this test. The expected text is the exception's
  // message with a full stop added.
  void anErrorEscapingAHandlerIsShownAndTheProgramGoesOn() {
    // A handler that fails the way a platform routine reports failures: by throwing.
    class FailingHandler : public QObject {
     public:
      bool event(QEvent*) override { throw std::runtime_error("Disco lleno"); }
    };
    FailingHandler handler;
    QString caption, text;
    bool on_top = false;
    WhenShown(Shows::Modal, [&](QWidget& box) {
      on_top = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      caption = box.windowTitle();
      text = static_cast<QMessageBox&>(box).text();
      static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
    });
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&handler, &event);
    QCOMPARE(caption, QStringLiteral("Monvirta 1.8"));
    QCOMPARE(text, QStringLiteral("Disco lleno."));
    QVERIFY(on_top);
  }
};

}  // namespace monvirta::qt

// The tests run under the program's own Application, because the error box for an escaping
// exception is part of what they check. It is made first and so destroyed last, as widgets must
// not outlive it. The exit code comes from qExec and is zero when no test failed.
int main(int argc, char** argv) {
  monvirta::qt::Application application(argc, argv);
  monvirta::qt::ConverterWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "converter_window_test.moc"
