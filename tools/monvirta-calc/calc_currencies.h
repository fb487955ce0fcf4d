// monvirta-calc's conversion between any two currencies of the euro, by the legal rules
// rather than through the converter window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/currency.h"
#include "core/currency_conversion.h"
#include "core/number_text.h"

namespace monvirta {

class CurrencyCalc {
 public:
  // Without `hints` the hints stay empty and are not worked out. `large` is the form of
  // results from 10^18 of their last place on.
  CurrencyCalc(const Currency& from, const Currency& to, std::optional<int> triangulation,
               bool hints, LargeAmounts large);

  // Converts `amount`, a text as an amount field holds it (only kAllowedCharacters).
  // Appends the result to `out`, as the target currency's field writes it; false, with
  // nothing appended and the hints empty, when it does not convert.
  bool Convert(std::string_view amount, std::string& out);

  // The full-precision hints of the amount given and of the result.
  const std::string& from_hint() const { return from_hint_; }
  const std::string& to_hint() const { return to_hint_; }

 private:
  CurrencyConversion conversion_;
  bool hints_;
  NumberPattern pattern_;
  // Each kept across amounts, so that a long run of them allocates little.
  std::string from_hint_;
  std::string to_hint_;
};

// --list: one line per currency, the euro first: its code, its rate as the law fixes it,
// its decimals and its symbol, separated by tabs.
// "DEM\t1.95583\t2\tDM\n"
std::string CurrencyList();

}  // namespace monvirta
