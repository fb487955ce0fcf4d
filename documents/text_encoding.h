// How a document's bytes are read as text.
#pragma once

#include <string_view>

namespace monvirta {

// Well-formed UTF-8 without NUL bytes, which no text holds.
// "Pagó 1.000 ptas." → true; "Pag\xF3 1.000 ptas." (Latin-1) → false
bool IsUtf8Text(std::string_view bytes);

}  // namespace monvirta
