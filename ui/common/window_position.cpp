#include "ui/common/window_position.h"

#include <algorithm>

namespace monvirta {

Point CentredPosition(int screen_width, int screen_height, int window_width, int window_height) {
  return {std::max(0, (screen_width - window_width) / 2),
          std::max(0, (screen_height - window_height) / 2)};
}

bool StoredPositionUsable(std::optional<int> x, std::optional<int> y, int screen_width,
                          int screen_height, int window_width, int window_height,
                          std::span<const Rect> monitors) {
  if (!x || !y || *x == kPositionUnset || *y == kPositionUnset) return false;
  if (*x >= screen_width || *y >= screen_height) return false;
  const Rect window{*x, *y, *x + window_width, *y + window_height};
  return std::any_of(monitors.begin(), monitors.end(), [&](const Rect& monitor) {
    return window.left < monitor.right && monitor.left < window.right &&
           window.top < monitor.bottom && monitor.top < window.bottom;
  });
}

}  // namespace monvirta
