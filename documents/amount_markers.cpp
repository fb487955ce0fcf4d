/*
 * Builds the lists of words and signs by which amounts are recognised: for a currency, its code
 * and symbol joined with a table's extra forms, and one list of multipliers for all. Both go
 * through the same sort, longest first, so that a long form comes before a shorter one that begins
 * it, "pesetas" before "peseta". MarkersOf builds its lists anew on each call, while Multipliers
 * sorts once and hands out a view of a list that lives as long as the program. A new form may
 * stand anywhere in its table, since the sort sets the order.
 */
#include "documents/amount_markers.h"

#include <algorithm>
#include <iterator>

namespace monvirta {
namespace {

// An entry applies only where its code equals the currency's code exactly; a currency with no
// entry keeps its code and symbol alone.
struct ExtraMarkers {
  std::string_view code;
  std::initializer_list<std::string_view> after;
  std::initializer_list<std::string_view> before;
};

// The code and the table's symbol mark every currency; these are the other usual forms.
const ExtraMarkers kExtraMarkers[] = {
    {"EUR", {"euros", "euro", "eurotan", "euroko"}, {}},
    {"ESP",
     {"pesetas", "peseta", "ptas.", "pta.", "pts.", "ptes.", "pessetes", "pesseta", "pesetes",
      "pezetak", "pezetako", "pezetan", "pezeta", "pesetak", "₧"},
     {"ptas.", "pts.", "pta.", "ptes.", "₧"}},
    {"DEM", {"Deutsche Mark", "D-Mark", "marcos", "marco", "marcs", "marc", "marks", "Mark"}, {"DM"}},
    {"FRF",
     {"FF", "FRF", "francos franceses", "francs", "francos", "F"},
     {"FF", "F"}},
    {"ITL", {"lire", "liras", "lira", "Lit."}, {"L.", "Lit."}},
    {"PTE", {"escudos", "escudo", "Esc."}, {"Esc."}},
    {"ATS", {"öS", "Schilling", "chelines", "S"}, {"öS", "S"}},
    {"BEF", {"francos belgas", "francs belges", "BF", "FB"}, {"FB", "BF"}},
    {"LUF", {"francos luxemburgueses", "LF"}, {"Flux", "LF"}},
    {"NLG",
     {"florines", "gulden", "guilders", "ƒ", "Hfl", "fl.", "f"},
     {"fl.", "ƒ", "Hfl", "f"}},
    {"IEP", {"libras irlandesas", "punts", "IR£", "£"}, {"IR£", "£"}},
    {"FIM", {"markkaa", "markka", "mk", "Smk"}, {"mk", "Smk"}},
    {"GRD",
     {"dracmas", "drachmas", "δρχ.", "δραχμές", "δραχμή", "δραχμών", "Δρχ."},
     {"Dr.", "δρχ.", "Δρχ."}},
    {"CYP", {"£C", "C£", "libras chipriotas", "pounds"}, {"£C", "C£", "£"}},
    {"MTL", {"Lm", "liri"}, {"Lm"}},
    {"SKK", {"Sk", "korún", "koruny", "koruna"}, {"Sk"}},
    {"EEK", {"kr", "krooni", "krooni"}, {"kr"}},
    {"LVL", {"Ls", "latu", "lati"}, {"Ls"}},
    {"LTL", {"Lt", "litų", "litai"}, {"Lt"}},
    {"HRK", {"kn", "kuna", "kune"}, {"kn"}},
    {"BGN", {"лв.", "лева", "лев"}, {"лв."}},
    {"SIT", {"tolarjev", "tolarji", "tolar"}, {}},
};

// The powers follow each language's own scale: English "billion" is 10^9, while "billones",
// "billóns" and "bilions" are 10^12. A compound carries the sum of its parts, "mil millones" being
// 3 + 6 = 9.
constexpr Multiplier kMultipliers[] = {
    {"mil millones", 9}, {"mil millóns", 9}, {"mil milions", 9}, {"mila milioi", 9},
    {"billones", 12},    {"billóns", 12},    {"bilions", 12},    {"millones", 6},
    {"thousand", 3},     {"millions", 6},    {"billón", 12},     {"billion", 9},
    {"millóns", 6},      {"milions", 6},     {"million", 6},     {"milioi", 6},
    {"millón", 6},       {"millon", 6},      {"bilió", 12},      {"milió", 6},
    {"mila", 3},         {"mil", 3},
};

// Longest first, keeping the order of those of one length. An insertion sort: the lists are
// short, and it keeps std::stable_sort's buffered merges out of the web page's module.
template <typename Item, typename Length>
void SortLongestFirst(std::vector<Item>& items, Length length) {
  const auto longer = [&length](const Item& a, const Item& b) { return length(a) > length(b); };
  for (auto at = items.begin(); at != items.end(); ++at) {
    // Everything before `at` is sorted already. upper_bound gives the place after the items of
    // equal length, which keeps their order, and the rotation moves the item there: "mil", "mila"
    // becomes "mila", "mil".
    std::rotate(std::upper_bound(items.begin(), at, *at, longer), at, at + 1);
  }
}

void SortLongestFirst(std::vector<std::string_view>& markers) {
  SortLongestFirst(markers, [](std::string_view marker) { return marker.size(); });
  // Only neighbours are compared, which is enough for "krooni", listed twice in a row for EEK.
  markers.erase(std::unique(markers.begin(), markers.end()), markers.end());
}

}  // namespace

// The result holds views, so the characters of the currency's code and symbol must outlive it.
AmountMarkers MarkersOf(const Currency& currency) {
  AmountMarkers markers;
  markers.code = currency.code;
  markers.after = {currency.code, currency.symbol};
  markers.before = {currency.code, currency.symbol};
  for (const ExtraMarkers& extra : kExtraMarkers) {
    if (extra.code != currency.code) continue;
    markers.after.insert(markers.after.end(), extra.after);
    markers.before.insert(markers.before.end(), extra.before);
  }
  SortLongestFirst(markers.after);
  SortLongestFirst(markers.before);
  return markers;
}

std::span<const Multiplier> Multipliers() {
  // Longest first, so that "mil millones" is tried before "mil".
  static const std::vector<Multiplier> sorted = [] {
    std::vector<Multiplier> multipliers(std::begin(kMultipliers), std::end(kMultipliers));
    // Lengths are in bytes, an accented letter taking two: "billóns" ties with "billones" at 8.
    SortLongestFirst(multipliers,
                     [](const Multiplier& multiplier) { return multiplier.word.size(); });
    return multipliers;
  }();
  return sorted;
}

}  // namespace monvirta
