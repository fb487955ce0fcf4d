/*
 * Drives the real About dialog through short user sessions and checks what it shows, what it
 * returns and what it leaves in the registry. ShowAboutDialog blocks until the dialog closes, so
 * each test hands ShowWithSteps a script, and a thread timer calls RunSteps from inside the modal
 * loop to find the next step's dialog by its caption and act on it. The script and its deadline
 * are globals shared with that callback, so only one script can run at a time. A script's last
 * step must lead to the dialog closing.
 */
#include "ui/win32/about_dialog.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/separators.h"
#include "platform/autostart.h"
#include "platform/win32/com.h"
#include "platform/win32/registry.h"
#include "platform/win32/utf16.h"
#include "resources/maker.h"
#include "tests/platform/registry_sandbox.h"
#include "tests/ui/win32/accessible_reader.h"
#include "ui/common/layout.h"
#include "ui/common/texts.h"
#include "ui/win32/controls.h"
#include "ui/win32/dpi.h"

namespace monvirta::win32 {
namespace {

namespace control = about_control;
// The tests expect the program's entry under this key to be a value named by the executable's full
// path, holding that path in quotes.
constexpr char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// The modal loops run the test's steps from a timer: each step waits for a dialog of this
// thread with a caption, then acts on it. Steps left when the time is up fail the test and
// the dialogs are closed, so that a fault cannot hang the run.
struct Step {
  const wchar_t* caption;
  std::function<void(HWND)> act;
};
// A timer callback receives no pointer of the caller's, so the script has to be reachable from
// here.
std::vector<Step> steps;
// In GetTickCount() milliseconds, the clock whose time the timer callback is given.
DWORD deadline = 0;

// Carries the caption in and the handle out through the single LPARAM of the enumeration.
struct DialogSearch {
  const wchar_t* caption;
  HWND found;
};

// "#32770" is the window class of Windows dialogs, message boxes included, so one search serves
// both. Longer class names are cut to 15 characters and still cannot match. Hidden windows are
// passed over, so a step waits until its dialog shows. Returning FALSE ends the enumeration at the
// first match.
BOOL CALLBACK MatchDialog(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<DialogSearch*>(data);
  wchar_t class_name[16] = {};
  GetClassNameW(window, class_name, 16);
  if (IsWindowVisible(window) && std::wstring(class_name) == L"#32770" &&
      WindowText(window) == search->caption) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// Gives nullptr while no such dialog is visible, which RunSteps takes as a reason to wait for the
// next tick.
HWND FindDialog(const wchar_t* caption) {
  DialogSearch search{caption, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), MatchDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void CALLBACK RunSteps(HWND, UINT, UINT_PTR, DWORD now) {
  // The timer goes on firing after the last step, until the dialog has closed.
  if (steps.empty()) return;
  if (now > deadline) {
    ADD_FAILURE() << "a dialog step did not happen in time";
    steps.clear();
    // The error box is closed first, as it opens while the About dialog is still handling its
    // button.
    for (const wchar_t* caption : {L"Monvirta 1.8", L"Acerca de..."}) {
      if (const HWND dialog = FindDialog(caption)) EndDialog(dialog, IDCANCEL);
    }
    return;
  }
  if (const HWND dialog = FindDialog(steps.front().caption)) {
    // The step is copied and taken off the list before it runs. If it opens another modal box,
    // that box's loop fires this timer again, and a step still on the list would run twice.
    const Step step = steps.front();
    steps.erase(steps.begin());
    step.act(dialog);
  }
}

// Returns what the dialog returned: the tests expect true after Aceptar and false after the close
// box.
bool ShowWithSteps(std::vector<Step> script) {
  steps = std::move(script);
  deadline = GetTickCount() + 120000;  // only a hang reaches it
  // Without a window the timer belongs to the thread, so whichever modal loop is running
  // dispatches it, an error box's as well as the dialog's. Windows picks the ID, which KillTimer
  // needs.
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, RunSteps);
  const bool accepted = ShowAboutDialog(GetModuleHandleW(nullptr));
  KillTimer(nullptr, timer);
  EXPECT_TRUE(steps.empty()) << "steps left after the dialog closed";
  // Leftover steps may hold references to the locals of the test that is about to return.
  steps.clear();
  return accepted;
}

std::wstring Text(HWND dialog, int id) {
  return WindowText(GetDlgItem(dialog, id));
}
bool Checked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}
void Click(HWND dialog, int id) {
  // Sent, so the click has been fully handled when this returns.
  SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}
void CloseBox(HWND dialog) {
  // Posted, so the step returns before the dialog starts to close. SC_CLOSE is the command the
  // title bar's close button gives.
  PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}
void PostKey(HWND target, UINT message, WPARAM key) {
  // Keys must go through the message queue: the dialog's loop turns them into default-button
  // presses and access letters there, and a sent message would reach the control directly.
  PostMessageW(target, message, key, 0);
}

// Returns the raw bytes, so a stored text keeps its terminating null; that is why the expected
// values end in '\0'.
std::string EntryData(HKEY root = HKEY_LOCAL_MACHINE) {
  const auto value = testing::ReadRawValueNarrow(root, kRunKey, ExecutablePath().c_str());
  return value ? std::string(value->bytes.begin(), value->bytes.end()) : "missing";
}

class AboutDialogTest : public ::testing::Test {
 protected:
  // The separators are set explicitly so that the expected figures do not depend on the machine's
  // settings.
  void SetUp() override { SetCurrentSeparators({U',', U'.'}); }
  // GoogleTest builds a new fixture for each test, so each one gets its own sandbox.
  testing::RegistrySandbox sandbox_;
};

TEST_F(AboutDialogTest, ShowsItsTextsHintsAndFontsWithTheFocusOnAceptar) {
  // The checks sit in a callback; without this flag a callback that never ran would pass
  // unnoticed.
  bool looked = false;
  const bool accepted = ShowWithSteps(
      {{L"Acerca de...", [&](HWND dialog) {
          looked = true;
          EXPECT_EQ(Text(dialog, control::kTitle), L"Monvirta 1.7.8.30");
          EXPECT_EQ(Text(dialog, control::kCredits), Utf16(texts::kAboutCredits));
          EXPECT_EQ(Text(dialog, control::kWebLink), Utf16(MONVIRTA_MAKER_URL));
          EXPECT_EQ(Text(dialog, control::kMemoryLabel), L"Memoria f\u00EDsica:");
          EXPECT_EQ(Text(dialog, control::kFreeLabel), L"Memoria libre:");
          EXPECT_EQ(Text(dialog, control::kOpenOption), L"Abrir");
          EXPECT_EQ(Text(dialog, control::kDontOpenOption), L"No abrir");
          EXPECT_EQ(Text(dialog, control::kOkButton), L"&Aceptar");
          // GetFocus() sees only the calling thread's focus, which works because the timer runs on
          // the dialog's thread.
          EXPECT_EQ(GetFocus(), GetDlgItem(dialog, control::kOkButton));
          // The low word is the default button's ID; the high word only says that there is one.
          EXPECT_EQ(LOWORD(SendMessageW(dialog, DM_GETDEFID, 0, 0)), IDOK);

          const UINT dpi = DpiOfWindow(dialog);
          RECT client{};
          GetClientRect(dialog, &client);
          // The layout's size is the least; the dialog grows where the fonts need it.
          EXPECT_GE(client.right, layout::ScaleLength(198, static_cast<int>(dpi)));
          EXPECT_GE(client.bottom, layout::ScaleLength(166, static_cast<int>(dpi)));
          RECT outer{};
          GetWindowRect(dialog, &outer);
          // For a centred window left + right equals the screen's width, and an odd remainder puts
          // it off by one: 201 pixels on a 1920-pixel screen run from 859 to 1060, which add up to
          // 1919.
          EXPECT_NEAR(outer.left + outer.right, GetSystemMetrics(SM_CXSCREEN), 1);
          EXPECT_NEAR(outer.top + outer.bottom, GetSystemMetrics(SM_CYSCREEN), 1);
          // Above the always-on-top converter window.
          EXPECT_TRUE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST);

          const struct {
            int id;
            const wchar_t* face;
            int height;
            bool bold;
          } fonts[] = {{control::kTitle, L"Arial", 12, true},
                       {control::kCredits, L"Times New Roman", 11, false},
                       {control::kMemory, L"Arial", 11, false},
                       {control::kOkButton, L"MS Sans Serif", 11, false}};
          for (const auto& font : fonts) {
            SCOPED_TRACE(font.id);
            LOGFONTW logfont{};
            const auto handle = reinterpret_cast<HFONT>(
                SendMessageW(GetDlgItem(dialog, font.id), WM_GETFONT, 0, 0));
            ASSERT_TRUE(GetObjectW(handle, sizeof logfont, &logfont));
            EXPECT_EQ(std::wstring(logfont.lfFaceName), font.face);
            // A negative lfHeight asks for the height of the characters, a positive one for that
            // of the whole cell.
            EXPECT_EQ(logfont.lfHeight, -layout::ScaleLength(font.height, static_cast<int>(dpi)));
            EXPECT_EQ(logfont.lfWeight >= FW_BOLD, font.bold);
          }

          // A tooltip is a top-level window and not a child of the dialog, so it is looked for on
          // the desktop, and its owner ties it to the dialog.
          const HWND tooltip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
          ASSERT_TRUE(tooltip);
          EXPECT_EQ(GetWindow(tooltip, GW_OWNER), dialog);
          for (const auto& [id, hint] :
               {std::pair{control::kOpenOption, L"Abrir al iniciar Windows"},
                std::pair{control::kDontOpenOption, L"No abrir al iniciar Windows"}}) {
            wchar_t text[80] = {};
            TTTOOLINFOW tool{};
            // Version 5 of the common controls refuses the size of the full structure; the shorter
            // V2 size is accepted by it and by version 6.
            tool.cbSize = TTTOOLINFOW_V2_SIZE;
            // A tool is found by its window and ID together, and the ID here is the option's own
            // handle.
            tool.hwnd = dialog;
            tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(dialog, id));
            tool.lpszText = text;
            SendMessageW(tooltip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
            EXPECT_EQ(std::wstring(text), hint);
          }
          CloseBox(dialog);
        }}});
  EXPECT_TRUE(looked);
  EXPECT_FALSE(accepted);
}

// A screen reader reads the two options and the web link by the texts they show.
TEST_F(AboutDialogTest, ScreenReadersReadTheOptionsAndTheLinkByTheirTexts) {
  // Declared before the dialog opens, so that COM stays ready on this thread for the whole
  // reading.
  const ComApartment apartment;
  bool looked = false;
  ShowWithSteps({{L"Acerca de...", [&](HWND dialog) {
                    looked = true;
                    for (const auto& [id, name] :
                         {std::pair{control::kOpenOption, std::wstring(L"Abrir")},
                          std::pair{control::kDontOpenOption, std::wstring(L"No abrir")},
                          std::pair{control::kWebLink, Utf16(MONVIRTA_MAKER_URL)}}) {
                      SCOPED_TRACE(name);
                      const testing::AccessibleReading reading =
                          testing::ReadAccessible(GetDlgItem(dialog, id));
                      ASSERT_TRUE(reading.answered);
                      EXPECT_EQ(reading.name, name);
                    }
                    CloseBox(dialog);
                  }}});
  EXPECT_TRUE(looked);
}

// Digits grouped by three with the Spanish thousands separator, then " KB".
std::wstring Kilobytes(uint64_t kb) {
  std::wstring digits = std::to_wstring(kb);
  // Working from the right keeps the positions still to come valid: 1234567 gets a dot at 4, then
  // at 1, giving 1.234.567. The index is signed because it may pass below zero, and three digits
  // or fewer get no dot.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, L".");
  return digits + L" KB";
}

// Skips everything but digits, so "1.234 KB" gives 1234.
uint64_t DigitsOf(const std::wstring& text) {
  uint64_t value = 0;
  for (const wchar_t c : text) {
    if (c >= L'0' && c <= L'9') value = value * 10 + (c - L'0');
  }
  return value;
}

TEST_F(AboutDialogTest, MemoryFiguresAreTheMachinesInGroupedKilobytes) {
  MEMORYSTATUSEX before{};
  before.dwLength = sizeof before;
  // The copy carries dwLength along, which GlobalMemoryStatusEx requires to be set before each
  // call.
  MEMORYSTATUSEX after = before;
  GlobalMemoryStatusEx(&before);
  std::wstring total;
  std::wstring free;
  ShowWithSteps({{L"Acerca de...", [&](HWND dialog) {
                    total = Text(dialog, control::kMemory);
                    free = Text(dialog, control::kFreeMemory);
                    CloseBox(dialog);
                  }}});
  GlobalMemoryStatusEx(&after);

  // Installed memory stays the same, so it is compared exactly; the shift by 10 turns bytes into
  // kilobytes.
  EXPECT_EQ(total, Kilobytes(before.ullTotalPhys >> 10));
  ASSERT_GT(free.size(), 3u);
  EXPECT_EQ(free.substr(free.size() - 3), L" KB");
  // Formatting the figure's own digits again checks the grouping without knowing the value
  // beforehand.
  EXPECT_EQ(free, Kilobytes(DigitsOf(free)));
  constexpr uint64_t kSlackKb = 64 * 1024;  // free memory moves while the dialog opens
  // The slack of 65536 KB is added to the left side because subtracting it from an unsigned figure
  // on the right could wrap round.
  EXPECT_GE(DigitsOf(free) + kSlackKb, std::min(before.ullAvailPhys, after.ullAvailPhys) >> 10);
  EXPECT_LE(DigitsOf(free), (std::max(before.ullAvailPhys, after.ullAvailPhys) >> 10) + kSlackKb);
}

TEST_F(AboutDialogTest, OptionIsAddedShownKeptAndRemoved) {
  EXPECT_TRUE(ShowWithSteps({{L"Acerca de...", [](HWND dialog) {
                                EXPECT_FALSE(Checked(dialog, control::kOpenOption));
                                EXPECT_TRUE(Checked(dialog, control::kDontOpenOption));
                                Click(dialog, control::kOpenOption);
                                Click(dialog, control::kOkButton);
                              }}}));
  // The tests run with rights to the machine-wide key unless they take them away, so the entry is
  // expected there.
  EXPECT_EQ(EntryData(), '"' + ExecutablePath() + '"' + '\0');

  // Shown as it stands, so that accepting at once keeps it.
  EXPECT_TRUE(ShowWithSteps({{L"Acerca de...", [](HWND dialog) {
                                EXPECT_TRUE(Checked(dialog, control::kOpenOption));
                                EXPECT_FALSE(Checked(dialog, control::kDontOpenOption));
                                PostKey(GetDlgItem(dialog, control::kOkButton), WM_KEYDOWN,
                                        VK_RETURN);
                              }}}));
  EXPECT_TRUE(AutostartEnabled());

  EXPECT_TRUE(ShowWithSteps({{L"Acerca de...", [](HWND dialog) {
                                Click(dialog, control::kDontOpenOption);
                                Click(dialog, control::kOkButton);
                              }}}));
  EXPECT_EQ(EntryData(), "missing");
  EXPECT_FALSE(AutostartEnabled());
}

TEST_F(AboutDialogTest, AceptarAnswersEnterOnEveryButtonAndTheLetterA) {
  // Enter on an option must still press Aceptar, the default button. The letters are posted as
  // character messages, the form in which the dialog's loop looks for access keys.
  const struct {
    const char* description;
    int focus;
    UINT message;
    WPARAM key;
  } keys[] = {{"Enter on Aceptar", control::kOkButton, WM_KEYDOWN, VK_RETURN},
              {"Enter on Abrir", control::kOpenOption, WM_KEYDOWN, VK_RETURN},
              {"Enter on No abrir", control::kDontOpenOption, WM_KEYDOWN, VK_RETURN},
              {"A", control::kOkButton, WM_CHAR, 'a'},
              {"Alt+A", control::kOkButton, WM_SYSCHAR, 'a'}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.description);
    EXPECT_TRUE(ShowWithSteps({{L"Acerca de...", [&](HWND dialog) {
                                  const HWND target = GetDlgItem(dialog, key.focus);
                                  SetFocus(target);
                                  PostKey(target, key.message, key.key);
                                }}}));
  }
}

TEST_F(AboutDialogTest, EscapeDoesNothingAndTheCloseBoxChangesNothing) {
  HWND open_dialog = nullptr;
  const bool accepted = ShowWithSteps({
      {L"Acerca de...",
       [&](HWND dialog) {
         open_dialog = dialog;
         Click(dialog, control::kOpenOption);
         // WM_TIMER is delivered only when no posted message is waiting, so Escape has been
         // handled by the time the next step runs.
         PostKey(GetDlgItem(dialog, control::kOkButton), WM_KEYDOWN, VK_ESCAPE);
       }},
      {L"Acerca de...",
       [&](HWND dialog) {
         EXPECT_EQ(dialog, open_dialog) << "Escape closed the dialog";
         CloseBox(dialog);
       }},
  });
  EXPECT_FALSE(accepted);
  // "Abrir" was chosen in the first step, so this shows that a choice is written only on
  // accepting.
  EXPECT_EQ(EntryData(), "missing");
}

TEST_F(AboutDialogTest, OtherWindowsAreDisabledWhileItIsOpen) {
  // A separate top-level window of the same thread, with no tie to the dialog.
  const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 20,
                                     nullptr, nullptr, nullptr, nullptr);
  ShowWithSteps({{L"Acerca de...", [&](HWND dialog) {
                    EXPECT_FALSE(IsWindowEnabled(other));
                    CloseBox(dialog);
                  }}});
  EXPECT_TRUE(IsWindowEnabled(other));
  DestroyWindow(other);
}

TEST_F(AboutDialogTest, FailureToApplyIsShownInTheErrorBoxAndTheDialogStillCloses) {
  // Both roots are refused, so neither a machine-wide entry nor one of the user's own can be
  // written.
  sandbox_.RefuseKeys(HKEY_LOCAL_MACHINE);
  sandbox_.RefuseKeys(HKEY_CURRENT_USER);
  std::wstring shown;
  const bool accepted = ShowWithSteps({
      {L"Acerca de...",
       [](HWND dialog) {
         Click(dialog, control::kOpenOption);
         // Posted because the error box opens while the click is being handled; a sent click would
         // not return until that box had closed.
         PostMessageW(GetDlgItem(dialog, control::kOkButton), BM_CLICK, 0, 0);
       }},
      {L"Monvirta 1.8",
       [&](HWND box) {
         // The message box keeps its text in the control with ID 0xFFFF.
         shown = WindowText(GetDlgItem(box, 0xFFFF));
         PostMessageW(box, WM_COMMAND, IDOK, 0);
       }},
  });
  // A failed write still counts as accepted; only the error box tells of it.
  EXPECT_TRUE(accepted);
  EXPECT_EQ(shown, L"Failed to set data for '" + Utf16(ExecutablePath()) + L"'");
}

// A user without administrator rights, with a machine-wide entry and an own one: "No abrir"
// removes the own one, one error box names the machine-wide one that stays, and the
// dialog shows "Abrir" the next time, as the program still starts at log-on; accepting
// that adds no entry of the user's.
TEST_F(AboutDialogTest, WithoutAdminRightsTheErrorBoxAndTheNextOpeningShowWhatStays) {
  // Both entries are written before the machine-wide key turns read-only, as the first could not
  // be created afterwards.
  for (const HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    const ScopedRegistryKey key = OpenRegistryKey(root, kRunKey, RegistryAccess::Create);
    ASSERT_TRUE(key);
    ASSERT_TRUE(WriteRegistryText(key.get(), ExecutablePath(), '"' + ExecutablePath() + '"'));
  }
  sandbox_.MakeReadOnly(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
  std::vector<std::wstring> shown;
  ShowWithSteps({
      {L"Acerca de...",
       [](HWND dialog) {
         EXPECT_TRUE(Checked(dialog, control::kOpenOption));
         Click(dialog, control::kDontOpenOption);
         PostMessageW(GetDlgItem(dialog, control::kOkButton), BM_CLICK, 0, 0);
       }},
      {L"Monvirta 1.8",
       [&](HWND box) {
         shown.push_back(WindowText(GetDlgItem(box, 0xFFFF)));
         PostMessageW(box, WM_COMMAND, IDOK, 0);
       }},
  });
  EXPECT_EQ(shown,
            std::vector<std::wstring>{
                L"Failed to delete data for '" + Utf16(ExecutablePath()) +
                L"' in HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run."});
  EXPECT_EQ(EntryData(HKEY_CURRENT_USER), "missing");

  // The script has no step for an error box, since accepting the option as shown should have
  // nothing to report.
  EXPECT_TRUE(ShowWithSteps({{L"Acerca de...", [](HWND dialog) {
                                EXPECT_TRUE(Checked(dialog, control::kOpenOption));
                                PostKey(GetDlgItem(dialog, control::kOkButton), WM_KEYDOWN,
                                        VK_RETURN);
                              }}}));
  EXPECT_EQ(EntryData(HKEY_CURRENT_USER), "missing");
  // The machine-wide entry is still whole after both the refused removal and the second accepting.
  EXPECT_EQ(EntryData(), '"' + ExecutablePath() + '"' + '\0');
}

}  // namespace
}  // namespace monvirta::win32
