// The shared layout tables (ui/common/layout.h) in this toolkit's terms: places as client
// rectangles and fonts as the system's faces, both scaled to the monitor's DPI.
#pragma once

#include <windows.h>

#include "platform/win32/dpi.h"
#include "platform/win32/owners.h"
#include "ui/common/layout.h"

namespace monvirta::win32 {

// PlaceRect({4, 134, 114, 27}, 96) → {4, 134, 118, 161}
inline RECT PlaceRect(const layout::Place& place, UINT dpi) {
  return ScaleForDpi(
      RECT{place.left, place.top, place.left + place.width, place.top + place.height}, dpi);
}

// A place given relative to the corner of another place.
inline layout::Place Inside(const layout::Place& outer, const layout::Place& inner) {
  return {outer.left + inner.left, outer.top + inner.top, inner.width, inner.height};
}

ScopedFont CreateLayoutFont(const layout::Font& font, UINT dpi);

}  // namespace monvirta::win32
