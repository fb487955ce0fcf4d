/*
 * Turns currency codes into national currencies by falling back in order, from the address's code
 * to the remembered one and then the peseta.
 */
#include "ui/common/national_currency.h"

namespace monvirta {
namespace {

const Currency* NationalOrNull(std::string_view code) {
  const Currency* found = FindCurrency(code);
  // The euro counts as no match, so both callers fall back.
  return found != nullptr && found->code != kEuro.code ? found : nullptr;
}

}  // namespace

const Currency& NationalCurrency(std::string_view code) {
  const Currency* found = NationalOrNull(code);
  return found != nullptr ? *found : kPeseta;
}

const Currency& CurrencyToOpen(std::string_view address_code, std::string_view remembered_code) {
  const Currency* found = NationalOrNull(address_code);
  return found != nullptr ? *found : NationalCurrency(remembered_code);
}

}  // namespace monvirta
