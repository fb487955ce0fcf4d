// The decimal and thousands separators used by every parse and every formatting.
//
// They are process-wide: read from the user's locale at start-up and again whenever the
// system reports a settings change, then used by each call made after that. Only the
// user-interface thread reads or replaces them.
#pragma once

#include <string>
#include <string_view>

namespace monvirta {

struct Separators {
  char32_t decimal = U'.';
  char32_t thousands = U',';

  friend bool operator==(const Separators&, const Separators&) = default;
};

// A locale string serves only when it is exactly one character long (UTF-8);
// otherwise the fallback "." (decimal) or "," (thousands) applies.
// SeparatorsFromLocaleStrings(",", ".")   → decimal ',', thousands '.'
// SeparatorsFromLocaleStrings("", "\u00a0") → decimal '.', thousands U+00A0
// SeparatorsFromLocaleStrings(",", "'.")  → decimal ',', thousands ','
Separators SeparatorsFromLocaleStrings(std::string_view decimal, std::string_view thousands);

Separators CurrentSeparators();
void SetCurrentSeparators(Separators separators);

// The current separators as UTF-8, encoded once when they are set rather than on every
// parse and formatting.
// SetCurrentSeparators({U'\u066b', U'\u00a0'}) → decimal "\xd9\xab", thousands "\xc2\xa0"
struct EncodedSeparators {
  std::string decimal;
  std::string thousands;
};
const EncodedSeparators& CurrentEncodedSeparators();

// Appends one code point to a UTF-8 string.
void AppendUtf8(std::string& text, char32_t code_point);

}  // namespace monvirta
