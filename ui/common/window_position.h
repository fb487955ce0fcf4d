#pragma once

#include <optional>
#include <span>

#include "ui/common/geometry.h"

namespace monvirta {

// The value that stands for a coordinate that is not stored; it is never written.
inline constexpr int kPositionUnset = 35000;

// Centred on the screen by the window's outer size, rounded toward zero, never negative.
// CentredPosition(1024, 768, 125, 60) → {449, 354}
Point CentredPosition(int screen_width, int screen_height, int window_width, int window_height);

// Whether a stored top-left corner is applied at start-up. Both coordinates must be read,
// neither may be kPositionUnset, x must be left of the primary screen's width and y above
// its height (negative values pass), and the window placed there must overlap one of the
// monitors, so that a window restored off-screen can still be reached.
bool StoredPositionUsable(std::optional<int> x, std::optional<int> y, int screen_width,
                          int screen_height, int window_width, int window_height,
                          std::span<const Rect> monitors);

}  // namespace monvirta
