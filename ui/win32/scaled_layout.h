// The shared layout tables (ui/common/layout.h) in this toolkit's terms: places as client
// rectangles and fonts as the system's faces, both scaled to the monitor's DPI.
#pragma once

#include <windows.h>

#include "platform/win32/owners.h"
#include "ui/common/layout.h"
#include "ui/win32/dpi.h"

namespace monvirta::win32 {

// RectOf({4, 134, 114, 27}) → {4, 134, 118, 161}
inline RECT RectOf(const layout::Place& place) {
  return {place.left, place.top, layout::Right(place), layout::Bottom(place)};
}

// A place at 96 DPI scaled to `dpi`.
inline RECT PlaceRect(const layout::Place& place, UINT dpi) {
  return RectOf(layout::ScalePlace(place, static_cast<int>(dpi)));
}

ScopedFont CreateLayoutFont(const layout::Font& font, UINT dpi);

}  // namespace monvirta::win32
