/*
 * Pins down reading and writing of amounts with tables of texts and values, and checks the
 * rounding of parsed decimals with exact integer arithmetic. The separators are shared state:
 * SeparatorsInPlace installs a pair and puts the former one back, either through the InEachLocale
 * fixture or inside a test body. Parameterised tests keep their texts in Spanish form and pass
 * them through L(), so one table serves the whole of kSeparatorSets. For the rounding test,
 * DecimalText builds the input, ParseAmount reads it, and IsNearest compares the result with its
 * two midpoints through Natural, so no floating-point step can blur the verdict.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/separators.h"

namespace monvirta {
namespace {

// The decimal separator comes first and the thousands separator second. Localized depends on this
// pair being the comma and the period, since those are the characters it replaces.
const Separators kSpanish{U',', U'.'};

// Spanish, English (the roles swapped) and two made-up pairs, one of them multi-byte, so that
// no expected text can match by accident.
const Separators kSeparatorSets[] = {kSpanish, {U'.', U','}, {U'?', U'~'}, {U'\u066b', U'\u00a0'}};

// A number text written with Spanish separators, rewritten with `separators`.
std::string Localized(std::string_view spanish, Separators separators) {
  std::string text;
  // One pass over the source text lets the roles swap: "1.234,50" becomes "1,234.50" for English.
  // Replacing periods and then commas in the same string would turn both into one character. Other
  // bytes are copied as they are, so malformed input such as a lone 0xD9 reaches the parser
  // intact.
  for (char c : spanish) {
    if (c == ',') {
      AppendUtf8(text, separators.decimal);
    } else if (c == '.') {
      AppendUtf8(text, separators.thousands);
    } else {
      text += c;
    }
  }
  return text;
}

// Puts the separators in place for one test and restores the previous ones afterwards.
class SeparatorsInPlace {
 public:
  // The initialiser list reads the current pair before the body replaces it; the other order would
  // save the new pair and lose the old one.
  explicit SeparatorsInPlace(Separators separators) : saved_(CurrentSeparators()) {
    SetCurrentSeparators(separators);
  }
  ~SeparatorsInPlace() { SetCurrentSeparators(saved_); }
  // A copy would restore the saved pair a second time, perhaps after other separators had been
  // installed. Objects must end in the reverse order of their creation, which nested scopes
  // guarantee.
  SeparatorsInPlace(const SeparatorsInPlace&) = delete;
  SeparatorsInPlace& operator=(const SeparatorsInPlace&) = delete;

 private:
  Separators saved_;
};

// Every test of this fixture runs once per separator set; expected texts are written with
// Spanish separators and rewritten by L().
class InEachLocale : public ::testing::TestWithParam<Separators> {
 protected:
  std::string L(std::string_view spanish) const { return Localized(spanish, GetParam()); }

 private:
  // As a member, this is built with the fixture and destroyed with it, so the pair is in force for
  // the whole test body and gone before the next test starts.
  SeparatorsInPlace separators_{GetParam()};
};

using ParseAmountTest = InEachLocale;
using FormatAmountTest = InEachLocale;
using FullPrecisionTextTest = InEachLocale;
// The three aliases name one class, but googletest forms suites from the name written in TEST_P.
// An alias without its own instantiation would leave its tests without parameters, and they would
// not run.
INSTANTIATE_TEST_SUITE_P(Separators, ParseAmountTest, ::testing::ValuesIn(kSeparatorSets));
INSTANTIATE_TEST_SUITE_P(Separators, FormatAmountTest, ::testing::ValuesIn(kSeparatorSets));
INSTANTIATE_TEST_SUITE_P(Separators, FullPrecisionTextTest, ::testing::ValuesIn(kSeparatorSets));

// ---------------------------------------------------------------------------------------
// ParseAmount

TEST_P(ParseAmountTest, ReadsDigitsWithAtMostOneDecimalSeparator) {
  struct Case {
    const char* text;
    double want;
  };
  // The expected values are all exact in binary, which the strict comparison needs. A case such as
  // "0,1" would fail, because the double 0.1 widened to Extended is not the Extended nearest to
  // 0.1; IsNearest covers such decimals.
  const Case cases[] = {
      {"5", 5},
      {"5,", 5},
      {",5", 0.5},
      {",", 0},
      {"007,50", 7.5},
      {"0", 0},
      {"000", 0},
      {"1664", 1664},
      {"0,125", 0.125},
      {"2,5", 2.5},
      {"12345678", 12345678},
      {",0000", 0},
  };
  for (const Case& c : cases) {
    const std::optional<Extended> got = ParseAmount(L(c.text));
    ASSERT_TRUE(got.has_value()) << c.text;
    EXPECT_EQ(*got, ExtendedFromDouble(c.want)) << c.text;
  }
}

TEST_P(ParseAmountTest, RejectsAnythingElse) {
  // These pass through L() too, so "1.664" tests the thousands separator of the set in use: it
  // becomes "1,664" for English and must still be refused. Grouping is something the formatter
  // writes, not something the parser reads.
  const char* const cases[] = {
      "",   ",,", "1,2,3", "1.664", ".",   "1,5.", "-5",   "+5",
      " 5", "5 ", "1e5",   "1E5",   "abc", "5a",   "\xd9", "0x10",
  };
  for (const char* text : cases) {
    EXPECT_EQ(ParseAmount(L(text)), std::nullopt) << text;
  }
}

// The characters that are not this locale's decimal separator are never accepted, whatever
// they are in other locales.
TEST(IsAllowedCharacter, KeepsTheDigitsAndBothSeparatorsOnly) {
  // The counter is an int because a char could not reach 256 and the loop would not end. Bytes
  // from 128 up are included, which are negative where char is signed.
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    EXPECT_EQ(IsAllowedCharacter(c), kAllowedCharacters.find(c) != std::string_view::npos) << byte;
  }
  // The loop only compares the function with its own table; these two lines fix actual answers, so
  // a wrong table cannot pass unnoticed by both.
  EXPECT_TRUE(IsAllowedCharacter(','));
  EXPECT_FALSE(IsAllowedCharacter('x'));
}

TEST(ParseAmount, AcceptsOnlyTheCurrentDecimalSeparator) {
  struct Case {
    Separators separators;
    const char* text;
    bool valid;
  };
  // The multi-byte texts are split into adjacent literals because a hex escape takes as many hex
  // digits as follow: "\xab5" would be read as a single escape. These texts skip L(), since the
  // mismatch between text and separators is the point.
  const Case cases[] = {
      {kSpanish, "1,5", true},
      {kSpanish, "1.5", false},
      {{U'.', U','}, "1.5", true},
      {{U'.', U','}, "1,5", false},
      {{U'?', U'~'}, "1,5", false},
      {{U'?', U'~'}, "1.5", false},
      {{U'?', U'~'}, "15", true},
      {{U'\u066b', U'\u00a0'},
       "1\xd9\xab"
       "5",
       true},
      {{U'\u066b', U'\u00a0'},
       "1\xd9"
       "5",
       false},  // only the first byte of the separator
      {{U'\u066b', U'\u00a0'},
       "1\xab"
       "5",
       false},  // only the last byte
      {{U'\u066b', U'\u00a0'}, "1\xd9\xab\xd9\xab", false},
  };
  for (const Case& c : cases) {
    SeparatorsInPlace in_place(c.separators);
    EXPECT_EQ(ParseAmount(c.text).has_value(), c.valid) << c.text;
  }
}

TEST(ParseAmount, UsesTheSeparatorsOfTheMomentOfEachCall) {
  SeparatorsInPlace spanish(kSpanish);
  EXPECT_EQ(ParseAmount("2,5"), ExtendedFromDouble(2.5));
  {
    SeparatorsInPlace english({U'.', U','});
    EXPECT_EQ(ParseAmount("2,5"), std::nullopt);
    EXPECT_EQ(ParseAmount("2.5"), ExtendedFromDouble(2.5));
  }
  // The inner object has been destroyed at the closing brace, so Spanish rules are back. A parser
  // that kept the separators from an earlier call would fail here or inside the block.
  EXPECT_EQ(ParseAmount("2,5"), ExtendedFromDouble(2.5));
  EXPECT_EQ(ParseAmount("2.5"), std::nullopt);
}

// A non-negative integer in 32-bit limbs, least significant first: just enough to compare a
// decimal fraction with a binary one exactly.
class Natural {
 public:
  // There are two limbs from the start, even when the high one is zero, and no operation trims
  // leading zeros. Equal numbers may therefore have different limb counts, which the comparison
  // has to allow for.
  explicit Natural(uint64_t value)
      : limbs_{static_cast<uint32_t>(value), static_cast<uint32_t>(value >> 32)} {}

  Natural& Times(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      // Widening the limb first keeps the full product. The largest case, (2^32 − 1)² + (2^32 −
      // 1), is still below 2^64, so the sum cannot overflow and the carry fits in one limb.
      const uint64_t product = uint64_t{limb} * factor + carry;
      limb = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
    return *this;
  }
  Natural& Plus(uint32_t addend) {
    uint64_t carry = addend;
    for (size_t i = 0; carry != 0; ++i) {
      // The carry may run past the top limb, so a zero limb is added to receive it.
      if (i == limbs_.size()) limbs_.push_back(0);
      const uint64_t sum = uint64_t{limbs_[i]} + carry;
      limbs_[i] = static_cast<uint32_t>(sum);
      carry = sum >> 32;
    }
    return *this;
  }
  Natural& TimesPowerOfTwo(int exponent) {
    // Times takes a 32-bit factor, so large powers go in steps of 16 bits: 37 becomes 16, 16 and
    // 5. The exponent must not be negative, as the last shift would then be undefined; the caller
    // clamps it with std::max.
    for (; exponent >= 16; exponent -= 16) Times(1u << 16);
    return Times(1u << exponent);
  }
  Natural& TimesPowerOfTen(int exponent) {
    for (; exponent > 0; --exponent) Times(10);
    return *this;
  }

  friend std::strong_ordering operator<=>(const Natural& a, const Natural& b) {
    const size_t size = std::max(a.limbs_.size(), b.limbs_.size());
    // Limbs are compared from the most significant down, and a missing one counts as zero. The
    // test i-- > 0 stops correctly with an unsigned index.
    for (size_t i = size; i-- > 0;) {
      const uint32_t x = i < a.limbs_.size() ? a.limbs_[i] : 0;
      const uint32_t y = i < b.limbs_.size() ? b.limbs_[i] : 0;
      if (x != y) return x <=> y;
    }
    return std::strong_ordering::equal;
  }

 private:
  std::vector<uint32_t> limbs_;
};

// Orders numerator / 10^fraction_digits against odd × 2^power, exactly.
std::strong_ordering CompareDecimalWithBinary(uint64_t numerator, int fraction_digits, Natural odd,
                                              int power) {
  Natural decimal(numerator);
  // Both sides are multiplied by whatever clears the denominators, so only whole numbers are
  // compared. For 5/10 against 1 × 2^-1, the left side becomes 5 × 2 = 10 and the right side 1 ×
  // 10 = 10: equal.
  decimal.TimesPowerOfTwo(std::max(-power, 0));
  odd.TimesPowerOfTen(fraction_digits).TimesPowerOfTwo(std::max(power, 0));
  return decimal <=> odd;
}

// Whether `got` is the extended value nearest to numerator / 10^fraction_digits, ties to
// even: it lies between the midpoints to its two neighbours.
::testing::AssertionResult IsNearest(const Extended& got, uint64_t numerator, int fraction_digits) {
  if (numerator == 0) {
    if (IsZero(got)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not zero";
  }
  // The midpoints below assume a significand with its top bit set; otherwise the neighbours would
  // not be one unit away.
  if (got.negative || got.significand >> 63 == 0) {
    return ::testing::AssertionFailure() << "not a positive normal value";
  }
  const uint64_t significand = got.significand;
  const bool even = significand % 2 == 0;
  // got = significand × 2^(exponent − 63); the midpoints are odd multiples of a half step.
  const Natural upper = Natural(significand).Times(2).Plus(1);
  // At 2^63 the neighbour below belongs to the next lower power of two, where steps are half as
  // wide. The midpoint is then a quarter step down: 2^63 − 1/4 = (4 × (2^63 − 1) + 3) / 4, hence
  // the power exponent − 65. Elsewhere it is half a step down, with exponent − 64.
  const bool at_binade_start = significand == uint64_t{1} << 63;
  const Natural lower = at_binade_start ? Natural(significand - 1).Times(4).Plus(3)
                                        : Natural(significand - 1).Times(2).Plus(1);
  const int lower_power = got.exponent - (at_binade_start ? 65 : 64);
  const auto above = CompareDecimalWithBinary(numerator, fraction_digits, upper, got.exponent - 64);
  const auto below = CompareDecimalWithBinary(numerator, fraction_digits, lower, lower_power);
  // A decimal exactly on a midpoint belongs to the neighbour with the even significand, so an odd
  // result is wrong there.
  if (above > 0 || (above == 0 && !even)) {
    return ::testing::AssertionFailure() << "too small: significand " << significand;
  }
  if (below < 0 || (below == 0 && !even)) {
    return ::testing::AssertionFailure() << "too large: significand " << significand;
  }
  return ::testing::AssertionSuccess();
}

// numerator / 10^fraction_digits as a text with a decimal comma and extra leading zeros.
std::string DecimalText(uint64_t numerator, int fraction_digits, int leading_zeros) {
  const std::string digits = std::to_string(numerator);
  // The width leaves at least one digit before the comma: 5 with three decimals is padded to
  // "0005" and gives "0,005". With no decimals the text ends in a comma, which the parser accepts.
  const size_t width = std::max(digits.size(), static_cast<size_t>(fraction_digits) + 1);
  const std::string padded = std::string(leading_zeros + width - digits.size(), '0') + digits;
  const size_t point = padded.size() - fraction_digits;
  return padded.substr(0, point) + "," + padded.substr(point);
}

TEST_P(ParseAmountTest, GivesTheNearestValueUpTo19DigitsAnd27Decimals) {
  struct Case {
    uint64_t numerator;
    int fraction_digits;
  };
  std::vector<Case> cases = {
      {1, 1},
      {166386, 3},
      {1, 27},
      {UINT64_C(9999999999999999999), 0},
      {UINT64_C(9999999999999999999), 19},
      {UINT64_C(9999999999999999999), 27},
      {UINT64_C(1000000000000000001), 27},
      {5, 3},
      {UINT64_C(1234567890123456789), 10},
      {UINT64_C(18446744073709551615) / 10, 5},
  };
  std::mt19937_64 random(20020101);
  for (int i = 0; i < 3000; ++i) {
    const int digits = std::uniform_int_distribution<int>(1, 19)(random);
    uint64_t numerator = 0;
    for (int d = 0; d < digits; ++d) {
      // The first digit is never zero, so the number has exactly the drawn length. Nineteen digits
      // stay below 10^19, which fits in 64 bits.
      numerator = numerator * 10 + std::uniform_int_distribution<int>(d == 0 ? 1 : 0, 9)(random);
    }
    cases.push_back({numerator, std::uniform_int_distribution<int>(0, 27)(random)});
  }
  for (const Case& c : cases) {
    for (int leading_zeros : {0, 3}) {
      const std::string text = DecimalText(c.numerator, c.fraction_digits, leading_zeros);
      const std::optional<Extended> got = ParseAmount(L(text));
      ASSERT_TRUE(got.has_value()) << text;
      EXPECT_TRUE(IsNearest(*got, c.numerator, c.fraction_digits)) << text;
    }
  }
}

TEST_P(ParseAmountTest, FailsBeyondTheExtendedRangeAndNeverOverflows) {
  const std::string ten_to_4932 = "1" + std::string(4932, '0');
  const std::optional<Extended> largest = ParseAmount(ten_to_4932);
  ASSERT_TRUE(largest.has_value());
  EXPECT_EQ(largest->exponent, Extended::kMaxExponent);  // 10^4932 ≈ 1.5 × 2^16383

  // The last two texts are worth 1 and just under 1, yet they are refused: the digits taken
  // together as an integer must fit the range, whatever the separator does. The tiny value below
  // passes because its digits only amount to 1.
  const std::string too_large[] = {
      ten_to_4932 + "0",
      std::string(5000, '9'),
      std::string(100000, '9'),
      L("1," + std::string(4933, '0')),  // the decimal separator does not count
      L("," + std::string(4933, '9')),
  };
  for (const std::string& text : too_large) {
    EXPECT_EQ(ParseAmount(text), std::nullopt) << text.size() << " characters";
  }

  // Far below the smallest subnormal: the value underflows to zero, silently.
  const std::optional<Extended> tiny = ParseAmount(L("," + std::string(5000, '0') + "1"));
  ASSERT_TRUE(tiny.has_value());
  EXPECT_TRUE(IsZero(*tiny));
}

// ---------------------------------------------------------------------------------------
// FormatAmount

// 166.386 × 10 at extended precision, stored as a double: ten euros' worth of pesetas.
const double kTenEurosInPesetas = 1663.86;
// One peseta in euros at extended precision, stored as a double.
const double kOnePesetaInEuros = 0.0060101210438378225;

TEST_P(FormatAmountTest, AmountPatterns) {
  struct Case {
    NumberPattern pattern;
    double value;
    const char* want;
  };
  // Zero has its own text, without decimals, and is chosen after rounding: 0.004 euros gives "0",
  // not "0,00". From 10^18 on, the general form takes over and drops the suffix as well. The
  // double written 1.005 lies slightly below that decimal, so it gives "1,00", while the one for
  // 0.005 lies slightly above and rounds up.
  const Case cases[] = {
      {kPesetaPattern, 0, "0"},
      {kPesetaPattern, -0.0, "0"},
      {kPesetaPattern, 0.3, "0"},
      {kPesetaPattern, -0.3, "0"},  // nothing left: no minus
      {kPesetaPattern, 0.5, "1"},
      {kPesetaPattern, 0.49999999999999994, "0"},
      {kPesetaPattern, 2.5, "3"},
      {kPesetaPattern, -2.5, "-3"},
      {kPesetaPattern, 166.386, "166"},
      {kPesetaPattern, kTenEurosInPesetas, "1.664"},
      {kPesetaPattern, -kTenEurosInPesetas, "-1.664"},
      {kPesetaPattern, 999.5, "1.000"},
      {kPesetaPattern, 1234567890123.0, "1.234.567.890.123"},
      {kPesetaPattern, 999999999999999872.0, "999.999.999.999.999.872"},
      {kPesetaPattern, 1e18, "1E18"},
      {kPesetaPattern, 1.66386e18, "1,66386E18"},
      {kPesetaPattern, -1.66386e18, "-1,66386E18"},
      {kPesetaPattern, 1e300, "1E300"},
      {kEuroPattern, 0, "0"},
      {kEuroPattern, -0.0, "0"},
      {kEuroPattern, 0.004, "0"},
      {kEuroPattern, -0.004, "0"},
      {kEuroPattern, 0.005, "0,01"},
      {kEuroPattern, kOnePesetaInEuros, "0,01"},
      {kEuroPattern, 6.01, "6,01"},
      {kEuroPattern, 1, "1,00"},
      {kEuroPattern, 0.125, "0,13"},
      {kEuroPattern, 1.005, "1,00"},
      {kEuroPattern, 0.999, "1,00"},
      {kEuroPattern, -0.125, "-0,13"},
      {kEuroPattern, 1000000.0 + 1.0 / 3.0, "1.000.000,33"},
      {kEuroPattern, 99999.999, "100.000,00"},
      {kEuroPattern, 1e18, "1E18"},
      {kEuroPattern, 1e-300, "0"},
      {kMemoryPattern, 0.4, " KB"},
      {kMemoryPattern, -0.4, " KB"},
      {kMemoryPattern, 999.5, "1.000 KB"},
      {kMemoryPattern, -1.66386e18, "-1,66386E18"},
      {kMemoryPattern, 1e300, "1E300"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatAmount(c.pattern, c.value), L(c.want))
        << c.pattern.decimals << c.pattern.suffix << " " << c.value;
  }
}

TEST_P(FormatAmountTest, IntegersWidenExactly) {
  struct Case {
    NumberPattern pattern;
    int64_t value;
    const char* want;
  };
  // The values stay int64_t up to the call. Through a double, 2^53 + 1 would lose its last digit,
  // and eighteen nines would become 10^18 and print as "1E18". The minimum has no positive
  // counterpart in int64_t, so its magnitude, 2^63, has to be held unsigned.
  const Case cases[] = {
      {kMemoryPattern, 0, " KB"},
      {kMemoryPattern, 1, "1 KB"},
      {kMemoryPattern, 999, "999 KB"},
      {kMemoryPattern, 1000, "1.000 KB"},
      {kMemoryPattern, 4194304, "4.194.304 KB"},
      {kMemoryPattern, -1000, "-1.000 KB"},  // a positive section serving a negative value
      {kPesetaPattern, 9007199254740993, "9.007.199.254.740.993"},  // no double holds it
      {kPesetaPattern, 999999999999999999, "999.999.999.999.999.999"},
      {kPesetaPattern, 1000000000000000000, "1E18"},
      {kPesetaPattern, std::numeric_limits<int64_t>::max(), "9,22337203685478E18"},
      {kPesetaPattern, std::numeric_limits<int64_t>::min(), "-9,22337203685478E18"},
      {kEuroPattern, -7, "-7,00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatAmount(c.pattern, c.value), L(c.want))
        << c.pattern.decimals << c.pattern.suffix << " " << c.value;
  }
}

TEST_P(FormatAmountTest, RoundsToEighteenDigitsThenHalfUp) {
  // Just below one half: its 18-digit form is 0.5, which then rounds up.
  const Extended just_below_half{false, -2, UINT64_MAX};
  // The value is 0.5 − 2^-65, short of a half by about 2.7 × 10^-20. A single rounding to an
  // integer would give 0; the expected 1 requires the rounding to 18 digits to come first.
  EXPECT_EQ(FormatAmount(kPesetaPattern, just_below_half), L("1"));
  EXPECT_EQ(FormatAmount(AmountPattern(18), just_below_half), L("0,500000000000000000"));

  // Places past the 18th significant digit are zeros.
  EXPECT_EQ(FormatAmount(AmountPattern(10), 1234567890.123456789), L("1.234.567.890,1234567200"));
  // The integer part uses up all 18 digits, so both decimals are padding.
  EXPECT_EQ(FormatAmount(kEuroPattern, int64_t{123456789012345678}),
            L("123.456.789.012.345.678,00"));
  EXPECT_EQ(FormatAmount(kEuroPattern, 1e16), L("10.000.000.000.000.000,00"));
}

TEST(FormatAmount, UsesTheSeparatorsOfTheMomentOfEachCall) {
  SeparatorsInPlace spanish(kSpanish);
  EXPECT_EQ(FormatAmount(kEuroPattern, 1234.5), "1.234,50");
  {
    SeparatorsInPlace made_up({U'?', U'~'});
    EXPECT_EQ(FormatAmount(kEuroPattern, 1234.5), "1~234?50");
    // The general form has a decimal separator but no grouping, so the "~" of the line above does
    // not appear.
    EXPECT_EQ(FullPrecisionText(1234.5), "1234?5");
  }
  EXPECT_EQ(FormatAmount(kEuroPattern, 1234.5), "1.234,50");
}

// ---------------------------------------------------------------------------------------
// FullPrecisionText

TEST_P(FullPrecisionTextTest, GeneralFormWithFifteenDigits) {
  struct Case {
    double value;
    const char* want;
  };
  // The form is chosen after rounding to 15 digits: 999999999999999.9 rounds to 10^15 and so takes
  // the exponent form, while 999999999999999 stays plain. Trailing zeros are dropped, so
  // 9.999999999999999 gives "10" with no decimals.
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {10, "10"},
      {166.386, "166,386"},
      {-166.386, "-166,386"},
      {0.001, "0,001"},
      {0.0001, "0,0001"},
      {0.00012345, "0,00012345"},
      {0.00001, "1E-5"},
      {9.99e-5, "9,99E-5"},
      {0.1, "0,1"},
      {1.0 / 3.0, "0,333333333333333"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {1e20, "1E20"},
      {1.66386e18, "1,66386E18"},
      {1.66386e22, "1,66386E22"},
      {123456789012345678.0, "1,23456789012346E17"},
      {1234567890.123456789, "1234567890,12346"},
      {1.5e-300, "1,5E-300"},
      {5e-324, "4,94065645841247E-324"},
      {std::numeric_limits<double>::max(), "1,79769313486232E308"},
      {kTenEurosInPesetas, "1663,86"},
      // One peseta in euros: 0, the separator, two zeros and 15 significant digits.
      {kOnePesetaInEuros, "0,00601012104383782"},
      // A tie at the 16th digit rounds up, even where ties to even would not.
      {100000000000000.5, "100000000000001"},
      {123456789012344.5, "123456789012345"},
      // Carries out of the first digit.
      {9.999999999999999, "10"},
      {999999999999999.9, "1E15"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FullPrecisionText(c.value), L(c.want)) << c.value;
  }
}

TEST(FullPrecisionText, NonFiniteValues) {
  EXPECT_EQ(FullPrecisionText(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(FullPrecisionText(-std::numeric_limits<double>::infinity()), "-INF");
  EXPECT_EQ(FullPrecisionText(std::numeric_limits<double>::quiet_NaN()), "NAN");
  // Non-finite values bypass the patterns: no decimals and no suffix are added, even with
  // kMemoryPattern. These texts contain no separators, so the test needs no locale fixture.
  EXPECT_EQ(FormatAmount(kEuroPattern, std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(FormatAmount(kMemoryPattern, -std::numeric_limits<double>::infinity()), "-INF");
  EXPECT_EQ(FormatAmount(kPesetaPattern, std::numeric_limits<double>::quiet_NaN()), "NAN");
}

}  // namespace
}  // namespace monvirta
