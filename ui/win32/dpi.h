// Sizes in this program are given at 96 DPI and scaled to the monitor the window is on
// (the manifest declares per-monitor awareness). The per-monitor functions exist only on
// Windows 10 and later, so they are looked up at run time and older systems fall back to
// the system DPI.
#pragma once

#include <windows.h>

namespace monvirta::win32 {

inline constexpr UINT kDesignDpi = 96;

UINT DpiOfWindow(HWND window);
UINT SystemDpi();

// A system metric (SM_CXMENUCHECK...) for `dpi`; on older systems, the system DPI's.
int SystemMetricForDpi(int index, UINT dpi);

// The outer size of a window whose client area is client_width × client_height.
SIZE OuterSizeForClient(int client_width, int client_height, DWORD style, DWORD ex_style, UINT dpi);

}  // namespace monvirta::win32
