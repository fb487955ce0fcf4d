// The desktop search's answers: the queries read, and the results held against GMP's
// rationals, the legal rule worked out independently of core's integer arithmetic.
#include "ui/common/search_answer.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/currency.h"
#include "core/separators.h"
#include "tests/support/exact_rational.h"

namespace monvirta {
namespace {

// The separators are shared state that outlives a test: each test starts with a decimal comma and
// a grouping point, and the default is put back afterwards so that no later test inherits them.
class SearchAnswerTest : public testing::Test {
 protected:
  void SetUp() override { SetCurrentSeparators({U',', U'.'}); }
  void TearDown() override { SetCurrentSeparators({}); }
};

struct Expected {
  std::string result;
  std::string description;
};

TEST_F(SearchAnswerTest, QueriesInEachLanguageGiveTheirAnswers) {
  struct Case {
    const char* query;
    std::vector<Expected> answers;
  };
  // A point is read by what follows it: "1.000 pesetas" is a thousand, "6.01 eur" is six euros and
  // a cent. Between two national currencies the amount passes through euros rounded to three
  // decimals: 100 / 1.95583 gives 51.129, and 51.129 × 166.386 = 8507.15 gives 8.507 Pta.
  const Case cases[] = {
      {"1000 pta", {{"6,01 €", "1.000 Pta = 6,01 € (166,386 Pta/€)"}}},
      {"1.000 pesetas", {{"6,01 €", "1.000 Pta = 6,01 € (166,386 Pta/€)"}}},
      {"Ptas. 15.000", {{"90,15 €", "15.000 Pta = 90,15 € (166,386 Pta/€)"}}},
      {"6,01 €", {{"1.000 Pta", "6,01 € = 1.000 Pta (166,386 Pta/€)"}}},
      {"6.01 eur", {{"1.000 Pta", "6,01 € = 1.000 Pta (166,386 Pta/€)"}}},
      {"€6.01", {{"1.000 Pta", "6,01 € = 1.000 Pta (166,386 Pta/€)"}}},
      {"100 DM", {{"51,13 €", "100 DM = 51,13 € (1,95583 DM/€)"}}},
      {"100 dem", {{"51,13 €", "100 DM = 51,13 € (1,95583 DM/€)"}}},
      {"250.000 ptas", {{"1.502,53 €", "250.000 Pta = 1.502,53 € (166,386 Pta/€)"}}},
      {"1.000 pts a euros", {{"6,01 €", "1.000 Pta = 6,01 € (166,386 Pta/€)"}}},
      {"2 millones de pesetas", {{"12.020,24 €", "2.000.000 Pta = 12.020,24 € (166,386 Pta/€)"}}},
      {"un milió de pessetes", {{"6.010,12 €", "1.000.000 Pta = 6.010,12 € (166,386 Pta/€)"}}},
      {"5 euros en pesetas", {{"832 Pta", "5 € = 832 Pta (166,386 Pta/€)"}}},
      {"1000 pezeta eurotan", {{"6,01 €", "1.000 Pta = 6,01 € (166,386 Pta/€)"}}},
      {"2 million pesetas to euros",
       {{"12.020,24 €", "2.000.000 Pta = 12.020,24 € (166,386 Pta/€)"}}},
      {"-5 €", {{"-832 Pta", "-5 € = -832 Pta (166,386 Pta/€)"}}},
      // A six-digit inverse rate gives 601.012,00 here.
      {"100.000.000 ESP", {{"601.012,10 €", "100.000.000 Pta = 601.012,10 € (166,386 Pta/€)"}}},
      // Another currency named after the amount comes first, beside the usual one.
      {"100 DM a pesetas",
       {{"8.507 Pta", "100 DM = 8.507 Pta (51,129 €; 1,95583 DM/€, 166,386 Pta/€)"},
        {"51,13 €", "100 DM = 51,13 € (1,95583 DM/€)"}}},
      {"6,01 € en DM",
       {{"11,75 DM", "6,01 € = 11,75 DM (1,95583 DM/€)"},
        {"1.000 Pta", "6,01 € = 1.000 Pta (166,386 Pta/€)"}}},
      // What follows that is not only a currency names none.
      {"100 DM a pesetas hoy", {{"51,13 €", "100 DM = 51,13 € (1,95583 DM/€)"}}},
      // No amount with a currency, or one that does not convert.
      {"", {}},
      {"hola", {}},
      {"1000", {}},
      {"pesetas", {}},
      {"12.05.1998", {}},
      {"ref25 ptas", {}},
      {"12345678901234567890 pta", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const std::vector<SearchAnswer> answers = AnswersFor(c.query);
    // Fatal, because the loop below indexes the expected answers by the number of actual ones.
    ASSERT_EQ(answers.size(), c.answers.size());
    for (size_t i = 0; i < answers.size(); ++i) {
      EXPECT_EQ(answers[i].result, c.answers[i].result);
      EXPECT_EQ(answers[i].description, c.answers[i].description);
      // Each answer is made again from its id alone.
      const std::optional<SearchAnswer> again = AnswerFor(answers[i].id);
      ASSERT_TRUE(again) << answers[i].id;
      EXPECT_EQ(again->result, answers[i].result);
      EXPECT_EQ(again->description, answers[i].description);
    }
  }
}

TEST_F(SearchAnswerTest, TheLocaleSeparatorsWriteTheAnswer) {
  // The reverse of the fixture's pair. The query's point still groups thousands; only the writing
  // of the answer changes.
  SetCurrentSeparators({U'.', U','});
  const std::vector<SearchAnswer> answers = AnswersFor("1.000 pesetas");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, "6.01 €");
  EXPECT_EQ(answers[0].description, "1,000 Pta = 6.01 € (166.386 Pta/€)");
}

// An id is source code, coefficient, "e", exponent and target code, in one exact spelling. Lower
// case, a leading zero, a plus sign, a missing or extra part, the same currency twice and numbers
// out of range are all refused, by both functions that take an id.
TEST_F(SearchAnswerTest, OnlyAnAnswersOwnIdNamesOne) {
  for (const char* id : {"", "ESP:1e3", "ESP:1e3:ESP", "esp:1e3:EUR", "XYZ:1e3:EUR", "ESP:e3:EUR",
                         "ESP:1e:EUR", "ESP:1x3:EUR", "ESP:01e3:EUR", "ESP:+1e3:EUR",
                         "ESP:1e999:EUR", "ESP:1e3:EUR:", "ESP:99999999999999999999e0:EUR"}) {
    EXPECT_FALSE(AnswerFor(id)) << id;
    EXPECT_FALSE(WindowAmountFor(id)) << id;
  }
  // The well-formed neighbour of the ids above, so the test cannot pass by refusing everything.
  EXPECT_TRUE(AnswerFor("ESP:1e3:EUR"));
}

TEST_F(SearchAnswerTest, TheWindowGetsPesetasOrEurosWithAPoint) {
  struct Case {
    const char* id;
    Field field;
    const char* amount;
  };
  // A peseta or euro amount is passed on without rounding, so 5e-3 stays 0.005, and without its
  // sign. Marks go in as euros rounded to the cent, 100 / 1.95583 = 51.13, even when the id's
  // target is the peseta. The point is used although the fixture sets a decimal comma.
  const Case cases[] = {
      {"ESP:1e3:EUR", Field::Peseta, "1000"},
      {"EUR:601e-2:ESP", Field::Euro, "6.01"},
      {"EUR:5e-3:ESP", Field::Euro, "0.005"},
      {"EUR:-5e0:ESP", Field::Euro, "5"},
      {"DEM:1e2:EUR", Field::Euro, "51.13"},
      {"DEM:1e0:ESP", Field::Euro, "0.51"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::optional<WindowAmount> amount = WindowAmountFor(c.id);
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->field, c.field);
    EXPECT_EQ(amount->amount, c.amount);
  }
}

TEST_F(SearchAnswerTest, ALongerQueryThanTheLongestHasNoAnswer) {
  // Dropping 9 spaces and adding the 8 characters of "1000 pta" gives a query one short of the
  // limit; the second query is 8 over it.
  const std::string padding(kLongestQuery, ' ');
  EXPECT_EQ(AnswersFor(padding.substr(9) + "1000 pta").size(), 1u);
  EXPECT_TRUE(AnswersFor(padding + "1000 pta").empty());
}

// GMP's reference: the amount divided by the rate as fractions, rounded half up.
using reference::Fraction;
using reference::PowerOfTen;
using reference::RoundHalfUp;

// A rational, so that dividing or multiplying by the rate loses nothing before the final rounding.
mpq_class RateOf(const Currency& currency) {
  return Fraction(currency.rate);
}

// Units of the last place written with ',' and '.': 601210 with 2 decimals → "6.012,10".
std::string Written(const mpz_class& units, int decimals) {
  std::string digits = units.get_str();
  // Pads so that one digit is left before the comma: 5 with 2 decimals becomes "005", then "0,05".
  // Units must not be negative, as a minus sign would be counted as a digit.
  if (digits.size() <= static_cast<size_t>(decimals)) {
    digits.insert(0, decimals + 1 - digits.size(), '0');
  }
  const size_t integer_length = digits.size() - decimals;
  std::string text;
  for (size_t i = 0; i < integer_length; ++i) {
    // A point goes in where a multiple of three digits remains: in "6012" before the 0, with 3
    // left.
    if (i > 0 && (integer_length - i) % 3 == 0) text += '.';
    text += digits[i];
  }
  return decimals > 0 ? text + "," + digits.substr(integer_length) : text;
}

TEST_F(SearchAnswerTest, EveryResultIsTheLegalRoundingOfTheExactQuotient) {
  // A fixed seed gives the same amounts in each run, so a failure can be repeated from its id.
  std::mt19937_64 random(37);
  for (const Currency& national : kLegacyCurrencies) {
    for (int i = 0; i < 300; ++i) {
      // Coefficients stay below 10^12 and exponents run from -3 to 1, so amounts have up to three
      // decimals and stay below 10^13.
      const uint64_t coefficient = random() % 1'000'000'000'000ull;
      const int exponent = static_cast<int>(random() % 5) - 3;
      // GMP's classes have no constructor for long long, which uint64_t may be, so the coefficient
      // goes in as decimal text.
      const mpq_class amount =
          exponent >= 0 ? mpq_class(mpz_class(std::to_string(coefficient)) * PowerOfTen(exponent))
                        : mpq_class(mpz_class(std::to_string(coefficient)), PowerOfTen(-exponent));
      // The spelling an id requires: std::to_string writes no leading zeros and no plus sign.
      const std::string value = std::to_string(coefficient) + "e" + std::to_string(exponent);
      struct Direction {
        const Currency& from;
        const Currency& to;
        mpq_class exact;
      };
      for (const Direction& direction :
           {Direction{national, kEuro, amount / RateOf(national)},
            Direction{kEuro, national, amount * RateOf(national)}}) {
        const std::string id = std::string(direction.from.code) + ":" + value + ":" +
                               std::string(direction.to.code);
        SCOPED_TRACE(id);
        const std::optional<SearchAnswer> answer = AnswerFor(id);
        ASSERT_TRUE(answer);
        // A copy, because canonicalize() changes its object and direction is const.
        mpq_class exact = direction.exact;
        exact.canonicalize();
        const mpz_class rounded = RoundHalfUp(exact, direction.to.decimals);
        // An amount that rounds to nothing is written "0", where Written would give "0,00" for two
        // decimals: 1e-3 pesetas is about 0.000006 euros, so "0 €".
        const std::string wanted =
            rounded == 0 ? "0" : Written(rounded, direction.to.decimals);
        EXPECT_EQ(answer->result, wanted + " " + std::string(direction.to.symbol));
      }
    }
  }
}

}  // namespace
}  // namespace monvirta
