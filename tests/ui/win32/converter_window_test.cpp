// The converter window created for real and driven with window messages.
#include "ui/win32/converter_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/separators.h"
#include "platform/locale_separators.h"
#include "platform/win32/com.h"
#include "platform/win32/owners.h"
#include "platform/win32/utf16.h"
#include "tests/platform/registry_sandbox.h"
#include "tests/ui/win32/accessible_reader.h"
#include "tests/ui/win32/recording_notification_area.h"
#include "tests/ui/win32/window_driver.h"
#include "ui/common/help_text.h"
#include "ui/common/layout.h"
#include "ui/win32/application_window.h"
#include "ui/win32/controls.h"
#include "ui/win32/dpi.h"
#include "ui/win32/help_box.h"

namespace monvirta::win32 {
namespace {

using testing::ControlText;
using testing::FieldSelection;
using testing::FieldText;
using testing::FindThreadWindow;
using testing::ModalWatcher;
using testing::notification_area;
using testing::NotifyCall;
using testing::NotifyRecordingArea;
using testing::OpenMenuWindow;
using testing::PressKey;
using testing::Pump;
using testing::ReadAndCloseOpenMenu;
using testing::ShownMenu;
using testing::TypeText;

// Drives one real converter window with keys, clicks and window messages, and checks its look,
// conversions, commands, menus and dialogs. SetUp shows the window with the euro field focused,
// and a recorder takes the place of the notification area, refusing the icon until SetInTray lets
// it in. Menus and boxes run their own message loop inside the call that opens them, so a test
// sets a watcher first and then sends the input. The watcher's function reads and closes what
// opened, and the checks follow once the call has returned.
class ConverterWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Minimising offers the icon, which is refused unless a test puts the window into the
    // notification area: the window stays shown.
    notification_area = {};
    notification_area.missing = true;
    SetCurrentSeparators({U',', U'.'});
    window.ShowAtStartUp();
    Pump(window);
    ASSERT_EQ(GetFocus(), Euro());
  }

  HWND Euro() { return GetDlgItem(window.Handle(), kEuroFieldId); }
  HWND Peseta() { return GetDlgItem(window.Handle(), kPesetaFieldId); }
  std::wstring EuroText() { return FieldText(window, kEuroFieldId); }
  std::wstring PesetaText() { return FieldText(window, kPesetaFieldId); }

  // What the window asked of the notification area: an offer of the icon is what
  // minimising does first.
  std::vector<DWORD> IconOperations() const {
    std::vector<DWORD> operations;
    for (const NotifyCall& call : notification_area.calls) operations.push_back(call.operation);
    return operations;
  }
  void SetInTray() {
    // The recorder now accepts the icon, so M really hides the window; the calls this makes are
    // dropped, and IconOperations afterwards holds just what the test itself causes.
    notification_area.missing = false;
    PressKey(window, 'M');
    ASSERT_FALSE(IsWindowVisible(window.Handle()));
    notification_area.calls.clear();
  }

  // From the next modal loop on, watches for the About dialog. Once it is open, hides this
  // window under it, so that the window can be seen to come back after it, and closes it
  // as its close box does.
  void WatchAbout() {
    about_watcher.emplace([this] {
      const HWND about = FindThreadWindow(L"#32770", L"Acerca de...");
      // The timer may come in the loop of a menu that the dialog follows: watch on.
      if (!about) return WatchAbout();
      about_opened = true;
      // Noted while the dialog is open, since a menu left open behind it could have closed by the
      // time the test checks.
      menu_open_under_about = OpenMenuWindow() != nullptr;
      ::ShowWindow(window.Handle(), SW_HIDE);
      // Posted rather than sent, so the dialog closes from its own message loop after this
      // function has returned.
      PostMessageW(about, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
  }
  // In front, active, with the keyboard in the field the user was in.
  void ExpectBackInFront(HWND focused_field) {
    EXPECT_TRUE(IsWindowVisible(window.Handle()));
    // GetFocus tells of this thread alone, so the window could hold the focus and still be behind
    // another program's; the foreground check rules that out.
    EXPECT_EQ(GetForegroundWindow(), window.Handle());
    EXPECT_EQ(GetFocus(), focused_field);
  }

  // The window reads and writes its settings; none of the machine's are touched.
  monvirta::testing::RegistrySandbox sandbox;
  // Declared before the window, which takes its handle as owner, and so destroyed after it.
  ApplicationWindow application{GetModuleHandleW(nullptr)};
  // The last argument receives the icon requests, so they land in notification_area and not in the
  // real taskbar.
  ConverterWindow window{GetModuleHandleW(nullptr), application.Handle(), &NotifyRecordingArea};
  std::optional<ModalWatcher> about_watcher;
  bool about_opened = false;
  bool menu_open_under_about = false;
};

TEST_F(ConverterWindowTest, StartsAsAnEmptyTopmostToolWindowWithTheEuroFieldFocused) {
  EXPECT_EQ(WindowText(window.Handle()), L"Monvirta");
  EXPECT_TRUE(IsWindowVisible(window.Handle()));
  EXPECT_FALSE(IsWindowVisible(application.Handle()));
  EXPECT_EQ(WindowText(application.Handle()), L"Monvirta 1.8");
  EXPECT_EQ(GetWindow(window.Handle(), GW_OWNER), application.Handle());
  const LONG_PTR ex_style = GetWindowLongPtrW(window.Handle(), GWL_EXSTYLE);
  EXPECT_TRUE(ex_style & WS_EX_TOPMOST);
  EXPECT_TRUE(ex_style & WS_EX_TOOLWINDOW);
  const LONG_PTR style = GetWindowLongPtrW(window.Handle(), GWL_STYLE);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  RECT client;
  GetClientRect(window.Handle(), &client);
  // The client area is 115 by 38 at 96 DPI; MulDiv rounds to the nearest pixel, so 144 DPI gives
  // 173 by 57.
  EXPECT_EQ(client.right, MulDiv(115, DpiOfWindow(window.Handle()), 96));
  EXPECT_EQ(client.bottom, MulDiv(38, DpiOfWindow(window.Handle()), 96));
  RECT outer;
  GetWindowRect(window.Handle(), &outer);
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);
  EXPECT_EQ(EuroText(), L"");
  EXPECT_EQ(PesetaText(), L"");
  EXPECT_EQ(ControlText(window.Handle(), kEuroLabelId), L"€");
  EXPECT_EQ(ControlText(window.Handle(), kPesetaLabelId), L"Pta");
}

// The fields as the screen shows them: each keeps its place and tooltip colour inside a
// flat one-pixel edge of the window-frame colour, the two edges meeting as one line where
// the fields overlap, and the text's line fits inside the edge.
TEST_F(ConverterWindowTest, FieldsShowAFlatFrameColouredEdgeAroundTheTooltipColour) {
  const HWND parent = window.Handle();
  const UINT dpi = DpiOfWindow(parent);
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  const COLORREF inside = GetSysColor(COLOR_INFOBK);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // The pixel checks below tell the edge from the field and from the window by colour, so a colour
  // scheme where these match would prove nothing.
  ASSERT_NE(frame, inside);
  ASSERT_NE(frame, face);

  // Right and bottom are exclusive: the euro field covers rows 0 to 18 and the peseta field rows
  // 18 to 36, so row 18 belongs to both.
  for (const auto& [field, place] :
       {std::pair{Euro(), RECT{0, 0, 91, 19}}, std::pair{Peseta(), RECT{0, 18, 91, 37}}}) {
    RECT shown{};
    GetWindowRect(field, &shown);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&shown), 2);
    const int d = static_cast<int>(dpi);
    const RECT expected{layout::ScaleLength(place.left, d), layout::ScaleLength(place.top, d),
                        layout::ScaleLength(place.right, d), layout::ScaleLength(place.bottom, d)};
    EXPECT_EQ(shown.left, expected.left);
    EXPECT_EQ(shown.top, expected.top);
    EXPECT_EQ(shown.right, expected.right);
    EXPECT_EQ(shown.bottom, expected.bottom);

    RECT client{};
    GetClientRect(field, &client);
    TEXTMETRICW metrics{};
    {
      const WindowDc dc(field);
      // A fresh DC holds the system font; without the field's own font selected, the height
      // measured would be that of another text.
      const Selection font(dc.get(),
                           reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
      GetTextMetricsW(dc.get(), &metrics);
    }
    EXPECT_GE(client.bottom, metrics.tmHeight);
    EXPECT_LT(client.bottom, expected.bottom - expected.top);
  }

  // Painting has to be finished before pixels are read: this paints the parent at once, and Pump
  // then handles the messages left, the fields' painting among them.
  UpdateWindow(parent);
  Pump(window);
  struct Spot {
    const char* where;
    int x, y;  // client pixels at 96 DPI
    COLORREF colour;
  };
  // The coordinates follow from the places above: 91 is exclusive, so the right edge is column 90
  // and the inside ends at 89; the peseta field ends at row 36, which leaves row 37, the last of
  // the 38, to the window.
  const Spot spots[] = {
      {"euro field, top-left corner", 0, 0, frame},
      {"euro field, top edge", 45, 0, frame},
      {"euro field, left edge", 0, 9, frame},
      {"euro field, right edge", 90, 9, frame},
      {"line shared by the fields", 45, 18, frame},
      {"peseta field, left edge", 0, 27, frame},
      {"peseta field, right edge beside its label", 90, 30, frame},
      {"peseta field, bottom edge", 45, 36, frame},
      {"just inside the euro field", 1, 1, inside},
      {"just inside the euro field's far corner", 89, 17, inside},
      {"just inside the peseta field", 1, 19, inside},
      {"just inside the peseta field's far corner", 89, 35, inside},
      {"window below the fields", 45, 37, face},
  };
  // A null window gives the DC of the whole screen, so the pixels read are those the user sees,
  // and each spot has to be turned into screen coordinates first.
  const WindowDc screen(nullptr);
  for (const Spot& spot : spots) {
    POINT at{layout::ScaleLength(spot.x, static_cast<int>(dpi)),
             layout::ScaleLength(spot.y, static_cast<int>(dpi))};
    ClientToScreen(parent, &at);
    EXPECT_EQ(GetPixel(screen.get(), at.x, at.y), spot.colour) << spot.where;
  }
}

// A screen reader reads the fields by their currencies, which the symbols beside them do
// not say, and still as the edit fields they are.
TEST_F(ConverterWindowTest, ScreenReadersReadTheFieldsAsEurosAndPesetas) {
  // COM has to be initialised on this thread before the accessible objects are asked for, and stay
  // so until the last one is released.
  const ComApartment apartment;
  for (const auto& [field, name] : {std::pair{Euro(), L"Euros"}, std::pair{Peseta(), L"Pesetas"}}) {
    SCOPED_TRACE(name);
    const monvirta::testing::AccessibleReading reading = monvirta::testing::ReadAccessible(field);
    ASSERT_TRUE(reading.answered);
    EXPECT_EQ(reading.name, name);
    EXPECT_EQ(reading.role, ROLE_SYSTEM_TEXT);
  }
}

TEST_F(ConverterWindowTest, TypingInTheEuroFieldConvertsAsTheUserTypes) {
  TypeText(window, L"1");
  // 1 euro is 166.386 pesetas, shown without decimals as 166; after the 0 the field holds 10, and
  // 1663.86 is rounded to 1.664.
  EXPECT_EQ(PesetaText(), L"166");
  TypeText(window, L"0");
  EXPECT_EQ(EuroText(), L"10");
  EXPECT_EQ(PesetaText(), L"1.664");
  PressKey(window, VK_BACK);
  PressKey(window, VK_BACK);
  // An emptied field empties the other one too, instead of leaving a 0 there.
  EXPECT_EQ(EuroText(), L"");
  EXPECT_EQ(PesetaText(), L"");
}

TEST_F(ConverterWindowTest, ThePointKeyTypesTheDecimalCommaInEitherField) {
  TypeText(window, L"1.5");
  EXPECT_EQ(EuroText(), L"1,5");
  EXPECT_EQ(PesetaText(), L"250");
  PressKey(window, VK_TAB);
  // Replaces the 250, which Tab selected on entering the field; unselected, it would stay beside
  // the new digits.
  TypeText(window, L"2.5");
  EXPECT_EQ(PesetaText(), L"2,5");
}

TEST_F(ConverterWindowTest, PasteKeepsOnlyTheAmountCharactersWithTheCaretAtTheEnd) {
  ASSERT_TRUE(OpenClipboard(window.Handle()));
  EmptyClipboard();
  const std::wstring pasted = L"a1 2b";
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
  std::copy_n(pasted.c_str(), pasted.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
  GlobalUnlock(memory);
  // From here on the system owns the memory, so it is not freed here.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();

  // The letters and the space fall out of "a1 2b", leaving 12; 12 euros make 1996.632 pesetas,
  // hence the 1.997 below.
  SendMessageW(Euro(), WM_PASTE, 0, 0);
  EXPECT_EQ(EuroText(), L"12");
  EXPECT_EQ(FieldSelection(window, kEuroFieldId), MAKELONG(2, 2));
  EXPECT_EQ(PesetaText(), L"1.997");
}

TEST_F(ConverterWindowTest, EnterMovesToTheOtherFieldSelectingItAndTypingThereDrivesBack) {
  TypeText(window, L"10");
  PressKey(window, VK_RETURN);
  EXPECT_EQ(GetFocus(), Peseta());
  // The whole of "1.664", five characters, is selected, so the 166 typed next replaces it.
  EXPECT_EQ(FieldSelection(window, kPesetaFieldId), MAKELONG(0, 5));
  TypeText(window, L"166");
  EXPECT_EQ(PesetaText(), L"166");
  // 166 / 166.386 is 0.9977, which rounds to 1,00 at the two decimals of the euro side.
  EXPECT_EQ(EuroText(), L"1,00");
  PressKey(window, VK_RETURN);
  EXPECT_EQ(GetFocus(), Euro());
}

TEST_F(ConverterWindowTest, NavigationKeysMoveToTheOtherFieldFromEitherField) {
  struct Case {
    const char* name;
    WORD key;
    bool shift;
  };
  for (const Case& c : {Case{"Tab", VK_TAB, false}, Case{"Shift+Tab", VK_TAB, true},
                        Case{"Up", VK_UP, false}, Case{"Down", VK_DOWN, false}}) {
    SCOPED_TRACE(c.name);
    SetFocus(Euro());
    Pump(window);
    // With two fields, forwards and backwards both lead to the other one, so the same key pressed
    // twice comes back.
    PressKey(window, c.key, c.shift);
    EXPECT_EQ(GetFocus(), Peseta());
    PressKey(window, c.key, c.shift);
    EXPECT_EQ(GetFocus(), Euro());
  }
  EXPECT_EQ(EuroText(), L"");  // no tab character or arrow reached a field
}

TEST_F(ConverterWindowTest, CommandLettersRunAtKeyDownAndNeverReachTheField) {
  PressKey(window, 'M');
  EXPECT_EQ(IconOperations(), std::vector<DWORD>{NIM_ADD});
  // Set before D is pressed, as that call does not return until the dialog has closed.
  WatchAbout();
  PressKey(window, 'D');
  EXPECT_TRUE(about_opened);
  // The refused icon leaves the window shown, so it is brought back to the front when the
  // About dialog closes.
  ExpectBackInFront(Euro());
  EXPECT_EQ(IconOperations(), std::vector<DWORD>{NIM_ADD});
  EXPECT_EQ(EuroText(), L"");
}

TEST_F(ConverterWindowTest, ShiftMMinimisesThroughTheTypedCharacterWhichTheFieldDropsAgain) {
  TypeText(window, L"5");
  PressKey(window, 'M', /*shift=*/true);
  // One offer and not two: the command runs once, though the key press brings both a key-down and
  // a character.
  EXPECT_EQ(IconOperations(), std::vector<DWORD>{NIM_ADD});
  EXPECT_EQ(EuroText(), L"5");
  EXPECT_EQ(PesetaText(), L"832");
}

TEST_F(ConverterWindowTest, LettersWithCtrlAreNoCommands) {
  EXPECT_FALSE(PressKey(window, 'S', false, /*ctrl=*/true));
  EXPECT_FALSE(PressKey(window, 'M', false, /*ctrl=*/true));
  EXPECT_TRUE(IconOperations().empty());
}

TEST_F(ConverterWindowTest, EscapeAndSCloseTheProgramFromEitherField) {
  struct Case {
    const char* name;
    WORD key;
    bool in_peseta_field;
  };
  // One window serves the four rounds: a close ends the message pump with a quit request, and the
  // window is still there to take the focus in the next round.
  for (const Case& c :
       {Case{"Escape in euro_field_", VK_ESCAPE, false},
        Case{"Escape in peseta_field_", VK_ESCAPE, true}, Case{"S in euro_field_", 'S', false},
        Case{"S in peseta_field_", 'S', true}}) {
    SCOPED_TRACE(c.name);
    SetFocus(c.in_peseta_field ? Peseta() : Euro());
    Pump(window);
    EXPECT_TRUE(PressKey(window, c.key));
  }
}

TEST_F(ConverterWindowTest, CloseBoxClosesTheProgram) {
  PostMessageW(window.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(Pump(window));
}

TEST_F(ConverterWindowTest, FocusComingBackAfterDeactivationDoesNotReenterTheField) {
  TypeText(window, L"10");
  PressKey(window, VK_TAB);
  // End puts the caret behind the five characters of "1.664", so that a renewed entry into the
  // field, which selects everything, would show as 0, 5.
  PressKey(window, VK_END);
  ASSERT_EQ(FieldSelection(window, kPesetaFieldId), MAKELONG(5, 5));
  const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                     nullptr, nullptr, nullptr, nullptr);
  SetActiveWindow(other);
  Pump(window);
  ASSERT_NE(GetFocus(), Peseta());
  SetActiveWindow(window.Handle());
  Pump(window);
  DestroyWindow(other);
  EXPECT_EQ(GetFocus(), Peseta());
  EXPECT_EQ(FieldSelection(window, kPesetaFieldId), MAKELONG(5, 5));  // not selected again
}

TEST_F(ConverterWindowTest, RightClickOnTheOtherFieldFocusesItAndOpensTheProgramsMenu) {
  TypeText(window, L"10");
  ShownMenu shown;
  // Set before the click is posted: the menu's loop runs inside Pump, which does not return until
  // the menu is closed.
  ModalWatcher watcher([&] { shown = ReadAndCloseOpenMenu(); });
  POINT click{10, 5};
  PostMessageW(Peseta(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(click.x, click.y));
  PostMessageW(Peseta(), WM_RBUTTONUP, 0, MAKELPARAM(click.x, click.y));
  Pump(window);
  ASSERT_TRUE(watcher.Ran());
  EXPECT_EQ(shown.items, (std::vector<std::wstring>{L"Minimizar\tM", L"-", L"Acerca de...\tD",
                                                    L"Ayuda\tA", L"-", L"Salir\tS"}));
  EXPECT_EQ(GetFocus(), Peseta());
  EXPECT_EQ(FieldSelection(window, kPesetaFieldId), MAKELONG(0, 5));
  TypeText(window, L"166");  // the peseta side drives now
  EXPECT_EQ(EuroText(), L"1,00");
  EXPECT_TRUE(IconOperations().empty());
}

TEST_F(ConverterWindowTest, ContextMenuKeyOpensTheMenuAtTheClientOriginShowingMostrarInTray) {
  SetInTray();
  ShownMenu shown;
  ModalWatcher watcher([&] { shown = ReadAndCloseOpenMenu(); });
  // The position -1, -1 is how Windows marks a menu asked for by keyboard, with no mouse position
  // to open at.
  SendMessageW(Euro(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Euro()), MAKELPARAM(-1, -1));
  ASSERT_TRUE(watcher.Ran());
  EXPECT_EQ(shown.items, (std::vector<std::wstring>{L"Mostrar", L"-", L"Acerca de...\tD",
                                                    L"Ayuda\tA", L"-", L"Salir\tS"}));
  POINT origin{0, 0};
  ClientToScreen(window.Handle(), &origin);
  EXPECT_EQ(shown.top_left.x, origin.x);
  EXPECT_EQ(shown.top_left.y, origin.y);
}

TEST_F(ConverterWindowTest, ChoosingAMenuItemRunsItsCommandAfterTheMenuCloses) {
  ModalWatcher watcher([&] {
    const HWND menu_window = OpenMenuWindow();
    ASSERT_NE(menu_window, nullptr);
    // "Acerca de..." is the first item below the separator.
    PostMessageW(menu_window, WM_KEYDOWN, VK_DOWN, 0);
    // The first Down selects Minimizar, and the second skips the separator.
    PostMessageW(menu_window, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(menu_window, WM_KEYDOWN, VK_RETURN, 0);
    WatchAbout();
  });
  SendMessageW(window.Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window.Handle()),
               MAKELPARAM(-1, -1));
  // No Pump comes before this, so the menu and the dialog it led to have both ended inside the
  // SendMessageW call.
  ASSERT_TRUE(watcher.Ran());
  EXPECT_TRUE(about_opened);
  EXPECT_FALSE(menu_open_under_about);
  // Then the window comes back to the front, once the dialog has closed.
  ExpectBackInFront(Euro());
}

TEST_F(ConverterWindowTest, HelpBoxShowsTheHelpTextAndEachWayOfClosingItWorks) {
  struct Case {
    const char* name;
    std::function<void(HWND box)> close;
  };
  // Posted, so each takes effect in the box's loop after the watcher's function has read
  // everything. Enter and Escape go to the focused control, as real keys would, and not to the
  // box.
  const std::vector<Case> cases = {
      {"Enter", [](HWND) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0); }},
      {"Escape", [](HWND) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); }},
      {"click", [](HWND box) { PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); }},
      {"close box", [](HWND box) { PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::wstring text, button;
    LONG button_style = 0;
    bool topmost = false;
    bool window_enabled = true;
    RECT box_place{}, text_place{};
    ModalWatcher watcher([&] {
      const HWND box = FindThreadWindow(L"#32770", L"Información");
      ASSERT_NE(box, nullptr);
      text = ControlText(box, kHelpBoxTextId);
      button = ControlText(box, IDOK);
      button_style = GetWindowLongW(GetDlgItem(box, IDOK), GWL_STYLE);
      topmost = GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_TOPMOST;
      window_enabled = IsWindowEnabled(window.Handle());
      GetWindowRect(box, &box_place);
      GetWindowRect(GetDlgItem(box, kHelpBoxTextId), &text_place);
      c.close(box);
    });
    PressKey(window, 'A');
    ASSERT_TRUE(watcher.Ran());
    std::wstring without_line_feeds;
    for (const wchar_t character : text) {
      if (character != L'\n') without_line_feeds += character;
    }
    // The help lines joined by carriage returns, with none after the last, match the box's text
    // once its line feeds are taken out, as each of its line ends is a CR and LF pair.
    std::string lines_with_carriage_returns;
    for (size_t i = 0; i < kHelpLines.size(); ++i) {
      if (i > 0) lines_with_carriage_returns += '\r';
      lines_with_carriage_returns += kHelpLines[i];
    }
    EXPECT_EQ(without_line_feeds, Utf16(lines_with_carriage_returns));
    EXPECT_EQ(without_line_feeds.size(), 480u);
    EXPECT_NE(text.find(L"Teclas: \r\n\r\n      M -> minimizar conversor.\r\n"),
              std::wstring::npos);
    EXPECT_EQ(button, L"Aceptar");
    // The button type is a value in the low bits, not a flag, so it is masked out before
    // comparing.
    EXPECT_EQ(button_style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_FALSE(window_enabled);
    EXPECT_TRUE(topmost) << "the always-on-top converter window would cover it";
    EXPECT_LE(text_place.right - text_place.left, GetSystemMetrics(SM_CXSCREEN) / 2);
    EXPECT_NEAR((box_place.left + box_place.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((box_place.top + box_place.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    EXPECT_EQ(FindThreadWindow(L"#32770", L"Información"), nullptr);
    EXPECT_TRUE(IsWindowEnabled(window.Handle()));
  }
}

TEST_F(ConverterWindowTest, SettingsChangeAndNewTaskbarRereadTheRegionalSeparators) {
  // The taskbar message has no fixed number: the shell registers it by name and broadcasts it when
  // a new taskbar is made.
  for (const UINT message :
       {static_cast<UINT>(WM_SETTINGCHANGE), RegisterWindowMessageW(L"TaskbarCreated")}) {
    // Separators unlike the regional ones, so that a message that fails to reread them leaves x
    // and y in place and shows up below.
    SetCurrentSeparators({U'x', U'y'});
    SendMessageW(window.Handle(), message, 0, 0);
    EXPECT_EQ(CurrentSeparators(), ReadLocaleSeparators());
    EXPECT_NE(CurrentSeparators(), (Separators{U'x', U'y'}));
  }
}

}  // namespace
}  // namespace monvirta::win32
