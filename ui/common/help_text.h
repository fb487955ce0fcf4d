#pragma once

#include <string_view>

namespace monvirta {

// The help message: lines end with a lone carriage return, 480 characters in all.
extern const std::string_view HELP_TEXT;

}  // namespace monvirta
