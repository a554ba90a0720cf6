// Number and text conversions, which every handler runs for every field.
#include <benchmark/benchmark.h>

#include "kit/numbers.h"

// Each benchmark converts a constant, and DoNotOptimize keeps the result so the call is not
// dropped.
static void BM_Val(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kit::Val("36.869898986816406"));
}
BENCHMARK(BM_Val);

static void BM_StrSingle(benchmark::State& state) {
  // The value is held as a float, so the single-precision Str is measured; the next benchmark
  // passes a double.
  float f = 10.889999f;
  for (auto _ : state) benchmark::DoNotOptimize(kit::Str(f));
}
BENCHMARK(BM_StrSingle);

static void BM_StrDouble(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kit::Str(30.000000000000004));
}
BENCHMARK(BM_StrDouble);

static void BM_Format(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kit::Format(36.869898986816406, "#.00"));
}
BENCHMARK(BM_Format);

static void BM_FormatExponent(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kit::Format(6.02214076e23, "-#.###e+"));
}
BENCHMARK(BM_FormatExponent);

// BENCHMARK_MAIN supplies main, and no Qt platform is made: these conversions run without
// runBenchmarks.
BENCHMARK_MAIN();
