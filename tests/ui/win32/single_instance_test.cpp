// The one-copy guard: the session's mutex, and a later copy reaching the running one's
// window from another thread while this one runs the program's message handling.
#include "ui/win32/single_instance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>

#include "core/separators.h"
#include "tests/platform/registry_sandbox.h"
#include "tests/ui/win32/window_driver.h"
#include "ui/win32/application_window.h"
#include "ui/win32/converter_window.h"

namespace monvirta::win32 {
namespace {

using namespace std::chrono_literals;
using testing::Pump;

std::wstring TestMutexName() {
  return L"Local\\Trevalk.Monvirta.Test." + std::to_wstring(GetCurrentProcessId());
}

TEST(InstanceMutex, OnlyTheFirstHolderIsAloneAndTheNameGoesWithTheLastHolder) {
  const std::wstring name = TestMutexName();
  {
    const InstanceMutex first(name.c_str());
    EXPECT_FALSE(first.AnotherCopyRuns());
    const InstanceMutex second(name.c_str());
    EXPECT_TRUE(second.AnotherCopyRuns());
  }
  const InstanceMutex after_both_ended(name.c_str());
  EXPECT_FALSE(after_both_ended.AnotherCopyRuns());
}

// Windows of a test class in a thread of their own, each answering the show message as
// told, or not at all while the thread is kept busy.
class OtherCopy {
 public:
  static constexpr wchar_t kClass[] = L"MonvirtaSingleInstanceTest";

  // `answer`: what the window returns for the show message. `busy`: the thread stays away
  // from its messages, once the window exists, until Release. `created_after`: how long it
  // waits before creating the window.
  OtherCopy(LRESULT answer, bool busy, std::chrono::milliseconds created_after = 0ms) {
    answer_ = answer;
    thread_ = std::async(std::launch::async, [this, busy, created_after] {
      Sleep(static_cast<DWORD>(created_after.count()));
      WNDCLASSW window_class{};
      window_class.lpfnWndProc = WindowProc;
      window_class.hInstance = GetModuleHandleW(nullptr);
      window_class.lpszClassName = kClass;
      RegisterClassW(&window_class);
      const HWND window = CreateWindowW(kClass, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
      SetEvent(created_.get());
      if (busy) WaitForSingleObject(released_.get(), INFINITE);
      MSG message;
      while (WaitForSingleObject(done_.get(), 0) == WAIT_TIMEOUT) {
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
          DispatchMessageW(&message);
        } else {
          MsgWaitForMultipleObjects(1, &done_handle_, FALSE, 20, QS_ALLINPUT);
        }
      }
      DestroyWindow(window);
    });
  }
  ~OtherCopy() {
    Release();
    SetEvent(done_.get());
    thread_.wait();
  }
  OtherCopy(const OtherCopy&) = delete;
  OtherCopy& operator=(const OtherCopy&) = delete;

  // Whether the window exists within `limit`, a limit that only a hang reaches.
  bool WaitUntilCreated(std::chrono::milliseconds limit) const {
    return WaitForSingleObject(created_.get(), static_cast<DWORD>(limit.count())) ==
           WAIT_OBJECT_0;
  }
  // A busy thread goes back to its messages.
  void Release() { SetEvent(released_.get()); }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == ShowRunningCopyMessage()) return answer_;
    return DefWindowProcW(window, message, wparam, lparam);
  }

  static inline LRESULT answer_ = 0;
  ScopedKernelHandle created_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  ScopedKernelHandle released_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  ScopedKernelHandle done_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  HANDLE done_handle_ = done_.get();
  std::future<void> thread_;
};

TEST(ShowRunningCopy, OnlyAnAnswerWithinTheTimeoutCounts) {
  // An answer that is sure to come is waited for up to a limit only a hang reaches; where
  // none may come, the question times out quickly.
  constexpr std::chrono::milliseconds kSureToCome = 60s, kNeverComes = 300ms;
  const struct {
    const char* running_copy;
    std::optional<LRESULT> answer;  // none: no window at all
    bool busy;
    std::chrono::milliseconds created_after, timeout;
    bool shown;
  } cases[] = {
      {"none", std::nullopt, false, 0ms, kNeverComes, false},
      {"answers", kShowRequestAnswered, false, 0ms, kSureToCome, true},
      {"still creating its window", kShowRequestAnswered, false, 500ms, kSureToCome, true},
      {"another program's window of that class", 0, false, 0ms, kSureToCome, false},
      {"busy past the timeout", kShowRequestAnswered, true, 0ms, kNeverComes, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.running_copy);
    std::optional<OtherCopy> other;
    if (c.answer) {
      other.emplace(*c.answer, c.busy, c.created_after);
      // Created, except the late one, before the question is asked.
      if (c.created_after == 0ms) ASSERT_TRUE(other->WaitUntilCreated(60s));
    }
    EXPECT_EQ(ShowRunningCopy(OtherCopy::kClass, c.timeout), c.shown);
    if (other) other->Release();
  }
}

// The real converter window, as the running copy has it.
class RunningCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentSeparators({U',', U'.'});
    window.emplace(GetModuleHandleW(nullptr), application.Handle());
    window->ShowAtStartUp();
    Pump(*window);
  }

  // A later copy's start, from another thread, while this one handles the messages.
  bool LaterCopyStarts() {
    std::future<bool> shown =
        // The answer is sure to come: only a hang may reach the limit.
        std::async(std::launch::async, [] { return ShowRunningCopy(kConverterWindowClass, 60s); });
    while (shown.wait_for(0ms) != std::future_status::ready) {
      Pump(*window);
      Sleep(5);
    }
    // The window comes back once the later copy has its answer.
    Pump(*window);
    return shown.get();
  }

  static bool IconShown(HWND window) {
    NOTIFYICONDATAW record{};
    record.cbSize = NOTIFYICONDATAW_V1_SIZE;
    record.hWnd = window;
    return Shell_NotifyIconW(NIM_MODIFY, &record);
  }

  monvirta::testing::RegistrySandbox sandbox;
  ApplicationWindow application{GetModuleHandleW(nullptr)};
  std::optional<ConverterWindow> window;
};

TEST_F(RunningCopyTest, ALaterCopyBringsTheWindowBackFromTheIcon) {
  testing::PressKey(*window, 'M');
  ASSERT_FALSE(IsWindowVisible(window->Handle()));
  ASSERT_TRUE(IconShown(window->Handle())) << "no notification area to test with";

  EXPECT_TRUE(LaterCopyStarts());
  EXPECT_TRUE(IsWindowVisible(window->Handle()));
  EXPECT_FALSE(IconShown(window->Handle()));
  EXPECT_EQ(GetForegroundWindow(), window->Handle());
  // The menu offers "Minimizar" again, as after "Mostrar".
  testing::PressKey(*window, 'M');
  EXPECT_FALSE(IsWindowVisible(window->Handle()));
}

TEST_F(RunningCopyTest, ALaterCopyBringsTheShownWindowToTheFront) {
  const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 20,
                                     nullptr, nullptr, nullptr, nullptr);
  SetForegroundWindow(other);
  Pump(*window);
  ASSERT_EQ(GetForegroundWindow(), other);

  EXPECT_TRUE(LaterCopyStarts());
  EXPECT_EQ(GetForegroundWindow(), window->Handle());
  EXPECT_TRUE(IsWindowVisible(window->Handle()));
  EXPECT_FALSE(IconShown(window->Handle()));
  DestroyWindow(other);
}

}  // namespace
}  // namespace monvirta::win32
