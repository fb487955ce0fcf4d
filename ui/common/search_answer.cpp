/*
 * Turns a typed search query into currency conversions, and an answer's id back into the same
 * conversion. A query has its codes put in capitals, is scanned for its first amount, and what
 * follows that amount is checked for a wanted currency. Both the query and the id path meet in
 * AnswerOf, which converts and writes the texts, so an id alone is enough to rebuild an answer.
 * Currencies are passed as pointers to the shared currency objects and compared by address. The
 * sign travels beside the amount and is put back when text is written.
 */
#include "ui/common/search_answer.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/currency.h"
#include "core/currency_conversion.h"
#include "core/separators.h"
#include "documents/amount_markers.h"
#include "documents/amount_finder.h"

namespace monvirta {
namespace {

// The euro first, then the national currencies in the table's order: where two could read
// an amount, the first one's markers win.
std::array<const Currency*, 1 + kLegacyCurrencies.size()> AllCurrencies() {
  // Slot 0 holds the euro, so table entry i goes to slot i + 1.
  std::array<const Currency*, 1 + kLegacyCurrencies.size()> all{&kEuro};
  for (size_t i = 0; i < kLegacyCurrencies.size(); ++i) all[i + 1] = &kLegacyCurrencies[i];
  return all;
}

// Numbers with a decimal point and thousands commas or spaces: "6.01", "1,000.50".
NumberForm PointNumberForm() {
  return {".", {",", " ", "\u00a0", "\u202f"}};
}

// One currency with a finder for each way of writing numbers. FirstAmount uses the finders, and
// NamedCurrency reads the markers for the target.
struct CurrencyFinders {
  const Currency* currency;
  AmountFinder spanish;
  AmountFinder point;
  AmountMarkers markers;
};

// Built once, on the first call, and kept for the life of the program, since every search walks
// the whole list, often at many positions.
const std::vector<CurrencyFinders>& Finders() {
  static const std::vector<CurrencyFinders> finders = [] {
    std::vector<CurrencyFinders> made;
    for (const Currency* currency : AllCurrencies()) {
      made.push_back({currency, AmountFinder(*currency, SpanishNumberForm()),
                      AmountFinder(*currency, PointNumberForm()), MarkersOf(*currency)});
    }
    return made;
  }();
  return finders;
}

// Setting bit 0x20 folds capitals onto small letters, so one range check serves both. Bytes from
// 0x80 up fall outside the range whether char is signed or not.
bool IsAsciiLetter(char c) {
  return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

// The end is a byte offset into the query, from which AnswersFor looks for the wanted currency.
struct QueryAmount {
  const Currency* currency;
  bool negative;
  TypedAmount value;
  size_t end;
};

// The query with each word that is a currency's code in another case written as the code:
// the finder takes a code only as written, and a search box is often typed in small letters.
// "6.01 eur" → "6.01 EUR"
std::string WithCodesInCapitals(std::string_view query) {
  std::string written(query);
  size_t word_start = 0;
  // Runs one step past the last byte so that a word ending the query is closed too. In "6.01 eur"
  // the word starts at 5 and is checked at 8.
  for (size_t at = 0; at <= written.size(); ++at) {
    // Bytes of other letters belong to the word: "pésp" holds no code.
    if (at < written.size() &&
        (IsAsciiLetter(written[at]) || static_cast<unsigned char>(written[at]) >= 0x80)) {
      continue;
    }
    if (at - word_start == 3) {
      std::string code = written.substr(word_start, 3);
      for (char& c : code) c = static_cast<char>(c & ~0x20);
      // Three bytes replace three bytes, so the loop's positions stay valid.
      if (FindCurrency(code)) written.replace(word_start, 3, code);
    }
    // Digits and signs end a word as spaces do, so the code in "6.01eur" is found as well.
    word_start = at + 1;
  }
  return written;
}

// The earliest position wins. At one position the Spanish form is tried for all currencies before
// the point form, and both are tried before the scan moves on; otherwise the tail of a number
// could be read as an amount of its own.
std::optional<QueryAmount> FirstAmount(std::string_view query) {
  for (size_t start = 0; start < query.size(); ++start) {
    for (const bool spanish : {true, false}) {
      for (const CurrencyFinders& finders : Finders()) {
        const AmountFinder& finder = spanish ? finders.spanish : finders.point;
        if (!finder.MayStart(static_cast<unsigned char>(query[start]))) continue;
        const std::optional<FoundAmount> found = finder.At(query, start, true);
        if (!found) continue;
        // Stops the whole search, because going on would start inside the same number and could
        // answer for only part of its digits.
        if (!found->value) return std::nullopt;  // too many digits: no answer at all
        return QueryAmount{finders.currency, found->negative, *found->value, found->end};
      }
    }
  }
  return std::nullopt;
}

// Changes A to Z only; the bytes of accented letters and symbols pass through and must match
// exactly.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c;
}

// The length of `marker` at the start of `text`, as the documents read markers: one in
// lower case in any case, one with a capital as written, an abbreviation's full stop
// optional; 0 where it is not there as a whole word.
size_t MarkerLength(std::string_view text, std::string_view marker) {
  const bool has_capital =
      std::any_of(marker.begin(), marker.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  // The size check keeps a marker that is just a full stop from becoming an empty word, which
  // would match anywhere.
  const bool abbreviation = marker.size() > 1 && marker.back() == '.';
  const std::string_view word = abbreviation ? marker.substr(0, marker.size() - 1) : marker;
  if (text.size() < word.size()) return 0;
  for (size_t i = 0; i < word.size(); ++i) {
    if (has_capital ? text[i] != word[i] : Lower(text[i]) != word[i]) return 0;
  }
  size_t length = word.size();
  if (abbreviation && length < text.size() && text[length] == '.') ++length;
  // A letter right after the marker means a longer word. For a marker "pta." the result is 3 for
  // "PTA", 4 for "pta." and 0 for "ptas".
  if (length < text.size() && (IsAsciiLetter(text[length]) ||
                               static_cast<unsigned char>(text[length]) >= 0x80)) {
    return 0;
  }
  return length;
}

std::string_view SkipSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// The currency named after the amount ("a euros", "en DM", "to DEM", "eurotan"); nullptr
// where what follows names none, or more than a currency.
const Currency* NamedCurrency(std::string_view rest) {
  rest = SkipSpaces(rest);
  // At most one connector is dropped. The word connectors include their space, so a name that
  // merely begins with the same letters is not cut.
  for (const std::string_view connector : {"a ", "en ", "in ", "to ", "= ", "=", "-> ", "->"}) {
    if (rest.size() >= connector.size() &&
        std::equal(connector.begin(), connector.end(), rest.begin(),
                   [](char a, char b) { return a == Lower(b); })) {
      rest = SkipSpaces(rest.substr(connector.size()));
      break;
    }
  }
  if (rest.empty()) return nullptr;
  for (const CurrencyFinders& finders : Finders()) {
    for (const std::string_view marker : finders.markers.after) {
      const size_t length = MarkerLength(rest, marker);
      if (length == 0) continue;
      const std::string_view after = SkipSpaces(rest.substr(length));
      // Only a closing question mark may follow the name. A marker that leaves other text does not
      // end the search, as a longer marker may still take it all.
      if (after.empty() || after == "?") return finders.currency;
    }
  }
  return nullptr;
}

// "1234567" with 2 decimals → "12.345,67", in the current separators.
std::string GroupedText(std::string digits, int decimals) {
  // Pads with zeros until one digit stands before the decimals: "5" with 2 decimals becomes "005"
  // and then "0,05".
  if (digits.size() <= static_cast<size_t>(decimals)) {
    digits.insert(0, decimals + 1 - digits.size(), '0');
  }
  const EncodedSeparators& separators = CurrentEncodedSeparators();
  const size_t integer_length = digits.size() - decimals;
  std::string text;
  for (size_t i = 0; i < integer_length; ++i) {
    // A separator goes in where the integer digits still to come are a multiple of three. With
    // five of them that is at i = 2, giving "12.345".
    if (i > 0 && (integer_length - i) % 3 == 0) text += separators.thousands;
    text += digits[i];
  }
  if (decimals > 0) text += separators.decimal + digits.substr(integer_length);
  return text;
}

// The digits of a rounded amount that fits 64 bits; nullopt for a larger one, far beyond the
// amounts the fields write in figures.
std::optional<std::string> DigitsOf(const std::optional<wide::U128>& value) {
  if (!value || value->hi != 0) return std::nullopt;
  return std::to_string(value->lo);
}

// The typed amount with the decimals it was given: "1.000", "6,01", "6,010".
std::string TypedText(const TypedAmount& amount) {
  std::string digits = std::to_string(amount.coefficient);
  // A negative exponent is the number of decimals, so 601e-2 gives "6,01". A positive one becomes
  // trailing zeros: 1e3 gives "1.000".
  int decimals = -amount.exponent;
  if (decimals < 0) {
    digits.append(-decimals, '0');
    decimals = 0;
  }
  return GroupedText(digits, decimals);
}

std::string Signed(bool negative, std::string text) {
  // An amount of nothing but zeros and separators takes no minus, so a tiny negative amount
  // rounded away shows as "0,00". Call this before WithSymbol, since the symbol would keep the
  // text from looking like zero.
  const bool zero = text.find_first_not_of("0.,\u00a0 ") == std::string::npos;
  return negative && !zero ? "-" + text : text;
}

std::string WithSymbol(std::string amount, const Currency& currency) {
  return amount + " " + std::string(currency.symbol);
}

// "166,386 Pta/€".
std::string RateText(const Currency& currency) {
  // Copies the rate's own digits and swaps only the decimal point, so no figure is lost to
  // rounding.
  std::string rate;
  for (const char c : currency.rate) {
    rate += c == '.' ? CurrentEncodedSeparators().decimal : std::string(1, c);
  }
  return rate + " " + std::string(currency.symbol) + "/" + std::string(kEuro.symbol);
}

// ConversionOf parses this form and compares against it, so the two must change together. The
// amount is not normalised: 1e3 and 1000e0 give different ids.
std::string IdOf(const Currency& from, bool negative, const TypedAmount& value,
                 const Currency& to) {
  return std::string(from.code) + ":" + (negative ? "-" : "") + std::to_string(value.coefficient) +
         "e" + std::to_string(value.exponent) + ":" + std::string(to.code);
}

struct Conversion {
  const Currency* from;
  const Currency* to;
  bool negative;
  TypedAmount value;
};

std::optional<Conversion> ConversionOf(std::string_view id) {
  const size_t first = id.find(':');
  const size_t second = id.rfind(':');
  // Fewer than two colons is no id. A third one would land in the amount and fail the number
  // checks below.
  if (first == std::string_view::npos || first == second) return std::nullopt;
  const Currency* from = FindCurrency(id.substr(0, first));
  const Currency* to = FindCurrency(id.substr(second + 1));
  if (!from || !to || from == to || from->code != id.substr(0, first) ||
      to->code != id.substr(second + 1)) {
    return std::nullopt;
  }
  std::string_view amount = id.substr(first + 1, second - first - 1);
  const bool negative = amount.starts_with('-');
  if (negative) amount.remove_prefix(1);
  const size_t e = amount.find('e');
  if (e == std::string_view::npos || e == 0) return std::nullopt;
  TypedAmount value;
  const char* coefficient_end = amount.data() + e;
  const auto [coefficient_stop, coefficient_error] =
      std::from_chars(amount.data(), coefficient_end, value.coefficient);
  const char* end = amount.data() + amount.size();
  const auto [exponent_stop, exponent_error] =
      std::from_chars(coefficient_end + 1, end, value.exponent);
  // The exponents an amount of up to 19 significant digits with a multiplier can have.
  constexpr int kLargestExponent = 40;
  // Both numbers must use up their whole text, and the id written anew must equal the one given.
  // "ESP:01e3:EUR" parses as 1e3 but is written back as "ESP:1e3:EUR", so it is refused. The
  // exponent limit also bounds the zeros that the text functions append.
  if (coefficient_error != std::errc() || coefficient_stop != coefficient_end ||
      exponent_error != std::errc() || exponent_stop != end || value.exponent > kLargestExponent ||
      value.exponent < -kLargestExponent || IdOf(*from, negative, value, *to) != id) {
    return std::nullopt;
  }
  return Conversion{from, to, negative, value};
}

// With the euro on one side the conversion is direct and has no intermediate rounding.
std::optional<int> TriangulationOf(const Currency& from, const Currency& to) {
  if (&from == &kEuro || &to == &kEuro) return std::nullopt;
  return kMinTriangulationDecimals;
}

std::optional<SearchAnswer> AnswerOf(const Conversion& conversion) {
  const Currency& from = *conversion.from;
  const Currency& to = *conversion.to;
  const std::optional<ExactAmount> exact =
      CurrencyConversion(from, to, TriangulationOf(from, to)).Convert(conversion.value);
  if (!exact) return std::nullopt;
  const std::string converted = ConvertedText(*exact, to);
  // Beyond the range the field writes in figures: no answer rather than an exponent form.
  if (converted.empty() || converted.find('E') != std::string::npos) return std::nullopt;
  const std::string result = WithSymbol(Signed(conversion.negative, converted), to);
  std::string rule;
  if (&from == &kEuro) {
    rule = RateText(to);
  } else if (&to == &kEuro) {
    rule = RateText(from);
  } else {
    // Works out the intermediate euro amount again, for display: 100 DM give 51129 thousandths,
    // written "51,129 €". If those digits do not fit 64 bits the whole answer is dropped.
    const std::optional<ExactAmount> euros =
        CurrencyConversion(from, kEuro, std::nullopt).Convert(conversion.value);
    const std::optional<std::string> digits =
        DigitsOf(euros ? euros->Rounded(kMinTriangulationDecimals) : std::nullopt);
    if (!digits) return std::nullopt;
    rule = WithSymbol(Signed(conversion.negative, GroupedText(*digits, kMinTriangulationDecimals)),
                      kEuro) +
           "; " + RateText(from) + ", " + RateText(to);
  }
  return SearchAnswer{
      IdOf(from, conversion.negative, conversion.value, to), result,
      WithSymbol(Signed(conversion.negative, TypedText(conversion.value)), from) + " = " +
          result + " (" + rule + ")"};
}

}  // namespace

std::vector<SearchAnswer> AnswersFor(std::string_view query) {
  if (query.size() > kLongestQuery) return {};
  const std::string written = WithCodesInCapitals(query);
  // The view now points into the local copy, which has the same length and lives until the return.
  query = written;
  const std::optional<QueryAmount> amount = FirstAmount(query);
  if (!amount) return {};
  const Currency& from = *amount->currency;
  const Currency& usual = &from == &kEuro ? kPeseta : kEuro;
  const Currency* named = NamedCurrency(query.substr(amount->end));
  std::vector<SearchAnswer> answers;
  for (const Currency* to : {named, &usual}) {
    // Skips a missing name, the source currency itself, and the usual target when the named one
    // has already given it: "1000 pta a euros" yields one answer, not two.
    if (!to || to == &from || (to == &usual && !answers.empty() && named == &usual)) continue;
    if (std::optional<SearchAnswer> answer =
            AnswerOf({&from, to, amount->negative, amount->value})) {
      answers.push_back(std::move(*answer));
    }
  }
  return answers;
}

// Computes the answer afresh, so nothing is kept after a search, and the separators are those
// current at this call.
std::optional<SearchAnswer> AnswerFor(std::string_view id) {
  const std::optional<Conversion> conversion = ConversionOf(id);
  if (!conversion) return std::nullopt;
  return AnswerOf(*conversion);
}

std::optional<WindowAmount> WindowAmountFor(std::string_view id) {
  const std::optional<Conversion> conversion = ConversionOf(id);
  if (!conversion) return std::nullopt;
  const Currency& from = *conversion->from;
  // The id's target and sign play no part here; only the source currency picks the field.
  if (&from == &kEuro || &from == &kPeseta) {
    const Field field = &from == &kEuro ? Field::Euro : Field::Peseta;
    std::string digits = std::to_string(conversion->value.coefficient);
    const int exponent = conversion->value.exponent;
    if (exponent >= 0) return WindowAmount{field, digits.append(exponent, '0')};
    const size_t decimals = -exponent;
    // 5e-2 is padded to "005", and the point then goes in two places from the end, giving "0.05".
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, ".");
    return WindowAmount{field, digits};
  }
  const std::optional<ExactAmount> euros =
      CurrencyConversion(from, kEuro, std::nullopt).Convert(conversion->value);
  const std::optional<std::string> cents = DigitsOf(euros ? euros->Rounded(2) : std::nullopt);
  if (!cents) return std::nullopt;
  std::string digits = *cents;
  // Three digits are the least that leave one before the point: 7 cents become "007" and then
  // "0.07".
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  digits.insert(digits.size() - 2, ".");
  return WindowAmount{Field::Euro, digits};
}

}  // namespace monvirta
