// What a C++ programmer would reach for first: strtold and snprintf, on the same amounts.
// They follow neither the program's rounding nor its separators; they are here to show
// what the same work costs with the C library.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_inputs.h"

namespace monvirta::bench {
namespace {

constexpr long double kRateLong = 166.386L;

// Parse, convert, the display and the two hints.
void BM_LibcKeystroke(benchmark::State& state) {
  const std::string euros(AmountOf(state).euros_c_locale);
  char display[64];
  char euro_hint[64];
  char pta_hint[64];
  for (auto _ : state) {
    const long double parsed = std::strtold(euros.c_str(), nullptr);
    const double pesetas = static_cast<double>(parsed * kRateLong);
    std::snprintf(display, sizeof display, "%.0Lf", static_cast<long double>(pesetas));
    std::snprintf(pta_hint, sizeof pta_hint, "%.15Lg", static_cast<long double>(pesetas));
    std::snprintf(euro_hint, sizeof euro_hint, "%.15Lg", parsed);
    benchmark::DoNotOptimize(display);
    benchmark::DoNotOptimize(pta_hint);
    benchmark::DoNotOptimize(euro_hint);
  }
  state.SetLabel(std::string(AmountOf(state).label));
}
BENCHMARK(BM_LibcKeystroke)->Apply(PerAmount);

void BM_LibcStrtold(benchmark::State& state) {
  const std::string euros(AmountOf(state).euros_c_locale);
  for (auto _ : state) benchmark::DoNotOptimize(std::strtold(euros.c_str(), nullptr));
  state.SetLabel(std::string(AmountOf(state).label));
}
BENCHMARK(BM_LibcStrtold)->Apply(PerAmount);

void Snprintf(benchmark::State& state, const char* format, long double value) {
  char text[64];
  for (auto _ : state) {
    std::snprintf(text, sizeof text, format, value);
    benchmark::DoNotOptimize(text);
  }
  state.SetLabel(std::string(AmountOf(state).label));
}

// The doubles the program formats.
double EurosOf(const benchmark::State& state) {
  return std::strtod(std::string(AmountOf(state).euros_c_locale).c_str(), nullptr);
}

void BM_LibcFormatPesetas(benchmark::State& state) {
  Snprintf(state, "%.0Lf", static_cast<long double>(EurosOf(state) * kRate));
}
BENCHMARK(BM_LibcFormatPesetas)->Apply(PerAmount);

void BM_LibcFormatEuros(benchmark::State& state) {
  Snprintf(state, "%.2Lf", static_cast<long double>(EurosOf(state)));
}
BENCHMARK(BM_LibcFormatEuros)->Apply(PerAmount);

void BM_LibcFullPrecisionText(benchmark::State& state) {
  Snprintf(state, "%.15Lg", static_cast<long double>(EurosOf(state) * kRate));
}
BENCHMARK(BM_LibcFullPrecisionText)->Apply(PerAmount);

}  // namespace
}  // namespace monvirta::bench
