/*
 * Decides where the window appears at start-up. StartUpPosition asks StoredPlace for the saved
 * corner, which must pass StoredPositionUsable and is then moved by KeptInWorkArea; without one
 * the window is centred on the primary screen. The functions work on their arguments alone, so all
 * rectangles and sizes must share one coordinate system and unit.
 */
#include "ui/common/window_position.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace monvirta {

Point CentredPosition(int screen_width, int screen_height, int window_width, int window_height) {
  return {std::max(0, (screen_width - window_width) / 2),
          std::max(0, (screen_height - window_height) / 2)};
}

Point CentredOn(Rect screen, Size window) {
  // CentredPosition knows only sizes, so the screen's origin is added afterwards.
  const Point centred = CentredPosition(screen.right - screen.left, screen.bottom - screen.top,
                                        window.width, window.height);
  return {screen.left + centred.x, screen.top + centred.y};
}

bool StoredPositionUsable(std::optional<int> x, std::optional<int> y, int screen_width,
                          int screen_height, int window_width, int window_height,
                          std::span<const Rect> monitors) {
  if (!x || !y || *x == kPositionUnset || *y == kPositionUnset) return false;
  if (*x >= screen_width || *y >= screen_height) return false;
  const Rect window{*x, *y, *x + window_width, *y + window_height};
  return std::any_of(monitors.begin(), monitors.end(), [&](const Rect& monitor) {
    // The comparisons are strict, so a window that only touches a monitor's edge does not count as
    // visible on it.
    return window.left < monitor.right && monitor.left < window.right &&
           window.top < monitor.bottom && monitor.top < window.bottom;
  });
}

namespace {

// The coordinate nearest to `at` that keeps a span of `length` inside [low, high); a span
// longer than that keeps its start at `low`.
int Kept(int at, int length, int low, int high) {
  // The outer max lets the low edge win when the span is too long: at 50, length 1200 in [0,
  // 1000), min gives -200 and max gives 0.
  return std::max(low, std::min(at, high - length));
}

}  // namespace

Point KeptInWorkArea(Point corner, Size window, std::span<const Rect> work_areas) {
  Point best = corner;
  std::int64_t best_distance = std::numeric_limits<std::int64_t>::max();
  for (const Rect& area : work_areas) {
    const Point kept{Kept(corner.x, window.width, area.left, area.right),
                     Kept(corner.y, window.height, area.top, area.bottom)};
    // Widened before squaring, because a distance of 50,000 squared is already beyond 32 bits.
    const std::int64_t dx = kept.x - corner.x;
    const std::int64_t dy = kept.y - corner.y;
    const std::int64_t distance = dx * dx + dy * dy;
    // An area holding the whole window gives distance 0 and leaves the corner alone. On a tie the
    // area listed first wins.
    if (distance < best_distance) {
      best = kept;
      best_distance = distance;
    }
  }
  return best;
}

std::optional<Point> StoredPlace(std::optional<int> x, std::optional<int> y, Rect primary_screen,
                                 Size window, std::span<const Rect> monitors,
                                 std::span<const Rect> work_areas) {
  if (!StoredPositionUsable(x, y, primary_screen.right - primary_screen.left,
                            primary_screen.bottom - primary_screen.top, window.width, window.height,
                            monitors)) {
    return std::nullopt;
  }
  // Both coordinates are known to be present here, as the check above refuses a missing one.
  return KeptInWorkArea({*x, *y}, window, work_areas);
}

Point StartUpPosition(std::optional<int> x, std::optional<int> y, Rect primary_screen, Size window,
                      std::span<const Rect> monitors, std::span<const Rect> work_areas) {
  if (const std::optional<Point> stored =
          StoredPlace(x, y, primary_screen, window, monitors, work_areas)) {
    return *stored;
  }
  return CentredOn(primary_screen, window);
}

}  // namespace monvirta
