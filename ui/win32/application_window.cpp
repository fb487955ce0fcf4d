/*
 * Registers a window class with default message handling and creates from it an unowned window of
 * zero size without WS_VISIBLE, throwing Error if either step fails.
 */
#include "ui/win32/application_window.h"

#include "core/error.h"
#include "platform/win32/utf16.h"
#include "ui/common/texts.h"
#include "ui/win32/controls.h"

namespace monvirta::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"MonvirtaApplication";

}  // namespace

ApplicationWindow::ApplicationWindow(HINSTANCE instance) {
  WNDCLASSEXW window_class{};
  // A class stays registered after its windows are gone, so a further object in the same process
  // finds it here and skips the registration, which would fail for a duplicate name.
  if (!GetClassInfoExW(instance, kWindowClass, &window_class)) {
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = instance;
    window_class.hIcon = LoadIconW(instance, L"MAINICON");
    window_class.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&window_class)) throw Error("RegisterClassEx");
  }
  window_.Reset(CreateWindowExW(0, kWindowClass, Utf16(texts::kApplicationTitle).c_str(),
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                                nullptr, nullptr, instance, nullptr));
  if (!window_) throw Error("CreateWindowEx");
}

}  // namespace monvirta::win32
