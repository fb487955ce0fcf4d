// The exact conversion held against GMP's rationals: the legal rule worked out from the
// rates' texts with no shared code, on random amounts and on every kind of tie.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/currency.h"
#include "core/currency_conversion.h"
#include "core/separators.h"
#include "tests/support/exact_rational.h"

namespace monvirta {
namespace {

using reference::Fraction;
using reference::PowerOfTen;
using reference::RoundHalfUp;

// The legal result of converting `amount`, unrounded.
mpq_class Reference(const mpq_class& amount, const Currency& from, const Currency& to,
                    std::optional<int> triangulation) {
  mpq_class euros = amount / Fraction(from.rate);
  if (triangulation && from.code != "EUR" && to.code != "EUR") {
    euros = mpq_class(RoundHalfUp(euros, *triangulation), PowerOfTen(*triangulation));
    euros.canonicalize();
  }
  return euros * Fraction(to.rate);
}

// The shortest decimal text in [low, high), low >= 0, written with '.'.
std::string ShortestDecimalIn(const mpq_class& low, const mpq_class& high) {
  for (unsigned long decimals = 0;; ++decimals) {
    mpz_class units;
    const mpq_class scaled = low * mpq_class(PowerOfTen(decimals));
    mpz_cdiv_q(units.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    if (mpq_class(units, PowerOfTen(decimals)) < high) {
      std::string digits = units.get_str();
      if (decimals == 0) return digits;
      if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
      digits.insert(digits.size() - decimals, ".");
      return digits;
    }
  }
}

// An exact decimal's text; it must terminate.
std::string DecimalText(mpq_class value) {
  value.canonicalize();
  mpz_class den = value.get_den();
  unsigned long decimals = 0;
  while (PowerOfTen(decimals) % den != 0) ++decimals;
  const mpq_class next = value + mpq_class(1, PowerOfTen(decimals + 1));
  return ShortestDecimalIn(value, next);
}

int SignificantDigits(std::string_view text) {
  const size_t first = text.find_first_not_of("0.");
  if (first == std::string_view::npos) return 0;
  std::string digits;
  for (char c : text.substr(first)) {
    if (c != '.') digits += c;
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return static_cast<int>(digits.size());
}

mpz_class FromU128(const wide::U128& value) {
  mpz_class hi(std::to_string(value.hi), 10);
  return hi * mpz_class("18446744073709551616", 10) + mpz_class(std::to_string(value.lo), 10);
}

class CurrencyExactTest : public testing::Test {
 protected:
  CurrencyExactTest() { SetCurrentSeparators({U'.', U','}); }
  ~CurrencyExactTest() override { SetCurrentSeparators(saved_); }

  // Converts `text` both ways and holds the result against the reference; returns whether
  // the reference result was a tie.
  static bool Check(std::string_view text, const Currency& from, const Currency& to,
                    std::optional<int> triangulation) {
    SCOPED_TRACE(std::string(text) + " " + std::string(from.code) + " → " + std::string(to.code) +
                 (triangulation ? " triangulated to " + std::to_string(*triangulation) : ""));
    const std::optional<TypedAmount> typed = ReadTypedAmount(text);
    EXPECT_TRUE(typed.has_value());
    if (!typed) return false;
    const mpq_class exact = Reference(Fraction(text), from, to, triangulation);
    const std::optional<ExactAmount> converted =
        CurrencyConversion(from, to, triangulation).Convert(*typed);
    EXPECT_TRUE(converted.has_value());
    if (!converted) return false;
    const std::optional<wide::U128> rounded = converted->Rounded(to.decimals);
    EXPECT_TRUE(rounded.has_value());
    if (!rounded) return false;
    EXPECT_EQ(FromU128(*rounded), RoundHalfUp(exact, to.decimals));
    const mpq_class doubled = exact * mpq_class(PowerOfTen(to.decimals)) * 2;
    return doubled.get_den() == 1 && doubled.get_num() % 2 != 0;
  }

  // Every currency but the euro, and the euro.
  static std::vector<const Currency*> All() {
    std::vector<const Currency*> all{&kEuro};
    for (const Currency& currency : kLegacyCurrencies) all.push_back(&currency);
    return all;
  }

 private:
  Separators saved_ = CurrentSeparators();
};

// Random amounts of 1 to 15 significant digits from 10^-20 to 10^10, so that every result
// stays below 10^15, between every pair, with and without triangulation to 3 decimals.
TEST_F(CurrencyExactTest, RandomAmountsRoundAsTheLawSays) {
  std::mt19937_64 random(20260101);
  for (const Currency* from : All()) {
    for (const Currency* to : All()) {
      if (from == to) continue;
      const bool both_national = from != &kEuro && to != &kEuro;
      for (const std::optional<int> triangulation : {std::optional<int>(), std::optional<int>(3)}) {
        if (triangulation && !both_national) continue;
        for (int i = 0; i < 300; ++i) {
          const size_t digits = 1 + random() % 15;
          std::string text = std::to_string(random() % 1'000'000'000'000'000u);
          text = text.substr(0, std::min(text.size(), digits));
          const size_t decimals =
              std::max<size_t>(text.size() - std::min<size_t>(text.size(), 10), random() % 21);
          if (decimals > 0) {
            if (text.size() <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
            text.insert(text.size() - decimals, ".");
          }
          Check(text, *from, *to, triangulation);
        }
      }
    }
  }
}

// Every amount whose exact result lies on a half of the target's last place has one of the
// forms below, worked out from the rates; each form is run with small multipliers and with
// multipliers that bring the result near 10^15.
TEST_F(CurrencyExactTest, EveryKindOfTieRoundsUp) {
  gmp_randclass draw(gmp_randinit_default);
  draw.seed(7);
  // Odd multipliers t: the small ones, then random ones up to `largest`.
  const auto odd_multipliers = [&](const mpz_class& largest) {
    std::vector<mpz_class> odd = {1, 3, 5, 7, 9, 11, 101};
    // The largest odd multiplier, for the results nearest the top of the range.
    if (largest > 2) odd.push_back(largest % 2 == 0 ? mpz_class(largest - 1) : largest);
    for (int i = 0; i < 20 && largest > 1; ++i) {
      mpz_class t = draw.get_z_range(largest);
      if (t % 2 == 0) t += 1;
      odd.push_back(t);
    }
    return odd;
  };
  for (const Currency* from : All()) {
    for (const Currency* to : All()) {
      if (from == to) continue;
      const mpq_class from_rate = Fraction(from->rate);
      const mpq_class to_rate = Fraction(to->rate);
      // Direct: amount × to / from = (m + 1/2) / 10^d, so the amount is
      // (2m + 1) × from / (2 × to × 10^d): a terminating decimal exactly when 2m + 1 is a
      // multiple of g, that fraction's denominator without its factors 2 and 5.
      const mpq_class unit_tie = from_rate / (to_rate * mpq_class(2 * PowerOfTen(to->decimals)));
      mpz_class g = unit_tie.get_den();
      while (g % 2 == 0) g /= 2;
      while (g % 5 == 0) g /= 5;
      const mpz_class largest_t = PowerOfTen(15 + to->decimals) / g;
      int direct_ties = 0;
      for (const mpz_class& t : odd_multipliers(largest_t)) {
        const std::string text = DecimalText(unit_tie * mpq_class(g * t));
        if (SignificantDigits(text) > 15) continue;
        EXPECT_TRUE(Check(text, *from, *to, std::nullopt)) << text;
        ++direct_ties;
      }
      EXPECT_GT(direct_ties, 0) << from->code << " → " << to->code;
      if (from == &kEuro || to == &kEuro) continue;
      for (const int decimals : {3, 4, 6}) {
        // The euro amount on a half of its 10^-N: amount = (2k + 1) × from / (2 × 10^N).
        const mpq_class euro_tie = from_rate / mpq_class(2 * PowerOfTen(decimals));
        for (const mpz_class& t : odd_multipliers(PowerOfTen(12 + decimals))) {
          const std::string text = DecimalText(euro_tie * mpq_class(t));
          if (SignificantDigits(text) > 15) continue;
          Check(text, *from, *to, decimals);
        }
        // The rounded euro amount e × 10^-N on a half of the target's place:
        // e = (2m + 1) × 10^(N - d) / (2 × to), an integer for the odd multiples of the
        // denominator h, and for no 2m + 1 when h is even; the amount is then the shortest
        // decimal that rounds to e × 10^-N euros.
        const mpq_class e_tie =
            mpq_class(PowerOfTen(decimals)) / (to_rate * mpq_class(2 * PowerOfTen(to->decimals)));
        const mpz_class h = e_tie.get_den();
        if (h % 2 == 0) continue;
        for (const mpz_class& t : odd_multipliers(PowerOfTen(15 + to->decimals) / h)) {
          const mpq_class e = e_tie * mpq_class(h * t);
          const mpq_class unit(1, PowerOfTen(decimals));
          const std::string text = ShortestDecimalIn((e - mpq_class(1, 2)) * unit * from_rate,
                                                     (e + mpq_class(1, 2)) * unit * from_rate);
          if (SignificantDigits(text) > 15) continue;
          EXPECT_TRUE(Check(text, *from, *to, decimals)) << text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace monvirta
