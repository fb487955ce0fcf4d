#pragma once

#include <string>
#include <vector>

namespace monvirta {

// The user's languages for the programs' texts, most wanted first, as the system names them
// ("ca_ES.UTF-8", "ca-ES"); ChooseLanguage picks from them.
std::vector<std::string> ReadPreferredLanguages();

}  // namespace monvirta
