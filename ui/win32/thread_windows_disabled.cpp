/*
 * Disables the thread's visible, enabled top-level windows and records each, so that Restore
 * enables just those and not a window that was already disabled.
 */
#include "ui/win32/thread_windows_disabled.h"

namespace monvirta::win32 {
namespace {

BOOL CALLBACK Disable(HWND window, LPARAM list) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  }
  return TRUE;
}

}  // namespace

ThreadWindowsDisabled::ThreadWindowsDisabled() {
  EnumThreadWindows(GetCurrentThreadId(), &Disable, reinterpret_cast<LPARAM>(&disabled_));
}

void ThreadWindowsDisabled::Restore() {
  for (HWND window : disabled_) EnableWindow(window, TRUE);
  // Emptied so that the destructor, after an early Restore, does not enable them a second time.
  disabled_.clear();
}

}  // namespace monvirta::win32
