#pragma once

#include <string_view>

namespace monvirta {

// Opens a web address in the user's default browser. False when it could not be handed to
// one (no opener, or the opener reported failure); the caller tells the user.
bool OpenWebAddress(std::string_view address);

}  // namespace monvirta
