// The currencies' names, as a list of them shows them, from the catalogues alone: every
// browser shows the same names in each language.
#pragma once

#include <array>
#include <string_view>

#include "core/currency.h"
#include "language/catalogue.h"

namespace monvirta {

struct CurrencyName {
  // ISO 4217, as in core's table: "ESP".
  std::string_view code;
  // In lower case, as it stands in a list: "peseta española".
  Text name;
};

// The euro's and each national currency's name, in core's order.
inline constexpr std::array<CurrencyName, 22> kCurrencyNames = {{
    // TRANSLATORS: the currencies' names as they stand in a list, one among others: in
    // small letters where the language writes them so ("peseta española").
    {"EUR", Text("euro")},
    {"ATS", PageText("chelín austriaco")},
    {"BEF", PageText("franco belga")},
    {"DEM", PageText("marco alemán")},
    {"ESP", PageText("peseta española")},
    {"FIM", PageText("marco finlandés")},
    {"FRF", PageText("franco francés")},
    {"IEP", PageText("libra irlandesa")},
    {"ITL", PageText("lira italiana")},
    {"LUF", PageText("franco luxemburgués")},
    {"NLG", PageText("florín neerlandés")},
    {"PTE", PageText("escudo portugués")},
    {"GRD", PageText("dracma griega")},
    {"SIT", PageText("tólar esloveno")},
    {"CYP", PageText("libra chipriota")},
    {"MTL", PageText("lira maltesa")},
    {"SKK", PageText("corona eslovaca")},
    {"EEK", PageText("corona estonia")},
    {"LVL", PageText("lats letón")},
    {"LTL", PageText("litas lituano")},
    {"HRK", PageText("kuna croata")},
    {"BGN", PageText("lev búlgaro")},
}};

// The catalogue's name of `currency` in the language spoken; its code for a currency the
// table lacks.
// CatalogueCurrencyName(kPeseta) → "peseta española" (in Spanish), "Spanish peseta" (in English)
std::string_view CatalogueCurrencyName(const Currency& currency);

}  // namespace monvirta
