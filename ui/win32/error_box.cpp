#include "ui/win32/error_box.h"

#include "platform/win32/controls.h"
#include "platform/win32/utf16.h"
#include "ui/common/texts.h"

namespace monvirta::win32 {

std::wstring ErrorBoxText(std::string_view message) {
  std::wstring text = Utf16(message);
  if (!text.empty() && text.back() > L'.') text += L'.';
  return text;
}

void ShowErrorBox(HWND application_window, std::string_view message) {
  const HWND was_active = GetActiveWindow();
  // Topmost, or the always-on-top converter window would cover the middle of the box.
  MessageBoxW(application_window, ErrorBoxText(message).c_str(),
              Utf16(texts::kApplicationTitle).c_str(), MB_OK | MB_ICONSTOP | MB_TOPMOST);
  // The box's owner is hidden, so the system would not give the activation back.
  if (was_active && IsWindowVisible(was_active)) SetActiveWindow(was_active);
}

}  // namespace monvirta::win32
