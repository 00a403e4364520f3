// The calculation flows and every form's `cal`, on representative inputs and
// on the inputs that make them work hardest.
//
// One section per folder; the calculations that are still to come are listed
// in bench/README.md ("Still to add") and join here in the same way.
#include <benchmark/benchmark.h>

#include "piping/expansion.h"
#include "shell/flows.h"

namespace {

using namespace kelvaro;

// ------------------------------------------------------------ shell: flows

void BM_flowA(benchmark::State& state) {
  const Outcome outcomes[] = {Outcome::of(41.16208), Outcome::rejected(), Outcome::outOfRange()};
  const Places places[] = {Places{}, Places{2}, Places{6}};
  for (auto _ : state)
    for (const Outcome& o : outcomes)
      for (Places p : places) benchmark::DoNotOptimize(flowA(o, p, true));
  state.SetItemsProcessed(state.iterations() * 9);
}
BENCHMARK(BM_flowA);

void BM_flowB(benchmark::State& state) {
  const Outcome outcomes[] = {Outcome::of(7.85398163397448), Outcome::rejected(), Outcome::of(1e300)};
  const Places places[] = {Places{}, Places{2}, Places{6}};
  for (auto _ : state)
    for (const Outcome& o : outcomes)
      for (Places p : places) benchmark::DoNotOptimize(flowB(o, 24, p, true));
  state.SetItemsProcessed(state.iterations() * 9);
}
BENCHMARK(BM_flowB);

// ------------------------------------------------------------ piping

struct ExpansionInput {
  double t2, t1, length;
};

void BM_piping_expansionCal(benchmark::State& state) {
  const ExpansionInput inputs[] = {
      {300, -20, 10}, {100, 0, 1}, {20, 300, 10}, {0, 0, 0}, {1e200, -1e200, 1e10},
  };
  for (auto _ : state)
    for (const ExpansionInput& in : inputs)
      benchmark::DoNotOptimize(piping::expansionCal(in.t2, in.t1, in.length));
  state.SetItemsProcessed(state.iterations() * std::size(inputs));
}
BENCHMARK(BM_piping_expansionCal);

}  // namespace
