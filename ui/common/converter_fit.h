// The converter window fitted to the fonts in use: the places of layout::kConverter, scaled
// to the screen's DPI, with each field's label placed the text margin past the fields'
// right edge and as wide as its text, and the window wide enough for both. Each toolkit
// measures the two labels with its own fonts and hands the sizes here.
#pragma once

#include "ui/common/layout.h"

namespace monvirta::layout {

// kConverter at `dpi`, its labels moved clear of the fields and widened to `euro_label`
// and `peseta_label` (the texts as drawn, in pixels at `dpi`); the window keeps the text
// margin past the wider one.
// FitConverterLayout({6, 13}, {14, 11}, 96) → kConverter with the labels at 93
ConverterLayout FitConverterLayout(Size euro_label, Size peseta_label, int dpi);

}  // namespace monvirta::layout
