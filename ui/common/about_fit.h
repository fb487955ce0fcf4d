// The About dialog fitted to the fonts in use: the places of layout::kAbout, scaled to the
// screen's DPI, are the smallest the dialog takes; a control grows only where its text
// needs more room, and the dialog grows around it. Each toolkit measures its texts with
// its own fonts and hands the sizes here.
#pragma once

#include "ui/common/layout.h"

namespace monvirta::layout {

// The dialog's texts as drawn, in pixels at the DPI they are fitted for.
struct AboutTextSizes {
  Size title;
  int credits_height = 0;  // the credits wrapped at their box's scaled width
  Size web_link;
  Size memory_label;
  Size free_label;
  Size memory_value;
  Size free_value;
  Size open_option;  // an option's caption alone
  Size dont_open_option;
  Size option_mark;  // the round mark and the gap before the caption
  Size ok_button;    // the caption with the button's edges and inner margins
};

// kAbout at `dpi` (every edge scaled, so that neighbours stay neighbours), grown to
// `texts`: the single-line labels widen (the right-aligned ones leftwards), the figures'
// column starts past the wider memory label, the options widen and the second one moves
// after the first, the panel (whose frame keeps layout::kTextMargin from the captions),
// then the button, then the dialog follow; rows that grow in
// height push the rows below them down. The options keep their places inside the panel.
// FitAboutLayout(sizes that all fit, 96) → kAbout
AboutLayout FitAboutLayout(const AboutTextSizes& texts, int dpi);

}  // namespace monvirta::layout
