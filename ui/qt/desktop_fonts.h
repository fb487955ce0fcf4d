// The desktop's stand-ins for the fonts the windows were drawn with: the sans-serif faces
// become the desktop's general font, the serif ones a serif face. Sizes are pixels at
// 96 DPI, turned into points so that they scale with the screen like the rest.
#pragma once

#include <QFont>

#include "ui/common/layout.h"

namespace monvirta::qt {

// DesktopFont({layout::FontFace::Serif, 9}) is "MS Serif" height −9 on this desktop.
QFont DesktopFont(const layout::Font& font);

}  // namespace monvirta::qt
