// What the fuzz targets share: a failed check, and separators a user's locale may give.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/separators.h"

namespace monvirta::fuzz {

// Stops the run with a message; libFuzzer then saves the input that caused it.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// Real locales' separators and made-up ones, ASCII and not; equal pairs included.
inline Separators PickSeparators(FuzzedDataProvider& input) {
  static constexpr char32_t kDecimals[] = {U',', U'.', U'?', U'\u066b', U'\u00b7'};
  static constexpr char32_t kThousands[] = {U'.', U',', U'~', U'\u00a0', U'\u202f', U'\''};
  return {input.PickValueInArray(kDecimals), input.PickValueInArray(kThousands)};
}

inline std::string Utf8(char32_t code_point) {
  std::string text;
  AppendUtf8(text, code_point);
  return text;
}

// `text` without any occurrence of `removed`.
inline std::string Without(std::string_view text, std::string_view removed) {
  std::string kept;
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i).starts_with(removed)) {
      i += removed.size();
    } else {
      kept += text[i++];
    }
  }
  return kept;
}

}  // namespace monvirta::fuzz
