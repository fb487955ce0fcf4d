/*
 * Answers DPI, metric and window-size questions through user32 functions found by name, with an
 * older call behind each for when the name is missing. Each lookup is kept in a function-local
 * static, so it runs once, at first use, and a null result is remembered too.
 */
#include "ui/win32/dpi.h"

#include "platform/win32/owners.h"

namespace monvirta::win32 {
namespace {

template <typename Function>
Function User32Function(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                : nullptr;
}

}  // namespace

UINT SystemDpi() {
  const WindowDc screen(nullptr);
  const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
  return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

UINT DpiOfWindow(HWND window) {
  using GetDpi = UINT(WINAPI*)(HWND);
  static const auto get_dpi = User32Function<GetDpi>("GetDpiForWindow");
  if (get_dpi) {
    // Zero is the function's answer to an invalid window handle; the system DPI then stands in.
    if (const UINT dpi = get_dpi(window)) return dpi;
  }
  return SystemDpi();
}

int SystemMetricForDpi(int index, UINT dpi) {
  using MetricForDpi = int(WINAPI*)(int, UINT);
  static const auto metric_for_dpi = User32Function<MetricForDpi>("GetSystemMetricsForDpi");
  return metric_for_dpi ? metric_for_dpi(index, dpi) : GetSystemMetrics(index);
}

SIZE OuterSizeForClient(int client_width, int client_height, DWORD style, DWORD ex_style,
                        UINT dpi) {
  RECT rect{0, 0, client_width, client_height};
  using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjust_for_dpi = User32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
  if (!adjust_for_dpi || !adjust_for_dpi(&rect, style, FALSE, ex_style, dpi)) {
    AdjustWindowRectEx(&rect, style, FALSE, ex_style);
  }
  // The frame grows outwards from 0,0, so left and top go negative: 3 pixels of border and 20 of
  // caption turn a 100 by 50 client into -3,-23 to 103,53, which is 106 by 76.
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace monvirta::win32
