// The currencies' names, as a list of them shows them: the browser's own where it has one
// in the page's language, and these, from the catalogues, where it has none.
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
    {"ATS", Text("chelín austriaco")},
    {"BEF", Text("franco belga")},
    {"DEM", Text("marco alemán")},
    {"ESP", Text("peseta española")},
    {"FIM", Text("marco finlandés")},
    {"FRF", Text("franco francés")},
    {"IEP", Text("libra irlandesa")},
    {"ITL", Text("lira italiana")},
    {"LUF", Text("franco luxemburgués")},
    {"NLG", Text("florín neerlandés")},
    {"PTE", Text("escudo portugués")},
    {"GRD", Text("dracma griega")},
    {"SIT", Text("tólar esloveno")},
    {"CYP", Text("libra chipriota")},
    {"MTL", Text("lira maltesa")},
    {"SKK", Text("corona eslovaca")},
    {"EEK", Text("corona estonia")},
    {"LVL", Text("lats letón")},
    {"LTL", Text("litas lituano")},
    {"HRK", Text("kuna croata")},
    {"BGN", Text("lev búlgaro")},
}};

// The catalogue's name of `currency` in the language spoken; its code for a currency the
// table lacks.
// CatalogueCurrencyName(kPeseta) → "peseta española" (in Spanish), "Spanish peseta" (in English)
std::string_view CatalogueCurrencyName(const Currency& currency);

// The name a list shows for `currency`: `browser_name`, the browser's own in the page's
// language, unless it has none (empty, or only the code again); the catalogue's otherwise.
// ShownCurrencyName(DEM, "marco alemán") → "marco alemán"
// ShownCurrencyName(DEM, "DEM")          → CatalogueCurrencyName(DEM)
std::string_view ShownCurrencyName(const Currency& currency, std::string_view browser_name);

}  // namespace monvirta
