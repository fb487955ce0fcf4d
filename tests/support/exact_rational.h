// The exact reference of the legal conversion in GMP's rationals (libgmp-dev), apart from
// core/currency_conversion.cpp: decimal texts as fractions, and rounding half up.
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace monvirta::reference {

inline mpz_class PowerOfTen(unsigned long k) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, k);
  return power;
}

// A decimal text with "." or "," before its decimals, as an exact fraction.
// "0.429300" → 429300/1000000 = 4293/10000; "1250,5" → 2501/2
inline mpq_class Fraction(std::string_view decimal) {
  std::string digits;
  unsigned long decimals = 0;
  bool after_point = false;
  for (const char c : decimal) {
    if (c == '.' || c == ',') {
      after_point = true;
    } else {
      digits += c;
      decimals += after_point;
    }
  }
  mpq_class value(mpz_class(digits, 10), PowerOfTen(decimals));
  value.canonicalize();
  return value;
}

// Half up to `decimals` places, in units of the last place.
// 2/3 to 2 places → 67
inline mpz_class RoundHalfUp(const mpq_class& value, unsigned long decimals) {
  const mpq_class scaled = value * mpq_class(PowerOfTen(decimals));
  mpz_class rounded;
  mpz_fdiv_q(rounded.get_mpz_t(), mpz_class(2 * scaled.get_num() + scaled.get_den()).get_mpz_t(),
             mpz_class(2 * scaled.get_den()).get_mpz_t());
  return rounded;
}

}  // namespace monvirta::reference
