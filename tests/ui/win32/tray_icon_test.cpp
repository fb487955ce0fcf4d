/*
 * Checks how a tip is cut to fit the icon record, and how a tray icon behaves in the real
 * notification area. A real window's procedure hands each message to RouteTrayMessage while a Host
 * with an icon is installed, and the Host keeps what the routing asked for and what it let
 * through. The fixture installs its Host only once the icon exists and removes it before the icon
 * goes. Tests post callbacks as the shell does or send messages directly, then compare the Host
 * with the area's own state.
 */
#include "ui/win32/tray_icon.h"

#include <gtest/gtest.h>
#include <shellapi.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/common/tray_tip.h"

namespace monvirta::win32 {
namespace {

// At most 63 UTF-16 units are kept. A surrogate pair after 62 letters would end at unit 64, so it
// is dropped whole; after 61 it ends at 63 and stays, while the "b" behind it goes. A line break
// has no such protection: a space, 59 digits, a space, the euro sign and \n make 63, so the \r is
// lost.
TEST(NotifyTipTextTest, FitsTheRecordWithoutSplittingACharacter) {
  const std::string ascii63(63, 'a');
  const std::wstring wide63(63, L'a');
  const struct {
    const char* description;
    std::vector<std::string> tip;
    std::wstring expected;
  } cases[] = {
      {"conversion", {" 10 €", " 1.664 Pta"}, L" 10 \u20AC\n\r 1.664 Pta"},
      {"63 characters", {ascii63}, wide63},
      {"64 characters", {ascii63 + "b"}, wide63},
      {"pair across the end", {std::string(62, 'a') + "\U0001F600"}, std::wstring(62, L'a')},
      {"pair before the end",
       {std::string(61, 'a') + "\U0001F600b"},
       std::wstring(61, L'a') + L"\U0001F600"},
      {"long conversion", TrayTipLines(std::string(40, '9'), std::string(40, '8')),
       (L" " + std::wstring(40, L'9') + L" \u20AC\n\r " + std::wstring(40, L'8')).substr(0, 63)},
      {"break cut in half", TrayTipLines(std::string(59, '9'), "1"),
       L" " + std::wstring(59, L'9') + L" \u20AC\n"},
  };
  for (const auto& tip_case : cases) {
    SCOPED_TRACE(tip_case.description);
    EXPECT_EQ(NotifyTipText(tip_case.tip), tip_case.expected);
  }
}

// A window that hands every message to the routing first, as the converter window does,
// and records what the routing let through and what it asked for.
struct Host {
  // While null, HostProc gives everything to DefWindowProcW and records nothing.
  TrayIcon* icon = nullptr;
  int restores = 0;
  std::vector<POINT> menus;
  std::vector<UINT> passed_on;
};
// A window procedure has no object of its own, so it finds the current test's Host here.
Host* host = nullptr;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (host && host->icon) {
    const auto restore = [] {
      ++host->restores;
      ShowWindow(host->icon->window(), SW_SHOW);
      host->icon->Delete();
    };
    // The first and third actions are the same lambda, so the restore count does not tell which
    // one the routing chose.
    const TrayActions actions{restore, [](POINT at) { host->menus.push_back(at); }, restore};
    if (RouteTrayMessage(*host->icon, message, lparam, actions)) return 0;
    host->passed_on.push_back(message);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

class TrayIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = HostProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"TrayIconTestHost";
    // Runs before each test and the class is not unregistered, so a later call fails because the
    // name exists and the earlier registration serves. The check on the window below catches a
    // real failure.
    RegisterClassW(&window_class);
    window_ =
        CreateWindowExW(WS_EX_TOOLWINDOW, L"TrayIconTestHost", L"Monvirta", WS_POPUP | WS_VISIBLE,
                        100, 100, 200, 80, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(window_);
    icon_ = std::make_unique<TrayIcon>(window_, nullptr, IDI_APPLICATION);
    host_.icon = icon_.get();
    host = &host_;
  }
  void TearDown() override {
    // Cleared first, because DestroyWindow sends messages and HostProc would otherwise route them
    // to an icon already destroyed.
    host = nullptr;
    icon_.reset();
    DestroyWindow(window_);
  }

  // Whether the notification area holds this window's icon: only then does it take a change.
  bool IconShown() const {
    NOTIFYICONDATAW record{};
    record.cbSize = NOTIFYICONDATAW_V1_SIZE;
    record.hWnd = window_;
    record.uID = 0;
    return Shell_NotifyIconW(NIM_MODIFY, &record);
  }
  // As the shell does: posted, then delivered by the message loop.
  void PostCallback(LPARAM mouse_message) {
    // The event travels in lparam, and the queue is drained before returning, so a test can check
    // the effects at once.
    PostMessageW(window_, icon_->callback_message(), 0, mouse_message);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }

  HWND window_ = nullptr;
  std::unique_ptr<TrayIcon> icon_;
  Host host_;
};

TEST_F(TrayIconTest, CallbackMessageIsTheOneRegisteredAsMonvirta) {
  EXPECT_EQ(icon_->callback_message(), RegisterWindowMessageW(L"Monvirta"));
  // Registered messages start at 0xC000. This also rules out a failed registration, where both
  // sides of the comparison above would be 0.
  EXPECT_GE(icon_->callback_message(), 0xC000u);
}

TEST_F(TrayIconTest, AddedDeletedAndGoneWithItsOwner) {
  EXPECT_FALSE(IconShown());
  icon_->Add(TrayTipLines("10", "1.664"));
  EXPECT_TRUE(icon_->shown());
  EXPECT_TRUE(IconShown());
  icon_->Delete();
  EXPECT_FALSE(icon_->shown());
  EXPECT_FALSE(IconShown());
  icon_->Delete();  // deleting an icon that is not there is harmless
  icon_->Add({"tip"});
  icon_->Add({"another tip"});  // a second add replaces the first
  EXPECT_TRUE(IconShown());
  // HostProc must not see the pointer once the icon is destroyed on the next line.
  host_.icon = nullptr;
  icon_.reset();
  EXPECT_FALSE(IconShown());
}

TEST_F(TrayIconTest, ReCreatedTaskbarGetsTheIconBackOnlyWhenItWasShown) {
  icon_->Add({"tip"});
  // The taskbar going away takes the icon with it.
  NOTIFYICONDATAW record{};
  record.cbSize = NOTIFYICONDATAW_V1_SIZE;
  record.hWnd = window_;
  // Goes straight to the area rather than through icon_->Delete(), so the TrayIcon is not told and
  // still has an icon to put back.
  ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &record));
  ASSERT_FALSE(IconShown());
  SendMessageW(window_, TaskbarCreatedMessage(), 0, 0);
  EXPECT_TRUE(IconShown());

  icon_->Delete();
  SendMessageW(window_, TaskbarCreatedMessage(), 0, 0);
  EXPECT_FALSE(IconShown());
}

TEST_F(TrayIconTest, MinimiseThenDoubleClickRestoresAndRemovesTheIcon) {
  ShowWindow(window_, SW_HIDE);
  icon_->Add(TrayTipLines("10", "1.664"));
  PostCallback(WM_LBUTTONDBLCLK);
  EXPECT_EQ(host_.restores, 1);
  EXPECT_TRUE(IsWindowVisible(window_));
  EXPECT_FALSE(IconShown());
  EXPECT_TRUE(host_.menus.empty());
}

TEST_F(TrayIconTest, RightButtonUpAsksForTheMenuAtThePointer) {
  ShowWindow(window_, SW_HIDE);
  icon_->Add({"tip"});
  SetCursorPos(321, 123);
  POINT pointer{};
  // Read back because the system may confine the pointer to the screen, away from the requested
  // 321, 123.
  GetCursorPos(&pointer);
  PostCallback(WM_RBUTTONUP);
  ASSERT_EQ(host_.menus.size(), 1u);
  EXPECT_EQ(host_.menus[0].x, pointer.x);
  EXPECT_EQ(host_.menus[0].y, pointer.y);
  EXPECT_EQ(host_.restores, 0);
  EXPECT_TRUE(IconShown());
}

TEST_F(TrayIconTest, OtherMouseEventsDoNothingAndNoCallbackIsPassedOn) {
  icon_->Add({"tip"});
  for (const LPARAM mouse : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN,
                             WM_LBUTTONDBLCLK, WM_RBUTTONUP}) {
    PostCallback(mouse);
  }
  // Of the six events only the double click restores and only the right button up asks for the
  // menu. The restore deletes the icon first, but the later callback is posted to the window
  // directly and still counts.
  EXPECT_EQ(host_.restores, 1);
  EXPECT_EQ(host_.menus.size(), 1u);
  for (const UINT passed : host_.passed_on) EXPECT_NE(passed, icon_->callback_message());
}

TEST_F(TrayIconTest, SettingsChangeAndNewTaskbarPassOn) {
  for (const UINT message : {static_cast<UINT>(WM_SETTINGCHANGE), TaskbarCreatedMessage()}) {
    // Emptied each round so that the message found below is this round's own.
    host_.passed_on.clear();
    SendMessageW(window_, message, 0, 0);
    EXPECT_NE(std::find(host_.passed_on.begin(), host_.passed_on.end(), message),
              host_.passed_on.end());
  }
}

}  // namespace
}  // namespace monvirta::win32
