// Benchmark cases of the pipe insulation search: a usual pipe, a balance
// billions of grid steps away, and the inputs where no grid point balances
// (every binade up to 999999 m is searched).

#include <benchmark/benchmark.h>

#include "piping/insulation.h"

namespace {

using kelvaro::piping::PipeInsulationInput;

void pipeInsulation(benchmark::State& state, PipeInsulationInput in) {
  for (auto _ : state) benchmark::DoNotOptimize(kelvaro::piping::pipeInsulation(in));
}

// kis, his, tp, tis, ta, D0 in mm.
BENCHMARK_CAPTURE(pipeInsulation, usualPipe, PipeInsulationInput{0.074, 20, 200, 50, 32, 100});
BENCHMARK_CAPTURE(pipeInsulation, thinPipeLowHis, PipeInsulationInput{0.082, 5, 400, 33, 32, 6});
BENCHMARK_CAPTURE(pipeInsulation, farBalance, PipeInsulationInput{0.074, 20, 1e9, 50, 32, 100});
BENCHMARK_CAPTURE(pipeInsulation, surfaceBelowAmbient, PipeInsulationInput{0.074, 20, 400, 31, 32, 100});
BENCHMARK_CAPTURE(pipeInsulation, beyondReach, PipeInsulationInput{0.074, 20, 1e12, 50, 32, 1e-300});

}  // namespace
