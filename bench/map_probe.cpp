// map-probe PROGRAM [ARGS...]: starts PROGRAM on $DISPLAY and prints, when
// its first top-level window is mapped, the wall time since the exec and the
// program's resident memory at that moment, then ends it:
//   ms=58.1 cpu_ms=40 rss_kb=33280 window="Kelvaro"
// (cpu_ms: the processor time it has used by then, all threads, in clock ticks)
// Exit status 1 when no window is mapped within 30 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "bench/process_figures.h"

namespace {

using kelvaro::bench::cpuMs;
using kelvaro::bench::residentKb;
using kelvaro::bench::seconds;

std::string windowName(Display* display, Window w) {
  char* name = nullptr;
  std::string s;
  if (XFetchName(display, w, &name) && name) s = name;
  if (name) XFree(name);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: map-probe PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "map-probe: cannot open the display\n");
    return 2;
  }
  // Without a window manager every top-level window is a child of the root,
  // so its MapNotify arrives here.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const double start = seconds();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[1], argv + 1);
    std::perror("map-probe: exec");
    _exit(127);
  }

  int status = 1;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || event.xmap.override_redirect) continue;
      const double ms = (seconds() - start) * 1e3;
      const long rss = residentKb(pid);
      const double cpu = cpuMs(pid);
      std::printf("ms=%.1f cpu_ms=%.0f rss_kb=%ld window=\"%s\"\n", ms, cpu, rss,
                  windowName(display, event.xmap.window).c_str());
      status = 0;
      goto done;
    }
    if (seconds() - start > 30) {
      std::fprintf(stderr, "map-probe: no window within 30 s\n");
      goto done;
    }
    int child = 0;
    if (waitpid(pid, &child, WNOHANG) == pid) {
      std::fprintf(stderr, "map-probe: the program ended before it showed a window\n");
      XCloseDisplay(display);
      return 1;
    }
    poll(&fd, 1, 100);
  }
done:
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  return status;
}
