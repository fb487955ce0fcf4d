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

TEST(KeptInWorkArea, MovedInsideTheNearestWorkAreaByTheLeastDistance) {
  // A 1280x1024 screen with a 24-pixel panel at the bottom, and a second monitor to its left
  // whose work area starts below a 30-pixel panel at the top.
  const std::vector<Rect> one_area = {{0, 0, 1280, 1000}};
  const std::vector<Rect> two_areas = {{0, 0, 1280, 1000}, {-1024, 30, 0, 768}};
  struct Case {
    Point corner;
    const std::vector<Rect>* areas;
    Point want;
  };
  const Case cases[] = {
      {{500, 300}, &one_area, {500, 300}},       // wholly inside: not moved
      {{0, 0}, &one_area, {0, 0}},               // touching the corner is inside
      {{1155, 940}, &one_area, {1155, 940}},     // touching the far corner too
      {{500, 1023}, &one_area, {500, 940}},      // a strip left at the bottom, under the panel
      {{-100, -30}, &one_area, {0, 0}},          // a sliver without its title bar
      {{1200, 500}, &one_area, {1155, 500}},     // cut by the right edge
      {{-100, -30}, &two_areas, {-125, 30}},     // nearer the left monitor's work area
      {{-20, 500}, &two_areas, {0, 500}},        // astride both: the nearer one takes it
      {{-110, 500}, &two_areas, {-125, 500}},
      {{-500, 760}, &two_areas, {-500, 708}},    // below the left monitor's work area
      {{500, 300}, nullptr, {500, 300}},         // no work area known: left alone
  };
  for (const Case& c : cases) {
    const std::span<const Rect> areas = c.areas ? std::span<const Rect>(*c.areas)
                                                : std::span<const Rect>();
    const Point kept = KeptInWorkArea(c.corner, {125, 60}, areas);
    EXPECT_EQ(kept.x, c.want.x) << c.corner.x << "," << c.corner.y;
    EXPECT_EQ(kept.y, c.want.y) << c.corner.x << "," << c.corner.y;
  }
}

TEST(KeptInWorkArea, AWindowLargerThanTheWorkAreaKeepsItsTopLeftCornerInside) {
  const std::vector<Rect> small = {{0, 0, 100, 50}};
  const Point kept = KeptInWorkArea({-40, 30}, {125, 60}, small);
  EXPECT_EQ(kept.x, 0);
  EXPECT_EQ(kept.y, 0);
}

// The place the window is made at: the stored corner as the rules above take it, or centred
// on the primary screen, which need not start at the origin.
TEST(StartUpPosition, StoredPlaceWhenUsableElseCentredOnThePrimaryScreen) {
  const Rect screen{0, 0, 1280, 1024};
  const std::vector<Rect> monitors = {screen, {-1280, 0, 0, 1024}};
  const std::vector<Rect> work_areas = {{0, 0, 1280, 1000}, {-1280, 30, 0, 1024}};
  struct Case {
    const char* name;
    std::optional<int> x;
    std::optional<int> y;
    Rect screen;
    Point want;
  };
  const Case cases[] = {
      {"nothing stored", std::nullopt, std::nullopt, screen, {577, 482}},
      {"stored and inside", 100, 200, screen, {100, 200}},
      {"stored under the panel", 100, 990, screen, {100, 940}},
      {"stored on the left monitor", -600, 0, screen, {-600, 30}},
      {"only x stored", 100, std::nullopt, screen, {577, 482}},
      {"unset", kPositionUnset, 200, screen, {577, 482}},
      {"off every monitor", -5000, 200, screen, {577, 482}},
      {"screen not at the origin", std::nullopt, std::nullopt, {100, 50, 1380, 1074}, {677, 532}},
  };
  for (const Case& c : cases) {
    const Point place = StartUpPosition(c.x, c.y, c.screen, {125, 60}, monitors, work_areas);
    EXPECT_EQ(place.x, c.want.x) << c.name;
    EXPECT_EQ(place.y, c.want.y) << c.name;
  }
}

}  // namespace
}  // namespace monvirta
