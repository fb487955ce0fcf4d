// The desktop search's answers: a query typed into GNOME's overview or KDE's KRunner read
// for an amount with a currency, by the documents' amount finder, and the exact conversion
// of that amount, written with the current separators.
//
// A query holds an amount when the finder finds one with a marker of the euro or of a
// national currency, its number written as Spanish writes it ("1.000,50") or, where that
// reads none, with a decimal point and thousands commas ("6.01"). The first amount counts.
// After it the query may name the currency wanted, after "a", "en", "in", "to" or "=" or
// directly: "1.000 pts a euros", "100 € en DM", "1000 pezeta eurotan".
// Pesetas and every national currency give euros; euros give pesetas. A currency named
// after the amount adds its own answer, first, where it is not already the one given:
//   "1000 pta"   → "6,01 €"    "1.000 Pta = 6,01 € (166,386 Pta/€)"
//   "6.01 eur"   → "1.000 Pta" "6,01 € = 1.000 Pta (166,386 Pta/€)"
//   "100 DM a pesetas" → "8.507 Pta" "100 DM = 8.507 Pta (51,129 €; 1,95583 DM/€, 166,386 Pta/€)",
//                        then "51,13 €"
// Between two national currencies the euro amount is rounded to three decimals first, as the
// law allows. A query without an amount with a currency, or with an amount that does not
// convert, has no answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/field.h"
#include "language/catalogue.h"

namespace monvirta {

// The query's bytes read at most; a longer query has no answer, so that none takes long.
inline constexpr size_t kLongestQuery = 512;

struct SearchAnswer {
  // Names the conversion, so that an answer is made again from it alone: the source
  // currency, the signed amount as coefficient and power of ten, the target currency.
  // "ESP:1e3:EUR", "EUR:-601e-2:ESP"
  std::string id;
  // The converted amount with its symbol: "6,01 €".
  std::string result;
  // The amount, its result and the rates used: "1.000 Pta = 6,01 € (166,386 Pta/€)".
  std::string description;
};

// The answers to `query`, the one it names first; none without an amount with a currency.
std::vector<SearchAnswer> AnswersFor(std::string_view query);

// The answer an id names, nullopt for any text that no answer has as its id.
std::optional<SearchAnswer> AnswerFor(std::string_view id);

// What the window shows for an answer: the field for the amount and the amount without
// its sign, with a decimal point and no thousands separators. Pesetas and euros go into their
// own field; another currency's amount goes into the euro field as its euros rounded to the
// cent.
// "ESP:1e3:EUR" → peseta field, "1000"; "DEM:1e2:EUR" → euro field, "51.13"
struct WindowAmount {
  Field field;
  std::string amount;
};
std::optional<WindowAmount> WindowAmountFor(std::string_view id);

// TRANSLATORS: KRunner's second action on an answer of the desktop search: the converter
// window opened with the amount.
inline constexpr Text kOpenInWindowAction = Text("Abrir en el conversor");

}  // namespace monvirta
