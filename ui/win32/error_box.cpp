#include "ui/win32/error_box.h"

#include "platform/win32/utf16.h"
#include "ui/win32/modern_controls.h"

namespace monvirta::win32 {

void ShowErrorBox(HWND application_window, const ErrorBox& box) {
  const HWND was_active = GetActiveWindow();
  {
    const ModernControlsScope modern_controls;
    // Topmost, or the always-on-top converter window would cover the middle of the box.
    MessageBoxW(application_window, Utf16(box.text).c_str(), Utf16(box.caption).c_str(),
                MB_OK | MB_ICONSTOP | MB_TOPMOST);
  }
  // The box's owner is hidden, so the system would not give the activation back.
  if (was_active && IsWindowVisible(was_active)) SetActiveWindow(was_active);
}

}  // namespace monvirta::win32
