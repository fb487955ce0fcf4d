// The euro and the national currencies it replaced, as data.
//
// Each rate is the irrevocable one, written exactly as the law fixes it: national units per
// euro, six significant figures. It is never inverted and never rounded; whoever converts
// reads it from `rate` as written.
#pragma once

#include <array>
#include <string_view>

namespace monvirta {

struct Currency {
  // ISO 4217: "ESP".
  std::string_view code;
  // National units per euro, as fixed: "166.386", "0.429300".
  std::string_view rate;
  // Decimals that amounts in the currency round to: 0 for the peseta, 2 for the mark.
  int decimals;
  // The short sign users write after an amount: "Pta", "DM".
  std::string_view symbol;
};

inline constexpr Currency kEuro = {"EUR", "1", 2, "€"};

// In the order the currencies joined the euro, then by code.
inline constexpr std::array<Currency, 21> kLegacyCurrencies = {{
    {"ATS", "13.7603", 2, "S"},    {"BEF", "40.3399", 0, "FB"},  {"DEM", "1.95583", 2, "DM"},
    {"ESP", "166.386", 0, "Pta"},  {"FIM", "5.94573", 2, "mk"},  {"FRF", "6.55957", 2, "F"},
    {"IEP", "0.787564", 2, "IR£"}, {"ITL", "1936.27", 0, "L."},  {"LUF", "40.3399", 0, "Flux"},
    {"NLG", "2.20371", 2, "fl"},   {"PTE", "200.482", 2, "Esc"}, {"GRD", "340.750", 2, "Dr."},
    {"SIT", "239.640", 2, "SIT"},  {"CYP", "0.585274", 2, "C£"}, {"MTL", "0.429300", 2, "Lm"},
    {"SKK", "30.1260", 2, "Sk"},   {"EEK", "15.6466", 2, "kr"},  {"LVL", "0.702804", 2, "Ls"},
    {"LTL", "3.45280", 2, "Lt"},   {"HRK", "7.53450", 2, "kn"},  {"BGN", "1.95583", 2, "лв"},
}};

// The peseta, the desktop converter's own currency.
inline constexpr const Currency& kPeseta = kLegacyCurrencies[3];

// The euro or a national currency by its code, in any case: FindCurrency("dem") → the mark;
// nullptr for any other text.
const Currency* FindCurrency(std::string_view code);

}  // namespace monvirta
