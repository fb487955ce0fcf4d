/*
 * Logs each request before deciding its outcome, so refused calls are recorded too.
 */
#include "tests/ui/win32/recording_notification_area.h"

namespace monvirta::win32::testing {

BOOL WINAPI NotifyRecordingArea(DWORD operation, PNOTIFYICONDATAW record) {
  notification_area.calls.push_back({operation, record->cbSize, record->hWnd, record->uID,
                                     record->uFlags, record->uCallbackMessage, record->szTip});
  if (notification_area.missing) return FALSE;
  return Shell_NotifyIconW(operation, record);
}

// With no flags set the modify call changes nothing; it succeeds only where the window has an icon
// of identifier 0.
bool IconShown(HWND window) {
  NOTIFYICONDATAW record{};
  record.cbSize = NOTIFYICONDATAW_V1_SIZE;
  record.hWnd = window;
  return Shell_NotifyIconW(NIM_MODIFY, &record);
}

}  // namespace monvirta::win32::testing
