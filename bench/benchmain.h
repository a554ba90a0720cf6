// The main() of the Google Benchmark programs: the benchmarks run on Qt's
// offscreen platform (unless QT_QPA_PLATFORM names another) with the
// program's platform object made; `before` runs once it is, `after` once
// the benchmarks are done.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "kit/application.h"

inline int runBenchmarks(int argc, char** argv, void (*before)() = nullptr, void (*after)() = nullptr) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  int qtArgc = 1;
  kit::Platform platform(qtArgc, argv);
  if (before) before();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (after) after();
  return 0;
}
