// The help box laid out as a message box: the information icon at the top left inside the
// margins, the text beside it after the gap, and the button centred below both after the
// gap; the box as large as they need, with the margins around.
#pragma once

#include "ui/common/layout.h"

namespace monvirta {

// What the toolkit measures: the three parts, and the margins and gaps between them.
struct HelpBoxMeasures {
  Size icon;
  Size text;  // the text wrapped at HelpTextWrapWidth, as its control draws it
  Size button;
  int margin_x = 0;
  int margin_y = 0;
  int spacing_x = 0;
  int spacing_y = 0;
};

struct HelpBoxPlaces {
  Size client;
  layout::Place icon;
  layout::Place text;
  layout::Place button;
};

HelpBoxPlaces LayOutHelpBox(const HelpBoxMeasures& measures);

// A font's dialog base units: across, half the average width of its letters rounded up;
// down, its height.
// DialogBaseUnitsOf(364, 13) → {7, 13}
Size DialogBaseUnitsOf(int alphabet_width, int font_height);

// layout::kMessageBox in pixels for a font of those base units (a dialog unit is a quarter
// of the base unit across, an eighth down), with the icon and the text as measured.
HelpBoxMeasures MessageBoxMeasures(Size base_units, Size icon, Size text);

}  // namespace monvirta
