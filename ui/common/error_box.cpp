/*
 * Builds an error box's caption and text, closing the message with a point where needed.
 */
#include "ui/common/error_box.h"

#include "ui/common/texts.h"

namespace monvirta {

ErrorBox ErrorBoxFor(std::string_view message) {
  std::string text(message);
  // As a signed char, a UTF-8 byte would compare as negative and get no point.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return {texts::kApplicationTitle, std::move(text)};
}

}  // namespace monvirta
