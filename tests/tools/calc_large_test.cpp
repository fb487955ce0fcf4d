// monvirta-calc's largest results, written in full so that they read back, held against
// references worked out apart: GMP's rationals for the exact conversions, and the exact
// decimal expansion of the double the window stores for its own.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/currency.h"
#include "core/engine.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "core/separators.h"
#include "tests/support/exact_decimal.h"
#include "tests/support/exact_rational.h"
#include "tests/tools/memory_files.h"
#include "tools/monvirta-calc/calc.h"

namespace monvirta {
namespace {

using reference::Fraction;
using reference::PowerOfTen;
using reference::RoundHalfUp;

// The legal result: from's units to euros to to's units, rounded half up to to's decimals,
// as a count of its last place.
mpz_class LegalResult(const mpq_class& amount, const Currency& from, const Currency& to) {
  return RoundHalfUp(amount / Fraction(from.rate) * Fraction(to.rate),
                     static_cast<unsigned long>(to.decimals));
}

// A count of the last place written with decimal ',' and thousands '.'.
std::string Grouped(std::string digits, int decimals) {
  if (digits.size() <= static_cast<size_t>(decimals)) {
    digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
  }
  const size_t integer = digits.size() - static_cast<size_t>(decimals);
  std::string text;
  for (size_t i = 0; i < integer; ++i) {
    if (i > 0 && (integer - i) % 3 == 0) text += '.';
    text += digits[i];
  }
  if (decimals > 0) text += "," + digits.substr(integer);
  return text;
}

class CalcLargeTest : public testing::Test {
 protected:
  ~CalcLargeTest() override { SetCurrentSeparators(saved_); }

  // Each line of `input` converted; the status and the output lines.
  static std::pair<int, std::vector<std::string>> Calc(std::vector<std::string_view> args,
                                                       const std::string& input) {
    args.insert(args.begin(), {"--decimal", ",", "--thousands", "."});
    MemoryInput in(input);
    MemoryOutput out;
    MemoryOutput err;
    const int status = RunCalc(args, {in, out, err, false});
    std::vector<std::string> lines;
    const std::string all = out.All();
    for (size_t start = 0; start < all.size();) {
      const size_t end = all.find('\n', start);
      lines.push_back(all.substr(start, end - start));
      start = end + 1;
    }
    return {status, lines};
  }

 private:
  Separators saved_ = CurrentSeparators();
};

// Amounts of few significant digits up to near the double range, and of 19, between the euro and
// every national currency both ways: every digit is the legal rounding's.
TEST_F(CalcLargeTest, ExactResultsAreWrittenInFull) {
  std::mt19937_64 random(1103);
  std::vector<std::string> amounts = {"1000000000000000000", "99999999999999999,99",
                                      "500000000000000000,5"};
  for (int zeros = 15; zeros <= 300; zeros += 15) {
    amounts.push_back(std::to_string(1 + random() % 999) + std::string(zeros, '0'));
    // 19 significant digits, the most an exact conversion reads.
    amounts.push_back(
        std::to_string(1'000'000'000'000'000'000u + random() % 9'000'000'000'000'000'000u) +
        std::string(zeros - 15, '0'));
  }
  std::string input;
  for (const std::string& amount : amounts) input += amount + "\n";
  const auto check = [&](const Currency& from, const Currency& to) {
    SCOPED_TRACE(std::string(from.code) + " -> " + std::string(to.code));
    const auto [status, lines] = Calc({"--from", from.code, "--to", to.code}, input);
    ASSERT_EQ(lines.size(), amounts.size());
    for (size_t i = 0; i < amounts.size(); ++i) {
      const mpz_class legal = LegalResult(Fraction(amounts[i]), from, to);
      EXPECT_EQ(lines[i], Grouped(legal.get_str(), to.decimals)) << amounts[i];
    }
  };
  for (const Currency& currency : kLegacyCurrencies) {
    check(kEuro, currency);
    check(currency, kEuro);
  }
}

// The window's own conversion: its 18 significant digits of the double it stores, then
// zeros, whatever the size.
TEST_F(CalcLargeTest, WindowResultsAreWrittenInFull) {
  const std::vector<std::string> amounts = {
      "10000000000000000000", "123456789012345678901234567890", "9" + std::string(300, '0'),
      "1" + std::string(200, '0') + ",25", "1663860000000000000000"};
  std::string input;
  for (const std::string& amount : amounts) input += amount + "\n";
  for (const Field driving : {Field::Euro, Field::Peseta}) {
    const bool to_pesetas = driving == Field::Euro;
    SCOPED_TRACE(to_pesetas ? "to pesetas" : "to euros");
    const auto [status, lines] = Calc({to_pesetas ? "--to-pta" : "--to-eur"}, input);
    EXPECT_EQ(status, kCalcAllConverted);
    ASSERT_EQ(lines.size(), amounts.size());
    SetCurrentSeparators({U',', U'.'});
    for (size_t i = 0; i < amounts.size(); ++i) {
      const double stored = *WindowConversion(driving, *ParseAmount(amounts[i]));
      const DecimalDigits first18 = reference::Decimal18Exactly(ExtendedFromDouble(stored));
      std::string digits(first18.digits.begin(), first18.digits.end());
      const int decimals = to_pesetas ? 0 : 2;
      ASSERT_GE(first18.exponent + decimals, 18) << "not a large result: " << amounts[i];
      digits.append(static_cast<size_t>(first18.exponent + decimals - 18), '0');
      EXPECT_EQ(lines[i], Grouped(digits, decimals)) << amounts[i];
    }
  }
}

// Whatever it writes reads back: huge euros into every currency and back, each result the
// legal rounding of the text written; and through the window's conversion both ways.
TEST_F(CalcLargeTest, HugeResultsReadBack) {
  std::string euros;
  for (int zeros = 16; zeros <= 290; zeros += 7) {
    const std::string units = std::to_string(zeros * 37 % 1000 + 1) + std::string(zeros, '0');
    euros += Grouped(units + "00", 2) + "\n";
  }
  for (const Currency& currency : kLegacyCurrencies) {
    SCOPED_TRACE(currency.code);
    const auto [there_status, there] = Calc({"--from", "EUR", "--to", currency.code}, euros);
    ASSERT_EQ(there_status, kCalcAllConverted);
    std::string written;
    for (const std::string& line : there) written += line + "\n";
    const auto [back_status, back] = Calc({"--from", currency.code, "--to", "EUR"}, written);
    EXPECT_EQ(back_status, kCalcAllConverted);
    ASSERT_EQ(back.size(), there.size());
    for (size_t i = 0; i < back.size(); ++i) {
      std::string text = there[i];
      std::erase(text, '.');
      EXPECT_EQ(back[i], Grouped(LegalResult(Fraction(text), currency, kEuro).get_str(), 2))
          << there[i];
    }
  }
  const auto [pesetas_status, pesetas] = Calc({"--to-pta"}, euros);
  ASSERT_EQ(pesetas_status, kCalcAllConverted);
  std::string written;
  for (const std::string& line : pesetas) written += line + "\n";
  const auto [back_status, back] = Calc({"--to-eur"}, written);
  EXPECT_EQ(back_status, kCalcAllConverted);
  EXPECT_EQ(back.size(), pesetas.size());
  for (const std::string& line : back) EXPECT_EQ(line.find('E'), std::string::npos) << line;
}

}  // namespace
}  // namespace monvirta
