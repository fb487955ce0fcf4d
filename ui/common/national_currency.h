// Which national currency the page's second field converts, from the codes the page holds.
#pragma once

#include <string_view>

#include "core/currency.h"

namespace monvirta {

// The national currency whose code is `code`, in any case; the peseta for any other text,
// the euro's code included.
// NationalCurrency("dem") → the mark; NationalCurrency("EUR") → the peseta
const Currency& NationalCurrency(std::string_view code);

// The currency the page opens with: the one its address names (?c=DEM), so that a link
// opens it; else the one chosen on the last visit; else the peseta. A code that is not a
// national currency's counts as none.
// CurrencyToOpen("XYZ", "itl") → the lira
const Currency& CurrencyToOpen(std::string_view address_code, std::string_view remembered_code);

}  // namespace monvirta
