/*
 * Computes where the help box's parts go, from sizes in pixels. DialogBaseUnitsOf turns font
 * measures into base units, MessageBoxMeasures uses them to scale the message box's dialog units,
 * and LayOutHelpBox places the parts.
 */
#include "ui/common/help_box_layout.h"

#include <algorithm>

namespace monvirta {
namespace {

// `units` dialog units in pixels, of which `per_base` make one base unit; rounded to the
// nearest, halves up.
int DialogUnits(int units, int base, int per_base) {
  // Adding half the divisor before dividing rounds to nearest: 50 units at base 7 are (350 + 2) /
  // 4 = 88 pixels.
  return (units * base + per_base / 2) / per_base;
}

}  // namespace

HelpBoxPlaces LayOutHelpBox(const HelpBoxMeasures& m) {
  const int text_left = m.margin_x + m.icon.width + m.spacing_x;
  // The taller of icon and text sets the button's row, so it overlaps neither.
  const int content_height = std::max(m.icon.height, m.text.height);
  // A button wider than icon, gap and text together widens the box instead of crossing the
  // margins.
  const int client_width =
      std::max(m.icon.width + m.spacing_x + m.text.width, m.button.width) + 2 * m.margin_x;
  const int button_top = m.margin_y + content_height + m.spacing_y;
  return {
      .client = {client_width, button_top + m.button.height + m.margin_y},
      .icon = {m.margin_x, m.margin_y, m.icon.width, m.icon.height},
      .text = {text_left, m.margin_y, m.text.width, m.text.height},
      .button = {(client_width - m.button.width) / 2, button_top, m.button.width, m.button.height},
  };
}

Size DialogBaseUnitsOf(int alphabet_width, int font_height) {
  // Both divisions drop their remainder: 364 / 26 = 14 gives 7, and 390 / 26 = 15 gives 8.
  return {(alphabet_width / 26 + 1) / 2, font_height};
}

HelpBoxMeasures MessageBoxMeasures(Size base_units, Size icon, Size text) {
  const layout::MessageBoxLayout& box = layout::kMessageBox;
  const auto across = [&](int units) { return DialogUnits(units, base_units.width, 4); };
  const auto down = [&](int units) { return DialogUnits(units, base_units.height, 8); };
  return {
      .icon = icon,
      .text = text,
      .button = {across(box.button.width), down(box.button.height)},
      .margin_x = across(box.margin),
      .margin_y = down(box.margin),
      .spacing_x = across(box.spacing),
      .spacing_y = down(box.spacing),
  };
}

}  // namespace monvirta
