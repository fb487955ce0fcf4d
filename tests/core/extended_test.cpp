/*
 * Tests software arithmetic on 64-bit significands with a 15-bit exponent range, first against
 * tables of hand-picked edge cases, then against the processor. The tables pin down ties, carries,
 * signed zeros, subnormals and overflow, which is reported as nullopt. Where long double is the
 * x87 format, a seeded generator produces operands, the same operation runs in software and in
 * hardware, and the results are compared after conversion back to Extended. Decimal output is
 * checked against the C library's printf in the same way.
 */
#include "core/extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/engine.h"
#include "tests/support/decimal_digits.h"

namespace monvirta {

// GoogleTest finds this by argument-dependent lookup, which does not look into unnamed namespaces,
// so it has to stay outside the one below. Without it a failed comparison would not show the value
// in this readable form.
void PrintTo(const Extended& value, std::ostream* out) {
  char text[64];
  std::snprintf(text, sizeof text, "%s0x%016llX × 2^(%d − 63)", value.negative ? "-" : "+",
                static_cast<unsigned long long>(value.significand), value.exponent);
  *out << text;
}

namespace {

constexpr uint64_t kTop = uint64_t{1} << 63;
constexpr uint64_t kAllOnes = ~uint64_t{0};

// value = significand × 2^(exponent − 63)
constexpr Extended X(int32_t exponent, uint64_t significand) {
  return {false, exponent, significand};
}
constexpr Extended Neg(Extended value) {
  value.negative = !value.negative;
  return value;
}
constexpr Extended PowerOfTwo(int32_t exponent) {
  return X(exponent, kTop);
}

constexpr Extended kOne = PowerOfTwo(0);
// kMaxExponent is 16383 and kMinExponent is −16382. A normal value has the top significand bit
// set; a subnormal has it clear and keeps kMinExponent, so the smallest one is 1 × 2^(−16382 − 63)
// = 2^-16445.
constexpr Extended kLargest = X(Extended::kMaxExponent, kAllOnes);
constexpr Extended kSmallestNormal = PowerOfTwo(Extended::kMinExponent);
constexpr Extended kSmallestSubnormal = X(Extended::kMinExponent, 1);
// Zero is written with exponent 0, not kMinExponent. FromLongDouble below produces the same form,
// so hardware zeros compare equal to these.
constexpr Extended kPositiveZero = X(0, 0);
constexpr Extended kNegativeZero = Neg(kPositiveZero);

std::string Text(const DecimalDigits& decimal) {
  return std::string(decimal.digits.begin(), decimal.digits.end());
}

TEST(ExtendedWideningTest, IsExact) {
  struct Case {
    const char* name;
    Extended actual;
    Extended expected;
  };
  // Every input fits in 64 significand bits, so nothing may be rounded. 10 is binary 1010: moved
  // to the top it gives 0xA000000000000000, with exponent 3. The int64 minimum is special because
  // its magnitude, 2^63, does not fit in an int64_t. Double subnormals become normal here, since
  // the exponent range reaches much further down: the smallest, 2^-1074, is a plain power of two.
  const Case cases[] = {
      {"uint 0", ExtendedFromUint64(0), kPositiveZero},
      {"uint 1", ExtendedFromUint64(1), kOne},
      {"uint max", ExtendedFromUint64(kAllOnes), X(63, kAllOnes)},
      {"int -1", ExtendedFromInt64(-1), Neg(kOne)},
      {"int min", ExtendedFromInt64(std::numeric_limits<int64_t>::min()), Neg(PowerOfTwo(63))},
      {"int 10", ExtendedFromInt64(10), X(3, 0xA000000000000000)},
      {"double 0", ExtendedFromDouble(0.0), kPositiveZero},
      {"double -0", ExtendedFromDouble(-0.0), kNegativeZero},
      {"double 1.5", ExtendedFromDouble(1.5), X(0, 0xC000000000000000)},
      {"double max", ExtendedFromDouble(DBL_MAX), X(1023, 0xFFFFFFFFFFFFF800)},
      {"double min normal", ExtendedFromDouble(DBL_MIN), PowerOfTwo(-1022)},
      {"double min subnormal", ExtendedFromDouble(std::numeric_limits<double>::denorm_min()),
       PowerOfTwo(-1074)},
      {"double largest subnormal",
       ExtendedFromDouble(DBL_MIN - std::numeric_limits<double>::denorm_min()),
       X(-1023, 0xFFFFFFFFFFFFF000)},
      {"double -166.386", ExtendedFromDouble(-166.386), Neg(X(7, 0xA662D0E560418800))},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// One row for Add, Multiply or Divide. The name is printed on failure, since the operands alone
// don't tell which edge the row is about.
struct BinaryCase {
  const char* name;
  Extended a;
  Extended b;
  std::optional<Extended> expected;  // nullopt: overflow or division by zero
};

TEST(ExtendedAddTest, RoundsOnceToNearestEven) {
  // Near 1 the spacing of values is 2^-63, so 2^-64 is half an ulp; just below 1 the spacing
  // halves and 2^-65 is the tie. For the largest value the ulp is 2^(16383 − 63), hence the offset
  // of 64 for half an ulp, which already overflows because the tie rounds away from the odd
  // all-ones significand.
  const BinaryCase cases[] = {
      {"1 + 1", kOne, kOne, PowerOfTwo(1)},
      {"half ulp on even ties down", kOne, PowerOfTwo(-64), kOne},
      {"half ulp on odd ties up", X(0, kTop | 1), PowerOfTwo(-64), X(0, kTop | 2)},
      {"just over half ulp rounds up", kOne, X(-64, kTop | 1), X(0, kTop | 1)},
      {"tie carries out of the significand", X(0, kAllOnes), PowerOfTwo(-64), PowerOfTwo(1)},
      {"far smaller addend vanishes", kOne, PowerOfTwo(-500), kOne},
      {"far smaller subtrahend vanishes", kOne, Neg(PowerOfTwo(-500)), kOne},
      // 1 − 2^-65 lies halfway between 1 − 2^-64 (odd) and 1 (even).
      {"borrow tie goes to even", kOne, Neg(PowerOfTwo(-65)), kOne},
      // The bits shifted out below the tie must still count.
      {"borrow just past tie", kOne, Neg(X(-65, kTop | 1)), X(-1, kAllOnes)},
      {"cancellation keeps every bit", X(0, kTop | 3), Neg(X(0, kTop | 2)), PowerOfTwo(-63)},
      {"subtraction of larger negative", kOne, Neg(PowerOfTwo(1)), Neg(kOne)},
      {"zero plus value", kPositiveZero, Neg(kOne), Neg(kOne)},
      {"value plus zero", X(5, kTop | 12345), kNegativeZero, X(5, kTop | 12345)},
      {"subnormals add exactly", kSmallestSubnormal, kSmallestSubnormal,
       X(Extended::kMinExponent, 2)},
      {"subnormals carry into the normals", X(Extended::kMinExponent, kTop - 1), kSmallestSubnormal,
       kSmallestNormal},
      {"normal minus subnormal falls below", kSmallestNormal, Neg(kSmallestSubnormal),
       X(Extended::kMinExponent, kTop - 1)},
      {"largest plus just under half ulp", kLargest, X(Extended::kMaxExponent - 65, kAllOnes),
       kLargest},
      {"largest plus half ulp overflows", kLargest, PowerOfTwo(Extended::kMaxExponent - 64),
       std::nullopt},
      {"largest doubled overflows", kLargest, kLargest, std::nullopt},
      {"negative largest doubled overflows", Neg(kLargest), Neg(kLargest), std::nullopt},
  };
  for (const BinaryCase& c : cases) {
    EXPECT_EQ(Add(c.a, c.b), c.expected) << c.name;
    // Both orders must agree, whichever operand has the larger exponent or is the zero.
    EXPECT_EQ(Add(c.b, c.a), c.expected) << c.name << " (swapped)";
  }
}

// Under round-to-nearest an exact cancellation gives +0 in either order, and a sum of zeros is
// negative only when both are.
TEST(ExtendedAddTest, ZeroSumsTakeTheRoundToNearestSign) {
  EXPECT_EQ(Add(kOne, Neg(kOne)), kPositiveZero);
  EXPECT_EQ(Add(Neg(kOne), kOne), kPositiveZero);
  EXPECT_EQ(Add(kPositiveZero, kNegativeZero), kPositiveZero);
  EXPECT_EQ(Add(kNegativeZero, kPositiveZero), kPositiveZero);
  EXPECT_EQ(Add(kNegativeZero, kNegativeZero), kNegativeZero);
}

TEST(ExtendedMultiplyTest, RoundsOnceToNearestEven) {
  // The full product has up to 128 bits and is rounded once, at the place where the result's last
  // bit lies. For all ones squared, (2 − 2^-63)^2 = 4 − 2^-61 + 2^-126; the ulp there is 2^-62, so
  // the last term drops out and the significand ends two below 2^64. Among the subnormals the step
  // is fixed at 2^-16445: half a step ties to 0, one and a half ties to 2.
  const BinaryCase cases[] = {
      {"3 × 5", X(1, 0xC000000000000000), X(2, 0xA000000000000000), X(3, 0xF000000000000000)},
      {"signs", Neg(X(1, 0xC000000000000000)), PowerOfTwo(-1), Neg(X(0, 0xC000000000000000))},
      // (1 + 2^-63)^2 = 1 + 2^-62 + 2^-126: the tiny tail stays below half an ulp.
      {"tail below half", X(0, kTop | 1), X(0, kTop | 1), X(0, kTop | 2)},
      // (1 + 2^-32)^2 = 1 + 2^-31 + 2^-64: exactly half an ulp above an even significand.
      {"exact tie to even", X(0, kTop | (uint64_t{1} << 31)), X(0, kTop | (uint64_t{1} << 31)),
       X(0, kTop | (uint64_t{1} << 32))},
      {"all ones squared", X(0, kAllOnes), X(0, kAllOnes), X(1, kAllOnes - 1)},
      {"zero keeps the product's sign", kNegativeZero, kOne, kNegativeZero},
      {"negative times zero", Neg(kLargest), kPositiveZero, kNegativeZero},
      {"largest times one", kLargest, kOne, kLargest},
      {"largest times two overflows", kLargest, PowerOfTwo(1), std::nullopt},
      {"huge squared overflows", PowerOfTwo(9000), PowerOfTwo(9000), std::nullopt},
      {"just into the largest binade", PowerOfTwo(8000), PowerOfTwo(8383),
       PowerOfTwo(Extended::kMaxExponent)},
      {"gradual underflow is exact", kSmallestNormal, PowerOfTwo(-10),
       X(Extended::kMinExponent, kTop >> 10)},
      {"half of the smallest subnormal ties to zero", kSmallestSubnormal, PowerOfTwo(-1),
       kPositiveZero},
      {"three quarters of it rounds up", kSmallestSubnormal, X(-1, 0xC000000000000000),
       kSmallestSubnormal},
      {"three halves of it ties to two", kSmallestSubnormal, X(0, 0xC000000000000000),
       X(Extended::kMinExponent, 2)},
      {"underflow keeps the sign of zero", Neg(kSmallestSubnormal), PowerOfTwo(-3), kNegativeZero},
      // 2^-16382 × (1 − 2^-64) is halfway between the largest subnormal (odd) and the smallest
      // normal (even).
      {"subnormal tie carries into the normals", kSmallestNormal, X(-1, kAllOnes), kSmallestNormal},
      {"far below the subnormals", PowerOfTwo(-9000), PowerOfTwo(-9000), kPositiveZero},
  };
  for (const BinaryCase& c : cases) {
    EXPECT_EQ(Multiply(c.a, c.b), c.expected) << c.name;
    EXPECT_EQ(Multiply(c.b, c.a), c.expected) << c.name << " (swapped)";
  }
}

TEST(ExtendedDivideTest, RoundsOnceToNearestEven) {
  const Extended three = ExtendedFromUint64(3);
  // The part of the quotient beyond 64 bits decides the rounding. 1 / 3 leaves two thirds of an
  // ulp, so the last digit goes from A to B. 1 / (2 − 2^-63) is 2^-1 × (1 + 2^-64 + 2^-128 + …), a
  // hair above the tie, so a leftover remainder must count or the result would round down to even.
  // A zero divisor gives nullopt even for 0 / 0.
  const BinaryCase cases[] = {
      {"1 / 3", kOne, three, X(-2, 0xAAAAAAAAAAAAAAAB)},
      {"2 / 3", PowerOfTwo(1), three, X(-1, 0xAAAAAAAAAAAAAAAB)},
      {"-1 / 10", Neg(kOne), ExtendedFromUint64(10), Neg(X(-4, 0xCCCCCCCCCCCCCCCD))},
      {"exact", ExtendedFromUint64(15), three, ExtendedFromUint64(5)},
      {"smaller by larger significand", X(0, kTop), X(0, kAllOnes), X(-1, kTop | 1)},
      {"1 / 0", kOne, kPositiveZero, std::nullopt},
      {"0 / 0", kPositiveZero, kNegativeZero, std::nullopt},
      {"0 / -x", kPositiveZero, Neg(three), kNegativeZero},
      {"largest / one half overflows", kLargest, PowerOfTwo(-1), std::nullopt},
      {"smallest normal / 2^63", kSmallestNormal, PowerOfTwo(63), kSmallestSubnormal},
      {"smallest normal / 2^64 ties to zero", kSmallestNormal, PowerOfTwo(64), kPositiveZero},
      {"subnormal / subnormal", X(Extended::kMinExponent, 6), X(Extended::kMinExponent, 3),
       PowerOfTwo(1)},
      {"tiny / huge", kSmallestNormal, kLargest, kPositiveZero},
  };
  // No swapped check here, as division is not commutative.
  for (const BinaryCase& c : cases) EXPECT_EQ(Divide(c.a, c.b), c.expected) << c.name;
}

TEST(AccumulateDigitTest, ReadsDigitsWithTwoRoundings) {
  std::optional<Extended> value = kPositiveZero;
  // Builds the number as a decimal reader does, value × 10 + digit from left to right. All
  // intermediate values are small integers, so both roundings are exact here.
  for (const int digit : {1, 6, 6, 3, 8, 6}) value = AccumulateDigit(*value, digit);
  EXPECT_EQ(value, ExtendedFromUint64(166386));

  // v × 10 + 8 rounded once would end in ...07; rounding the product first gives ...06.
  const Extended v = X(64, 0xEA7B5BF55EB561A4);
  EXPECT_EQ(AccumulateDigit(v, 8), X(68, 0x928D19795B315D06));

  // The digit is 0, so the multiplication alone has to report the overflow: nearly 2^(kMaxExponent
  // − 2) times 10 exceeds 2^(kMaxExponent + 1).
  EXPECT_EQ(AccumulateDigit(X(Extended::kMaxExponent - 3, kAllOnes), 0), std::nullopt);
  EXPECT_EQ(AccumulateDigit(kLargest, 9), std::nullopt);
}

TEST(DivideByPowerOfTenTest, DividesByExactPowersAndStepsBeyond) {
  EXPECT_EQ(DivideByPowerOfTen(ExtendedFromUint64(75), 2), X(-1, 0xC000000000000000));
  EXPECT_EQ(DivideByPowerOfTen(X(5, kTop | 12345), 0), X(5, kTop | 12345));
  EXPECT_EQ(DivideByPowerOfTen(kOne, 1), X(-4, 0xCCCCCCCCCCCCCCCD));
  // 10^27 = 0xCECB8F27F4200F3A × 2^26, exact.
  const Extended ten_to_27 = X(89, 0xCECB8F27F4200F3A);
  EXPECT_EQ(DivideByPowerOfTen(ten_to_27, 27), kOne);
  EXPECT_EQ(DivideByPowerOfTen(Neg(ten_to_27), 27), Neg(kOne));
  // Eleven steps of 10^27 and one of 10^3 still land on the nearest value to 10^-300.
  EXPECT_EQ(DivideByPowerOfTen(kOne, 300), X(-997, 0xAB70FE17C79AC6CA));
  // The error of the steps is far below a double's precision, so the nearest double still comes
  // out.
  EXPECT_EQ(RoundToDouble(*DivideByPowerOfTen(kOne, 300)), 1e-300);
  // Deep in the subnormals (182 steps of 10^27, one of 10^26: 9.99999999996e-4941 with the
  // error of the steps), and past them.
  EXPECT_EQ(DivideByPowerOfTen(kOne, 4940), X(Extended::kMinExponent, 27433340514));
  EXPECT_EQ(DivideByPowerOfTen(kOne, 5000), kPositiveZero);
}

TEST(RoundToDoubleTest, RoundsOnceAtTheDoublesPrecision) {
  struct Case {
    const char* name;
    Extended value;
    std::optional<double> expected;
  };
  const double min_subnormal = std::numeric_limits<double>::denorm_min();
  // A double keeps 53 of the 64 bits, so 11 are dropped and bit 10 alone is the tie: 1 << 10 falls
  // back to 1.0, while 3 << 10 has an odd last kept bit and goes up to 1 + 2^-51. Below 2^-1022
  // more bits are dropped, and the rounding has to happen at that place directly: 1.25 × 2^-1073
  // is 2.5 smallest steps and becomes 2, 1.75 × 2^-1073 is 3.5 and becomes 4.
  const Case cases[] = {
      {"one", kOne, 1.0},
      {"negative zero", kNegativeZero, -0.0},
      {"tie on even stays", X(0, kTop | (uint64_t{1} << 10)), 1.0},
      {"tie on odd goes up", X(0, kTop | (uint64_t{3} << 10)), 1.0 + 0x1p-51},
      {"just past tie", X(0, kTop | (uint64_t{1} << 10) | 1), 1.0 + 0x1p-52},
      {"carry into the next binade", X(0, kAllOnes), 2.0},
      {"negative", Neg(X(7, 0xA662D0E560418937)), -166.386},
      {"largest double", X(1023, 0xFFFFFFFFFFFFF800), DBL_MAX},
      {"just below the overflow threshold", X(1023, 0xFFFFFFFFFFFFFBFF), DBL_MAX},
      {"overflow threshold 2^1024 − 2^970", X(1023, 0xFFFFFFFFFFFFFC00), std::nullopt},
      {"negative overflow threshold", Neg(X(1023, 0xFFFFFFFFFFFFFC00)), std::nullopt},
      {"2^1024", PowerOfTwo(1024), std::nullopt},
      {"largest extended", kLargest, std::nullopt},
      {"smallest normal double", PowerOfTwo(-1022), DBL_MIN},
      // Halfway between the largest subnormal (odd) and the smallest normal.
      {"subnormal tie carries into the normals", X(-1023, 0xFFFFFFFFFFFFF800), DBL_MIN},
      {"subnormal exact", X(-1060, 0xB000000000000000), 0xB0p-1067},
      {"subnormal tie on even stays", X(-1073, 0xA000000000000000), 2 * min_subnormal},
      {"subnormal tie on odd goes up", X(-1073, 0xE000000000000000), 4 * min_subnormal},
      {"half the smallest subnormal ties to zero", PowerOfTwo(-1075), 0.0},
      {"just over half rounds up", X(-1075, kTop | 1), min_subnormal},
      {"negative underflow keeps the sign", Neg(PowerOfTwo(-1080)), -0.0},
      {"smallest extended subnormal", kSmallestSubnormal, 0.0},
  };
  for (const Case& c : cases) {
    const std::optional<double> actual = RoundToDouble(c.value);
    // ASSERT rather than EXPECT, so that c.expected is not dereferenced below when it is empty.
    ASSERT_EQ(actual.has_value(), c.expected.has_value()) << c.name;
    if (actual) {
      // Compares bits because -0.0 == 0.0 holds for doubles, which would hide a lost sign.
      EXPECT_EQ(std::bit_cast<uint64_t>(*actual), std::bit_cast<uint64_t>(*c.expected)) << c.name;
    }
  }
}

TEST(Decimal18Test, RoundsTheExactValueToEighteenDigits) {
  struct Case {
    const char* name;
    Extended value;
    const char* digits;
    int exponent;
  };
  // The digits are read as a fraction, 0.d1d2…d18 × 10^exponent, so 1 has exponent 1 and 0.5 has
  // exponent 0. The sign does not appear in them. When rounding carries past 999999999999999999,
  // the digits become 1 followed by zeros and the exponent grows by one.
  const Case cases[] = {
      {"one", kOne, "100000000000000000", 1},
      {"one half", PowerOfTwo(-1), "500000000000000000", 0},
      {"negative ten", Neg(ExtendedFromUint64(10)), "100000000000000000", 2},
      {"166.386 as a double", ExtendedFromDouble(166.386), "166385999999999996", 3},
      {"the rate", kConversionRate, "166386000000000000", 3},
      {"0.001 as a double", ExtendedFromDouble(0.001), "100000000000000002", -2},
      {"1663.86 as a double", ExtendedFromDouble(1663.86), "166385999999999990", 4},
      // 2^-26 = 1.490116119384765625e-8 and 2^-27: ties on an even 18th digit stay.
      {"2^-26 tie stays", PowerOfTwo(-26), "149011611938476562", -7},
      {"2^-27 tie stays", PowerOfTwo(-27), "745058059692382812", -8},
      // 3 × 2^-26 = 4.470348358154296875e-8 and 7 × 2^-25: ties on an odd one go up.
      {"3 × 2^-26 tie goes up", X(-25, 0xC000000000000000), "447034835815429688", -7},
      {"7 × 2^-25 tie goes up", X(-23, 0xE000000000000000), "208616256713867188", -6},
      {"integer tie stays", ExtendedFromUint64(1000000000000000005), "100000000000000000", 19},
      {"integer tie goes up", ExtendedFromUint64(1000000000000000015), "100000000000000002", 19},
      {"integer just past tie", ExtendedFromUint64(1000000000000000006), "100000000000000001", 19},
      // 999999999999999999.5 rounds up to 10^18, one more digit.
      {"tie carries into the exponent", X(59, 1999999999999999999ull << 3), "100000000000000000",
       19},
      {"tie on even below it stays", X(59, 1999999999999999997ull << 3), "999999999999999998", 18},
      {"19-digit tie carries", ExtendedFromUint64(9999999999999999995ull), "100000000000000000",
       20},
      {"largest 18-digit integer", ExtendedFromUint64(999999999999999999), "999999999999999999",
       18},
      // The first scaling, by the binary exponent's estimate, lands one digit short.
      {"just past a power of ten", ExtendedFromUint64(10000000000000000006ull),
       "100000000000000000", 20},
      {"largest uint64", ExtendedFromUint64(kAllOnes), "184467440737095516", 20},
      {"largest extended", kLargest, "118973149535723177", 4933},
      {"2^16383", PowerOfTwo(Extended::kMaxExponent), "594865747678615883", 4932},
      {"smallest normal", kSmallestNormal, "336210314311209351", -4931},
      {"smallest subnormal", kSmallestSubnormal, "364519953188247460", -4950},
  };
  for (const Case& c : cases) {
    const DecimalDigits decimal = Decimal18(c.value);
    EXPECT_EQ(Text(decimal), c.digits) << c.name;
    EXPECT_EQ(decimal.exponent, c.exponent) << c.name;
    // The same digits as one integer.
    const DecimalSignificand significand = Decimal18Significand(c.value);
    // to_string adds no leading zeros, so this also requires a full 18-digit integer.
    EXPECT_EQ(std::to_string(significand.digits), c.digits) << c.name;
    EXPECT_EQ(significand.exponent, c.exponent) << c.name;
  }
}

// Zero has no leading digit to scale by, so it is a case of its own: the integer form is 0 with
// exponent 0, the text form eighteen '0' characters, whatever the sign.
TEST(Decimal18Test, ZeroHasNoDigits) {
  for (const Extended& zero : {ExtendedFromUint64(0), Neg(ExtendedFromUint64(0))}) {
    EXPECT_EQ(Decimal18Significand(zero), (DecimalSignificand{0, 0}));
    EXPECT_EQ(Text(Decimal18(zero)), "000000000000000000");
  }
}

#if defined(__x86_64__) && LDBL_MANT_DIG == 64 && !defined(_WIN32)

// The hardware's 80-bit format: 8 bytes of significand, then sign and biased exponent.
long double ToLongDouble(const Extended& value) {
  // The format uses 10 bytes but the type is larger; starting from zeros keeps the padding
  // defined.
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &value.significand, 8);
  const bool normal = (value.significand & kTop) != 0;
  // The bias is 16383, so 1 is stored as 0x3FFF and the smallest normal as 1. Subnormals and zeros
  // are stored as 0, which the hardware scales by the same 2^-16382. The top significand bit is
  // stored explicitly in this format, so the 64 bits go in unchanged.
  const uint16_t sign_and_exponent =
      static_cast<uint16_t>((value.negative ? 0x8000 : 0) | (normal ? value.exponent + 16383 : 0));
  std::memcpy(bytes + 8, &sign_and_exponent, 2);
  long double result;
  std::memcpy(&result, bytes, sizeof result);
  return result;
}

// Reverses ToLongDouble for finite values. Infinities and NaNs have no counterpart in Extended, so
// callers must keep them out; FromHardware filters the infinities.
Extended FromLongDouble(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  Extended result;
  std::memcpy(&result.significand, bytes, 8);
  uint16_t sign_and_exponent;
  std::memcpy(&sign_and_exponent, bytes + 8, 2);
  result.negative = (sign_and_exponent & 0x8000) != 0;
  const int biased = sign_and_exponent & 0x7FFF;
  // A stored exponent of 0 means either a subnormal or zero, told apart by the significand, and
  // each needs the exponent that Extended uses for it.
  if (biased != 0) {
    result.exponent = biased - 16383;
  } else {
    result.exponent = result.significand != 0 ? Extended::kMinExponent : 0;
  }
  return result;
}

// The hardware's result, with an infinity read as the overflow it stands for.
std::optional<Extended> FromHardware(long double value) {
  if (std::isinf(value)) return std::nullopt;
  return FromLongDouble(value);
}

// Operands over the whole range, weighted towards the places where rounding is delicate:
// subnormals, the range's ends, significands with long runs of ones or zeros.
class RandomOperands {
 public:
  explicit RandomOperands(uint64_t seed) : engine_(seed) {}

  Extended Next() {
    // Braces fix the evaluation order, sign before significand. The significand arrives with its
    // top bit set, so the value is normal unless case 0 shifts it down.
    Extended value{Bit(), 0, Significand()};
    switch (Below(8)) {
      case 0:
        value.exponent = Extended::kMinExponent;
        value.significand >>= Below(64);
        if (value.significand == 0) value.significand = 1;
        break;
      case 1:
        value.exponent = Extended::kMinExponent + static_cast<int32_t>(Below(80));
        break;
      case 2:
        value.exponent = Extended::kMaxExponent - static_cast<int32_t>(Below(80));
        break;
      case 3:
      case 4:
        // Exponents from −70 to 69: two such operands are often close enough to overlap in a sum.
        value.exponent = static_cast<int32_t>(Below(140)) - 70;
        break;
      case 5:
        return value.negative ? kNegativeZero : kPositiveZero;
      default:
        value.exponent =
            Extended::kMinExponent +
            static_cast<int32_t>(Below(Extended::kMaxExponent - Extended::kMinExponent + 1));
    }
    return value;
  }

  // A second operand whose exponent puts it near the first, or near the point where the
  // product or quotient leaves the range.
  Extended Partner(const Extended& first) {
    Extended value = Next();
    // A subnormal partner keeps its exponent: with the top bit clear, any exponent but
    // kMinExponent would make it an invalid form.
    if (IsZero(first) || IsZero(value) || (value.significand & kTop) == 0) return value;
    int32_t exponent = value.exponent;
    const int32_t near_underflow = static_cast<int32_t>(Below(140)) - 70;
    const int32_t near_overflow = static_cast<int32_t>(Below(6)) - 3;
    switch (Below(6)) {
      case 0:
        exponent = first.exponent - static_cast<int32_t>(Below(130));
        break;
      case 1:  // product near the subnormals
        exponent = Extended::kMinExponent - first.exponent + near_underflow;
        break;
      case 2:  // product near overflow
        exponent = Extended::kMaxExponent - first.exponent + near_overflow;
        break;
      case 3:  // quotient near the subnormals
        exponent = first.exponent - Extended::kMinExponent - near_underflow;
        break;
      case 4:  // quotient near overflow
        exponent = first.exponent - Extended::kMaxExponent - near_overflow;
        break;
      default:
        break;
    }
    // The wanted exponent may not exist. With first.exponent = 100, a product near the subnormals
    // would need about −16482, so the exponent from Next() stays.
    if (exponent >= Extended::kMinExponent && exponent <= Extended::kMaxExponent) {
      value.exponent = exponent;
    }
    return value;
  }

  double NextDouble() {
    double value;
    do {
      // Random bit patterns spread evenly over all exponents, unlike a uniform real distribution;
      // the loop rejects infinities and NaNs.
      value = std::bit_cast<double>(engine_());
    } while (!std::isfinite(value));
    // Inputs of magnitude 2^-55 or less end up as a signed zero, so zeros are covered too.
    if (Below(4) == 0) value = std::ldexp(value, -1020);  // many subnormals
    return value;
  }

  // Returns 0 to bound − 1; bound must not be 0. The modulo's slight bias does not matter for
  // choosing test cases.
  uint64_t Below(uint64_t bound) { return engine_() % bound; }

 private:
  bool Bit() { return (engine_() & 1) != 0; }

  // The top bit is set on each path, which Next() and Partner() rely on for normal values.
  uint64_t Significand() {
    switch (Below(4)) {
      case 0:  // a run of ones or zeros at the bottom, so that ties and carries happen
        // For example, kAllOnes << 4 ends in four zeros, and kTop | (kAllOnes >> 5) is
        // 0x87FFFFFFFFFFFFFF. The shifts stay below 64, since shifting by the full width is
        // undefined.
        return Below(2) == 0 ? kAllOnes << Below(64) : kTop | (kAllOnes >> (1 + Below(63)));
      default:
        return kTop | engine_();
    }
  }

  std::mt19937_64 engine_;
};

TEST(HardwareConstantTest, RateIsTheCompilersNearestTo166_386) {
  // The L suffix matters: a plain 166.386 would be rounded to double first and widen to X(7,
  // 0xA662D0E560418800).
  EXPECT_EQ(kConversionRate, FromLongDouble(166.386L));
}

// GoogleTest builds a new fixture for each test, so each starts from the same seed and a failure
// repeats regardless of which other tests run.
class HardwareComparisonTest : public ::testing::Test {
 protected:
  static constexpr int kRounds = 200000;
  RandomOperands random_{20240601};
};

TEST_F(HardwareComparisonTest, ArithmeticMatchesTheX87) {
  for (int i = 0; i < kRounds; ++i) {
    const Extended a = random_.Next();
    const Extended b = random_.Partner(a);
    const long double x = ToLongDouble(a), y = ToLongDouble(b);
    ASSERT_EQ(Add(a, b), FromHardware(x + y))
        << ::testing::PrintToString(a) << " + " << ::testing::PrintToString(b);
    ASSERT_EQ(Multiply(a, b), FromHardware(x * y))
        << ::testing::PrintToString(a) << " × " << ::testing::PrintToString(b);
    // For a zero divisor the hardware returns an infinity or, for 0 / 0, a NaN, which FromHardware
    // cannot translate. The table in ExtendedDivideTest covers those cases.
    if (!IsZero(b)) {
      ASSERT_EQ(Divide(a, b), FromHardware(x / y))
          << ::testing::PrintToString(a) << " / " << ::testing::PrintToString(b);
    }
  }
}

TEST_F(HardwareComparisonTest, DecimalReadingStepsMatchTheX87) {
  long double powers_of_ten[28] = {1.0L};
  // Each product is exact up to 10^27, so the table holds true powers and the division below
  // rounds only once.
  for (int k = 1; k < 28; ++k) powers_of_ten[k] = powers_of_ten[k - 1] * 10.0L;
  for (int i = 0; i < kRounds; ++i) {
    const Extended value = random_.Next();
    const int digit = static_cast<int>(random_.Below(10));
    const int k = static_cast<int>(random_.Below(28));
    long double x = ToLongDouble(value);
    // Two separate operations, matching the two roundings of AccumulateDigit. If the product
    // overflows, the infinity survives the addition and still reads as nullopt. A negative zero
    // with digit 0 turns into +0 in the addition.
    long double read = x * 10.0L;
    read = read + digit;
    ASSERT_EQ(AccumulateDigit(value, digit), FromHardware(read))
        << ::testing::PrintToString(value) << " digit " << digit;
    ASSERT_EQ(DivideByPowerOfTen(value, k), FromHardware(x / powers_of_ten[k]))
        << ::testing::PrintToString(value) << " / 10^" << k;
  }
}

TEST_F(HardwareComparisonTest, DoubleConversionsMatchTheX87) {
  for (int i = 0; i < kRounds; ++i) {
    const Extended value = random_.Next();
    const double hardware = static_cast<double>(ToLongDouble(value));
    const std::optional<double> rounded = RoundToDouble(value);
    // The cast to double turns a value past the threshold into an infinity, the counterpart of
    // nullopt. The other results are compared as bits so that the sign of zero counts.
    if (std::isinf(hardware)) {
      ASSERT_FALSE(rounded.has_value()) << ::testing::PrintToString(value);
    } else {
      ASSERT_TRUE(rounded.has_value()) << ::testing::PrintToString(value);
      ASSERT_EQ(std::bit_cast<uint64_t>(*rounded), std::bit_cast<uint64_t>(hardware))
          << ::testing::PrintToString(value);
    }

    const double d = random_.NextDouble();
    // Widening is exact in hardware as well, so there is no rounding to agree on, only the form of
    // the result.
    ASSERT_EQ(ExtendedFromDouble(d), FromLongDouble(static_cast<long double>(d))) << d;
  }
}

// glibc prints the exact binary value correctly rounded, so "%.17Le" gives the same 18
// digits by an independent method.
TEST_F(HardwareComparisonTest, Decimal18MatchesTheCLibrary) {
  for (int i = 0; i < kRounds / 4; ++i) {
    const Extended value = random_.Next();
    // For zero, printf would give e+00 and thus an exponent of 1, while Decimal18Significand uses
    // 0 for zero.
    if (IsZero(value)) continue;
    char printed[64];
    // fabs removes the sign, so the first digit is at index 0 and the decimal point at index 1.
    std::snprintf(printed, sizeof printed, "%.17Le", std::fabs(ToLongDouble(value)));
    const std::string text = printed;
    const std::string expected_digits = text.substr(0, 1) + text.substr(2, 17);
    // printf puts the point after the first digit, Decimal18 before it, hence the + 1: 1 prints as
    // 1.000…e+00 and has exponent 1.
    const int expected_exponent = std::atoi(text.c_str() + text.find('e') + 1) + 1;
    const DecimalDigits decimal = Decimal18(value);
    ASSERT_EQ(Text(decimal), expected_digits) << text;
    ASSERT_EQ(decimal.exponent, expected_exponent) << text;
  }
}

#endif

}  // namespace
}  // namespace monvirta
