// kelvaro-bench: the micro benchmarks of the core, and the opening of every
// form of the catalogue through the shell, offscreen (one benchmark per form,
// registered when the program starts, so every form that joins the catalogue
// is measured without a change here).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/all_forms.h"
#include "shell/form.h"
#include "shell/shell.h"

namespace kelvaro {
void registerFamilyBenchmarks();  // cal_bench.cpp
}

namespace {

// Lets go of what the shell handed to deleteLater and paints what is shown.
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One open of `name` as the shell does it: build, Load, show and the first
// paint; the form opened before it (the previous copy) is closed and freed.
void openForm(benchmark::State& state, kelvaro::Shell* shell, QString name) {
  for (auto _ : state) {
    if (!shell->open(name)) {
      state.SkipWithError("the form did not open");
      break;
    }
    settle();
  }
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
