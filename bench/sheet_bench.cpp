// Building every calculation sheet from its form's fields and writing it as
// a workbook into a private folder (the file removed again outside the
// timing, so the folder stays small).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "export/export_files.h"
#include "export/workbook.h"
#include "heating/heating_sheet.h"
#include "piping/expansion_sheet.h"

namespace {

using namespace kelvaro;

// Measures four sheets, two for pipe expansion and two for heating, through one shared timed loop
// that calls a builder and writes its result on every pass. The folder is made on the first call
// and kept for the rest of the process, so all the benchmarks write into the same one, and a
// failed creation is remembered as an empty path.
std::string folder() {
  static const std::string f = makeExportFolder(temporaryRoot());
  return f;
}

template <class Build>
void buildAndWrite(benchmark::State& state, Build build) {
  // Fetched before the loop, so making the folder is never timed.
  const std::string into = folder();
  if (into.empty()) {
    state.SkipWithError("no private export folder");
    return;
  }
  for (auto _ : state) {
    const std::string path = writeSheetInto(build(), into);
    if (path.empty()) {
      state.SkipWithError("the workbook was not written");
      // SkipWithError only marks the run as failed; the loop has to be left by hand.
      break;
    }
    state.PauseTiming();
    std::filesystem::remove(path);
    state.ResumeTiming();
  }
}

piping::ExpansionSheetFields expansionFields() {
  return {
      .t2 = "300", .t1 = "-20", .length = "10", .expansion = "41.16", .name = "1100TUE-9排气管", .difference = "320"};
}

// Every field of a heating sheet holds a number; the names a ship and tank.
template <class Fields>
Fields heatingFields() {
  Fields f{};
  int n = 0;
  // Values rise by one in list order, as texts with six decimals: rho gets "12.500000", tStart
  // "13.500000" and the last, R, "42.500000".
  for (std::string* s : {&f.rho, &f.tStart, &f.tEnd, &f.C,    &f.tau, &f.t1, &f.t2, &f.t3, &f.F1, &f.F2, &f.F3,
                         &f.F4,  &f.F5,     &f.k1,   &f.k2,   &f.k3,  &f.k4, &f.k5, &f.d,  &f.di, &f.Z,  &f.V,
                         &f.Q1,  &f.Q2,     &f.Q,    &f.flow, &f.k,   &f.F,  &f.L,  &f.l,  &f.R})
    *s = std::to_string(12.5 + n++);
  return f;
}

void BM_sheet_expansionChinese(benchmark::State& state) {
  // The fields are made anew inside the builder, so their cost is timed too, unlike in the heating
  // benchmarks.
  buildAndWrite(state, [] { return piping::expansionSheetChinese(expansionFields()); });
}
BENCHMARK(BM_sheet_expansionChinese)->Unit(benchmark::kMillisecond);

void BM_sheet_expansionEnglish(benchmark::State& state) {
  buildAndWrite(state, [] { return piping::expansionSheetEnglish(expansionFields()); });
}
BENCHMARK(BM_sheet_expansionEnglish)->Unit(benchmark::kMillisecond);

void BM_sheet_steam(benchmark::State& state) {
  auto f = heatingFields<heating::SteamSheetFields>();
  f.ship = "40000DWT", f.tank = "NO.3 货油舱", f.pressure = "0.7MPa", f.tCondensate = "120";
  // Capturing by reference is enough, since the loop ends before f goes out of scope.
  buildAndWrite(state, [&f] { return heating::steamSheet(f); });
}
BENCHMARK(BM_sheet_steam)->Unit(benchmark::kMillisecond);

void BM_sheet_oil(benchmark::State& state) {
  auto f = heatingFields<heating::OilSheetFields>();
  f.ship = "40000DWT", f.tank = "NO.3 货油舱", f.tInlet = "180", f.tOutlet = "140", f.CT = "2.3";
  buildAndWrite(state, [&f] { return heating::oilSheet(f); });
}
BENCHMARK(BM_sheet_oil)->Unit(benchmark::kMillisecond);

}  // namespace
