// The desktop's stand-ins for the fonts the windows were drawn with. Sizes are given in
// pixels at 96 DPI and turned into points, so they scale with the screen like the rest.
#pragma once

#include <QFont>

namespace monvirta {

// The desktop's sans-serif face; "MS Sans Serif" height −11 is SansFont(11).
QFont SansFont(int pixels_at_96_dpi);
// A serif face; "MS Serif" height −9 is SerifFont(9).
QFont SerifFont(int pixels_at_96_dpi);

}  // namespace monvirta
