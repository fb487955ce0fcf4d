#pragma once

#include "core/separators.h"

namespace monvirta {

// The user's decimal and thousands separators as the system reports them now, with the
// one-character rule and fallbacks of SeparatorsFromLocaleStrings.
Separators ReadLocaleSeparators();

}  // namespace monvirta
