#include "ui/common/converter_behaviour.h"

#include <gtest/gtest.h>

#include "core/separators.h"
#include "tests/ui/common/fake_converter_view.h"

namespace monvirta {
namespace {

using Log = std::vector<std::string>;

class ConverterBehaviourTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentSeparators({U',', U'.'}); }

  // Returns the log since the last call.
  Log Taken() { return std::exchange(converter.view.log, {}); }

  FakeConverter converter;
  ConverterView& view = converter.view;
  ConverterBehaviour& behaviour = converter.behaviour;
};

TEST_F(ConverterBehaviourTest, MinimiseGoesWhereTheDesktopHasRoomAndRestoreComesBack) {
  struct Case {
    const char* name;
    bool status_area;
    bool taskbar;
    bool taskbar_reachable;
    Log minimise;
    bool minimised;
  };
  const std::string tip = "icon ' 10 \u20ac| 1.664 Pta'";
  const Case cases[] = {
      {"status area", true, true, true, {tip, "hide"}, true},
      {"status area, taskbar out of reach", true, true, false, {tip, "hide"}, true},
      {"taskbar only", false, true, true, {tip, "minimise to taskbar"}, true},
      {"nowhere: the window stays", false, false, true, {tip, "minimise to taskbar"}, false},
      // A native Wayland window minimised could come back only from a taskbar the desktop
      // may not have: it stays, untouched.
      {"taskbar out of reach: the window stays", false, true, false, {tip}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeConverter fresh;
    fresh.view.status_area = c.status_area;
    fresh.view.taskbar = c.taskbar;
    fresh.view.taskbar_reachable = c.taskbar_reachable;
    fresh.Type(Field::Euro, "10");
    fresh.behaviour.Run(Command::Minimise);
    EXPECT_EQ(std::exchange(fresh.view.log, {}), c.minimise);
    EXPECT_EQ(fresh.behaviour.Minimised(), c.minimised);

    // A second "Minimizar" (no longer on the menu) changes nothing.
    fresh.behaviour.Run(Command::Minimise);
    EXPECT_EQ(fresh.view.log.empty(), c.minimised);
    fresh.view.log.clear();

    fresh.behaviour.Run(Command::Restore);
    EXPECT_EQ(std::exchange(fresh.view.log, {}),
              c.minimised ? Log({"show", "remove icon", "focus euro"}) : Log());
    EXPECT_FALSE(fresh.behaviour.Minimised());

    // Wherever the window is, a second start shows it.
    fresh.behaviour.Run(Command::Minimise);
    fresh.view.log.clear();
    fresh.behaviour.AnotherCopyStarted();
    EXPECT_EQ(fresh.view.log, c.minimised ? Log({"show", "remove icon", "focus euro"})
                                          : Log({"show", "focus euro"}));
    EXPECT_FALSE(fresh.behaviour.Minimised());
  }
}

// A window with nowhere at all to go (a page whose browser keeps no window on top): M
// neither adds an icon nor tries the taskbar, and the menu does not offer "Minimizar".
TEST_F(ConverterBehaviourTest, AWindowWithNowhereToGoIsNotMinimisedNorOffersIt) {
  converter.view.minimisable = false;
  EXPECT_TRUE(behaviour.KeyDown({KeyName::Letter, U'M', {}}));
  EXPECT_EQ(Taken(), Log());
  EXPECT_FALSE(behaviour.Minimised());
  behaviour.MenuRequested(Point{10, 10});
  ASSERT_FALSE(converter.view.menu_items.empty());
  for (const MenuItem& item : converter.view.menu_items) {
    EXPECT_NE(item.command, Command::Minimise) << item.text;
  }
}

// The desktop's minimise leads where "Minimizar" does, so that the window can come back;
// the window's own minimise, reported back by the toolkit, is not taken for a second one.
TEST_F(ConverterBehaviourTest, TheDesktopsMinimiseGoesWhereMinimizarGoes) {
  const std::string tip = "icon 'Conversor (por Vadimor)'";
  const struct {
    const char* name;
    bool status_area;
    bool box_open;
    Log minimise;
  } cases[] = {
      {"status area", true, false, {tip, "hide"}},
      {"taskbar only", false, false, {tip, "minimise to taskbar"}},
      {"while a box is open", true, true, {"about open", tip, "hide", "about closed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeConverter fresh;
    fresh.view.status_area = c.status_area;
    if (c.box_open) {
      fresh.view.while_box_open = [&] { fresh.behaviour.MinimisedByDesktop(); };
      fresh.behaviour.Run(Command::ShowAbout);
    } else {
      fresh.behaviour.MinimisedByDesktop();
    }
    EXPECT_EQ(std::exchange(fresh.view.log, {}), c.minimise);
    EXPECT_TRUE(fresh.behaviour.Minimised());
    fresh.behaviour.MinimisedByDesktop();  // minimised already
    EXPECT_EQ(fresh.view.log, Log());
  }

  converter.view.status_area = false;
  converter.view.while_minimising = [&] { behaviour.MinimisedByDesktop(); };
  behaviour.Run(Command::Minimise);
  EXPECT_EQ(Taken(), Log({tip, "minimise to taskbar"}));
  behaviour.BroughtBackFromTaskbar();
  EXPECT_EQ(Taken(), Log({"show", "remove icon", "focus euro"}));
}

TEST_F(ConverterBehaviourTest, TheIconAndTheTaskbarBringTheWindowBackFromTheirOwnPlaceOnly) {
  behaviour.BroughtBackFromTaskbar();  // shown: nothing to do
  EXPECT_EQ(Taken(), Log());
  behaviour.Run(Command::Minimise);
  Taken();
  behaviour.BroughtBackFromTaskbar();  // not on the taskbar: nothing to do
  EXPECT_EQ(Taken(), Log());
  behaviour.IconDoubleClicked();
  EXPECT_EQ(Taken(), Log({"show", "remove icon", "focus euro"}));
  behaviour.IconDoubleClicked();  // shown already
  EXPECT_EQ(Taken(), Log());

  converter.view.status_area = false;
  behaviour.Run(Command::Minimise);
  Taken();
  behaviour.BroughtBackFromTaskbar();
  EXPECT_EQ(Taken(), Log({"show", "remove icon", "focus euro"}));

  converter.view.status_area = true;
  behaviour.Run(Command::Minimise);
  Taken();
  behaviour.IconLost();
  EXPECT_EQ(Taken(), Log({"show", "remove icon", "focus euro"}));
}

TEST_F(ConverterBehaviourTest, TheIconRestoresOnADoubleClickOrOnAStatusNotifierActivation) {
  struct Case {
    const char* name;
    IconActivation activation;
    StatusAreaKind area;
    bool restores;
  };
  const Case cases[] = {
      {"XEmbed single click", IconActivation::ClickOrActivation, StatusAreaKind::XEmbed, false},
      {"XEmbed double click", IconActivation::DoubleClick, StatusAreaKind::XEmbed, true},
      {"status-notifier activation", IconActivation::ClickOrActivation,
       StatusAreaKind::StatusNotifier, true},
      {"status-notifier double click", IconActivation::DoubleClick, StatusAreaKind::StatusNotifier,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeConverter fresh;
    fresh.behaviour.Run(Command::Minimise);
    fresh.view.log.clear();
    fresh.behaviour.IconActivated(c.activation, c.area);
    EXPECT_EQ(fresh.view.log, c.restores ? Log({"show", "remove icon", "focus euro"}) : Log());
    EXPECT_EQ(fresh.behaviour.Minimised(), !c.restores);

    // While a box is open the icon is ignored, however it is activated.
    fresh.behaviour.Run(Command::Minimise);
    fresh.view.log.clear();
    fresh.view.while_box_open = [&] { fresh.behaviour.IconActivated(c.activation, c.area); };
    fresh.behaviour.Run(Command::ShowHelp);
    EXPECT_TRUE(fresh.behaviour.Minimised());
  }
}

TEST_F(ConverterBehaviourTest, IconClicksAndSecondBoxesAreIgnoredWhileABoxIsOpen) {
  for (const Command box : {Command::ShowAbout, Command::ShowHelp}) {
    const std::string name = box == Command::ShowAbout ? "about" : "help";
    SCOPED_TRACE(name);
    behaviour.Run(Command::Minimise);
    Taken();
    converter.view.menu_choice = [] { return Command::Restore; };
    converter.view.while_box_open = [&] {
      behaviour.IconDoubleClicked();
      behaviour.IconMenuRequested({10, 10});
      behaviour.Run(Command::ShowAbout);
      behaviour.Run(Command::ShowHelp);
    };
    behaviour.Run(box);  // from the icon's menu
    EXPECT_EQ(Taken(), Log({name + " open", name + " closed"}));
    EXPECT_TRUE(behaviour.Minimised());

    // Once it has closed, the icon answers again.
    behaviour.IconMenuRequested({10, 10});
    EXPECT_EQ(Taken(), Log({"menu at 10,10", "show", "remove icon", "focus euro"}));
  }
}

// A second start of the program hands over to the running one, whose window comes forward
// from wherever it is; a box that is open keeps the front.
TEST_F(ConverterBehaviourTest, AnotherCopyStartingBringsTheWindowForwardUnlessABoxIsOpen) {
  behaviour.AnotherCopyStarted();
  EXPECT_EQ(Taken(), Log({"show", "focus euro"}));
  EXPECT_FALSE(behaviour.Minimised());

  behaviour.Run(Command::Minimise);
  Taken();
  behaviour.AnotherCopyStarted();
  EXPECT_EQ(Taken(), Log({"show", "remove icon", "focus euro"}));
  EXPECT_FALSE(behaviour.Minimised());

  behaviour.Run(Command::Minimise);
  Taken();
  converter.view.while_box_open = [&] { behaviour.AnotherCopyStarted(); };
  behaviour.Run(Command::ShowAbout);
  EXPECT_EQ(Taken(), Log({"about open", "about closed"}));
  EXPECT_TRUE(behaviour.Minimised());
}

// Every way back to the shown window leaves it in front with the keyboard in the field
// entered last, so that the next key typed reaches it; a window still minimised is left so.
// The desktop search's amount drives the conversion from its own field, whichever the user
// typed into last, and that field takes the focus.
TEST_F(ConverterBehaviourTest, AGivenAmountConvertsFromItsFieldAndTakesTheFocus) {
  converter.Type(Field::Peseta, "250000");
  Taken();
  behaviour.AmountGiven({Field::Euro, "6.01"});
  EXPECT_EQ(converter.euro.Text(), "6,01");
  EXPECT_EQ(converter.peseta.Text(), "1.000");
  EXPECT_EQ(Taken(), (Log{"focus euro"}));
  behaviour.AmountGiven({Field::Peseta, "250000"});
  EXPECT_EQ(converter.peseta.Text(), "250000");
  EXPECT_EQ(converter.euro.Text(), "1.502,53");
}

TEST_F(ConverterBehaviourTest, EveryWayBackGivesTheFocusToTheFieldEnteredLast) {
  struct Case {
    const char* name;
    bool minimised_first;
    std::function<void(FakeConverter&)> way_back;
    Log log;
  };
  const Case cases[] = {
      {"about closed",
       false,
       [](FakeConverter& fresh) { fresh.behaviour.Run(Command::ShowAbout); },
       {"about open", "about closed", "show", "focus peseta"}},
      {"help closed",
       false,
       [](FakeConverter& fresh) { fresh.behaviour.Run(Command::ShowHelp); },
       {"help open", "help closed", "show", "focus peseta"}},
      {"error box closed",
       false,
       [](FakeConverter& fresh) {
         fresh.store.fails = true;
         fresh.behaviour.CloseRequested();
       },
       {"error box", "show", "focus peseta"}},
      {"second start",
       false,
       [](FakeConverter& fresh) { fresh.behaviour.AnotherCopyStarted(); },
       {"show", "focus peseta"}},
      {"icon",
       true,
       [](FakeConverter& fresh) { fresh.behaviour.IconDoubleClicked(); },
       {"show", "remove icon", "focus peseta"}},
      {"second start when minimised",
       true,
       [](FakeConverter& fresh) { fresh.behaviour.AnotherCopyStarted(); },
       {"show", "remove icon", "focus peseta"}},
      {"help from the icon's menu",
       true,
       [](FakeConverter& fresh) { fresh.behaviour.Run(Command::ShowHelp); },
       {"help open", "help closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeConverter fresh;
    fresh.behaviour.FieldFocused(Field::Peseta, std::nullopt);
    if (c.minimised_first) fresh.behaviour.Run(Command::Minimise);
    fresh.view.log.clear();
    c.way_back(fresh);
    EXPECT_EQ(fresh.view.log, c.log);
  }
}

TEST_F(ConverterBehaviourTest, ABoxThatFailsLeavesTheIconAnswering) {
  converter.view.while_box_open = [] { throw std::runtime_error("no memory status"); };
  EXPECT_THROW(behaviour.Run(Command::ShowAbout), std::runtime_error);
  Taken();
  behaviour.IconMenuRequested({10, 10});
  EXPECT_EQ(Taken(), Log({"menu at 10,10"}));
}

TEST_F(ConverterBehaviourTest, KeysRunCommandsMoveBetweenFieldsAndTypeTheComma) {
  behaviour.FieldFocused(Field::Euro, std::nullopt);
  Taken();
  EXPECT_TRUE(behaviour.KeyDown({KeyName::Tab, 0, {}}));
  EXPECT_EQ(Taken(), Log({"focus peseta"}));
  behaviour.FieldFocused(Field::Peseta, std::nullopt);
  Taken();
  EXPECT_TRUE(behaviour.KeyDown({KeyName::Up, 0, {}}));
  EXPECT_EQ(Taken(), Log({"focus euro"}));
  behaviour.FieldFocused(Field::Euro, std::nullopt);
  Taken();

  EXPECT_EQ(behaviour.CharTyped(U'.'), U',');
  EXPECT_EQ(behaviour.CharTyped(U'7'), U'7');
  EXPECT_EQ(Taken(), Log());
  EXPECT_EQ(behaviour.CharTyped(U'\r'), U'\r');
  EXPECT_EQ(Taken(), Log({"focus peseta"}));

  EXPECT_FALSE(behaviour.KeyDown({KeyName::Letter, U'M', {.shift = true}}));
  EXPECT_EQ(behaviour.CharTyped(U'M'), U'M');  // minimises, and still reaches the field
  EXPECT_TRUE(behaviour.Minimised());
  behaviour.Run(Command::Restore);
  Taken();

  EXPECT_TRUE(behaviour.KeyDown({KeyName::Letter, U'D', {}}));
  EXPECT_EQ(Taken(), Log({"about open", "about closed", "show", "focus euro"}));
  EXPECT_EQ(behaviour.CharTyped(27), char32_t{27});
  EXPECT_EQ(Taken(), Log({"close"}));
  EXPECT_TRUE(behaviour.KeyDown({KeyName::Letter, U's', {}}));
  EXPECT_EQ(Taken(), Log({"close"}));
}

TEST_F(ConverterBehaviourTest, OnlyAMoveFromTheOtherFieldEntersIt) {
  behaviour.FieldFocused(Field::Euro, std::nullopt);
  EXPECT_EQ(Taken(), Log({"select all euro"}));
  // The euro field drives now: the peseta field would before any field was entered.
  converter.euro.Edit("10");
  EXPECT_EQ(converter.peseta.Text(), "1.664");

  behaviour.FieldFocused(Field::Peseta, MouseButton::Left);
  EXPECT_EQ(Taken(), Log());  // the click placed the caret
  EXPECT_EQ(behaviour.FieldToFocus(), Field::Peseta);

  // The focus coming back with the window: no entering, the selection is left alone.
  behaviour.FieldFocused(Field::Peseta, std::nullopt);
  EXPECT_EQ(Taken(), Log());
  converter.peseta.Edit("166386");
  EXPECT_EQ(converter.euro.Text(), "1.000,00");
}

// Only a left click places the caret; a field entered any other way has its text selected,
// so that what is typed next replaces it.
TEST_F(ConverterBehaviourTest, OnlyALeftClickKeepsTheTextUnselected) {
  struct Case {
    const char* name;
    std::optional<MouseButton> pressed;
    Log entering;
  };
  const Case cases[] = {
      {"keyboard", std::nullopt, {"select all peseta"}},
      {"left button", MouseButton::Left, {}},
      {"middle button", MouseButton::Middle, {"select all peseta"}},
      {"right button", MouseButton::Right, {"select all peseta"}},
      {"another button", MouseButton::Other, {"select all peseta"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeConverter fresh;
    fresh.behaviour.FieldFocused(Field::Euro, std::nullopt);
    fresh.view.log.clear();
    fresh.behaviour.FieldFocused(Field::Peseta, c.pressed);
    EXPECT_EQ(fresh.view.log, c.entering);
    EXPECT_EQ(fresh.behaviour.FieldToFocus(), Field::Peseta);
  }
}

// While a box is open nothing the window passes on acts: no key runs a command, moves the
// focus or changes a character, and the window's menu stays shut.
TEST_F(ConverterBehaviourTest, TheWindowsKeysAndMenuDoNothingWhileABoxIsOpen) {
  behaviour.FieldFocused(Field::Euro, std::nullopt);
  Taken();
  converter.view.menu_choice = [] { return Command::Exit; };
  converter.view.while_box_open = [&] {
    for (const KeyDown& key :
         {KeyDown{KeyName::Letter, U'S', {}}, KeyDown{KeyName::Letter, U'M', {}},
          KeyDown{KeyName::Letter, U'D', {}}, KeyDown{KeyName::Tab, 0, {}},
          KeyDown{KeyName::Down, 0, {}}}) {
      EXPECT_FALSE(behaviour.KeyDown(key));
    }
    for (const char32_t typed : {char32_t{27}, U'm', U'\r', U'.'}) {
      EXPECT_EQ(behaviour.CharTyped(typed), typed);
    }
    behaviour.MenuRequested(Point{40, 50});
    behaviour.MenuRequested(std::nullopt);
  };
  behaviour.Run(Command::ShowHelp);
  EXPECT_EQ(Taken(), Log({"help open", "help closed", "show", "focus euro"}));
  EXPECT_FALSE(behaviour.Minimised());

  // Once it has closed, they act again.
  EXPECT_EQ(behaviour.CharTyped(U'.'), U',');
  EXPECT_TRUE(behaviour.KeyDown({KeyName::Tab, 0, {}}));
  EXPECT_EQ(Taken(), Log({"focus peseta"}));
}

// The separators are read again from the desktop's settings when they change, and the next
// conversion writes with them, and the point key types the new decimal separator.
TEST_F(ConverterBehaviourTest, ASettingsChangeRereadsTheSeparators) {
  EXPECT_EQ(behaviour.CharTyped(U'.'), U',');
  converter.view.locale_separators = {U'.', U','};
  behaviour.SettingsChanged();
  EXPECT_EQ(CurrentSeparators(), (Separators{U'.', U','}));
  converter.Type(Field::Euro, "10");
  EXPECT_EQ(converter.peseta.Text(), "1,664");
  EXPECT_EQ(behaviour.CharTyped(U'.'), U'.');
  EXPECT_EQ(behaviour.CharTyped(U','), U',');
}

TEST_F(ConverterBehaviourTest, TheMenuOpensWhereAskedAndItsChoiceRunsAfterIt) {
  behaviour.MenuRequested(Point{40, 50});
  EXPECT_EQ(Taken(), Log({"menu at 40,50"}));
  EXPECT_EQ(converter.view.menu_items.front().text, "Minimizar\tM");

  // The keyboard's menu key: at the client area's corner.
  converter.view.menu_choice = [] { return Command::Minimise; };
  behaviour.MenuRequested(std::nullopt);
  EXPECT_EQ(Taken(), Log({"menu at 304,222", "icon 'Conversor (por Vadimor)'", "hide"}));

  converter.view.menu_choice = [] { return Command::Exit; };
  behaviour.IconMenuRequested({700, 760});
  EXPECT_EQ(Taken(), Log({"menu at 700,760", "close"}));
  EXPECT_EQ(converter.view.menu_items.front().text, "Mostrar");
}

TEST_F(ConverterBehaviourTest, CloseStoresAndAFailureKeepsTheWindowWithAnErrorBox) {
  converter.Type(Field::Euro, "10");
  converter.store.fails = true;
  EXPECT_FALSE(behaviour.CloseRequested());
  ASSERT_EQ(converter.view.error_boxes.size(), 1u);
  EXPECT_EQ(converter.view.error_boxes[0].caption, "Monvirta 1.8");
  EXPECT_EQ(converter.view.error_boxes[0].text, "Failed to set data for 'Posicion Y'");

  converter.store.fails = false;
  converter.view.position = {-20, 30};
  EXPECT_TRUE(behaviour.CloseRequested());
  EXPECT_EQ(converter.store.stored.x, -20);
  EXPECT_EQ(converter.store.stored.y, 30);
  EXPECT_EQ(converter.store.stored.euro_text, "10");
  EXPECT_EQ(converter.store.stored.peseta_text, "1.664");
  // Stored already: the session's end, coming next, writes nothing more.
  behaviour.SessionEnding();
  EXPECT_EQ(converter.store.stores, 1);
  EXPECT_EQ(converter.view.error_boxes.size(), 1u);
}

TEST_F(ConverterBehaviourTest, TheSessionEndStoresOnceAndSilently) {
  converter.store.fails = true;
  behaviour.SessionEnding();
  EXPECT_TRUE(converter.view.error_boxes.empty());
  EXPECT_EQ(converter.store.stores, 0);

  converter.store.fails = false;
  behaviour.SessionEnding();
  behaviour.SessionEnding();
  EXPECT_EQ(converter.store.stores, 1);
}

TEST_F(ConverterBehaviourTest, WhereTheDesktopPlacesTheWindowTheStoredPositionIsLeftAlone) {
  FakeConverter converter({.x = 500, .y = 300});
  converter.view.placeable = false;
  converter.behaviour.Activated();
  EXPECT_EQ(converter.view.log, Log());

  converter.Type(Field::Euro, "10");
  converter.view.position = {0, 0};
  EXPECT_TRUE(converter.behaviour.CloseRequested());
  EXPECT_EQ(converter.store.stored.x, 500);
  EXPECT_EQ(converter.store.stored.y, 300);
  EXPECT_EQ(converter.store.stored.euro_text, "10");
  EXPECT_EQ(converter.store.stored.peseta_text, "1.664");

  FakeConverter ending({.x = 500, .y = 300});
  ending.view.placeable = false;
  ending.Type(Field::Peseta, "1");
  ending.behaviour.SessionEnding();
  EXPECT_EQ(ending.store.stores, 1);
  EXPECT_EQ(ending.store.stored.x, 500);
  EXPECT_EQ(ending.store.stored.euro_text, "0,01");
}

// The stored place is the one read at start-up: a store changed later is not read again.
TEST_F(ConverterBehaviourTest, CentredAtStartUpThenMovedToAUsableStoredPlaceAtTheFirstActivation) {
  FakeConverter converter({.x = 500, .y = 300});
  converter.view.screen = {100, 50, 1124, 818};
  converter.view.monitors = {converter.view.screen};
  converter.behaviour.PlaceAtStartUp();
  EXPECT_EQ(std::exchange(converter.view.log, {}), Log({"move 549,404"}));

  converter.store.stored = {.x = 600, .y = 400};
  converter.behaviour.Activated();
  EXPECT_EQ(std::exchange(converter.view.log, {}), Log({"move 500,300"}));
  converter.behaviour.Activated();
  EXPECT_EQ(converter.view.log, Log());

  FakeConverter off_screen({.x = -600, .y = -600});
  off_screen.behaviour.Activated();
  EXPECT_EQ(off_screen.view.log, Log());
}

TEST_F(ConverterBehaviourTest, AStoredPlaceHalfOffTheWorkAreaIsBroughtInsideIt) {
  struct Case {
    Point stored;
    std::string want;
  };
  // The fake's work area is 1024x738 at the origin and the window 125x60.
  const Case cases[] = {
      {{500, 767}, "move 500,678"},   // a strip at the bottom, under the taskbar
      {{-100, -30}, "move 0,0"},      // no title bar in sight
      {{1000, 100}, "move 899,100"},  // cut by the right edge
  };
  for (const Case& c : cases) {
    FakeConverter converter({.x = c.stored.x, .y = c.stored.y});
    converter.behaviour.Activated();
    EXPECT_EQ(converter.view.log, Log({c.want})) << c.stored.x << "," << c.stored.y;
  }
}

}  // namespace
}  // namespace monvirta
