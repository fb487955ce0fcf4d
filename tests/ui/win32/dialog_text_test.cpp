// Every text of the About dialog, the help box and the converter window is shown whole and
// clear of the edges beside it: each control's text, measured here with the control's own
// font, fits the control's rectangle (with the round mark of an option, the edges of a
// button), no other control covers it, and across it keeps the layout's text margin, scaled,
// from the window's edges, from a frame around it and from every other control. Run at the
// system DPI the program sees; `--dpi=N` first sets the DPI of the prefix's user and runs
// the tests again in a new process, which is how a user's DPI reaches the program. Each test
// runs in every language the program speaks and in a made-up one about 40 % longer.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/separators.h"
#include "language/catalogue.h"
#include "platform/win32/owners.h"
#include "platform/win32/utf16.h"
#include "tests/language/test_languages.h"
#include "tests/platform/registry_sandbox.h"
#include "tests/ui/win32/window_driver.h"
#include "ui/common/layout.h"
#include "ui/common/texts.h"
#include "ui/win32/about_dialog.h"
#include "ui/win32/application_window.h"
#include "ui/win32/controls.h"
#include "ui/win32/converter_window.h"
#include "ui/win32/dpi.h"
#include "ui/win32/help_box.h"

namespace monvirta::win32 {
namespace {

using testing::FindThreadWindow;
using testing::ModalWatcher;

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// Whether `other` paints over `control` where they overlap: unless it clips its siblings,
// it paints its whole rectangle; if it does, only where it lies above in the Z order.
bool PaintsOver(HWND other, HWND control) {
  if (!(GetWindowLongW(other, GWL_STYLE) & WS_CLIPSIBLINGS)) return true;
  for (HWND above = GetWindow(control, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
    if (above == other) return true;
  }
  return false;
}

bool Intersect(const RECT& a, const RECT& b) {
  RECT common{};
  return IntersectRect(&common, &a, &b);
}

std::string Describe(const RECT& r) {
  std::ostringstream out;
  out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
  return out.str();
}

// Where a control draws its text, in its parent's client coordinates, as the system's
// controls place it: statics from their top-left (or top-right), wrapping when they may;
// option buttons after their round mark and half a digit's gap, centred in height; push
// buttons centred inside their 3-D edges. Empty for controls without text.
std::optional<RECT> TextPlace(HWND control) {
  const std::wstring text = WindowText(control);
  const std::wstring window_class = ClassOf(control);
  if (text.empty() || (window_class != L"Static" && window_class != L"Button")) return {};
  RECT client{};
  GetClientRect(control, &client);
  MapWindowPoints(control, GetParent(control), reinterpret_cast<POINT*>(&client), 2);
  const LONG style = GetWindowLongW(control, GWL_STYLE);

  const WindowDc dc(control);
  const Selection font(dc.get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  const UINT prefix = (style & SS_NOPREFIX) && window_class == L"Static" ? DT_NOPREFIX : 0;
  RECT extent{0, 0, 0, 0};
  if (window_class == L"Static" && (style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP) {
    // Wrapping text takes the lines it needs at the control's width; a word wider than
    // that still sticks out.
    extent.right = client.right - client.left;
    DrawTextW(dc.get(), text.c_str(), -1, &extent, DT_CALCRECT | DT_WORDBREAK | prefix);
  } else {
    DrawTextW(dc.get(), text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE | prefix);
  }
  const int width = extent.right - extent.left;
  const int height = extent.bottom - extent.top;

  if (window_class == L"Static") {
    const bool right = (style & SS_TYPEMASK) == SS_RIGHT;
    const int left = right ? client.right - width : client.left;
    return RECT{left, client.top, left + width, client.top + height};
  }
  const LONG type = style & BS_TYPEMASK;
  if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
    const UINT dpi = DpiOfWindow(control);
    const int mark = SystemMetricForDpi(SM_CXMENUCHECK, dpi);
    INT digit = 0;
    GetCharWidth32W(dc.get(), L'0', L'0', &digit);
    const int left = client.left + mark + digit / 2;
    const int middle = (client.top + client.bottom) / 2;
    // The mark itself must fit too.
    const int tall = std::max(height, SystemMetricForDpi(SM_CYMENUCHECK, dpi));
    return RECT{left, middle - tall / 2, left + width, middle - tall / 2 + tall};
  }
  // A push button: 2 pixels of edge on each side (3 on the default button).
  const int edge = type == BS_DEFPUSHBUTTON ? 3 : 2;
  const int left = (client.left + client.right - width) / 2;
  const int top = (client.top + client.bottom - height) / 2;
  return RECT{left - edge, top - edge, left + width + edge, top + height + edge};
}

BOOL CALLBACK AddChild(HWND child, LPARAM list) {
  if (IsWindowVisible(child)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

// Each text inside its control and clear of the other controls that paint over it; with
// the margin on either side, inside the window and the controls around it (a frame), and
// clear of the others.
void ExpectEveryTextWhole(HWND window) {
  std::vector<HWND> controls;
  EnumChildWindows(window, AddChild, reinterpret_cast<LPARAM>(&controls));
  ASSERT_FALSE(controls.empty());
  RECT client{};
  GetClientRect(window, &client);
  const int margin = layout::ScaleLength(layout::kTextMargin, static_cast<int>(DpiOfWindow(window)));
  int texts = 0;
  for (const HWND control : controls) {
    const std::optional<RECT> text = TextPlace(control);
    if (!text) continue;
    ++texts;
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    SCOPED_TRACE(Utf8(WindowText(control)).substr(0, 24));
    RECT inside{};
    UnionRect(&inside, &place, &*text);
    EXPECT_TRUE(EqualRect(&inside, &place))
        << "text at " << Describe(*text) << " cut by its control at " << Describe(place);
    UnionRect(&inside, &client, &place);
    EXPECT_TRUE(EqualRect(&inside, &client)) << "control at " << Describe(place) << " outside";
    RECT with_margin = *text;
    InflateRect(&with_margin, margin, 0);
    UnionRect(&inside, &client, &with_margin);
    EXPECT_TRUE(EqualRect(&inside, &client))
        << "text at " << Describe(*text) << " closer than " << margin << " to the window's edge";
    for (const HWND other : controls) {
      if (other == control) continue;
      RECT around{};
      GetWindowRect(other, &around);
      MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&around), 2);
      if (PaintsOver(other, control)) {
        EXPECT_FALSE(Intersect(*text, around))
            << "text at " << Describe(*text) << " covered by the control at " << Describe(around);
      }
      UnionRect(&inside, &around, &*text);
      if (EqualRect(&inside, &around)) {
        // A frame around the text.
        UnionRect(&inside, &around, &with_margin);
        EXPECT_TRUE(EqualRect(&inside, &around)) << "text at " << Describe(*text) << " closer than "
                                                 << margin << " to the frame at " << Describe(around);
      } else if (!Intersect(*text, around)) {
        // A neighbour; one that overlaps the text is a cover, seen above.
        EXPECT_FALSE(Intersect(with_margin, around))
            << "text at " << Describe(*text) << " closer than " << margin
            << " to the control at " << Describe(around);
      }
    }
  }
  EXPECT_GT(texts, 0);
}

class DialogTextTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    SetCurrentSeparators({U',', U'.'});
    monvirta::testing::SpeakForTest(GetParam());
  }
  void TearDown() override { SpeakLanguage(""); }
  monvirta::testing::RegistrySandbox sandbox_;
};

TEST_P(DialogTextTest, EveryTextOfTheAboutDialogIsWhole) {
  ModalWatcher watcher([] {
    const HWND dialog = FindThreadWindow(L"#32770", Utf16(texts::kAboutCaption).c_str());
    ASSERT_NE(dialog, nullptr);
    ExpectEveryTextWhole(dialog);
    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  ShowAboutDialog(GetModuleHandleW(nullptr));
  EXPECT_TRUE(watcher.Ran());
}

TEST_P(DialogTextTest, EveryTextOfTheHelpBoxIsWhole) {
  const ApplicationWindow owner(GetModuleHandleW(nullptr));
  ModalWatcher watcher([] {
    const HWND box = FindThreadWindow(L"#32770", Utf16(texts::kHelpCaption).c_str());
    ASSERT_NE(box, nullptr);
    ExpectEveryTextWhole(box);
    PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  ShowHelpBox(GetModuleHandleW(nullptr), owner.Handle(), nullptr);
  EXPECT_TRUE(watcher.Ran());
}

TEST_P(DialogTextTest, EveryTextOfTheConverterWindowIsWhole) {
  const ApplicationWindow application(GetModuleHandleW(nullptr));
  ConverterWindow converter(GetModuleHandleW(nullptr), application.Handle());
  converter.ShowAtStartUp();
  ExpectEveryTextWhole(converter.Handle());
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogTextTest,
                         ::testing::ValuesIn(monvirta::testing::LanguagesToCheck()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace monvirta::win32

namespace monvirta::win32 {
namespace {

// The user's DPI as the system keeps it; new processes take it up.
constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
constexpr wchar_t kDpiValue[] = L"LogPixels";
constexpr wchar_t kRelaunchedAt[] = L"MONVIRTA_TEST_RELAUNCHED_AT_DPI";

std::optional<DWORD> StoredDpi() {
  DWORD dpi = 0;
  DWORD size = sizeof dpi;
  if (RegGetValueW(HKEY_CURRENT_USER, kDesktopKey, kDpiValue, RRF_RT_REG_DWORD, nullptr, &dpi,
                   &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return dpi;
}

void StoreDpi(std::optional<DWORD> dpi) {
  if (dpi) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kDesktopKey, kDpiValue, REG_DWORD, &*dpi, sizeof *dpi);
  } else {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktopKey, kDpiValue);
  }
}

// Runs this program again, with the same arguments, under the user's DPI set to `dpi`,
// which is restored afterwards. Returns the run's exit code.
int RunAgainAtDpi(UINT dpi) {
  const std::optional<DWORD> before = StoredDpi();
  StoreDpi(dpi);
  SetEnvironmentVariableW(kRelaunchedAt, std::to_wstring(dpi).c_str());
  std::wstring command_line = GetCommandLineW();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  DWORD exit_code = 1;
  if (CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &startup, &process)) {
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &exit_code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  } else {
    fprintf(stderr, "could not run the tests again at %u DPI\n", dpi);
  }
  StoreDpi(before);
  return static_cast<int>(exit_code);
}

}  // namespace
}  // namespace monvirta::win32

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  UINT dpi = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--dpi=", 6) == 0) dpi = static_cast<UINT>(std::atoi(argv[i] + 6));
  }
  using namespace monvirta::win32;
  if (dpi != 0 && SystemDpi() != dpi) {
    if (GetEnvironmentVariableW(kRelaunchedAt, nullptr, 0) != 0) {
      fprintf(stderr, "the system DPI is %u, not the %u asked for\n", SystemDpi(), dpi);
      return 1;
    }
    return RunAgainAtDpi(dpi);
  }
  printf("System DPI: %u\n", SystemDpi());
  return RUN_ALL_TESTS();
}
