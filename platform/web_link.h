#pragma once

#include <string_view>

namespace monvirta {

// Opens a web address in the user's default browser. The result is not reported.
void OpenWebAddress(std::string_view address);

}  // namespace monvirta
