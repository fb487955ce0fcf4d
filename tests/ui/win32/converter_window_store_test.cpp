// The converter window's stored position and last values: applied at start-up, written
// on close and at log-off, and what a refused write does to the close.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/separators.h"
#include "platform/win32/utf16.h"
#include "tests/platform/registry_sandbox.h"
#include "tests/ui/win32/window_driver.h"
#include "ui/win32/application_window.h"
#include "ui/win32/controls.h"
#include "ui/win32/converter_window.h"

namespace monvirta::win32 {
namespace {

using monvirta::testing::ReadRawValue;
using monvirta::testing::RegistrySandbox;
using monvirta::testing::WriteRawValue;
using testing::FindThreadWindow;
using testing::ModalWatcher;
using testing::PressKey;
using testing::Pump;
using testing::TypeText;

// Runs the real converter window on a sandboxed registry and checks what it reads at start-up and
// writes on closing or log-off. A test lays down raw values first, then calls Start, which builds
// and shows the window, and finally compares the stored types and bytes with the window's place
// and texts. For failing writes the sandbox is told to refuse keys, and a watcher reads and
// dismisses the error box from inside its message loop. Values written after Start come too late
// to place the window.
constexpr wchar_t kKey[] = L"Software\\Trevalk\\Monvirta";

// The primary monitor's work area: the screen less the taskbar and docked bars.
RECT PrimaryWorkArea() {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
  return info.rcWork;
}

// Copies the number as it lies in memory, low byte first, so a place left of the screen keeps its
// sign: -20 becomes EC FF FF FF.
std::vector<uint8_t> DwordBytes(int32_t value) {
  std::vector<uint8_t> bytes(4);
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

// REG_SZ as the wide call reads it: the UTF-16 text and its NUL.
std::vector<uint8_t> TextBytes(const std::wstring& text) {
  // "10" gives (2 + 1) * 2 = 6 bytes: 31 00 30 00 00 00.
  std::vector<uint8_t> bytes((text.size() + 1) * sizeof(wchar_t));
  std::memcpy(bytes.data(), text.c_str(), bytes.size());
  return bytes;
}

void ExpectStored(const wchar_t* name, DWORD type, const std::vector<uint8_t>& bytes) {
  SCOPED_TRACE(Utf8(name));
  const auto value = ReadRawValue(HKEY_CURRENT_USER, kKey, name);
  // Leaves this helper alone, before a missing value is dereferenced; the calling test goes on to
  // its next check.
  ASSERT_TRUE(value);
  EXPECT_EQ(value->type, type);
  EXPECT_EQ(value->bytes, bytes);
}

void ExpectStoredWindow(RECT place, const std::wstring& euro, const std::wstring& peseta) {
  ExpectStored(L"Posicion X", REG_DWORD, DwordBytes(place.left));
  ExpectStored(L"Posicion Y", REG_DWORD, DwordBytes(place.top));
  ExpectStored(L"Valor Euros", REG_SZ, TextBytes(euro));
  ExpectStored(L"Valor Ptas", REG_SZ, TextBytes(peseta));
}

void WriteDword(const wchar_t* name, int32_t value) {
  WriteRawValue(HKEY_CURRENT_USER, kKey, name, REG_DWORD, &value, sizeof value);
}

// Whether the notification area holds the window's icon: only then does it take a change.
bool IconShown(HWND window) {
  NOTIFYICONDATAW record{};
  record.cbSize = NOTIFYICONDATAW_V1_SIZE;
  record.hWnd = window;
  // The record's flags stay 0, so nothing about the icon changes; the shell looks it up by window
  // and icon id, here 0, and refuses when there is none.
  return Shell_NotifyIconW(NIM_MODIFY, &record);
}

// Builds the window late, through the optional, so that a test can fill the registry before it.
// Members are destroyed in reverse order: the window, then its owner, then the sandbox, which thus
// still covers the registry while the window goes.
class ConverterWindowStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentSeparators({U',', U'.'}); }

  ConverterWindow& Start() {
    window.emplace(GetModuleHandleW(nullptr), application.Handle());
    window->ShowAtStartUp();
    Pump(*window);
    return *window;
  }
  HWND Handle() const { return window->Handle(); }
  RECT Place() const {
    RECT place;
    GetWindowRect(window->Handle(), &place);
    return place;
  }
  // Centres on the whole screen, not on the work area, and integer division cuts off halves: on
  // 1920 pixels a window 121 wide goes to 899.
  POINT Centred() const {
    const RECT place = Place();
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    return {(GetSystemMetrics(SM_CXSCREEN) - width) / 2,
            (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
  }

  RegistrySandbox sandbox;
  ApplicationWindow application{GetModuleHandleW(nullptr)};
  std::optional<ConverterWindow> window;
};

TEST_F(ConverterWindowStoreTest, StoredPositionIsAppliedAtStartUpOnlyWhenUsable) {
  // Four bytes like a real REG_DWORD, so the value's type is all that tells it from the number
  // 3158065.
  const int32_t x_as_text_bytes = 0x00303031;  // "100" and its NUL, as a REG_SZ
  const struct {
    const char* name;
    std::optional<int32_t> x;
    std::optional<int32_t> y;
    bool x_as_text;
    bool applied;
    // Where an applied place would leave part of the window out of the work area.
    std::optional<POINT> brought_inside = std::nullopt;
  } cases[] = {
      {"usable", 100, 200, false, true},
      {"partly left of the screen: moved right into the work area", -20, 30, false, true,
       POINT{PrimaryWorkArea().left, 30}},
      {"left of every monitor", -5000, 30, false, false},
      {"at the screen's right edge", GetSystemMetrics(SM_CXSCREEN), 30, false, false},
      {"x unset", 35000, 30, false, false},
      {"y missing", 100, std::nullopt, false, false},
      {"x stored as text", 100, 200, true, false},
      {"nothing stored", std::nullopt, std::nullopt, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous round stored: "y missing" would otherwise find the 30 that "x
    // unset" wrote.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Trevalk");
    if (c.x_as_text) {
      WriteRawValue(HKEY_CURRENT_USER, kKey, L"Posicion X", REG_SZ, &x_as_text_bytes, 4);
    } else if (c.x) {
      WriteDword(L"Posicion X", *c.x);
    }
    if (c.y) WriteDword(L"Posicion Y", *c.y);
    Start();
    const RECT place = Place();
    // x and y are dereferenced in the applied branch alone, where both are set; rounds lacking one
    // of them take the centred place.
    const POINT expected =
        c.applied ? c.brought_inside.value_or(POINT{*c.x, *c.y}) : Centred();
    EXPECT_EQ(place.left, expected.x);
    EXPECT_EQ(place.top, expected.y);
    EXPECT_EQ(GetFocus(), GetDlgItem(Handle(), kEuroFieldId));
    // Gone before the next round rewrites the key; Start would replace it after those values were
    // written.
    window.reset();
  }
}

TEST_F(ConverterWindowStoreTest, ClosingStoresWhereTheUserPutTheWindowAndTheTexts) {
  WriteDword(L"Posicion X", 100);
  WriteDword(L"Posicion Y", 200);
  Start();
  ASSERT_EQ(Place().left, 100);
  // Moved by the user; a later activation does not read the stored place again.
  SetWindowPos(Handle(), nullptr, 300, 310, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Takes the activation away, so that the window is then activated a second time; reading the key
  // again would put it back at 100, 200.
  const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                     nullptr, nullptr, nullptr, nullptr);
  SetActiveWindow(other);
  Pump(*window);
  SetActiveWindow(Handle());
  Pump(*window);
  DestroyWindow(other);
  ASSERT_EQ(Place().left, 300);
  ASSERT_EQ(Place().top, 310);

  TypeText(*window, L"10");
  EXPECT_TRUE(PressKey(*window, VK_ESCAPE));
  // 10 euros at 166.386 pesetas each make 1663.86, shown as 1.664. The window still exists after
  // the quit request, so its place can be read here.
  ExpectStoredWindow(Place(), L"10", L"1.664");
}

TEST_F(ConverterWindowStoreTest, RefusedWriteShowsTheErrorAndTheProgramGoesOnAsItWas) {
  Start();
  TypeText(*window, L"10");
  sandbox.RefuseKeys(HKEY_CURRENT_USER);
  const struct {
    const char* name;
    bool in_tray;
  } cases[] = {{"shown", false}, {"in the notification area", true}};
  // The rounds share one window: the second hides it with M and leaves it in the notification area
  // for the steps after the loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.in_tray) PressKey(*window, 'M');
    ASSERT_EQ(IsWindowVisible(Handle()), !c.in_tray);
    std::wstring text;
    ModalWatcher watcher([&] {
      const HWND box = FindThreadWindow(L"#32770", L"Monvirta 1.8");
      ASSERT_NE(box, nullptr);
      text = testing::MessageBoxText(box);
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    PostMessageW(Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(Pump(*window));  // the close was abandoned: no quit request
    ASSERT_TRUE(watcher.Ran());
    EXPECT_EQ(text, L"Failed to set data for 'Posicion Y'");
    EXPECT_EQ(IsWindowVisible(Handle()), !c.in_tray);
    EXPECT_EQ(IconShown(Handle()), c.in_tray);
    EXPECT_FALSE(ReadRawValue(HKEY_CURRENT_USER, kKey, L"Posicion Y"));
  }
  // Still converting, back from the notification area.
  PostMessageW(Handle(), RegisterWindowMessageW(L"Monvirta"), 0, WM_LBUTTONDBLCLK);
  Pump(*window);
  ASSERT_TRUE(IsWindowVisible(Handle()));
  // Appends to the 10 that survived both abandoned closes: 100 euros make 16638.6 pesetas, rounded
  // to 16.639.
  TypeText(*window, L"0");
  EXPECT_EQ(WindowText(GetDlgItem(Handle(), kPesetaFieldId)), L"16.639");
}

TEST_F(ConverterWindowStoreTest, LogOffStoresAsOnCloseWithoutAnyMessage) {
  Start();
  TypeText(*window, L"10");
  EXPECT_EQ(SendMessageW(Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  SendMessageW(Handle(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);  // the log-off was cancelled
  EXPECT_FALSE(ReadRawValue(HKEY_CURRENT_USER, kKey, L"Posicion Y"));

  SendMessageW(Handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  ExpectStoredWindow(Place(), L"10", L"1.664");

  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Trevalk");
  sandbox.RefuseKeys(HKEY_CURRENT_USER);
  // A box, should one open, is seen and closed by the watcher.
  ModalWatcher watcher([] {
    if (const HWND box = FindThreadWindow(L"#32770", nullptr)) {
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
  });
  SendMessageW(Handle(), WM_ENDSESSION, TRUE, 0);
  // A box would have held the SendMessageW call in its message loop and let the watcher run there,
  // so this shows that none opened.
  EXPECT_FALSE(watcher.Ran());
  EXPECT_FALSE(Pump(*window));
  EXPECT_TRUE(IsWindowVisible(Handle()));
}

}  // namespace
}  // namespace monvirta::win32
