// Where the program's windows and boxes first appear: centred on the primary screen.
#pragma once

#include <windows.h>

#include "ui/common/window_position.h"

namespace monvirta::win32 {

// The top-left corner that centres a window of that outer size on the primary screen.
inline POINT ScreenCentredOrigin(SIZE outer) {
  const Point origin = CentredPosition(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                       outer.cx, outer.cy);
  return {origin.x, origin.y};
}

}  // namespace monvirta::win32
