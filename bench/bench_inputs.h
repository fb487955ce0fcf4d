// The amounts every benchmark works on, so that each rule and its C library baseline are
// measured on the same inputs.
#pragma once

#include <benchmark/benchmark.h>

#include <string_view>

namespace monvirta::bench {

struct BenchAmount {
  std::string_view label;
  // Typed with Spanish separators, as the engine parses it; the keystroke alternates
  // between the shorter and the full text, both valid amounts.
  std::string_view euros_before_last_key;
  std::string_view euros;
  // The same amount with a decimal point, as strtold reads it.
  std::string_view euros_c_locale;
};

inline constexpr BenchAmount kAmounts[] = {
    {"small", "7", "72", "72"},
    {"cents", "1234,5", "1234,56", "1234.56"},
    {"large", "98765432", "987654321", "987654321"},
};

inline constexpr double kRate = 166.386;

// Each benchmark runs once per amount, repeated, and is reported by its median.
inline void PerAmount(benchmark::internal::Benchmark* b) {
  for (int i = 0; i < static_cast<int>(std::size(kAmounts)); ++i) b->Arg(i);
  b->Repetitions(9)->DisplayAggregatesOnly(true);
}

inline const BenchAmount& AmountOf(const benchmark::State& state) {
  return kAmounts[state.range(0)];
}

}  // namespace monvirta::bench
