// kelvaro-bench: the micro benchmarks of the core, and the opening of every
// form of the catalogue through the shell, offscreen, each beside the same
// window built of plain Qt widgets (open/<form> and floor/<form>, registered
// when the program starts, so every form that joins the catalogue is
// measured without a change here).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/all_forms.h"
#include "bench/floor_form.h"
#include "kit/form.h"
#include "bench/quiet_shell.h"
#include "shell/shell.h"

namespace kelvaro {
void registerFamilyBenchmarks();  // cal_bench.cpp
}

namespace {

using Clock = std::chrono::steady_clock;

// The three parts of an opening, summed over the iterations: build, Load and
// show; the first paint; freeing the copy before (not timed). And the
// fastest opening: on a busy machine the mean takes in every time the
// process was made to wait, the fastest of many openings far less.
struct Parts {
  Clock::duration shown{}, painted{}, freed{};
  Clock::duration fastest = Clock::duration::max();

  void report(benchmark::State& state) const {
    auto ms = [&](Clock::duration d) {
      return benchmark::Counter(std::chrono::duration<double, std::milli>(d).count() /
                                std::max<double>(1, double(state.iterations())));
    };
    state.counters["show"] = ms(shown);
    state.counters["paint"] = ms(painted);
    state.counters["free"] = ms(freed);
    if (state.iterations() > 0) state.counters["fastest"] = std::chrono::duration<double, std::milli>(fastest).count();
  }
};

// Freeing the window before, outside the time. Never inlined, so that a
// profile can leave it out of an opening (bench/open_figures.py).
template <class Free>
[[gnu::noinline]] void untimed(Free& free) {
  free();
}

// One iteration: `show` builds and shows a window and hides the one before,
// the events processed once paint it, and `free` lets the one before go,
// outside the time measured. Never inlined, so that a profile can tell the
// openings from their set-up.
template <class Show, class Free>
[[gnu::noinline]] void timeOpening(benchmark::State& state, Parts& parts, Show show, Free free) {
  const auto start = Clock::now();
  if (!show()) {
    state.SkipWithError("the form did not open");
    return;
  }
  const auto afterShow = Clock::now();
  QCoreApplication::processEvents();
  const auto afterPaint = Clock::now();
  state.PauseTiming();
  untimed(free);
  const auto afterFree = Clock::now();
  state.ResumeTiming();
  parts.shown += afterShow - start;
  parts.painted += afterPaint - afterShow;
  parts.freed += afterFree - afterPaint;
  parts.fastest = std::min(parts.fastest, afterPaint - start);
}

// One open of `name` as the shell does it: build, Load, show and the first
// paint. The form opened before it (the previous copy) is freed after that
// paint, as in the program.
void openForm(benchmark::State& state, kelvaro::Shell* shell, QString name) {
  Parts parts;
  for (auto _ : state) {
    timeOpening(
        state, parts, [&] { return shell->open(name); },
        [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    if (state.error_occurred()) break;
  }
  parts.report(state);
}

// The same window of plain Qt widgets (see floor_form.h), shown, centred and
// painted the same way; the window before it is hidden at once and freed
// after the paint. The plan is read off the form once, before the time.
void openFloor(benchmark::State& state, kelvaro::Shell* shell, QString name) {
  std::unique_ptr<kelvaro::Form> form = (*shell->catalog().find(name))(*shell);
  form->load();
  form->show();
  QCoreApplication::processEvents();
  const kelvaro::FloorPlan plan(*form);
  form.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  Parts parts;
  std::unique_ptr<QWidget> window, previous;
  for (auto _ : state) {
    timeOpening(
        state, parts,
        [&] {
          window = plan.build();
          window->show();
          QRect frame = window->frameGeometry();
          QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
          frame.moveCenter(screen->availableGeometry().center());
          window->move(frame.topLeft());
          if (previous) previous->hide();
          return true;
        },
        [&] {
          previous.reset();
          previous = std::move(window);
        });
  }
  parts.report(state);
  for (const auto& [kind, count] : plan.census()) state.counters[kind] = count;
}

}  // namespace

// `--openings=N` (taken out before Google Benchmark reads the rest): every
// open/ and floor/ benchmark runs exactly N iterations, for a profile that
// counts what N openings cost (bench/open_figures.py --instructions).
int takeOpenings(int& argc, char** argv) {
  int openings = 0;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.rfind("--openings=", 0) == 0)
      openings = std::max(1, std::atoi(argv[i] + std::strlen("--openings=")));
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  return openings;
}

int main(int argc, char** argv) {
  const int openings = takeOpenings(argc, argv);
  kelvaro::bench::QuietProgram program(argv);
  kelvaro::Shell& shell = program.shell();
  for (const auto& entry : shell.catalog().all()) {
    const std::string form = entry.first.toStdString();
    for (auto* opening : {benchmark::RegisterBenchmark(("open/" + form).c_str(), openForm, &shell, entry.first),
                          benchmark::RegisterBenchmark(("floor/" + form).c_str(), openFloor, &shell, entry.first)}) {
      opening->Unit(benchmark::kMillisecond);
      if (openings > 0) opening->Iterations(openings);
    }
  }

  kelvaro::registerFamilyBenchmarks();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
