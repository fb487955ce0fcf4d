// Characters, not bytes, of a UTF-8 text: what a person counts on the screen.
#pragma once

#include <cstddef>
#include <string_view>

namespace monvirta {

inline size_t CountCodePoints(std::string_view text) {
  size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace monvirta
