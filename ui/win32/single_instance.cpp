#include "ui/win32/single_instance.h"

#include <algorithm>

namespace monvirta::win32 {

InstanceMutex::InstanceMutex(const wchar_t* name) {
  SetLastError(ERROR_SUCCESS);
  mutex_.Reset(CreateMutexW(nullptr, FALSE, name));
  // A mutex that cannot be made (another object under the name, no rights) guards
  // nothing; the program starts as if it were alone.
  another_copy_runs_ = mutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
}

UINT ShowRunningCopyMessage() {
  static const UINT message = RegisterWindowMessageW(L"Trevalk.Monvirta.ShowRunningCopy");
  return message;
}

bool ShowRunningCopy(const wchar_t* window_class, std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    if (const HWND window = FindWindowW(window_class, nullptr)) {
      // This copy was just started by the user, so it may hand the foreground on: the
      // running copy can then bring its window to the front.
      DWORD process = 0;
      GetWindowThreadProcessId(window, &process);
      AllowSetForegroundWindow(process);
      const auto remaining =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      DWORD_PTR answer = 0;
      return SendMessageTimeoutW(
                 window, ShowRunningCopyMessage(), 0, 0, SMTO_BLOCK | SMTO_ABORTIFHUNG,
                 static_cast<UINT>(std::max<long long>(remaining.count(), 1)), &answer) != 0 &&
             static_cast<LRESULT>(answer) == kShowRequestAnswered;
    }
    if (Clock::now() >= deadline) return false;
    Sleep(50);
  }
}

}  // namespace monvirta::win32
