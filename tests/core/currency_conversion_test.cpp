/*
 * Checks currency conversion from typed text to displayed text. Show runs the whole path:
 * ReadTypedAmount parses the amount, CurrencyConversion converts it exactly, and ConvertedText and
 * HintText write the results, with nullopt when parsing or converting gives up. The tables compare
 * those texts literally, so they depend on the comma and point that the fixture sets as the
 * current separators for each test. A last test checks the decimals of the currency table itself.
 */
#include "core/currency_conversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/currency.h"
#include "core/separators.h"

namespace monvirta {
namespace {

class CurrencyConversionTest : public testing::Test {
 protected:
  // The separators are shared state. `saved_` is initialised before this body runs, so it holds
  // the earlier ones, and the destructor puts them back for later tests.
  CurrencyConversionTest() { SetCurrentSeparators({U',', U'.'}); }
  ~CurrencyConversionTest() override { SetCurrentSeparators(saved_); }

  // The text the target field shows and the two hints, or nullopt when nothing converts.
  struct Shown {
    std::string text;
    std::string typed_hint;
    std::string result_hint;

    friend bool operator==(const Shown&, const Shown&) = default;
  };
  static std::optional<Shown> Show(std::string_view from, std::string_view to,
                                   std::string_view amount,
                                   std::optional<int> triangulation = std::nullopt) {
    // Both codes must be ones FindCurrency knows, since its result is dereferenced at once.
    const Currency& target = *FindCurrency(to);
    const std::optional<TypedAmount> typed = ReadTypedAmount(amount);
    if (!typed) return std::nullopt;
    const std::optional<ExactAmount> converted =
        CurrencyConversion(*FindCurrency(from), target, triangulation).Convert(*typed);
    if (!converted) return std::nullopt;
    // The typed amount goes through HintText as an exact value too, its 64-bit coefficient in the
    // low word, so both hints follow the same rules.
    const ExactAmount typed_exact(wide::U128{0, typed->coefficient}, typed->exponent, 1);
    return Shown{ConvertedText(*converted, target), HintText(typed_exact), HintText(*converted)};
  }

 private:
  Separators saved_ = CurrentSeparators();
};

TEST_F(CurrencyConversionTest, ReadsTheDigitsAsTheFieldsParserDoes) {
  struct Case {
    std::string_view text;
    std::optional<TypedAmount> read;
  };
  // Zeros at either end move into the exponent or vanish: "007,50" is 75 × 10^-1, and a zero
  // amount has exponent 0. The limit is 19 significant digits, not the size of the integer:
  // 12345678901234567891 would fit 64 bits and is still refused, while 19 digits followed by zeros
  // are read.
  const Case cases[] = {
      {"007,50", TypedAmount{75, -1}},
      {"1000", TypedAmount{1, 3}},
      {",", TypedAmount{0, 0}},
      {"5,", TypedAmount{5, 0}},
      {",05", TypedAmount{5, -2}},
      {"0000", TypedAmount{0, 0}},
      {"1234567890123456789", TypedAmount{1234567890123456789u, 0}},
      {"1234567890123456789000,000", TypedAmount{1234567890123456789u, 3}},
      {"0,0000000000000000000000001", TypedAmount{1, -25}},
      {"12345678901234567891", std::nullopt},  // 20 significant digits
      {"1,2345678901234567891", std::nullopt},
      {"1.664", std::nullopt},  // the thousands separator
      {"1,5,", std::nullopt},
      {"", std::nullopt},
      {"-5", std::nullopt},
      {" 5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadTypedAmount(c.text), c.read);
  }
}

// The amount pattern of the target's decimals, its zero section, its thousands separators;
// the hints at 15 significant digits.
TEST_F(CurrencyConversionTest, ShowsTheResultAsTheTargetsFieldWould) {
  struct Case {
    std::string_view from, to, amount;
    std::optional<int> triangulation;
    Shown shown;
  };
  // The two rows for 100 DEM differ only in triangulation: 100 / 1,95583 is 51,12918… euros,
  // rounded to 51,129, and times 166,386 that gives 8507,149794 instead of 8507,18109…. For the
  // general form the target's decimals count: 1,95583E16 marks are 1,95583E18 hundredths and
  // switch to it, while 1,95583E15 marks are 1,95583E17 hundredths and stay grouped.
  const Case cases[] = {
      {"EUR", "LVL", "1000000", {}, {"702.804,00", "1000000", "702804"}},
      {"DEM", "ESP", "100", 3, {"8.507", "100", "8507,149794"}},
      {"DEM", "ESP", "100", {}, {"8.507", "100", "8507,1810944714"}},
      {"eur", "dem", "10", {}, {"19,56", "10", "19,5583"}},
      {"DEM", "EUR", "1", {}, {"0,51", "1", "0,511291881196218"}},
      // 0,83193 pesetas are exactly half a cent.
      {"ESP", "EUR", "0,83193", {}, {"0,01", "0,83193", "0,005"}},
      {"ESP", "EUR", "0,83192", {}, {"0", "0,83192", "0,00499993989878956"}},
      {"EUR", "ITL", "0,0002", {}, {"0", "0,0002", "0,387254"}},
      {"EUR", "ITL", "0,00025823", {}, {"1", "0,00025823", "0,5000030021"}},
      {"ITL", "BEF", "1000000", {}, {"20.834", "1000000", "20833,81966358"}},
      {"EUR", "ESP", "0", {}, {"0", "0", "0"}},
      // From 10^18 of the last place on, the general form, as the patterns write it.
      {"EUR", "ESP", "10000000000000000", {}, {"1,66386E18", "1E16", "1,66386E18"}},
      {"EUR", "DEM", "10000000000000000", {}, {"1,95583E16", "1E16", "1,95583E16"}},
      {"EUR", "DEM", "1000000000000000", {}, {"1.955.830.000.000.000,00", "1E15", "1,95583E15"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + std::string(c.to) + " " + std::string(c.amount));
    EXPECT_EQ(Show(c.from, c.to, c.amount, c.triangulation), c.shown);
  }
}

// Beyond the double range no text is shown; far beyond the working range, triangulation
// gives up rather than losing digits.
TEST_F(CurrencyConversionTest, AmountsBeyondTheRangesShowNothing) {
  // 10^400 is far above the largest double, about 1,8 × 10^308. The direct conversion still yields
  // a value, and only its texts come out empty.
  const std::string huge = "1" + std::string(400, '0');
  const std::optional<Shown> direct = Show("EUR", "DEM", huge);
  ASSERT_TRUE(direct.has_value());
  EXPECT_EQ(direct->text, "");
  EXPECT_EQ(direct->result_hint, "");
  EXPECT_EQ(Show("DEM", "FRF", huge, 3), std::nullopt);
  // The amount itself is readable, as 1 × 10^19; it is the euro amount, about 5,1 × 10^18 with 15
  // decimals kept, that needs 34 digits.
  EXPECT_EQ(Show("DEM", "FRF", "10000000000000000000", 15), std::nullopt);
  // The small end differs from the large one: 10^-401 lira is shown as "0" in both texts, not as
  // an empty text.
  const std::optional<Shown> tiny = Show("ITL", "EUR", "0," + std::string(400, '0') + "1");
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(tiny->text, "0");
  EXPECT_EQ(tiny->result_hint, "0");
}

// Needs no fixture, as no text is formatted. A table entry with decimals other than 0 or 2, or a
// further currency without decimals, fails here until the condition is changed.
TEST(CurrencyPatternTest, WholeUnitsForTheLireFrancsAndPesetas) {
  for (const Currency& currency : kLegacyCurrencies) {
    const bool whole = currency.code == "ESP" || currency.code == "ITL" || currency.code == "BEF" ||
                       currency.code == "LUF";
    EXPECT_EQ(currency.decimals, whole ? 0 : 2) << currency.code;
  }
}

}  // namespace
}  // namespace monvirta
