#include "tools/monvirta-calc/calc_options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "core/currency_conversion.h"
#include "core/number_text.h"
#include "core/separators.h"
#include "documents/currency_forms.h"

namespace monvirta {

// TRANSLATORS: the options and AMOUNT stay as they are; keep each line under 80 columns,
// so that it fits an 80-column terminal (a test measures them).
const Text kCalcUsage = Text(
    "Usage: monvirta-calc [--to-pta | --to-eur] [--as-pasted] [--decimal C]\n"
    "                     [--thousands C] [--hints] [--] [AMOUNT ...]\n"
    "       monvirta-calc --from CODE --to CODE [--triangulation N] [--as-pasted]\n"
    "                     [--decimal C] [--thousands C] [--hints] [--] [AMOUNT ...]\n"
    "       monvirta-calc --text [--replace] [--to-pta | --to-eur | --from CODE\n"
    "                     --to CODE [--triangulation N]] [--decimal C]\n"
    "                     [--thousands C] [--encoding NAME] [--] [FILE ...]\n"
    "       monvirta-calc --csv COLUMNS [--csv-separator C] [--to-pta | --to-eur |\n"
    "                     --from CODE --to CODE [--triangulation N]] [--decimal C]\n"
    "                     [--thousands C] [--encoding NAME] [--] [FILE ...]\n"
    "       monvirta-calc --list\n"
    "       monvirta-calc --help | --version\n"
    "\n"
    "Converts amounts at 166.386 pesetas to the euro exactly as the converter window\n"
    "does. Each AMOUNT, or each line of standard input when no AMOUNT is given, is\n"
    "converted, and the result is printed, one line per amount. An amount is a\n"
    "number written with the separators in force: digits, grouped or not by the\n"
    "thousands separator in groups of three, then optionally the decimal separator\n"
    "and decimals; spaces around it are ignored. Anything else (a sign, an exponent,\n"
    "a letter, a wrong grouping) does not convert. So every result reads back.\n"
    "\n"
    "With --from and --to it converts between the euro and any currency it replaced,\n"
    "or between two of those through the euro, at the fixed rates and exactly as the\n"
    "law rounds: half up, to the cent, or to the unit for ESP, ITL, BEF and LUF.\n"
    "\n"
    "  --to-pta       euros to pesetas (the default)\n"
    "  --to-eur       pesetas to euros\n"
    "  --from CODE    the currency of the amounts: EUR or a code that --list shows\n"
    "  --to CODE      the currency to convert them to\n"
    "  --triangulation N\n"
    "                 between two national currencies, round the euro amount half up\n"
    "                 to N decimals (3 to 15) first; without it, it is not rounded\n"
    "  --as-pasted    read each amount exactly as the window's field takes a paste:\n"
    "                 every character but digits, \",\" and \".\" is dropped\n"
    "                 (\"1e3\" is 13), and a zero of euros is written \"0\" as the field\n"
    "                 shows it\n"
    "  --list         show each currency's code, rate, decimals and symbol\n"
    "  --text         write each FILE (standard input when none is given, or for -)\n"
    "                 back with the euro amount added after each peseta amount:\n"
    "                 \"1.000.000 ptas\" becomes \"1.000.000 ptas (6.010,12 \u20ac)\"; with\n"
    "                 --from, the amounts of that currency; every other byte stays;\n"
    "                 an amount already followed by its euro value is left alone\n"
    "  --replace      with --text, write the euro amount in place of the amount\n"
    "  --csv COLUMNS  write each FILE back with a column of euro amounts added after\n"
    "                 each of COLUMNS, given by number from 1 or by header and\n"
    "                 separated by commas (\"3,4\"), or \"auto\": the columns whose\n"
    "                 header means money, else the first one holding amounts\n"
    "  --csv-separator C\n"
    "                 the fields' separator (default: tab, \";\" or \",\", guessed\n"
    "                 from the first lines)\n"
    "  --encoding NAME\n"
    "                 read and write the documents in NAME: utf-8, utf-16le,\n"
    "                 utf-16be, windows-1252, iso-8859-1 or iso-8859-15 (default: a\n"
    "                 byte order mark's, else UTF-8 where valid, else Windows-1252)\n"
    "  --decimal C    decimal separator, one character (default: the user's locale)\n"
    "  --thousands C  thousands separator, one character (default: the user's\n"
    "                 locale)\n"
    "  --hints        print three tab-separated columns: the result, then the euro\n"
    "                 and the peseta field's full-precision hints (with --from and\n"
    "                 --to, the amount's and the result's)\n"
    "  --help         show this help\n"
    "  --version      show the version\n"
    "  --             every later argument is an amount or a FILE\n"
    "\n"
    "The two separators must differ, and neither may be a digit or a control\n"
    "character. The decimal separator must be one an amount field keeps, \",\" or \".\".\n"
    "Documents are read and written with decimal \",\" and thousands \".\" or a space,\n"
    "as Spanish writes amounts, unless --decimal or --thousands is given. An option\n"
    "given twice, two modes (amounts, --text, --csv, --list) or an option that the\n"
    "mode does not use is a usage error.\n"
    "\n"
    "Exit status: 0 when every amount converted, 1 when one did not (an empty line\n"
    "is printed for it and its line or amount is named on standard error with why),\n"
    "2 on a usage error, 3 when reading or writing failed (the failure is named on\n"
    "standard error; this status wins over 1).\n");

namespace {

// The one code point of a one-character UTF-8 text. The locale rule falls back to two
// different characters when its strings are not one character each, so equal results
// mean that the text was one character.
std::optional<char32_t> SingleCharacter(std::string_view text) {
  const Separators both = SeparatorsFromLocaleStrings(text, text);
  if (both.decimal != both.thousands) return std::nullopt;
  return both.decimal;
}

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// How a separator is named in a message: itself, or its code point when it is invisible.
std::string Shown(char32_t c) {
  if (IsControl(c)) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
  }
  std::string text = "\"";
  AppendUtf8(text, c);
  return text + "\"";
}

// The separators an amount field keeps: its allowed characters other than the digits,
// each quoted, joined by "or".
std::string KeptSeparators() {
  std::string text;
  for (const char c : kAllowedCharacters) {
    if (c >= '0' && c <= '9') continue;
    const std::string shown = Shown(static_cast<unsigned char>(c));
    // TRANSLATORS: two separators, each shown in quotes: "," or "."
    text = text.empty() ? shown : Formatted(Text("%s or %s"), {text, shown});
  }
  return text;
}

// --triangulation's number: digits only, within the bounds.
std::optional<int> ReadTriangulation(std::string_view text) {
  int decimals = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), decimals);
  if (text.empty() || text.front() == '-' || error != std::errc() ||
      end != text.data() + text.size() || decimals < kMinTriangulationDecimals ||
      decimals > kMaxTriangulationDecimals) {
    return std::nullopt;
  }
  return decimals;
}

// Every option but --help, --version and --, which stand apart.
constexpr std::string_view kOptions[] = {
    "--to-pta", "--to-eur",        "--hints",   "--as-pasted",     "--list",
    "--text",   "--replace",       "--csv",     "--csv-separator", "--from",
    "--to",     "--triangulation", "--decimal", "--thousands",     "--encoding"};

// --csv's columns: "auto" (none given), or numbers and headers separated by commas outside
// parentheses; nullopt where a number is 0.
// "3,4" → {3, 4}; "Importe (pesetas, sin IVA),Total" → two headers
std::optional<std::vector<CsvColumn>> CsvColumns(std::string_view text) {
  std::vector<CsvColumn> columns;
  if (text == "auto") return columns;
  int depth = 0;
  size_t start = 0;
  for (size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size()) {
      depth += text[at] == '(' ? 1 : text[at] == ')' && depth > 0 ? -1 : 0;
      if (text[at] != ',' || depth > 0) continue;
    }
    const std::string_view column = text.substr(start, at - start);
    start = at + 1;
    size_t number = 0;
    const auto [end, error] = std::from_chars(column.data(), column.data() + column.size(), number);
    if (error == std::errc() && end == column.data() + column.size() && !column.empty()) {
      if (number == 0) return std::nullopt;
      columns.push_back({number, {}});
    } else {
      columns.push_back({std::nullopt, std::string(column)});
    }
  }
  return columns;
}

}  // namespace

std::variant<CalcOptions, HelpRequested, VersionRequested, ListRequested, UsageError>
ParseCalcOptions(std::span<const std::string_view> args, const Separators& locale) {
  CalcOptions options;
  std::optional<char32_t> decimal;
  std::optional<char32_t> thousands;
  bool direction_given = false;
  const Currency* from = nullptr;
  const Currency* to = nullptr;
  std::optional<int> triangulation;
  bool options_ended = false;
  std::optional<CalcOptions::Documents> documents;
  bool replace = false;
  std::optional<char> csv_separator;
  std::optional<Encoding> encoding;
  // The options given, in order, each once; and the mode chosen, --text, --csv or --list.
  std::vector<std::string_view> given;
  std::string_view mode;
  const auto given_option = [&](std::string_view option) {
    return std::find(given.begin(), given.end(), option) != given.end();
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (options_ended || !arg.starts_with("-") || arg == "-") {
      options.amounts.push_back({options.amounts.size() + 1, arg});
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    if (arg == "--help") return HelpRequested{};
    if (arg == "--version") return VersionRequested{};
    if (std::find(std::begin(kOptions), std::end(kOptions), arg) == std::end(kOptions)) {
      return UsageError{Formatted(Text("unknown option %s"), {arg})};
    }
    if (given_option(arg)) {
      // TRANSLATORS: %s is the option.
      return UsageError{Formatted(Text("%s is given twice"), {arg})};
    }
    given.push_back(arg);
    if (arg == "--text" || arg == "--csv" || arg == "--list") {
      if (!mode.empty()) {
        // TRANSLATORS: two of the options --text, --csv and --list.
        return UsageError{
            Formatted(Text("%s and %s are two modes: give one of them"), {mode, arg})};
      }
      mode = arg;
      if (arg == "--list") continue;  // it stands alone, as checked once all are read
    }
    if (arg == "--to-pta" || arg == "--to-eur") {
      if (direction_given) {
        return UsageError{
            std::string(Text("--to-pta and --to-eur are opposite directions: give one of them"))};
      }
      options.to_pesetas = arg == "--to-pta";
      direction_given = true;
    } else if (arg == "--hints") {
      options.hints = true;
    } else if (arg == "--as-pasted") {
      options.as_pasted = true;
    } else if (arg == "--text") {
      documents.emplace().kind = CalcOptions::Documents::Kind::kText;
    } else if (arg == "--replace") {
      replace = true;
    } else if (arg == "--csv") {
      if (i + 1 == args.size()) {
        // TRANSLATORS: %s is the option, --csv.
        return UsageError{Formatted(Text("%s needs a column's number or header"), {arg})};
      }
      documents.emplace().kind = CalcOptions::Documents::Kind::kCsv;
      std::optional<std::vector<CsvColumn>> columns = CsvColumns(args[++i]);
      if (!columns) {
        return UsageError{std::string(Text("--csv counts the columns from 1, not from 0"))};
      }
      documents->columns = std::move(*columns);
    } else if (arg == "--encoding") {
      // TRANSLATORS: %s is the option, --encoding.
      if (i + 1 == args.size()) return UsageError{Formatted(Text("%s needs an encoding"), {arg})};
      encoding = EncodingNamed(args[++i]);
      if (!encoding) {
        // TRANSLATORS: the text given for --encoding; the names stay as they are.
        return UsageError{Formatted(Text("--encoding takes utf-8, utf-16le, utf-16be, "
                                         "windows-1252, iso-8859-1 or iso-8859-15, not \"%s\""),
                                    {args[i]})};
      }
    } else if (arg == "--csv-separator") {
      const bool single = i + 1 < args.size() && args[i + 1].size() == 1;
      const char c = single ? args[i + 1][0] : '\0';
      if (!single || c == '"' || c == '\r' || c == '\n' || static_cast<unsigned char>(c) >= 0x80) {
        return UsageError{std::string(
            Text("--csv-separator takes one ASCII character other than a quote or a line end"))};
      }
      csv_separator = c;
      ++i;
    } else if (arg == "--from" || arg == "--to") {
      // TRANSLATORS: %s is the option, --from or --to.
      if (i + 1 == args.size())
        return UsageError{Formatted(Text("%s needs a currency code"), {arg})};
      const Currency* currency = FindCurrency(args[++i]);
      if (currency == nullptr) {
        // TRANSLATORS: the option, then the text given for it.
        return UsageError{
            Formatted(Text("%s takes one of the currency codes that --list shows, not \"%s\""),
                      {arg, args[i]})};
      }
      (arg == "--from" ? from : to) = currency;
    } else if (arg == "--triangulation") {
      const std::string lowest = std::to_string(kMinTriangulationDecimals);
      const std::string highest = std::to_string(kMaxTriangulationDecimals);
      // TRANSLATORS: the lowest and the highest number of decimals, then the text given.
      const Text rule =
          Text("--triangulation takes a number of decimals from %s to %s, not \"%s\"");
      if (i + 1 == args.size()) {
        // TRANSLATORS: %s is the option, --triangulation.
        return UsageError{Formatted(Text("%s needs a number of decimals"), {arg})};
      }
      triangulation = ReadTriangulation(args[++i]);
      if (!triangulation) return UsageError{Formatted(rule, {lowest, highest, args[i]})};
    } else if (arg == "--decimal" || arg == "--thousands") {
      // TRANSLATORS: %s is the option, --decimal or --thousands.
      if (i + 1 == args.size()) return UsageError{Formatted(Text("%s needs a character"), {arg})};
      const std::optional<char32_t> separator = SingleCharacter(args[++i]);
      if (!separator) {
        // TRANSLATORS: the option, then the text given for it.
        return UsageError{
            Formatted(Text("%s takes exactly one character, not \"%s\""), {arg, args[i]})};
      }
      if (*separator >= U'0' && *separator <= U'9') {
        // TRANSLATORS: the option, then the character given, in quotes.
        return UsageError{
            Formatted(Text("%s must not be a digit, as %s is"), {arg, Shown(*separator)})};
      }
      if (IsControl(*separator)) {
        // TRANSLATORS: the option, then the character given, as U+ and its code.
        return UsageError{Formatted(Text("%s must not be a control character, as %s is"),
                                    {arg, Shown(*separator)})};
      }
      (arg == "--decimal" ? decimal : thousands) = separator;
    }
  }
  // An option that the mode chosen would not use is refused rather than ignored.
  // TRANSLATORS: two options: the one given, then the mode's.
  const Text unused = Text("%s is not used with %s");
  if (mode == "--list") {
    for (const std::string_view option : given) {
      if (option != mode) return UsageError{Formatted(unused, {option, mode})};
    }
    if (!options.amounts.empty()) {
      // TRANSLATORS: %s is the first amount given, in quotes.
      return UsageError{Formatted(Text("--list takes no amount, but \"%s\" is given"),
                                  {options.amounts[0].text})};
    }
    return ListRequested{};
  }
  if (documents) {
    const std::string_view kept_only_by[][2] = {{"--hints", ""},
                                                {"--as-pasted", ""},
                                                {"--replace", "--text"},
                                                {"--csv-separator", "--csv"}};
    for (const auto& [option, kept_by] : kept_only_by) {
      if (given_option(option) && kept_by != mode) {
        return UsageError{Formatted(unused, {option, mode})};
      }
    }
  }
  if (documents) {
    if (direction_given && (from != nullptr || to != nullptr)) {
      return UsageError{std::string(
          Text("--to-pta and --to-eur convert between the euro and the peseta alone; give them "
               "without --from and --to"))};
    }
    // Pesetas to euros unless said otherwise: --from alone converts to euros (pesetas for
    // the euro), --to alone from pesetas (euros for the peseta).
    if (from == nullptr && to == nullptr) {
      from = direction_given && options.to_pesetas ? &kEuro : &kPeseta;
      to = from == &kEuro ? &kPeseta : &kEuro;
    } else if (from == nullptr) {
      from = to == &kPeseta ? &kEuro : &kPeseta;
    } else if (to == nullptr) {
      to = from == &kEuro ? &kPeseta : &kEuro;
    }
    documents->replace = replace;
    documents->csv_separator = csv_separator;
    documents->encoding = encoding;
    // Documents keep their currency's own form rather than the locale's; two equal
    // separators given are refused below.
    documents->form = NumberFormOf(*from, decimal, thousands);
  } else if (replace || csv_separator || encoding) {
    return UsageError{std::string(Text(
        "--replace needs --text, --csv-separator needs --csv, and --encoding one of them"))};
  }
  if (from != nullptr || to != nullptr) {
    if (from == nullptr || to == nullptr) {
      return UsageError{std::string(Text("--from and --to must both be given"))};
    }
    if (from == to) {
      // TRANSLATORS: %s is the currency's code, such as DEM.
      return UsageError{
          Formatted(Text("--from and --to must name two different currencies, but both are %s"),
                    {from->code})};
    }
    if (direction_given && !documents) {
      return UsageError{std::string(
          Text("--to-pta and --to-eur convert between the euro and the peseta alone; give them "
               "without --from and --to"))};
    }
  }
  if (triangulation && (from == nullptr || from == &kEuro || to == &kEuro)) {
    return UsageError{std::string(
        Text("--triangulation rounds the euro amount between two national currencies: give "
             "--from and --to, neither of them EUR"))};
  }
  if (from != nullptr) options.currencies = CalcOptions::Currencies{from, to, triangulation};
  options.documents = documents;
  // Documents: the Spanish form, whose thousands separator after a decimal "." is a space.
  const Separators defaults = documents ? Separators{U',', decimal == U'.' ? U' ' : U'.'} : locale;
  options.separators = {decimal.value_or(defaults.decimal), thousands.value_or(defaults.thousands)};
  if (options.separators.decimal == options.separators.thousands) {
    const Text message =
        decimal && thousands
            ? Text("the decimal and thousands separators must differ, but both are %s")
            : Text(
                  "the decimal and thousands separators must differ, but both are %s once the "
                  "locale's default fills in");
    return UsageError{Formatted(message, {Shown(options.separators.decimal)})};
  }
  // The field drops any other character, so that "10t5" would read as 105.
  const char32_t chosen_decimal = options.separators.decimal;
  if (chosen_decimal > 0x7F ||
      kAllowedCharacters.find(static_cast<char>(chosen_decimal)) == std::string_view::npos) {
    // TRANSLATORS: the separators a field keeps, then the one chosen.
    const Text message =
        decimal ? Text("the decimal separator must be %s, but it is %s")
                : Text(
                      "the decimal separator must be %s, but it is %s, the locale's default; "
                      "give --decimal");
    return UsageError{Formatted(message, {KeptSeparators(), Shown(chosen_decimal)})};
  }
  return options;
}

}  // namespace monvirta
