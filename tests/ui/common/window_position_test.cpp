#include "ui/common/window_position.h"

#include <gtest/gtest.h>

#include <vector>

namespace monvirta {
namespace {

TEST(CentredPosition, RoundsTowardZeroAndNeverNegative) {
  EXPECT_EQ(CentredPosition(1024, 768, 125, 60).x, 449);
  EXPECT_EQ(CentredPosition(1024, 768, 125, 60).y, 354);
  EXPECT_EQ(CentredPosition(100, 50, 125, 60).x, 0);
  EXPECT_EQ(CentredPosition(100, 50, 125, 60).y, 0);
}

TEST(StoredPositionUsable, ScreenChecksSentinelAndMonitors) {
  const std::vector<Rect> one_monitor = {{0, 0, 1024, 768}};
  // A second monitor to the left of the primary one.
  const std::vector<Rect> two_monitors = {{0, 0, 1024, 768}, {-1280, 0, 0, 1024}};
  struct Case {
    std::optional<int> x;
    std::optional<int> y;
    const std::vector<Rect>* monitors;
    bool want;
  };
  const Case cases[] = {
      {100, 200, &one_monitor, true},
      {std::nullopt, 200, &one_monitor, false},    // X not read
      {100, std::nullopt, &one_monitor, false},    // Y missing: nothing moves
      {kPositionUnset, 200, &one_monitor, false},  // the sentinel is never a position
      {100, kPositionUnset, &one_monitor, false},
      {1024, 200, &one_monitor, false},   // at the right edge
      {100, 768, &one_monitor, false},    // at the bottom edge
      {1023, 767, &one_monitor, true},    // one pixel still on screen
      {-1000, 100, &two_monitors, true},  // negative coordinates pass
      {-1000, 100, &one_monitor, false},  // ...but not where no monitor is
      {-125, 100, &one_monitor, false},   // just off the left edge
      {-124, 100, &one_monitor, true},
      {100, -5000, &two_monitors, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoredPositionUsable(c.x, c.y, 1024, 768, 125, 60, *c.monitors), c.want)
        << c.x.value_or(-99999) << "," << c.y.value_or(-99999);
  }
}

}  // namespace
}  // namespace monvirta
