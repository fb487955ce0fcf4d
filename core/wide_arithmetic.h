// 64 × 64 → 128-bit products and 128 / 64-bit quotients for the software extended arithmetic.
//
// Where the compiler has a 128-bit integer type it does the work; where it has none (i686)
// the portable forms do. Both forms are always compiled so that tests on a 64-bit build can
// hold the portable ones against the native ones.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace monvirta::wide {

struct U128 {
  uint64_t hi = 0;
  uint64_t lo = 0;

  friend bool operator==(const U128&, const U128&) = default;
};

// base^0 … base^largest, each exact in 64 bits: PowersOf<10, 2>() → {1, 10, 100}
template <uint64_t base, size_t largest>
constexpr std::array<uint64_t, largest + 1> PowersOf() {
  std::array<uint64_t, largest + 1> powers{};
  powers[0] = 1;
  for (size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * base;
  return powers;
}

struct QuotientRemainder {
  uint64_t quotient;
  uint64_t remainder;
};

// Schoolbook product of the 32-bit halves.
inline U128 PortableMultiply(uint64_t a, uint64_t b) {
  const uint64_t a_lo = a & 0xFFFFFFFFu, a_hi = a >> 32;
  const uint64_t b_lo = b & 0xFFFFFFFFu, b_hi = b >> 32;
  const uint64_t lo_lo = a_lo * b_lo;
  const uint64_t hi_lo = a_hi * b_lo;
  const uint64_t lo_hi = a_lo * b_hi;
  const uint64_t hi_hi = a_hi * b_hi;
  // The middle column cannot overflow: each term is below 2^32.
  const uint64_t middle = (lo_lo >> 32) + (hi_lo & 0xFFFFFFFFu) + (lo_hi & 0xFFFFFFFFu);
  return {hi_hi + (hi_lo >> 32) + (lo_hi >> 32) + (middle >> 32),
          (middle << 32) | (lo_lo & 0xFFFFFFFFu)};
}

// floor((hi:lo) / divisor) and the remainder, in two 64 / 32-digit steps (long division in
// base 2^32 with the usual estimate-and-correct of each quotient digit). The divisor must
// have its top bit set and hi must be below it, so the quotient fits 64 bits.
inline QuotientRemainder PortableDivide(uint64_t hi, uint64_t lo, uint64_t divisor) {
  constexpr uint64_t kBase = uint64_t{1} << 32;
  const uint64_t d_hi = divisor >> 32, d_lo = divisor & 0xFFFFFFFFu;
  const uint64_t n_hi = lo >> 32, n_lo = lo & 0xFFFFFFFFu;

  uint64_t q_hi = hi / d_hi;
  uint64_t r_hat = hi - q_hi * d_hi;
  while (q_hi >= kBase || q_hi * d_lo > kBase * r_hat + n_hi) {
    --q_hi;
    r_hat += d_hi;
    if (r_hat >= kBase) break;
  }
  // Wraps modulo 2^64; the true value is below the divisor.
  const uint64_t partial = hi * kBase + n_hi - q_hi * divisor;

  uint64_t q_lo = partial / d_hi;
  r_hat = partial - q_lo * d_hi;
  while (q_lo >= kBase || q_lo * d_lo > kBase * r_hat + n_lo) {
    --q_lo;
    r_hat += d_hi;
    if (r_hat >= kBase) break;
  }
  return {q_hi * kBase + q_lo, partial * kBase + n_lo - q_lo * divisor};
}

inline U128 Multiply(uint64_t a, uint64_t b) {
#ifdef __SIZEOF_INT128__
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return {static_cast<uint64_t>(product >> 64), static_cast<uint64_t>(product)};
#else
  return PortableMultiply(a, b);
#endif
}

// Same contract as PortableDivide.
inline QuotientRemainder Divide(uint64_t hi, uint64_t lo, uint64_t divisor) {
#ifdef __SIZEOF_INT128__
  const unsigned __int128 dividend = (static_cast<unsigned __int128>(hi) << 64) | lo;
  return {static_cast<uint64_t>(dividend / divisor), static_cast<uint64_t>(dividend % divisor)};
#else
  return PortableDivide(hi, lo, divisor);
#endif
}

}  // namespace monvirta::wide
