// The program's icon in the notification area, and the routing of its messages.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

namespace monvirta::win32 {

// The system's notification-icon call; another one stands in for it where a missing
// notification area has to be shown.
using NotifyIconFunction = BOOL(WINAPI*)(DWORD operation, PNOTIFYICONDATAW record);

// The system's call, with the shell loaded on the first icon rather than at start.
BOOL WINAPI NotifyThroughShell(DWORD operation, PNOTIFYICONDATAW record);

// Owns the one notification icon of a window (uID 0). The icon is removed when the owner
// goes, so that none is left behind at exit. Its image, the icon resource `icon_name` of
// `icon_module` (a system icon for a null module) in the size the area shows, is loaded
// when the icon is first added: most runs never go to the notification area.
class TrayIcon {
 public:
  TrayIcon(HWND window, HINSTANCE icon_module, const wchar_t* icon_name,
           NotifyIconFunction notify = &NotifyThroughShell);
  ~TrayIcon();
  TrayIcon(TrayIcon&& other) noexcept;
  TrayIcon& operator=(TrayIcon&& other) noexcept;
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // The message the notification area reports mouse events with: the one registered as
  // "Monvirta", the same number for every window until Windows restarts.
  UINT callback_message() const { return callback_message_; }
  UINT taskbar_created_message() const { return taskbar_created_message_; }
  HWND window() const { return window_; }
  bool shown() const { return shown_; }

  // Shows the icon with a tip of these lines (UTF-8, cut to the 63 characters the area
  // shows). False when there is no notification area to take it.
  bool Add(const std::vector<std::string>& tip_lines);
  void Delete();
  // After the taskbar has been re-created its icons are gone: shows this one again, with the
  // same tip, when it was shown. False when it was shown and the new taskbar refused it.
  bool AddAgain();

 private:
  HICON Image();

  HWND window_ = nullptr;
  HINSTANCE icon_module_ = nullptr;
  const wchar_t* icon_name_ = nullptr;
  // Shared, so the system keeps it.
  HICON icon_ = nullptr;
  NotifyIconFunction notify_ = nullptr;
  UINT callback_message_ = 0;
  UINT taskbar_created_message_ = 0;
  std::wstring tip_;
  bool shown_ = false;
};

// The tip as the notification record holds it: the lines each ended by "\n\r" but the last,
// in UTF-16, at most 63 units, never ending in half of a surrogate pair.
std::wstring NotifyTipText(const std::vector<std::string>& lines);

// The message every top-level window receives when the taskbar has been (re-)created.
UINT TaskbarCreatedMessage();

// What the window that owns the icon is told.
struct TrayActions {
  std::function<void()> double_clicked;
  // The menu is asked for at a screen point.
  std::function<void(POINT)> menu_requested;
  // The new taskbar refused the icon: the window would be out of reach.
  std::function<void()> icon_lost;
};

// Asked first by the owning window's procedure for every message. The icon's callback is
// handled here and must not be passed on (returns true): a left double click, and a right
// button release, which asks for the menu at the pointer. The taskbar's re-creation shows
// the icon again (or tells that the new taskbar refused it). Every other message, and that
// one, go on to the window's own handling (returns false).
bool RouteTrayMessage(TrayIcon& icon, UINT message, LPARAM lparam, const TrayActions& actions);

}  // namespace monvirta::win32
