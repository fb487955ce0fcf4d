// An error escaping a window's handler, caught by the window's procedure as every procedure
// of the program catches it: the error box shows it above the program's windows and the
// window goes on.
#include "ui/win32/handler_errors.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/win32/owners.h"
#include "tests/ui/win32/window_driver.h"
#include "ui/win32/application_window.h"

namespace monvirta::win32 {
namespace {

using testing::FindThreadWindow;
using testing::MessageBoxText;
using testing::ModalWatcher;

// Asks a test window to run its handler, which throws `thrown` when it is set and answers
// kAnswered otherwise.
constexpr UINT kRunHandler = WM_APP + 1;
constexpr LRESULT kAnswered = 7;
constexpr LRESULT kOnError = -1;
const char* thrown = nullptr;

LRESULT CALLBACK GuardedProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != kRunHandler) return DefWindowProcW(window, message, wparam, lparam);
  return GuardedCall(window, kOnError, [&]() -> LRESULT {
    if (thrown) throw std::runtime_error(thrown);
    return kAnswered;
  });
}

constexpr wchar_t kTestWindowClass[] = L"MonvirtaGuardedTestWindow";

class HandlerErrorsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = GuardedProcedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = kTestWindowClass;
    ASSERT_TRUE(RegisterClassExW(&window_class));
  }
  static void TearDownTestSuite() { UnregisterClassW(kTestWindowClass, GetModuleHandleW(nullptr)); }
  void TearDown() override { thrown = nullptr; }

  ApplicationWindow application{GetModuleHandleW(nullptr)};
  // A window of the program, owned by the application window as the converter window is,
  // and a control in it, as the amount fields are.
  ScopedWindow owned{CreateWindowExW(0, kTestWindowClass, L"owned", WS_OVERLAPPED | WS_VISIBLE, 0,
                                     0, 200, 100, application.Handle(), nullptr,
                                     GetModuleHandleW(nullptr), nullptr)};
  HWND child = CreateWindowExW(0, kTestWindowClass, L"child", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20,
                               owned.get(), nullptr, GetModuleHandleW(nullptr), nullptr);
};

TEST_F(HandlerErrorsTest, TheErrorBoxShowsTheMessageOwnedByTheApplicationWindowAndTheWindowGoesOn) {
  ASSERT_NE(owned.get(), nullptr);
  ASSERT_NE(child, nullptr);
  const struct {
    const char* name;
    HWND window;
    const char* message;
    const wchar_t* shown;
  } cases[] = {
      {"owned window", owned.get(), "No se pudo abrir", L"No se pudo abrir."},
      {"control in it", child, "Failed to set data for 'Posicion Y'",
       L"Failed to set data for 'Posicion Y'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    thrown = c.message;
    std::wstring text;
    HWND owner = nullptr;
    ModalWatcher watcher([&] {
      const HWND box = FindThreadWindow(L"#32770", L"Monvirta 1.8");
      ASSERT_NE(box, nullptr);
      owner = GetWindow(box, GW_OWNER);
      text = MessageBoxText(box);
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(SendMessageW(c.window, kRunHandler, 0, 0), kOnError);
    ASSERT_TRUE(watcher.Ran());
    EXPECT_EQ(text, c.shown);
    EXPECT_EQ(owner, application.Handle());
    EXPECT_EQ(FindThreadWindow(L"#32770", L"Monvirta 1.8"), nullptr);

    thrown = nullptr;
    EXPECT_EQ(SendMessageW(c.window, kRunHandler, 0, 0), kAnswered);
  }
}

}  // namespace
}  // namespace monvirta::win32
