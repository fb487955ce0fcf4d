// The converter window's and the About dialog's layouts, in client pixels at 96 DPI, the
// help box's in dialog units, and the tooltip timings. Each toolkit scales the places for
// its screen and maps the font faces to its own; the window and dialog code holds no
// numbers of its own.
#pragma once

#include <array>
#include <cmath>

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
constexpr int Right(const Place& place) {
  return place.left + place.width;
}
constexpr int Bottom(const Place& place) {
  return place.top + place.height;
}

// Whether the place lies wholly inside an area of that size.
constexpr bool Inside(const Place& place, Size area) {
  return place.left >= 0 && place.top >= 0 && Right(place) <= area.width &&
         Bottom(place) <= area.height;
}

// The DPI at which the tables give their lengths.
inline constexpr int kDesignDpi = 96;

// A length at 96 DPI in pixels at `dpi`, rounded to the nearest (halves away from zero).
// ScaleLength(33, 144) → 50
inline int ScaleLength(int length_at_96, int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(length_at_96) * dpi / kDesignDpi));
}

// The least room across between a text and each edge beside it: its window's, the frame
// around it, a neighbouring control's. The fitting rules keep it, scaled; down, a line's
// height already holds its font's leading and descent.
inline constexpr int kTextMargin = 2;

// A place at 96 DPI at `dpi`, every edge scaled, so that neighbours stay neighbours.
// ScalePlace({4, 134, 114, 27}, 144) → {6, 201, 171, 41}
inline Place ScalePlace(const Place& place, int dpi) {
  const int left = ScaleLength(place.left, dpi);
  const int top = ScaleLength(place.top, dpi);
  return {left, top, ScaleLength(Right(place), dpi) - left, ScaleLength(Bottom(place), dpi) - top};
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
static_assert(Inside(kConverter.euro_field, kConverter.client) &&
                  Inside(kConverter.peseta_field, kConverter.client) &&
                  Inside(kConverter.euro_label, kConverter.client) &&
                  Inside(kConverter.peseta_label, kConverter.client),
              "every control lies inside the window");
// The fields overlap by exactly their border, so the euro field's bottom edge and the peseta
// field's top edge are one line.
static_assert(kConverter.peseta_field.top == Bottom(kConverter.euro_field) - 1 &&
                  Bottom(kConverter.euro_field) - kConverter.peseta_field.top ==
                      kConverter.field_border &&
                  kConverter.euro_field.width == kConverter.peseta_field.width,
              "the fields meet on one line");

// The About dialog's places, in the order kAbout lists them.
enum class AboutPlace {
  Icon,
  Title,    // name and version
  Credits,  // right-aligned, wrapped
  WebLink,
  // The two etched rules are drawn along the bottom of their boxes, which are as high as
  // the line: above the memory figures and above the bottom row.
  UpperRule,
  MemoryLabel,
  FreeLabel,
  MemoryValue,
  FreeValue,
  LowerRule,
  OptionPanel,  // raised, around the two start-at-log-in options
  OpenOption,   // inside the option panel, relative to its corner
  DontOpenOption,
  OkButton,
};
inline constexpr int kAboutPlaceCount = static_cast<int>(AboutPlace::OkButton) + 1;

// Every place, in order, to walk the table with.
inline constexpr std::array<AboutPlace, kAboutPlaceCount> kAboutPlaces = [] {
  std::array<AboutPlace, kAboutPlaceCount> all{};
  for (int i = 0; i < kAboutPlaceCount; ++i) all[i] = static_cast<AboutPlace>(i);
  return all;
}();

// Whether the place is given relative to the option panel's corner.
constexpr bool InOptionPanel(AboutPlace place) {
  return place == AboutPlace::OpenOption || place == AboutPlace::DontOpenOption;
}

struct AboutLayout {
  Size client;
  std::array<Place, kAboutPlaceCount> places;  // by AboutPlace
  int icon_size;                               // the program's icon inside its box
  int button_edge;  // the default push button's 3-D edge, where no system metric gives it
  Font title_font;
  Font credits_font;
  Font memory_font;  // the memory labels and figures
  Font form_font;    // the web link, the options and the button

  constexpr Place& operator[](AboutPlace place) { return places[static_cast<int>(place)]; }
  constexpr const Place& operator[](AboutPlace place) const {
    return places[static_cast<int>(place)];
  }
  // The place in the dialog's client area, also for the options inside the panel.
  constexpr Place InDialog(AboutPlace place) const {
    Place in_dialog = (*this)[place];
    if (InOptionPanel(place)) {
      in_dialog.left += (*this)[AboutPlace::OptionPanel].left;
      in_dialog.top += (*this)[AboutPlace::OptionPanel].top;
    }
    return in_dialog;
  }
};

inline constexpr AboutLayout kAbout{
    .client = {198, 166},
    .places = {{
        {2, 2, 33, 33},      // Icon
        {38, 0, 132, 15},    // Title
        {20, 40, 169, 43},   // Credits
        {71, 84, 118, 13},   // WebLink
        {5, 99, 186, 2},     // UpperRule
        {4, 102, 72, 14},    // MemoryLabel
        {9, 116, 66, 14},    // FreeLabel
        {84, 102, 108, 15},  // MemoryValue
        {84, 116, 108, 15},  // FreeValue
        {3, 131, 188, 2},    // LowerRule
        {4, 134, 114, 27},   // OptionPanel
        {2, 5, 44, 17},      // OpenOption
        {52, 6, 61, 17},     // DontOpenOption
        {121, 135, 71, 25},  // OkButton
    }},
    .icon_size = 32,
    .button_edge = 3,
    .title_font = {FontFace::Arial, 12, true},
    .credits_font = {FontFace::TimesNewRoman, 11},
    .memory_font = {FontFace::Arial, 11},
    .form_font = {FontFace::SansSerif, 11},
};
// Every place inside the dialog, and the options inside their panel.
static_assert(
    [] {
      const Place& panel = kAbout[AboutPlace::OptionPanel];
      for (const AboutPlace place : kAboutPlaces) {
        if (!Inside(kAbout[place],
                    InOptionPanel(place) ? Size{panel.width, panel.height} : kAbout.client)) {
          return false;
        }
      }
      return true;
    }(),
    "every control lies inside the dialog");
static_assert(kAbout.icon_size <= kAbout[AboutPlace::Icon].width, "the icon fits its box");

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
