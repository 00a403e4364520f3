// kelvaro-bench: the micro benchmarks of the core, and the opening of every
// form of the catalogue through the shell, offscreen (one benchmark per form,
// registered when the program starts, so every form that joins the catalogue
// is measured without a change here).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>

#include "app/all_forms.h"
#include "shell/form.h"
#include "shell/shell.h"

namespace kelvaro {
void registerFamilyBenchmarks();  // cal_bench.cpp
}

namespace {

// One open of `name` as the shell does it: build, Load, show and the first
// paint. The form opened before it (the previous copy) is freed after that
// paint, as in the program, outside the time measured; the counters give
// the parts: show (build, Load, show), paint and free (the copy before).
void openForm(benchmark::State& state, kelvaro::Shell* shell, QString name) {
  using clock = std::chrono::steady_clock;
  clock::duration shown{}, painted{}, freed{};
  for (auto _ : state) {
    const auto start = clock::now();
    if (!shell->open(name)) {
      state.SkipWithError("the form did not open");
      break;
    }
    const auto afterShow = clock::now();
    QCoreApplication::processEvents();
    const auto afterPaint = clock::now();
    state.PauseTiming();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto afterFree = clock::now();
    state.ResumeTiming();
    shown += afterShow - start;
    painted += afterPaint - afterShow;
    freed += afterFree - afterPaint;
  }
  auto ms = [&](clock::duration d) {
    return benchmark::Counter(std::chrono::duration<double, std::milli>(d).count() /
                              std::max<double>(1, double(state.iterations())));
  };
  state.counters["show"] = ms(shown);
  state.counters["paint"] = ms(painted);
  state.counters["free"] = ms(freed);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  kelvaro::prepareApplication();

  kelvaro::Shell shell(kelvaro::allForms());
  shell.setTimersRun(false);
  shell.setEndHandler([] {});
  shell.setMessageSink([](const QString&, const QString&) {});
  shell.setExportSink([](const kelvaro::Sheet&) {});
  for (const auto& entry : shell.catalog().all()) {
    const std::string label = "open/" + entry.first.toStdString();
    benchmark::RegisterBenchmark(label.c_str(), openForm, &shell, entry.first)->Unit(benchmark::kMillisecond);
  }

  kelvaro::registerFamilyBenchmarks();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
