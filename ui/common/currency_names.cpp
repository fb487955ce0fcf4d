/*
 * Finds a currency's name by a linear search on its code; a currency absent from the table goes by
 * the code itself.
 */
#include "ui/common/currency_names.h"

#include <algorithm>

namespace monvirta {

std::string_view CatalogueCurrencyName(const Currency& currency) {
  const auto found =
      std::find_if(kCurrencyNames.begin(), kCurrencyNames.end(),
                   [&](const CurrencyName& name) { return name.code == currency.code; });
  return found == kCurrencyNames.end() ? currency.code : std::string_view(found->name);
}

}  // namespace monvirta
