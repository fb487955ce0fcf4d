#include "documents/currency_forms.h"

#include <string_view>

#include "core/separators.h"

namespace monvirta {
namespace {

const std::vector<std::string> kSpaces = {" ", "\u00a0", "\u202f", "\u2009"};

std::vector<std::string> ThousandsOf(std::string_view first) {
  std::vector<std::string> thousands{std::string(first)};
  thousands.insert(thousands.end(), kSpaces.begin(), kSpaces.end());
  return thousands;
}

NumberForm OwnNumberFormOf(const Currency& currency) {
  const std::string_view code = currency.code;
  // "IR£85,000.50", "C£1,250.00", "Lm 2,500.75".
  if (code == "IEP" || code == "CYP" || code == "MTL") return {".", ThousandsOf(","), false, ",", "."};
  // "1.500$00", "1 500$00": the "$" is the escudo's decimal sign.
  if (code == "PTE") return {"$", ThousandsOf("."), true, ",", "."};
  // The others write "1.500,50" or "1 500,50" (French and Finnish with a thin space too).
  return SpanishNumberForm();
}

}  // namespace

NumberForm SpanishNumberForm() {
  return {",", ThousandsOf("."), false, "", ""};
}

NumberForm NumberFormOf(const Currency& currency, std::optional<char32_t> decimal,
                        std::optional<char32_t> thousands) {
  NumberForm form = OwnNumberFormOf(currency);
  if (decimal || thousands) form.shown_decimal = form.shown_thousands = "";
  if (decimal) {
    form.decimal_marks = false;
    form.decimal.clear();
    AppendUtf8(form.decimal, *decimal);
  }
  if (thousands) {
    form.thousands.assign(1, "");
    AppendUtf8(form.thousands.front(), *thousands);
  } else {
    // A decimal "." or space given is no thousands separator.
    std::erase(form.thousands, form.decimal);
  }
  return form;
}

}  // namespace monvirta
