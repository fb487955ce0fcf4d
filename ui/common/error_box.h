// How an error that escapes a handler is shown, on every toolkit: a modal box with the
// stop icon and one OK button, kept above the always-on-top converter window (which would
// otherwise cover it), after which the window that was active gets the activation back.
#pragma once

#include <string>
#include <string_view>

namespace monvirta {

struct ErrorBox {
  // The application title, "Monvirta 1.8".
  std::string_view caption;
  std::string text;
};

// The text is the message with "." appended when its last character sorts after "." (so a
// message ending in "." or "'" gets none; any byte of a multi-byte UTF-8 character sorts
// after it, as the character itself does).
// ErrorBoxFor("Disco lleno").text                          → "Disco lleno."
// ErrorBoxFor("Failed to set data for 'Posicion Y'").text  → unchanged
ErrorBox ErrorBoxFor(std::string_view message);

}  // namespace monvirta
