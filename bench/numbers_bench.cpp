// The four number rules on the texts the forms meet: short typed numbers,
// long pasted texts full of blanks, and results of every magnitude.
#include <benchmark/benchmark.h>

#include <string>

#include "base/numbers.h"

namespace {

using kelvaro::formatFixed;
using kelvaro::readLenient;
using kelvaro::readStrict;
using kelvaro::toText;

// The item count below comes from std::size of this array, so a text can be added here with no
// other change.
const char* const kShortTexts[] = {"0", "300", "-20", "12.5", " 1 000.25 ", "1.5D+3", "abc"};

// Repeats a 13-character piece until it reaches or passes `size`, then cuts to exactly `size`: for
// 1000, 77 pieces make 1001 characters and the last blank goes.
std::string longText(std::size_t size) {
  std::string s;
  s.reserve(size);
  while (s.size() < size) s += "1234 5678\t90 ";  // read to its end: one long number
  s.resize(size);
  return s;
}

// DoNotOptimize keeps each result alive, or the compiler could drop a call whose value nobody
// reads.
void BM_readLenient_short(benchmark::State& state) {
  for (auto _ : state)
    for (const char* t : kShortTexts) benchmark::DoNotOptimize(readLenient(t));
  // One iteration reads the whole array, so 7 items are counted for each and the rate is per text.
  state.SetItemsProcessed(state.iterations() * std::size(kShortTexts));
}
BENCHMARK(BM_readLenient_short);

void BM_readLenient_long(benchmark::State& state) {
  // Built before the timed loop, so that only the reading is measured.
  const std::string text = longText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(readLenient(text));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
// Two sizes a factor of 100 apart: if the time grows in step with the length, bytes per second
// stay about level.
BENCHMARK(BM_readLenient_long)->Arg(1000)->Arg(100000);

void BM_readStrict(benchmark::State& state) {
  const char* const texts[] = {"3.141592654", "41.162", "1.5E+20", "1E-05", "-27.18"};
  for (auto _ : state)
    for (const char* t : texts) benchmark::DoNotOptimize(readStrict(t));
  state.SetItemsProcessed(state.iterations() * std::size(texts));
}
BENCHMARK(BM_readStrict);

// Ends with the largest finite double and the smallest positive one, the extremes of the exponent.
const double kValues[] = {
    0.0, 41.162, -27.18, 0.7853981635, 1e-5, 1.5e20, 123456789012345.0, 1.7976931348623157e308, 4.9e-324};

void BM_toText(benchmark::State& state) {
  for (auto _ : state)
    for (double v : kValues) benchmark::DoNotOptimize(toText(v));
  state.SetItemsProcessed(state.iterations() * std::size(kValues));
}
BENCHMARK(BM_toText);

void BM_formatFixed(benchmark::State& state) {
  const char* const texts[] = {"41.162", "0.7853981635", "-27.18", "1.5E+20", "1E-05", ""};
  const int places = static_cast<int>(state.range(0));
  for (auto _ : state)
    for (const char* t : texts) benchmark::DoNotOptimize(formatFixed(t, places));
  state.SetItemsProcessed(state.iterations() * std::size(texts));
}
// Each Arg is a run of its own, with that many places.
BENCHMARK(BM_formatFixed)->Arg(0)->Arg(3)->Arg(10);

}  // namespace
