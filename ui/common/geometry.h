// Screen points, sizes and rectangles, in the toolkit's own pixels.
#pragma once

namespace monvirta {

struct Point {
  int x = 0;
  int y = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

}  // namespace monvirta
