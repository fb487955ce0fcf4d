#pragma once

#include <string_view>

namespace monvirta {

// The help message: lines end with a lone carriage return, 480 characters in all.
extern const std::string_view HELP_TEXT;

// The help box wraps the text at half the width of the primary screen.
// HelpTextWrapWidth(1024) → 512
inline int HelpTextWrapWidth(int screen_width) {
  return screen_width / 2;
}

}  // namespace monvirta
