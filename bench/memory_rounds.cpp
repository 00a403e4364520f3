// kelvaro-rounds: the memory of the program after each round through every
// form of the catalogue, opened and painted through the shell offscreen as
// in the program (the form left behind freed after the next one's first
// paint).
//
//   kelvaro-rounds [--rounds N] [--max-growth-mb MB] [--keep-holes]
//
// Prints one line per round ("round 3: 61.4 MB resident, 50.2 MB anonymous,
// 17.6 MB in use"); with --max-growth-mb it ends with status 1 when the
// anonymous memory of the last round is more than MB above the first.
// The first round is the yardstick, not the start: it fills what the program
// keeps for good (fonts, glyphs, the pictures in Qt's pixmap cache), so any
// growth after it is memory that each opening leaves behind.
//
// After each round the heap's free pages go back to the system
// (malloc_trim), unless --keep-holes: glibc keeps the holes that large
// freed blocks (a window's backing store, a drawing) leave between the
// blocks still in use, and reuses them, but over a few rounds they come to
// 8 to 12 MB of anonymous memory that nothing uses. What is left after the
// trim is what is in use, and the pages it only partly fills. "in use" is
// glibc's own count of the bytes allocated (mallinfo2); it grows by about
// 60 kB a round, Qt's pixmap cache (the Fusion style keeps each button's and
// list's face there, under a key of the widget's palette, new at every
// opening), which keeps the key of every picture it dropped until it tidies
// itself after 30 s without a call, something a run of rounds never gives
// it (seen: 0.6 MB given back after a pause at round 5). The resident figure
// also counts the pages of the font files, which a busy machine takes back
// and gives again at will; the anonymous one does not move with the load.
#include <QApplication>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/all_forms.h"
#include "bench/quiet_shell.h"
#include "shell/shell.h"

namespace {

// A figure of /proc/self/status ("VmRSS:", "RssAnon:"), in kB; 0 where
// it does not tell.
long statusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 10;
  double maxGrowthMb = -1;
  bool trim = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rounds" && i + 1 < argc)
      rounds = std::atoi(argv[++i]);
    else if (arg == "--max-growth-mb" && i + 1 < argc)
      maxGrowthMb = std::atof(argv[++i]);
    else if (arg == "--keep-holes")
      trim = false;
    else {
      std::fprintf(stderr, "usage: kelvaro-rounds [--rounds N] [--max-growth-mb MB] [--keep-holes]\n");
      return 2;
    }
  }
  if (rounds < 1) rounds = 1;

  kelvaro::bench::QuietProgram program(argv);
  kelvaro::Shell& shell = program.shell();

  std::printf("before: %.1f MB resident, %.1f MB anonymous\n", statusKb("VmRSS:") / 1024.0,
              statusKb("RssAnon:") / 1024.0);
  long first = 0, last = 0;
  for (int round = 1; round <= rounds; ++round) {
    for (const auto& entry : shell.catalog().all()) {
      if (!shell.open(entry.first)) {
        std::fprintf(stderr, "kelvaro-rounds: %s did not open\n", qPrintable(entry.first));
        return 2;
      }
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (trim) malloc_trim(0);
    last = statusKb("RssAnon:");
    if (round == 1) first = last;
    const struct mallinfo2 heap = mallinfo2();
    std::printf("round %d: %.1f MB resident, %.1f MB anonymous, %.1f MB in use\n", round, statusKb("VmRSS:") / 1024.0,
                last / 1024.0, double(heap.uordblks + heap.hblkhd) / (1024 * 1024));
  }
  const double growthMb = (last - first) / 1024.0;
  std::printf("anonymous growth from round 1 to round %d: %.2f MB\n", rounds, growthMb);
  if (maxGrowthMb >= 0 && growthMb > maxGrowthMb) {
    std::fprintf(stderr, "kelvaro-rounds: %.2f MB more after %d rounds than after one (at most %.2f)\n", growthMb,
                 rounds, maxGrowthMb);
    return 1;
  }
  return 0;
}
