#include <algorithm>
#include <string_view>

#include "platform/locale_separators.h"

// The host (the page, or Node for monvirta-calc) reads the separators of its language: a
// browser's from its own locale data, Node's from the environment's locale.
extern "C" __attribute__((import_module("monvirta"), import_name("locale_separator"))) int
HostLocaleSeparator(int which, char* buffer, int size);

namespace monvirta {
namespace {

enum Which { kDecimal = 0, kThousands = 1 };

// Long enough for a few characters, so that a longer one is seen as such and refused.
constexpr int kBufferSize = 16;

std::string_view Read(Which which, char (&buffer)[kBufferSize]) {
  // The host gives the whole length; a separator cut to the buffer is still too long.
  const int length = std::clamp(HostLocaleSeparator(which, buffer, kBufferSize), 0, kBufferSize);
  return {buffer, static_cast<std::size_t>(length)};
}

}  // namespace

Separators ReadLocaleSeparators() {
  char decimal[kBufferSize];
  char thousands[kBufferSize];
  return SeparatorsFromLocaleStrings(Read(kDecimal, decimal), Read(kThousands, thousands));
}

}  // namespace monvirta
