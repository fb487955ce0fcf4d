/*
 * Finds a currency by scanning the constant table linearly, after trying the euro, which is kept
 * outside it.
 */
#include "core/currency.h"

#include <algorithm>

namespace monvirta {
namespace {

// Texts of different lengths never match, so "DE" does not find "DEM"; only a–z is folded,
// whatever the locale.
bool SameCode(std::string_view a, std::string_view b) {
  const auto upper = [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  };
  // libc++ 14, which the web build uses, has no std::ranges algorithms.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace

const Currency* FindCurrency(std::string_view code) {
  if (SameCode(code, kEuro.code)) return &kEuro;
  const auto found =
      std::find_if(kLegacyCurrencies.begin(), kLegacyCurrencies.end(),
                   [&](const Currency& currency) { return SameCode(code, currency.code); });
  // Points into the static table, so it stays valid throughout the program.
  return found == kLegacyCurrencies.end() ? nullptr : &*found;
}

}  // namespace monvirta
