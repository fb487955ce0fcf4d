// The command line of monvirta-calc.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/currency.h"
#include "core/separators.h"
#include "language/catalogue.h"
#include "documents/amount_finder.h"
#include "documents/csv_scanner.h"
#include "documents/text_encoding.h"

namespace monvirta {

struct CalcOptions {
  bool to_pesetas = true;  // false: pesetas to euros
  // --from and --to: the exact conversion between any two currencies instead of the
  // window's between the euro and the peseta.
  struct Currencies {
    const Currency* from;
    const Currency* to;
    std::optional<int> triangulation;  // the euro amount's decimals between two national
  };
  std::optional<Currencies> currencies;
  // As given, or the locale's where not given.
  Separators separators;
  bool hints = false;
  // --as-pasted: each amount is cleaned as a paste into the window's field is, and results
  // are written as the field writes them (a zero of euros as "0"), rather than read and
  // written as numbers alone (calc_amount.h).
  bool as_pasted = false;
  // Each amount's place among the amounts (1 = the first), so that a message can name it.
  struct Amount {
    size_t position;
    std::string_view text;
  };
  std::vector<Amount> amounts;
  // --text or --csv: the amounts are those written in documents, read from the files
  // named where `amounts` would stand (standard input when none is, or for "-").
  struct Documents {
    enum class Kind { kText, kCsv } kind = Kind::kText;
    bool replace = false;  // --replace: the converted amount in place of the amount
    // --csv's columns, each by its number from 1 or by its header; none for "auto", where
    // AmountColumns chooses them.
    std::vector<CsvColumn> columns;
    std::optional<char> csv_separator;  // guessed from the first lines where not given
    // --encoding: the documents' encoding, detected in each where not given.
    std::optional<Encoding> encoding;
    // Spanish unless --decimal or --thousands say otherwise.
    NumberForm form;
  };
  std::optional<Documents> documents;
};

struct HelpRequested {};
struct VersionRequested {};
struct ListRequested {};

struct UsageError {
  std::string message;
};

// Options may stand anywhere before "--"; every argument after "--" is an amount, so that an
// amount may start with "-". Options that contradict are refused, each rule named: one given
// twice, --to-pta with --to-eur, two of the modes --text, --csv and --list, and an option
// the mode chosen does not use (--list uses none and no amount; --text and --csv use neither
// --hints nor --as-pasted; --replace is --text's alone, --csv-separator --csv's alone).
// --from and --to come together, name two different currencies of the table (any case)
// and exclude --to-pta and --to-eur; --triangulation N, 3 <= N <= 15, needs two national
// currencies.
// A separator is one character, neither an ASCII digit nor a control character, and the
// two differ once `locale` has filled in any not given; otherwise the text is ambiguous.
// The decimal separator, given or filled in, must also be one that an amount field keeps,
// "," or ".": the field would drop any other from the amount.
// With --text or --csv the documents' Spanish form replaces the locale's separators, --from
// may stand alone (the amounts go to euros) and --to alone converts pesetas; --to-pta and
// --to-eur choose between euros and pesetas as elsewhere.
std::variant<CalcOptions, HelpRequested, VersionRequested, ListRequested, UsageError>
ParseCalcOptions(std::span<const std::string_view> args, const Separators& locale);

// The help, in the language spoken (English as written).
extern const Text kCalcUsage;

}  // namespace monvirta
