/*
 * Holds the portable 64 × 64 → 128-bit product and 128 / 64-bit division against worked values
 * and, where the compiler has a 128-bit type, against the native forms on random input.
 * Throughout, the divisor has its top bit set and the high word is below the divisor, so the
 * quotient fits in 64 bits. A last test checks the table of powers.
 */
#include "core/wide_arithmetic.h"

#include <gtest/gtest.h>

#include <random>

namespace monvirta::wide {
namespace {

constexpr uint64_t kAllOnes = ~uint64_t{0};
constexpr uint64_t kTop = uint64_t{1} << 63;

TEST(PortableWideArithmeticTest, KnownProducts) {
  struct Case {
    uint64_t a, b;
    U128 product;
  };
  const Case cases[] = {
      {0, kAllOnes, {0, 0}},
      {kAllOnes, 1, {0, kAllOnes}},
      {kAllOnes, kAllOnes, {kAllOnes - 1, 1}},  // 2^128 − 2^65 + 1
      {kTop, 2, {1, 0}},
      {0xFFFFFFFF, 0xFFFFFFFF, {0, 0xFFFFFFFE00000001}},
      {0x100000000, 0x100000000, {1, 0}},
  };
  // The product is written high word first: 2^63 × 2 = 2^64 is {1, 0}.
  for (const Case& c : cases) {
    EXPECT_EQ(PortableMultiply(c.a, c.b), c.product) << c.a << " × " << c.b;
  }
}

TEST(PortableWideArithmeticTest, KnownQuotients) {
  struct Case {
    uint64_t hi, lo, divisor;
    uint64_t quotient, remainder;
  };
  const Case cases[] = {
      {1, 0, kTop, 2, 0},
      {kTop - 1, kAllOnes, kTop, kAllOnes, kTop - 1},
      {kAllOnes - 1, kAllOnes, kAllOnes, kAllOnes, kAllOnes - 1},
      {0, 12345, kTop | 1, 0, 12345},
      {kAllOnes - 1, 0, kAllOnes, kAllOnes - 1, kAllOnes - 1},
      {kTop - 1, 0, kTop | 1, 0xFFFFFFFFFFFFFFFC, 4},
  };
  // The last row by hand: (2^63 + 1) × (2^64 − 4) + 4 = 2^127 − 2^64, which is the dividend (2^63
  // − 1) × 2^64.
  for (const Case& c : cases) {
    const QuotientRemainder result = PortableDivide(c.hi, c.lo, c.divisor);
    EXPECT_EQ(result.quotient, c.quotient) << c.hi << ":" << c.lo << " / " << c.divisor;
    EXPECT_EQ(result.remainder, c.remainder) << c.hi << ":" << c.lo << " / " << c.divisor;
  }
}

#ifdef __SIZEOF_INT128__
// The portable forms serve the builds without a 128-bit type; here they can be held
// against the compiler's own 128-bit arithmetic.
TEST(PortableWideArithmeticTest, MatchesTheNativeForms) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    // Short and long runs of bits, so that the digit corrections are reached.
    const uint64_t a = random() >> (random() % 64);
    // Every third factor is within 3 of the largest value, where the carries between the halves
    // are greatest.
    const uint64_t b = i % 3 == 0 ? kAllOnes - (random() % 4) : random();
    ASSERT_EQ(PortableMultiply(a, b), Multiply(a, b)) << a << " × " << b;

    // On odd passes the shifted value often leaves a run of zeros below the top bit.
    const uint64_t divisor = kTop | (i % 2 == 0 ? random() : random() >> (random() % 64));
    // The remainder keeps hi below the divisor. Every fifth pass puts it only 1 to 3 below, for
    // quotients near 2^64; the divisor is at least 2^63, so the subtraction can't wrap.
    const uint64_t hi = i % 5 == 0 ? divisor - 1 - (random() % 3) : random() % divisor;
    const uint64_t lo = random();
    const QuotientRemainder portable = PortableDivide(hi, lo, divisor);
    const QuotientRemainder native = Divide(hi, lo, divisor);
    ASSERT_EQ(portable.quotient, native.quotient) << hi << ":" << lo << " / " << divisor;
    ASSERT_EQ(portable.remainder, native.remainder) << hi << ":" << lo << " / " << divisor;
  }
}
#endif

TEST(PowersOfTest, TheHeaderExampleAndTheLargestFifthPowerTheCoreUses) {
  // The index is the exponent and power zero is included, so a largest exponent of 2 gives three
  // entries.
  EXPECT_EQ((PowersOf<10, 2>()), (std::array<uint64_t, 3>{1, 10, 100}));
  // 5^27, the last power that 10^27 = 5^27 × 2^27 needs exactly.
  EXPECT_EQ((PowersOf<5, 27>()[27]), 7450580596923828125u);
}

}  // namespace
}  // namespace monvirta::wide
