/*
 * Turns an amount's text into a typed amount, converts that and appends it in the target
 * currency's pattern, keeping hints for both sides until the next conversion. It also builds the
 * list of currencies, one tab-separated line each.
 */
#include "tools/monvirta-calc/calc_currencies.h"

#include "core/number_text.h"

namespace monvirta {
namespace {

void AppendLine(std::string& list, const Currency& currency) {
  list += currency.code;
  list += '\t';
  list += currency.rate;
  list += '\t';
  list += std::to_string(currency.decimals);
  list += '\t';
  list += currency.symbol;
  list += '\n';
}

}  // namespace

CurrencyCalc::CurrencyCalc(const Currency& from, const Currency& to,
                           std::optional<int> triangulation, bool hints, LargeAmounts large)
    : conversion_(from, to, triangulation), hints_(hints), pattern_(PatternOf(to)) {
  pattern_.large = large;
}

bool CurrencyCalc::Convert(std::string_view amount, std::string& out) {
  // Cleared before anything can fail, so that a refused amount never shows the hints of the one
  // before.
  from_hint_.clear();
  to_hint_.clear();
  const std::optional<TypedAmount> typed = ReadTypedAmount(amount);
  if (!typed) return false;
  const std::optional<ExactAmount> converted = conversion_.Convert(*typed);
  if (!converted || !AppendConvertedText(out, *converted, pattern_)) return false;
  // Reached only once the result is written, so hints always belong to a converted amount.
  if (hints_) {
    from_hint_ = HintText(ExactAmount({0, typed->coefficient}, typed->exponent, 1));
    to_hint_ = HintText(*converted);
  }
  return true;
}

std::string CurrencyList() {
  std::string list;
  AppendLine(list, kEuro);
  for (const Currency& currency : kLegacyCurrencies) AppendLine(list, currency);
  return list;
}

}  // namespace monvirta
