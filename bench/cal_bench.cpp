// The calculation flows and every form's `cal`, on representative inputs and
// on the inputs that make them work hardest.
//
// One section per folder. The family forms (volumes, weights, sections) are
// measured by form, over their descriptions, so a new family form is covered
// without a change here. The pipe insulation search has its own cases in
// piping/insulation_bench.cpp, linked in.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "family/family.h"
#include "heating/heat_balance.h"
#include "piping/expansion.h"
#include "piping/flow_velocity.h"
#include "piping/header.h"
#include "piping/insulation.h"
#include "piping/orifice.h"
#include "piping/sleeve.h"
#include "sections/sections_family.h"
#include "solids/solids_family.h"
#include "base/flows.h"
#include "tools/calculator.h"
#include "tools/calendar.h"
#include "tools/sag.h"

namespace {

using namespace kelvaro;

// ------------------------------------------------------------ shell: flows

void BM_flowA(benchmark::State& state) {
  // One outcome that holds a value and the two kinds that hold none, so the figure is a mean over
  // the way through with a result and both ways without.
  const Outcome outcomes[] = {Outcome::of(41.16208), Outcome::rejected(), Outcome::outOfRange()};
  // An empty Places is the option that shows the result text itself, not zero decimal places,
  // which would be Places{0}.
  const Places places[] = {Places{}, Places{2}, Places{6}};
  const FlowFields fields{.result = "Text3", .message = "输入的数据有误  "};
  for (auto _ : state)
    for (const Outcome& o : outcomes)
      for (Places p : places) benchmark::DoNotOptimize(flowA(o, p, true, fields));
  // Three outcomes by three places make nine calls an iteration. The 9 is written out, so
  // lengthening either array without it would make the items per second wrong.
  state.SetItemsProcessed(state.iterations() * 9);
}
BENCHMARK(BM_flowA);

void BM_flowB(benchmark::State& state) {
  // 1e300 is within the range of a double, but its fixed-decimal text has 301 digits before the
  // point, where 7.85 has one.
  const Outcome outcomes[] = {Outcome::of(7.85398163397448), Outcome::rejected(), Outcome::of(1e300)};
  const Places places[] = {Places{}, Places{2}, Places{6}};
  // A total field is named as well, which the fields of BM_flowA leave at its default.
  const FlowFields fields{.result = "Text5", .total = "Text6", .message = "输入的数据有误  "};
  for (auto _ : state)
    for (const Outcome& o : outcomes)
      for (Places p : places) benchmark::DoNotOptimize(flowB(o, 24, p, true, fields));
  state.SetItemsProcessed(state.iterations() * 9);
}
BENCHMARK(BM_flowB);

// ------------------------------------------------------------ piping

struct ExpansionInput {
  // The inputs below fill these in order, so t2 comes before t1: {300, -20, 10} is t2 = 300, t1 =
  // -20 and a length of 10.
  double t2, t1, length;
};

void BM_piping_expansionCal(benchmark::State& state) {
  // A rise of 320, one of 100, a fall of 280 (t2 below t1), all zeros, and a difference of 2e200
  // whose product with the length, 2e210, is still finite.
  const ExpansionInput inputs[] = {
      {300, -20, 10}, {100, 0, 1}, {20, 300, 10}, {0, 0, 0}, {1e200, -1e200, 1e10},
  };
  for (auto _ : state)
    for (const ExpansionInput& in : inputs) benchmark::DoNotOptimize(piping::expansionCal(in.t2, in.t1, in.length));
  state.SetItemsProcessed(state.iterations() * std::size(inputs));
}
BENCHMARK(BM_piping_expansionCal);

void BM_piping_tankInsulation(benchmark::State& state) {
  const piping::TankInsulationInput inputs[] = {{4.5, 60, 50, 20}, {0, 1e300, 0, 0}, {4.5, 80, -28.1925, 20}};
  for (auto _ : state)
    for (const auto& in : inputs) benchmark::DoNotOptimize(piping::tankInsulation(in));
  state.SetItemsProcessed(state.iterations() * std::size(inputs));
}
BENCHMARK(BM_piping_tankInsulation);

// Reads the table's texts into numbers. Both orifice benchmarks call it before their loops, so the
// parsing is not in their times. Ratio and loss are paired by index, and the 6 here is also the
// count that BM_piping_Pe_QuXian passes on.
piping::OrificeTable orificeTable() {
  piping::OrificeTable t{};
  for (std::size_t i = 0; i < 6; ++i) {
    t.ratios[i] = readStrict(piping::kOrificeRatioTexts[i]);
    t.losses[i] = readStrict(piping::kOrificeLossTexts[i]);
  }
  return t;
}

void BM_piping_Pe_QuXian(benchmark::State& state) {
  const piping::OrificeTable t = orificeTable();
  std::array<double, 6> a{};
  for (auto _ : state) {
    // Set inside the loop, so that every call is given m = 0; the array a is made once and handed
    // to each call again.
    int m = 0;
    benchmark::DoNotOptimize(piping::Pe_QuXian(t.ratios, t.losses, 6, a, m));
    // Marks the array as used too, so that the compiler cannot drop what is written to it.
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_piping_Pe_QuXian);

void BM_piping_orifice(benchmark::State& state) {
  const piping::OrificeTable t = orificeTable();
  for (auto _ : state) {
    benchmark::DoNotOptimize(piping::pressureLoss(10, 40, 80, t));  // Q m³/h, d and D mm
    // Takes a fixed 0.05 rather than the loss computed above, so neither call's work depends on
    // the other's result.
    benchmark::DoNotOptimize(piping::orificeDiameter(10, 0.05, 80, t));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_piping_orifice);

void BM_piping_flowVelocity(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(piping::pipeVelocityToFlow(2, 108, 4));
    benchmark::DoNotOptimize(piping::pipeFlowToVelocity(50, 108, 4));
    benchmark::DoNotOptimize(piping::ductVelocityToFlow(8, 400, 300));
    benchmark::DoNotOptimize(piping::ductFlowToVelocity(3000, 400, 300));
  }
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_piping_flowVelocity);

void BM_piping_headerBore(benchmark::State& state) {
  // The array has ten places whatever the number of bores: seven are filled here and the last
  // three are 0.
  const std::array<double, 10> bores{50, 65, 80, 100, 40, 32, 25, 0, 0, 0};
  for (auto _ : state) benchmark::DoNotOptimize(piping::headerBore(bores));
}
BENCHMARK(BM_piping_headerBore);

void BM_piping_sleeve(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& row : piping::kSleeves) benchmark::DoNotOptimize(piping::sleeveEffects(row));
  // The count follows the table, so the items per second stay comparable when rows are added,
  // though an iteration then takes longer.
  state.SetItemsProcessed(state.iterations() * piping::kSleeves.size());
}
BENCHMARK(BM_piping_sleeve);

// ------------------------------------------------------------ heating

heating::TankInputs cargoTank() {
  // The tank that both heating benchmarks share, so their inputs differ only in what each sets
  // after copying it.
  heating::TankInputs t;
  t.rho = 950, t.V = 1200, t.tStart = 15, t.tEnd = 60, t.C = 1.9, t.tau = 48;
  t.t1 = 5, t.t2 = -10, t.t3 = 20, t.t4 = 20, t.t5 = 30, t.t6 = 30;
  t.F1 = 120, t.F2 = 250, t.F3 = 80, t.F4 = 250, t.F5 = 100, t.F6 = 100, t.F7 = 60, t.F8 = 60;
  t.k1 = 12, t.k2 = 10, t.k3 = 9, t.k4 = 8, t.k5 = 4;
  return t;
}

void BM_heating_steam(benchmark::State& state) {
  heating::SteamInputs in;
  // Assigns through a reference to the base, which fills only the TankInputs part of the input;
  // the remaining fields are set on the next line.
  static_cast<heating::TankInputs&>(in) = cargoTank();
  in.d = 60, in.Z = 4, in.k = 120, in.pressure = "0.7MPa", in.tCondensate = 120;
  for (auto _ : state) benchmark::DoNotOptimize(heating::answerSteam(in));
}
BENCHMARK(BM_heating_steam);

void BM_heating_oil(benchmark::State& state) {
  heating::OilInputs in;
  static_cast<heating::TankInputs&>(in) = cargoTank();
  // The same d and Z as for steam, but with an inlet and an outlet temperature in place of the
  // pressure text and the condensate temperature.
  in.d = 60, in.Z = 4, in.k = 100, in.tInlet = 180, in.tOutlet = 140, in.CT = 2.3;
  for (auto _ : state) benchmark::DoNotOptimize(heating::answerOil(in));
}
BENCHMARK(BM_heating_oil);

// ------------------------------------------------------------ tools

void BM_tools_sag(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tools::sag::cal(1.5, 10, 30, 20));
}
BENCHMARK(BM_tools_sag);

void BM_tools_calculator(benchmark::State& state) {
  using tools::Key;
  // 123.45 × 6 = sin x^y ... a run over the keys that compute.
  const Key keys[] = {Key::Digit1,   Key::Digit2, Key::Digit3,    Key::Point, Key::Digit4, Key::Digit5,
                      Key::Multiply, Key::Digit6, Key::Equals,    Key::Sin,   Key::Power,  Key::Digit2,
                      Key::Equals,   Key::Ln,     Key::Factorial, Key::Root,  Key::Exp,    Key::Clear};
  // One calculator serves all iterations, so each pass over the keys begins in the state the last
  // one left, after its closing Clear. Making and loading it stay outside the time.
  tools::Calculator calculator;
  calculator.load();
  for (auto _ : state)
    for (Key k : keys) benchmark::DoNotOptimize(calculator.press(k));
  state.SetItemsProcessed(state.iterations() * std::size(keys));
}
BENCHMARK(BM_tools_calculator);

void BM_tools_calendar(benchmark::State& state) {
  // Both results are dereferenced unchecked, so a date put here must be a real calendar day.
  const auto first = *tools::dateOf(2024, 2, 20);
  const auto second = *tools::dateOf(1949, 10, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(tools::shiftedDateText(first, 1000.5, tools::Shift::Later));
    // The later date is passed first: 2024 against 1949.
    benchmark::DoNotOptimize(tools::dayCountText(first, second));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_tools_calendar);

}  // namespace

// ------------------------------------------------------------ solids, sections

// One benchmark per family form: a press of its calculate button with every
// box holding a typical number and the first entry of its section list.
namespace kelvaro {

// Must be called before the benchmarks are run, since only those registered by then are found;
// main does so after registering the openings.
void registerFamilyBenchmarks() {
  for (auto forms : {solids::solidsForms(), sections::sectionsForms()}) {
    for (const family::Description& form : forms) {
      // The first entry of the form's list, or an empty text when the form has no section or its
      // list is empty. It is worked out once, at registration, and the benchmark keeps its own
      // copy.
      const std::string selection =
          form.section && !form.section->entries.empty() ? std::string(form.section->entries.front()) : "";
      benchmark::RegisterBenchmark(("cal/" + form.form).c_str(), [&form, selection](benchmark::State& state) {
        // Ignores which box is asked for, so a form with any set of boxes gets 12.5 in each
        // without its names being known here.
        const family::TextOf textOf = [](const std::string&) { return std::string("12.5"); };
        for (auto _ : state) benchmark::DoNotOptimize(family::respond(form, textOf, selection, Places(2), true));
      });
    }
  }
}

}  // namespace kelvaro
