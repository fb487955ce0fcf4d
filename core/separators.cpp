/*
 * Holds the separators in force twice, as code points and as UTF-8 text, and converts between the
 * two forms. SetCurrentSeparators writes both copies, so CurrentSeparators and
 * CurrentEncodedSeparators answer with the same pair. SeparatorsFromLocaleStrings builds a pair
 * but does not put it in force; that takes a separate SetCurrentSeparators call.
 */
#include "core/separators.h"

#include <optional>

namespace monvirta {
namespace {

Separators current_separators;

EncodedSeparators Encode(Separators separators) {
  EncodedSeparators encoded;
  AppendUtf8(encoded.decimal, separators.decimal);
  AppendUtf8(encoded.thousands, separators.thousands);
  return encoded;
}

// The first call encodes whatever pair is then in force, so the encoded form is valid even if
// nothing has been set yet; later changes come by assignment through the returned reference.
EncodedSeparators& EncodedCurrentSeparators() {
  static EncodedSeparators encoded = Encode(current_separators);
  return encoded;
}

// The single code point of a one-character UTF-8 string, or nullopt.
std::optional<char32_t> SingleCodePoint(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  size_t length;
  char32_t code_point;
  if (lead < 0x80) {
    length = 1;
    code_point = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code_point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code_point = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code_point = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // One test covers a truncated character as well as extra text after a whole one: "'." has lead
  // length 1 but size 2.
  if (text.size() != length) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    // U+00A0 is C2 A0: 0xC2 leaves 2, and (2 << 6) | 0x20 gives 0xA0.
    code_point = (code_point << 6) | (byte & 0x3F);
  }
  return code_point;
}

}  // namespace

Separators SeparatorsFromLocaleStrings(std::string_view decimal, std::string_view thousands) {
  const Separators fallback;
  return {SingleCodePoint(decimal).value_or(fallback.decimal),
          SingleCodePoint(thousands).value_or(fallback.thousands)};
}

Separators CurrentSeparators() { return current_separators; }

void SetCurrentSeparators(Separators separators) {
  current_separators = separators;
  // Assigns into the one static object, so a reference taken earlier from CurrentEncodedSeparators
  // shows the new pair.
  EncodedCurrentSeparators() = Encode(separators);
}

const EncodedSeparators& CurrentEncodedSeparators() { return EncodedCurrentSeparators(); }

void AppendUtf8(std::string& text, char32_t code_point) {
  if (code_point < 0x80) {
    text += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    text += static_cast<char>(0xC0 | (code_point >> 6));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    text += static_cast<char>(0xE0 | (code_point >> 12));
    text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code_point >> 18));
    text += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

}  // namespace monvirta
