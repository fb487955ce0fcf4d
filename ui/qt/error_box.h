// The program's error box: how an error that escapes a handler is shown.
#pragma once

#include <string>
#include <string_view>

namespace monvirta {

// The message with "." appended when its last character sorts after "." (so a message
// ending in "'" or "." gets none).
// ErrorBoxText("Failed to set data for 'Posicion Y'") → unchanged
// ErrorBoxText("Disco lleno")                          → "Disco lleno."
std::string ErrorBoxText(std::string_view message);

// Modal, captioned with the application title, stop icon, one OK button.
void ShowErrorBox(std::string_view message);

}  // namespace monvirta
