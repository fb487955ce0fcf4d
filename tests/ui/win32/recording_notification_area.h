// The notification area as the window tests see it: a stand-in for the system's call, handed
// to the window, which records each call and passes it on to the real area, unless the area
// is made to be missing.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>
#include <vector>

namespace monvirta::win32::testing {

// What the window asked of the notification area.
struct NotifyCall {
  DWORD operation;
  DWORD size;
  HWND window;
  UINT id;
  UINT flags;
  UINT callback_message;
  std::wstring tip;
};

struct RecordingNotificationArea {
  std::vector<NotifyCall> calls;
  // Every call is refused, as on a desktop without a notification area.
  bool missing = false;
};

// One for the process, as the system's area is; each test sets it up afresh.
inline RecordingNotificationArea notification_area;

// The stand-in, a NotifyIconFunction.
BOOL WINAPI NotifyRecordingArea(DWORD operation, PNOTIFYICONDATAW record);

// Whether the real area holds the window's icon.
bool IconShown(HWND window);

}  // namespace monvirta::win32::testing
