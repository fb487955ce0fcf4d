#include "core/currency.h"

#include <algorithm>

namespace monvirta {
namespace {

bool SameCode(std::string_view a, std::string_view b) {
  const auto upper = [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  };
  return std::ranges::equal(a, b, [&](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace

const Currency* FindCurrency(std::string_view code) {
  if (SameCode(code, kEuro.code)) return &kEuro;
  const auto found = std::ranges::find_if(
      kLegacyCurrencies, [&](const Currency& currency) { return SameCode(code, currency.code); });
  return found == kLegacyCurrencies.end() ? nullptr : &*found;
}

}  // namespace monvirta
