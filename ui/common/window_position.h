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

// The outer top-left corner that centres the window on `screen`, as CentredPosition does.
// CentredOn({100, 50, 1124, 818}, {125, 60}) → {549, 404}
Point CentredOn(Rect screen, Size window);

// Whether a stored top-left corner is applied at start-up. Both coordinates must be read,
// neither may be kPositionUnset, x must be left of the primary screen's width and y above
// its height (negative values pass), and the window placed there must overlap one of the
// monitors, so that a window restored off-screen can still be reached.
bool StoredPositionUsable(std::optional<int> x, std::optional<int> y, int screen_width,
                          int screen_height, int window_width, int window_height,
                          std::span<const Rect> monitors);

// Where a window whose stored corner the rule above accepts is put: where it is when it lies
// wholly inside one of the work areas; otherwise moved inside the nearest work area by the
// least distance, so that its title bar can always be grabbed. A window larger than a work
// area keeps its top-left corner inside it. With no work area known it stays where it is.
// KeptInWorkArea({1000, 1023}, {125, 60}, {{0, 0, 1280, 1000}}) → {1000, 940}
Point KeptInWorkArea(Point corner, Size window, std::span<const Rect> work_areas);

// Where a window goes at start-up from its stored corner: there, kept in the work areas,
// when the rule above accepts it; nullopt when it does not.
std::optional<Point> StoredPlace(std::optional<int> x, std::optional<int> y, Rect primary_screen,
                                 Size window, std::span<const Rect> monitors,
                                 std::span<const Rect> work_areas);

// Where the window first appears, known before it is made, so that it is made there: its
// stored place, or else centred on the primary screen.
Point StartUpPosition(std::optional<int> x, std::optional<int> y, Rect primary_screen, Size window,
                      std::span<const Rect> monitors, std::span<const Rect> work_areas);

}  // namespace monvirta
