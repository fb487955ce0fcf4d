// The integer shortcuts against the general arithmetic worked digit by digit, on the same
// inputs: they must give the same bits and texts, above all where a shortcut stops applying
// (2^64 while reading digits, 19 digits and 10^-9 when scaling to 18 digits, 18 and 15
// digits when formatting).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/extended.h"
#include "core/number_text.h"
#include "core/separators.h"
#include "tests/support/decimal_digits.h"
#include "tests/support/digit_by_digit_text.h"

namespace monvirta {
namespace {

class FastPathTest : public testing::Test {
 protected:
  FastPathTest() { SetCurrentSeparators({U',', U'.'}); }
  ~FastPathTest() override { SetCurrentSeparators(saved_separators_); }

  static void ExpectSameParse(const std::string& text) {
    const std::optional<Extended> fast = ParseAmount(text);
    const std::optional<Extended> general = reference::ParseDigitByDigit(text);
    ASSERT_EQ(fast.has_value(), general.has_value()) << text;
    if (fast) {
      ASSERT_EQ(*fast, *general) << text;
      ExpectSameDigits(*fast);
    }
  }

  static void ExpectSameFormat(const NumberPattern& pattern, const Extended& value) {
    ASSERT_EQ(FormatAmount(pattern, value), reference::FormatAmountDigitByDigit(pattern, value))
        << pattern.decimals << pattern.suffix << " " << value.negative << " " << value.exponent
        << " " << value.significand;
  }

  static void ExpectSameDigits(const Extended& value) {
    const DecimalDigits fast = Decimal18(value);
    const DecimalDigits exact = reference::Decimal18Exactly(value);
    ASSERT_EQ(std::string(fast.digits.begin(), fast.digits.end()),
              std::string(exact.digits.begin(), exact.digits.end()))
        << value.exponent << " " << value.significand;
    ASSERT_EQ(fast.exponent, exact.exponent) << value.exponent << " " << value.significand;
  }

 private:
  Separators saved_separators_ = CurrentSeparators();
};

// Integers on both sides of 2^64 and of 10^18 and 10^19, whole, with leading zeros, and
// with the decimal separator at every place.
TEST_F(FastPathTest, ReadingAroundTwoToThe64AndNineteenDigits) {
  std::vector<std::string> integers;
  // 2^64 − 21 ... 2^64 + 20, written out: 2^64 = 18446744073709551616.
  for (int last = 595; last <= 636; ++last) {
    integers.push_back("18446744073709551" + std::to_string(last));
  }
  for (const char* text : {"1000000000000000000", "999999999999999999", "9999999999999999999",
                           "10000000000000000000", "1844674407370955161", "18446744073709551610",
                           "99999999999999999999", "184467440737095516159", "0", "5"}) {
    integers.push_back(text);
  }
  for (const std::string& integer : integers) {
    ExpectSameParse(integer);
    ExpectSameParse("000" + integer);
    ExpectSameParse(integer + "000");
    ExpectSameParse(integer + ",");
    for (size_t place = 0; place < integer.size(); ++place) {
      ExpectSameParse(integer.substr(0, place) + "," + integer.substr(place));
    }
  }
}

TEST_F(FastPathTest, ReadingRandomDigitStrings) {
  std::mt19937_64 random(64);
  for (int i = 0; i < 50000; ++i) {
    std::string text;
    const size_t length = 1 + random() % 45;
    for (size_t k = 0; k < length; ++k) text += static_cast<char>('0' + random() % 10);
    if (random() % 2 == 0) {
      const size_t place = random() % (length + 1);
      text = text.substr(0, place) + "," + text.substr(place);
    }
    ExpectSameParse(text);
  }
}

// Integers and values that sit where the product of the significand and 5^scale stops
// holding the scaled value, and ties at the eighteenth digit.
TEST_F(FastPathTest, EighteenDigitsAtTheBoundaries) {
  for (const uint64_t integer :
       {uint64_t{999999999999999999}, uint64_t{1000000000000000000}, uint64_t{1000000000000000005},
        uint64_t{1000000000000000015}, uint64_t{9999999999999999995u},
        uint64_t{10000000000000000006u}, UINT64_MAX, UINT64_MAX - 1, uint64_t{1} << 63,
        (uint64_t{1} << 60) - 1, uint64_t{1}, uint64_t{7}}) {
    ExpectSameDigits(ExtendedFromUint64(integer));
  }
  // Powers of two and their neighbours from 2^-80 to 2^80: around 10^-9 the scale reaches
  // 27, the largest with an exact 5^scale, and around 10^18 it turns negative.
  for (int32_t exponent = -80; exponent <= 80; ++exponent) {
    for (const uint64_t significand :
         {uint64_t{1} << 63, (uint64_t{1} << 63) | 1, UINT64_MAX, uint64_t{0xA662D0E560418937},
          uint64_t{0xC000000000000000}}) {
      ExpectSameDigits({false, exponent, significand});
      ExpectSameDigits({true, exponent, significand});
    }
  }
}

TEST_F(FastPathTest, EighteenDigitsOfRandomValuesAndDoubles) {
  std::mt19937_64 random(18);
  for (int i = 0; i < 100000; ++i) {
    const auto exponent = static_cast<int32_t>(random() % 200) - 100;
    ExpectSameDigits({random() % 2 == 0, exponent, random() | (uint64_t{1} << 63)});
    ExpectSameDigits(ExtendedFromDouble(static_cast<double>(random() % 100000000) / 100));
  }
}

// Amounts at the boundaries the integer formatting must get right: zero and negative zero,
// amounts rounding to zero (the zero text, without a minus), the 999/1000 steps of the
// thousands separators, ties at the last decimal, 1e-9, 10^18 and 2^64, where the digits run
// past the 18 computed ones.
TEST_F(FastPathTest, FormattingAtTheBoundaries) {
  std::vector<Extended> values;
  for (const double amount :
       {0.0, -0.0, 1.0, -1.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.005, 0.015, 1.005, 0.004, -0.004,
        0.0049999999999999999, 999.0, 999.4, 999.5, 1000.0, 999.995, 999.994, 999999.5, 1e6,
        -999999.5, 1663.86, 166.386, 6010.12, 1e-9, 5e-10, 1e-18, 1e-300, 9.999999999999998e14,
        1e15, 1e17, 999999999999999872.0, 1e18, 1.5e18, 1e19, 1.8446744073709552e19, 1e22,
        1e300, 4.9e-324}) {
    values.push_back(ExtendedFromDouble(amount));
  }
  for (const uint64_t integer :
       {uint64_t{999999999999999999}, uint64_t{1000000000000000000}, uint64_t{1000000000000000005},
        uint64_t{9999999999999999995u}, UINT64_MAX, uint64_t{123456789012345678}}) {
    values.push_back(ExtendedFromUint64(integer));
  }
  values.push_back({false, 64, uint64_t{1} << 63});  // 2^64
  // Powers of ten from 10^-12 to 10^20 and their neighbours, and the ties halfway between
  // neighbouring multiples of them.
  for (int k = -12; k <= 20; ++k) {
    const double power = std::pow(10.0, k);
    for (const double amount :
         {power, std::nextafter(power, 0.0), std::nextafter(power, 2 * power), 5 * power,
          1.5 * power, 999.5 * power, -power}) {
      values.push_back(ExtendedFromDouble(amount));
    }
  }
  // Every decimal count another currency could ask for, up to the 18 the digits reach.
  std::vector<NumberPattern> patterns = {kPesetaPattern, kEuroPattern, kMemoryPattern};
  for (int decimals = 1; decimals <= 18; ++decimals) patterns.push_back(AmountPattern(decimals));
  const Separators separator_sets[] = {{U',', U'.'}, {U'?', U'~'}, {U'\u066b', U'\u00a0'}};
  for (const Separators& separators : separator_sets) {
    SetCurrentSeparators(separators);
    for (const NumberPattern& pattern : patterns) {
      for (const Extended& value : values) ExpectSameFormat(pattern, value);
    }
  }
}

TEST_F(FastPathTest, FormattingRandomAmounts) {
  std::mt19937_64 random(1000);
  for (int i = 0; i < 50000; ++i) {
    const double cents = static_cast<double>(random() % 100000000000) / 100;
    const auto exponent = static_cast<int32_t>(random() % 140) - 70;
    for (const Extended& value :
         {ExtendedFromDouble(cents), ExtendedFromDouble(-cents * 166.386),
          Extended{random() % 2 == 0, exponent, random() | (uint64_t{1} << 63)}}) {
      ExpectSameFormat(kPesetaPattern, value);
      ExpectSameFormat(kEuroPattern, value);
    }
  }
}

// The general form rounds to 15 digits: ties there, carries into a new digit, the switch to
// the exponent form below 10^-4 and from 10^15, and trailing zeros of every length.
TEST_F(FastPathTest, GeneralFormAtTheBoundaries) {
  std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.1, 0.001, 0.0001, 0.00009999999999999999,
                                1e-5, 999999999999999.5, 999999999999999.4, 9.999999999999995,
                                9.9999999999999947, 0.1234567890123455, 123456789012345.6, 1e15,
                                1e16, 1.66386e22, 166.386, 18446744073709551616.0,
                                1.7976931348623157e308, 2.2250738585072014e-308, 4.9e-324};
  for (int k = -320; k <= 308; ++k) {
    const double power = std::pow(10.0, k);
    for (const double value :
         {power, std::nextafter(power, 0.0), std::nextafter(power, 2 * power), 5 * power}) {
      values.push_back(value);
    }
  }
  // Integers with every count of trailing zeros, up to the 15 kept digits.
  for (uint64_t integer = 1; integer < 1000000000000000000; integer = integer * 10 + 7) {
    for (uint64_t zeros = 1; zeros <= 10000000000000000; zeros *= 10) {
      values.push_back(static_cast<double>(integer) * static_cast<double>(zeros));
    }
  }
  std::mt19937_64 random(15);
  for (int i = 0; i < 100000; ++i) {
    double value;
    const uint64_t bits = random();
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
    values.push_back(static_cast<double>(random() % 100000000000) / 1000);
  }
  for (const Separators& separators : {Separators{U',', U'.'}, Separators{U'\u066b', U'~'}}) {
    SetCurrentSeparators(separators);
    for (const double value : values) {
      ASSERT_EQ(FullPrecisionText(value), reference::FullPrecisionTextDigitByDigit(value))
          << value;
    }
  }
}

}  // namespace
}  // namespace monvirta
