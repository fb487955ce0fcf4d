// The document converters on any bytes: --text's output is its input with a converted
// amount inserted after each amount the finder finds (in figures or in words, in each
// currency's own form), and nothing else changed; both converters give the same output
// whatever pieces the input arrives in. The seeds in fuzz/corpus/words_* hold amounts in
// words and the notations of the time for it to start from.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "core/currency.h"
#include "fuzz/fuzz_support.h"
#include "documents/csv_column.h"
#include "documents/csv_scanner.h"
#include "documents/encoded_scanner.h"
#include "documents/text_scanner.h"

namespace monvirta::fuzz {
namespace {

// The input cut where `cuts` says, each piece fed in turn.
template <typename Converter>
std::string FedInPieces(Converter& converter, std::string_view input,
                        const std::vector<size_t>& cuts) {
  std::string out;
  size_t at = 0;
  for (const size_t cut : cuts) {
    const size_t size = std::min(cut, input.size() - at);
    converter.Feed(input.substr(at, size), out);
    at += size;
  }
  converter.Feed(input.substr(at), out);
  converter.Finish(out);
  return out;
}

// The input with " (amount €)" after each amount found by scanning it whole, where `out`
// has it there, or after the ")" of a parenthesis right after the amount (the same amount
// written again): an amount already followed by its converted value gets none, nor does one
// where the input already has that text.
std::string Expected(const AmountFinder& finder, const CurrencyConversion& conversion,
                     std::string_view input, std::string_view out) {
  std::string expected;
  size_t written = 0;
  for (size_t at = 0; at < input.size();) {
    std::optional<FoundAmount> found;
    if (finder.MayStart(static_cast<unsigned char>(input[at]))) found = finder.At(input, at, true);
    if (found && found->begin < written) found->begin = found->number;
    if (!found || found->begin < written) {
      ++at;
      continue;
    }
    Require(found->begin <= at && found->end > at && found->end <= input.size(),
            "an amount holds its start");
    Require(found->end - found->begin <= kLongestAmount + kLongestLookBehind,
            "an amount is no longer than the window");
    expected.append(input.substr(written, found->end - written));
    written = found->end;
    std::optional<ExactAmount> exact;
    if (found->value) exact = conversion.Convert(*found->value);
    if (exact) {
      const std::optional<std::string> shown =
          AmountText(*exact, conversion.to(), finder.form(), found->negative);
      const std::string added =
          shown ? " (" + *shown + " " + std::string(conversion.to().symbol) + ")" : "";
      const std::string_view rest = out.substr(std::min(expected.size(), out.size()));
      const size_t close = input.find(')', found->end);
      if (shown && rest.starts_with(added) && !input.substr(found->end).starts_with(added)) {
        expected += added;
      } else if (shown && close != std::string_view::npos &&
                 close - found->end <= kLongestAmount + 3 * kLongestLookBehind) {
        const std::string restated(input.substr(found->end, close + 1 - found->end));
        if (rest.starts_with(restated + added) && !input.substr(close + 1).starts_with(added)) {
          expected += restated + added;
          written = at = close + 1;
          continue;
        }
      }
    }
    at = found->end;
  }
  expected.append(input.substr(written));
  return expected;
}

// The columns --csv auto chooses.
std::vector<CsvColumn> AutoColumns(const CurrencyConversion& conversion, std::string_view input) {
  std::vector<CsvColumn> columns;
  for (const size_t column : AmountColumns(conversion, input)) columns.push_back({column, {}});
  return columns;
}

}  // namespace
}  // namespace monvirta::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace monvirta;
  using namespace monvirta::fuzz;
  FuzzedDataProvider provider(data, size);
  const bool english = provider.ConsumeBool();
  // Currencies with each number form: the Spanish, the Irish and the escudo's "$".
  const char* const codes[] = {"ESP", "DEM", "IEP", "PTE", "NLG", "GRD"};
  const Currency& currency = *FindCurrency(codes[provider.ConsumeIntegralInRange<size_t>(0, 5)]);
  std::vector<size_t> cuts(provider.ConsumeIntegralInRange<size_t>(0, 8));
  for (size_t& cut : cuts) cut = provider.ConsumeIntegralInRange<size_t>(0, 300);
  const std::string input = provider.ConsumeRemainingBytesAsString();
  const NumberForm form =
      english ? NumberForm{.decimal = ".", .thousands = {","}} : NumberFormOf(currency);
  const CurrencyConversion conversion(currency, kEuro, std::nullopt);

  TextScanner added(conversion, form, false);
  const std::string out = FedInPieces(added, input, cuts);
  Require(out == Expected(AmountFinder(conversion.from(), form), conversion, input, out),
          "--text inserts the converted amounts and changes nothing else");
  TextScanner whole(conversion, form, true);
  TextScanner pieces(conversion, form, true);
  Require(FedInPieces(whole, input, {}) == FedInPieces(pieces, input, cuts),
          "--replace gives the same output whatever the pieces");

  const std::vector<std::vector<CsvColumn>> choices = {
      {{2, ""}}, {{std::nullopt, "Importe"}}, {{3, ""}, {1, ""}}, AutoColumns(conversion, input)};
  for (const std::vector<CsvColumn>& columns : choices) {
    const auto header = [](std::string_view name) { return std::string(name) + " (EUR)"; };
    CsvScanner csv_whole(conversion, form, columns, std::nullopt, header);
    CsvScanner csv_pieces(conversion, form, columns, std::nullopt, header);
    const std::string csv_out = FedInPieces(csv_whole, input, {});
    Require(csv_out == FedInPieces(csv_pieces, input, cuts),
            "--csv gives the same output whatever the pieces");
    Require(csv_out.size() >= input.size(), "--csv only adds");
  }
  // Any bytes read in any encoding and passed through unchanged come back as they were.
  const Encoding encoding = static_cast<Encoding>(input.size() % 6);
  EncodedScanner unchanged(encoding, [&](Encoding, std::string_view) {
    return std::make_unique<CsvScanner>(conversion, form, std::vector<CsvColumn>{}, ';',
                                        [](std::string_view name) { return std::string(name); });
  });
  Require(FedInPieces(unchanged, input, cuts) == input, "decoding then encoding keeps every byte");
  return 0;
}
