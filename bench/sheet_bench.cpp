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

// The static is set on the first call, so all sheets share one folder. A failure is kept too:
// every later call then returns the same empty path.
std::string folder() {
  static const std::string f = makeExportFolder(temporaryRoot());
  return f;
}

// `build` is called inside the timed loop, so each pass measures making the sheet as well as
// writing it; finding the folder stays outside.
template <class Build>
void buildAndWrite(benchmark::State& state, Build build) {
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

// The fields agree with each other: 300 - (-20) gives the difference of 320.
piping::ExpansionSheetFields expansionFields() {
  return {.t2 = "300",
          .t1 = "-20",
          .length = "10",
          .expansion = "41.16",
          .name = "1100TUE-9排气管",
          .difference = "320"};
}

// Every field of a heating sheet holds a number; the names a ship and tank.
template <class Fields>
Fields heatingFields() {
  Fields f{};
  int n = 0;
  // Text28 is left out because the two sheets use it differently: a tank's name for steam, a
  // number for oil. The callers fill it and the fields past Text32. The 31 listed here get
  // distinct values, from "12.500000" in Text1 to "42.500000" in Text32.
  for (std::string* s : {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6, &f.Text7, &f.Text8, &f.Text9,
                         &f.Text10, &f.Text11, &f.Text12, &f.Text13, &f.Text14, &f.Text15, &f.Text16, &f.Text17,
                         &f.Text18, &f.Text19, &f.Text20, &f.Text21, &f.Text22, &f.Text23, &f.Text24, &f.Text25,
                         &f.Text26, &f.Text27, &f.Text29, &f.Text30, &f.Text31, &f.Text32})
    *s = std::to_string(12.5 + n++);
  return f;
}

void BM_sheet_expansionChinese(benchmark::State& state) {
  buildAndWrite(state, [] { return piping::expansionSheetChinese(expansionFields()); });
}
BENCHMARK(BM_sheet_expansionChinese)->Unit(benchmark::kMillisecond);

void BM_sheet_expansionEnglish(benchmark::State& state) {
  buildAndWrite(state, [] { return piping::expansionSheetEnglish(expansionFields()); });
}
BENCHMARK(BM_sheet_expansionEnglish)->Unit(benchmark::kMillisecond);

void BM_sheet_steam(benchmark::State& state) {
  auto f = heatingFields<heating::SteamSheetFields>();
  f.Text34 = "40000DWT", f.Text28 = "NO.3 货油舱", f.Combo2 = "0.7MPa", f.Text33 = "120";
  // The fields are filled once, outside the timing. Capturing them by reference holds because
  // buildAndWrite has finished with the lambda when it returns.
  buildAndWrite(state, [&f] { return heating::steamSheet(f); });
}
BENCHMARK(BM_sheet_steam)->Unit(benchmark::kMillisecond);

void BM_sheet_oil(benchmark::State& state) {
  auto f = heatingFields<heating::OilSheetFields>();
  f.Text36 = "40000DWT", f.Text35 = "NO.3 货油舱", f.Text28 = "180", f.Text33 = "140", f.Text34 = "2.3";
  buildAndWrite(state, [&f] { return heating::oilSheet(f); });
}
BENCHMARK(BM_sheet_oil)->Unit(benchmark::kMillisecond);

}  // namespace
