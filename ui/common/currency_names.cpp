#include "ui/common/currency_names.h"

#include <algorithm>

namespace monvirta {

std::string_view CatalogueCurrencyName(const Currency& currency) {
  const auto found =
      std::find_if(kCurrencyNames.begin(), kCurrencyNames.end(),
                   [&](const CurrencyName& name) { return name.code == currency.code; });
  return found == kCurrencyNames.end() ? currency.code : std::string_view(found->name);
}

std::string_view ShownCurrencyName(const Currency& currency, std::string_view browser_name) {
  // A browser without data of its own may answer with the code (in any case) rather than
  // with nothing.
  if (!browser_name.empty() && FindCurrency(browser_name) != &currency) return browser_name;
  return CatalogueCurrencyName(currency);
}

}  // namespace monvirta
