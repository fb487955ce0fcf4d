#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/bench_inputs.h"
#include "core/engine.h"
#include "core/number_text.h"
#include "core/separators.h"

namespace monvirta::bench {
namespace {

void UseSpanishSeparators() {
  SetCurrentSeparators({U',', U'.'});
}

// One key typed into the euro field: cleaning, parsing, converting, formatting the peseta
// field and the hints. Alternates between typing and deleting the last key, so that every
// iteration changes both fields.
void BM_Keystroke(benchmark::State& state) {
  UseSpanishSeparators();
  const BenchAmount& amount = AmountOf(state);
  ConversionEngine engine;
  engine.Entered(Field::Euro);
  std::string pesetas =
      engine.Edited(Field::Euro, amount.euros_before_last_key, "").other_text.value_or("");
  bool full = false;
  for (auto _ : state) {
    full = !full;
    EditResult shown =
        engine.Edited(Field::Euro, full ? amount.euros : amount.euros_before_last_key, pesetas);
    if (shown.other_text) pesetas = std::move(*shown.other_text);
    benchmark::DoNotOptimize(pesetas.data());
  }
  state.SetLabel(std::string(amount.label));
}
BENCHMARK(BM_Keystroke)->Apply(PerAmount);

void BM_ParseAmount(benchmark::State& state) {
  UseSpanishSeparators();
  const BenchAmount& amount = AmountOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(ParseAmount(amount.euros));
  state.SetLabel(std::string(amount.label));
}
BENCHMARK(BM_ParseAmount)->Apply(PerAmount);

double EurosOf(const BenchAmount& amount) {
  return std::stod(std::string(amount.euros_c_locale));
}

void BM_FormatPesetas(benchmark::State& state) {
  UseSpanishSeparators();
  const double pesetas = EurosOf(AmountOf(state)) * kRate;
  for (auto _ : state) benchmark::DoNotOptimize(FormatAmount(kPesetaPattern, pesetas));
  state.SetLabel(std::string(AmountOf(state).label));
}
BENCHMARK(BM_FormatPesetas)->Apply(PerAmount);

void BM_FormatEuros(benchmark::State& state) {
  UseSpanishSeparators();
  const double euros = EurosOf(AmountOf(state));
  for (auto _ : state) benchmark::DoNotOptimize(FormatAmount(kEuroPattern, euros));
  state.SetLabel(std::string(AmountOf(state).label));
}
BENCHMARK(BM_FormatEuros)->Apply(PerAmount);

void BM_FullPrecisionText(benchmark::State& state) {
  UseSpanishSeparators();
  const double pesetas = EurosOf(AmountOf(state)) * kRate;
  for (auto _ : state) benchmark::DoNotOptimize(FullPrecisionText(pesetas));
  state.SetLabel(std::string(AmountOf(state).label));
}
BENCHMARK(BM_FullPrecisionText)->Apply(PerAmount);

// Cleaning a pasted text that holds letters and spaces around the amount, in the field that
// does not drive, whose edits convert nothing, and without hints.
void BM_KeepAllowedCharacters(benchmark::State& state) {
  UseSpanishSeparators();
  const BenchAmount& amount = AmountOf(state);
  const std::string pasted = " EUR " + std::string(amount.euros) + " \u20ac";
  ConversionEngine engine(ConversionEngine::Hints::kNone);
  engine.Entered(Field::Peseta);
  for (auto _ : state) {
    const EditResult shown = engine.Edited(Field::Euro, pasted, "");
    benchmark::DoNotOptimize(shown.cleaned_text->data());
  }
  state.SetLabel(std::string(amount.label));
}
BENCHMARK(BM_KeepAllowedCharacters)->Apply(PerAmount);

}  // namespace
}  // namespace monvirta::bench
