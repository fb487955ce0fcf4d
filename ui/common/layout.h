// The converter window's and the About dialog's layouts, in client pixels at 96 DPI, the
// help box's in dialog units, and the tooltip timings. Each toolkit scales the places for
// its screen and maps the font faces to its own; the window and dialog code holds no
// numbers of its own.
#pragma once

#include "ui/common/window_position.h"

namespace monvirta::layout {

// A control's box: top-left corner and size.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The first column and row past a place.
inline int Right(const Place& place) {
  return place.left + place.width;
}
inline int Bottom(const Place& place) {
  return place.top + place.height;
}

enum class FontFace { SansSerif, Serif, Arial, TimesNewRoman };

// Height in pixels at 96 DPI (a character height, as a negative font height asks for).
struct Font {
  FontFace face = FontFace::SansSerif;
  int pixels = 0;
  bool bold = false;
};

struct ConverterLayout {
  Size client;
  // The two fields overlap by one pixel, so that their flat edges meet as one line.
  Place euro_field;
  Place peseta_field;
  int field_border;  // the fields' flat single-line edge, inside their places

  Place euro_label;
  Place peseta_label;
  Font form_font;  // the fields and the euro label
  Font peseta_label_font;
};

inline constexpr ConverterLayout kConverter{
    .client = {115, 38},
    .euro_field = {0, 0, 91, 19},
    .peseta_field = {0, 18, 91, 19},
    .field_border = 1,
    .euro_label = {91, 2, 6, 13},
    .peseta_label = {90, 24, 14, 11},
    .form_font = {FontFace::SansSerif, 11},
    .peseta_label_font = {FontFace::Serif, 9},
};

struct AboutLayout {
  Size client;
  Place icon;
  int icon_size;  // the program's icon inside its box
  Place title;    // name and version, maroon
  Place credits;  // right-aligned, wrapped
  Place web_link;
  // The two etched rules are drawn along the bottom of their boxes, which are as high as
  // the line: above the memory figures and above the bottom row.
  Place upper_rule;
  Place memory_label;
  Place free_label;
  Place memory_value;
  Place free_value;
  Place lower_rule;
  Place option_panel;  // raised, around the two start-at-log-in options
  Place open_option;   // inside option_panel, relative to its corner
  Place dont_open_option;
  Place ok_button;
  Font title_font;
  Font credits_font;
  Font memory_font;  // the memory labels and figures
  Font form_font;    // the web link, the options and the button
};

inline constexpr AboutLayout kAbout{
    .client = {198, 166},
    .icon = {2, 2, 33, 33},
    .icon_size = 32,
    .title = {38, 0, 132, 15},
    .credits = {20, 40, 169, 43},
    .web_link = {71, 84, 118, 13},
    .upper_rule = {5, 99, 186, 2},
    .memory_label = {4, 102, 72, 14},
    .free_label = {9, 116, 66, 14},
    .memory_value = {84, 102, 108, 15},
    .free_value = {84, 116, 108, 15},
    .lower_rule = {3, 131, 188, 2},
    .option_panel = {4, 134, 114, 27},
    .open_option = {2, 5, 44, 17},
    .dont_open_option = {52, 6, 61, 17},
    .ok_button = {121, 135, 71, 25},
    .title_font = {FontFace::Arial, 12, true},
    .credits_font = {FontFace::TimesNewRoman, 11},
    .memory_font = {FontFace::Arial, 11},
    .form_font = {FontFace::SansSerif, 11},
};

// The help box is laid out as the system's own message box: margins around the icon, the
// text and the button, the gap between them, and the button's size, in dialog units (a
// quarter of the font's average character width across, an eighth of its height down).
struct MessageBoxLayout {
  int margin;
  int spacing;
  Size button;
};

inline constexpr MessageBoxLayout kMessageBox{.margin = 8, .spacing = 10, .button = {50, 14}};

// Tooltips come up after the pointer has rested this long, and stay this long.
inline constexpr int kToolTipDelayMs = 500;
inline constexpr int kToolTipShownMs = 2500;

}  // namespace monvirta::layout
