// The converter window in the notification area, and its About dialog, driven through real
// window messages and the icon's real callback messages.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/separators.h"
#include "platform/win32/utf16.h"
#include "tests/platform/registry_sandbox.h"
#include "tests/ui/win32/recording_notification_area.h"
#include "tests/ui/win32/window_driver.h"
#include "ui/win32/application_window.h"
#include "ui/win32/controls.h"
#include "ui/win32/converter_window.h"

namespace monvirta::win32 {
namespace {

using testing::FieldSelection;
using testing::FindThreadWindow;
using testing::IconShown;
using testing::ModalWatcher;
using testing::notification_area;
using testing::NotifyCall;
using testing::NotifyRecordingArea;
using testing::OpenMenuWindow;
using testing::PressKey;
using testing::Pump;
using testing::ReadAndCloseOpenMenu;
using testing::ShownMenuItems;
using testing::TypeText;

const std::vector<std::wstring> kShownMenu{L"Minimizar\tM", L"-", L"Acerca de...\tD",
                                           L"Ayuda\tA",     L"-", L"Salir\tS"};
const std::vector<std::wstring> kInTrayMenu{L"Mostrar",  L"-", L"Acerca de...\tD",
                                            L"Ayuda\tA", L"-", L"Salir\tS"};

UINT TrayMessage() {
  return RegisterWindowMessageW(L"Monvirta");
}

class ConverterWindowTrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    notification_area = {};
    SetCurrentSeparators({U',', U'.'});
    window.emplace(GetModuleHandleW(nullptr), application.Handle(), &NotifyRecordingArea);
    window->ShowAtStartUp();
    Pump(*window);
  }

  HWND Handle() const { return window->Handle(); }
  HWND Field(int id) const { return GetDlgItem(window->Handle(), id); }
  RECT Place() const {
    RECT place;
    GetWindowRect(window->Handle(), &place);
    return place;
  }
  // As the notification area does: posted, then delivered by the message loop.
  bool IconEvent(LPARAM mouse_message) {
    PostMessageW(Handle(), TrayMessage(), 0, mouse_message);
    return Pump(*window);
  }
  // Right-clicks the icon, reads the menu, then presses the keys in it.
  std::vector<std::wstring> RightClickIcon(std::vector<WORD> keys = {}) {
    std::vector<std::wstring> items;
    ModalWatcher watcher([&] {
      const HWND menu = OpenMenuWindow();
      ASSERT_NE(menu, nullptr);
      // In the foreground, or the menu would not close on a click elsewhere.
      EXPECT_EQ(GetForegroundWindow(), Handle());
      items = ShownMenuItems(menu);
      if (keys.empty()) EndMenu();
      for (const WORD key : keys) PostMessageW(menu, WM_KEYDOWN, key, 0);
    });
    IconEvent(WM_RBUTTONUP);
    EXPECT_TRUE(watcher.Ran());
    return items;
  }
  // The window's own menu, opened by the context-menu key.
  std::vector<std::wstring> ContextMenu() {
    std::vector<std::wstring> items;
    ModalWatcher watcher([&] { items = ReadAndCloseOpenMenu().items; });
    SendMessageW(Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Handle()), MAKELPARAM(-1, -1));
    EXPECT_TRUE(watcher.Ran());
    return items;
  }

  monvirta::testing::RegistrySandbox sandbox;
  ApplicationWindow application{GetModuleHandleW(nullptr)};
  std::optional<ConverterWindow> window;
};

TEST_F(ConverterWindowTrayTest, MinimiseHidesIntoTheIconWhichRestoresTheWindowAsItWas) {
  TypeText(*window, L"10");
  PressKey(*window, VK_TAB);
  PressKey(*window, VK_END);
  const RECT before = Place();

  PressKey(*window, 'M');
  EXPECT_FALSE(IsWindowVisible(Handle()));
  ASSERT_EQ(notification_area.calls.size(), 1u);
  const NotifyCall& added = notification_area.calls[0];
  EXPECT_EQ(added.operation, static_cast<DWORD>(NIM_ADD));
  EXPECT_EQ(added.size, static_cast<DWORD>(NOTIFYICONDATAW_V1_SIZE));
  EXPECT_EQ(added.window, Handle());
  EXPECT_EQ(added.id, 0u);
  EXPECT_EQ(added.flags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  EXPECT_EQ(added.callback_message, TrayMessage());
  EXPECT_EQ(added.tip, L" 10 \u20AC\n\r 1.664 Pta");
  EXPECT_TRUE(IconShown(Handle()));

  EXPECT_EQ(RightClickIcon(), kInTrayMenu);
  EXPECT_FALSE(IsWindowVisible(Handle()));
  IconEvent(WM_MOUSEMOVE);
  IconEvent(WM_LBUTTONUP);
  EXPECT_FALSE(IsWindowVisible(Handle()));

  IconEvent(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(IsWindowVisible(Handle()));
  EXPECT_EQ(GetActiveWindow(), Handle());
  EXPECT_TRUE(GetWindowLongPtrW(Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(Place().left, before.left);
  EXPECT_EQ(Place().top, before.top);
  // The focus is back in the field that had it, not entered again: nothing selected.
  EXPECT_EQ(GetFocus(), Field(kPesetaFieldId));
  EXPECT_EQ(FieldSelection(*window, kPesetaFieldId), MAKELONG(5, 5));
  EXPECT_EQ(notification_area.calls.back().operation, static_cast<DWORD>(NIM_DELETE));
  EXPECT_FALSE(IconShown(Handle()));
  EXPECT_EQ(ContextMenu(), kShownMenu);

  // "Mostrar", the first item of the icon's menu, restores too.
  PressKey(*window, 'M');
  ASSERT_FALSE(IsWindowVisible(Handle()));
  EXPECT_EQ(RightClickIcon({VK_DOWN, VK_RETURN}), kInTrayMenu);
  EXPECT_TRUE(IsWindowVisible(Handle()));
  EXPECT_FALSE(IconShown(Handle()));
}

TEST_F(ConverterWindowTrayTest, SalirFromTheIconStoresThePlaceBeforeHidingAndLeavesNoIcon) {
  SetWindowPos(Handle(), nullptr, 123, 234, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  TypeText(*window, L"10");
  PressKey(*window, 'M');
  ASSERT_TRUE(IconShown(Handle()));
  std::vector<std::wstring> items;
  ModalWatcher watcher([&] {
    const HWND menu = OpenMenuWindow();
    ASSERT_NE(menu, nullptr);
    items = ShownMenuItems(menu);
    PostMessageW(menu, WM_KEYDOWN, VK_UP, 0);  // from the top round to the last item
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
  });
  EXPECT_TRUE(IconEvent(WM_RBUTTONUP));  // the program is told to end
  ASSERT_TRUE(watcher.Ran());
  ASSERT_EQ(items.back(), L"Salir\tS");
  const auto x = monvirta::testing::ReadRawValue(HKEY_CURRENT_USER, L"Software\\Trevalk\\Monvirta",
                                                 L"Posicion X");
  const auto y = monvirta::testing::ReadRawValue(HKEY_CURRENT_USER, L"Software\\Trevalk\\Monvirta",
                                                 L"Posicion Y");
  ASSERT_TRUE(x && y);
  EXPECT_EQ(x->bytes, (std::vector<uint8_t>{123, 0, 0, 0}));
  EXPECT_EQ(y->bytes, (std::vector<uint8_t>{234, 0, 0, 0}));

  const HWND handle = Handle();
  window.reset();
  EXPECT_FALSE(IconShown(handle));
  EXPECT_EQ(notification_area.calls.back().operation, static_cast<DWORD>(NIM_DELETE));
}

TEST_F(ConverterWindowTrayTest, NewTaskbarGetsTheIconBackOnlyWhileTheWindowIsInIt) {
  SendMessageW(Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_TRUE(notification_area.calls.empty());

  TypeText(*window, L"10");
  PressKey(*window, 'M');
  ASSERT_EQ(notification_area.calls.size(), 1u);
  const std::wstring tip = notification_area.calls[0].tip;
  // The old taskbar went away with the icon.
  NOTIFYICONDATAW record{};
  record.cbSize = NOTIFYICONDATAW_V1_SIZE;
  record.hWnd = Handle();
  ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &record));
  ASSERT_FALSE(IconShown(Handle()));
  notification_area.calls.clear();
  SendMessageW(Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_TRUE(IconShown(Handle()));
  ASSERT_EQ(notification_area.calls.size(), 1u);
  EXPECT_EQ(notification_area.calls[0].operation, static_cast<DWORD>(NIM_ADD));
  EXPECT_EQ(notification_area.calls[0].tip, tip);
  EXPECT_FALSE(IsWindowVisible(Handle()));
}

TEST_F(ConverterWindowTrayTest, WithoutANotificationAreaTheWindowIsNeverOutOfReach) {
  notification_area.missing = true;
  PressKey(*window, 'M');
  EXPECT_TRUE(IsWindowVisible(Handle()));
  EXPECT_EQ(GetFocus(), Field(kEuroFieldId));
  EXPECT_EQ(ContextMenu(), kShownMenu);

  // In the notification area when a new taskbar refuses the icon: the window comes back.
  notification_area.missing = false;
  PressKey(*window, 'M');
  ASSERT_FALSE(IsWindowVisible(Handle()));
  notification_area.missing = true;
  SendMessageW(Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  Pump(*window);
  EXPECT_TRUE(IsWindowVisible(Handle()));
  EXPECT_EQ(ContextMenu(), kShownMenu);
}

TEST_F(ConverterWindowTrayTest, AboutOpensModalFromTheKeyAndBothMenus) {
  const HWND window_handle = Handle();
  const struct {
    const char* name;
    bool from_tray;
    bool through_menu;
    std::function<void()> open;
  } cases[] = {
      {"D key", false, false, [&] { PressKey(*window, 'D'); }},
      {"window's menu", false, true,
       [&] {
         SendMessageW(window_handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window_handle),
                      MAKELPARAM(-1, -1));
       }},
      {"icon's menu", true, true, [&] { IconEvent(WM_RBUTTONUP); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.from_tray) PressKey(*window, 'M');
    ASSERT_EQ(IsWindowVisible(window_handle), !c.from_tray);
    HWND about = nullptr;
    bool window_enabled = true;
    std::optional<ModalWatcher> about_watcher;
    std::function<void()> watch_about;
    watch_about = [&] {
      about_watcher.emplace([&] {
        about = FindThreadWindow(L"#32770", L"Acerca de...");
        // On a slow machine the timer can come before the dialog shows, even in the menu's
        // loop: watch on.
        if (!about) return watch_about();
        window_enabled = IsWindowEnabled(window_handle);
        // A double click on the icon waits while the dialog is open.
        PostMessageW(window_handle, TrayMessage(), 0, WM_LBUTTONDBLCLK);
        PostMessageW(about, WM_CLOSE, 0, 0);
      });
    };
    // The dialog opens once the menu has closed: its watcher is armed from the menu's.
    std::optional<ModalWatcher> menu_watcher;
    if (c.through_menu) {
      menu_watcher.emplace([&] {
        const HWND menu = OpenMenuWindow();
        ASSERT_NE(menu, nullptr);
        // "Acerca de..." is the first item below the separator.
        for (const WORD key : {VK_DOWN, VK_DOWN, VK_RETURN}) PostMessageW(menu, WM_KEYDOWN, key, 0);
        watch_about();
      });
    } else {
      watch_about();
    }
    c.open();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(GetWindow(about, GW_OWNER), nullptr);
    // A hidden window takes no input anyway; a shown one is disabled under the dialog.
    if (!c.from_tray) {
      EXPECT_FALSE(window_enabled);
    }
    EXPECT_EQ(FindThreadWindow(L"#32770", L"Acerca de..."), nullptr);
    EXPECT_TRUE(IsWindowEnabled(window_handle));
    EXPECT_EQ(IsWindowVisible(window_handle), !c.from_tray);
  }
}

}  // namespace
}  // namespace monvirta::win32
