// paint-probe [--settle MS] PROGRAM [ARGS...]: starts PROGRAM on $DISPLAY
// and measures, from outside, what a person sees: the time since the exec
// when its first top-level window is mapped, and when that window is
// completely painted, with the program's resident memory at each moment,
// then ends it:
//   map_ms=41.3 paint_ms=63.0 cpu_ms=50 map_rss_kb=27900 rss_kb=47100 batches=4 changes=2 window="Kelvaro"
// The X server reports every drawing on the screen (XDamage on the root);
// after each batch of damage the window's pixels are read back (MIT-SHM
// where the server has it) and compared with the ones before. The paint is
// complete at the last batch that changed them, once they have stayed as
// they are for MS milliseconds (default 500). The first comparison is
// against the screen under the window before the program started, so a
// window mapped blank and painted later counts its blank frame as part of
// the wait, as a person sees it.
// (cpu_ms: the processor time it has used by the complete paint, all
// threads, in clock ticks; batches: the batches of damage seen after the
// map; changes: those that changed the window's pixels.)
// Exit status 1 when no window is mapped, or none of its pixels ever
// changes, within 30 s; 2 when the display or its extensions are missing.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "bench/process_figures.h"

namespace {

using kelvaro::bench::cpuMs;
using kelvaro::bench::residentKb;
using kelvaro::bench::seconds;

// The window's title as the program set it: _NET_WM_NAME (UTF-8, which Qt
// always sets), else WM_NAME, which holds no Chinese title as text.
std::string windowName(Display* display, Window w) {
  std::string s;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, w, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 8)
    s.assign(reinterpret_cast<const char*>(data), count);
  if (data) XFree(data);
  if (!s.empty()) return s;
  char* name = nullptr;
  if (XFetchName(display, w, &name) && name) s = name;
  if (name) XFree(name);
  return s;
}

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

// Reads rectangles of the root window's pixels (the screen as shown, every
// window on it included), through shared memory where the server offers it:
// a readback then costs the server a copy, not a trip through the socket,
// and so delays the measured program's own requests as little as it can.
class Reader {
 public:
  explicit Reader(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
    shm_ = XShmQueryExtension(display);
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // The pixels of `r` of the root, row by row, 32 bits each.
  std::vector<unsigned char> read(const Rect& r) {
    std::vector<unsigned char> pixels;
    if (r.width <= 0 || r.height <= 0) return pixels;
    if (shm_ && ensure(r.width, r.height) && XShmGetImage(display_, root_, image_, r.x, r.y, AllPlanes)) {
      const auto* data = reinterpret_cast<const unsigned char*>(image_->data);
      pixels.assign(data, data + static_cast<std::size_t>(image_->bytes_per_line) * r.height);
      return pixels;
    }
    XImage* image = XGetImage(display_, root_, r.x, r.y, r.width, r.height, AllPlanes, ZPixmap);
    if (!image) return pixels;
    const auto* data = reinterpret_cast<const unsigned char*>(image->data);
    pixels.assign(data, data + static_cast<std::size_t>(image->bytes_per_line) * r.height);
    XDestroyImage(image);
    return pixels;
  }

  // Before the display is closed.
  void release() {
    if (!image_) return;
    XShmDetach(display_, &segment_);
    XDestroyImage(image_);
    shmdt(segment_.shmaddr);
    image_ = nullptr;
  }

 private:
  bool ensure(int width, int height) {
    if (image_ && image_->width == width && image_->height == height) return true;
    release();
    const int screen = DefaultScreen(display_);
    image_ = XShmCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen), ZPixmap,
                             nullptr, &segment_, width, height);
    if (!image_) return shm_ = false;
    segment_.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image_->bytes_per_line) * height, IPC_CREAT | 0600);
    if (segment_.shmid < 0) {
      XDestroyImage(image_);
      image_ = nullptr;
      return shm_ = false;
    }
    segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
    segment_.readOnly = False;
    XShmAttach(display_, &segment_);
    XSync(display_, False);
    shmctl(segment_.shmid, IPC_RMID, nullptr);  // gone once both sides detach
    return true;
  }

  Display* display_;
  Window root_;
  bool shm_ = false;
  XImage* image_ = nullptr;
  XShmSegmentInfo segment_{};
};

// The window's rectangle on the screen, cut to the screen. Without a window
// manager a top-level window is a child of the root, so its place is its own.
Rect placeOf(Display* display, Window w) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(display, w, &a)) return {};
  const int screenWidth = DisplayWidth(display, DefaultScreen(display));
  const int screenHeight = DisplayHeight(display, DefaultScreen(display));
  const int x0 = std::max(a.x, 0), y0 = std::max(a.y, 0);
  const int x1 = std::min(a.x + a.width + 2 * a.border_width, screenWidth);
  const int y1 = std::min(a.y + a.height + 2 * a.border_width, screenHeight);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// The part of the screen `before` (read whole before the program started)
// that `r` covers.
std::vector<unsigned char> cut(const std::vector<unsigned char>& before, int stride, const Rect& r) {
  std::vector<unsigned char> pixels;
  pixels.reserve(static_cast<std::size_t>(r.width) * r.height * 4);
  for (int row = 0; row < r.height; ++row) {
    const auto* start = before.data() + static_cast<std::size_t>(r.y + row) * stride + r.x * 4;
    pixels.insert(pixels.end(), start, start + static_cast<std::size_t>(r.width) * 4);
  }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  double settleMs = 500;
  if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
    settleMs = std::atof(argv[2]);
    first = 3;
  }
  if (argc <= first || settleMs <= 0) {
    std::fprintf(stderr, "usage: paint-probe [--settle MS] PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "paint-probe: cannot open the display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "paint-probe: the display has no DAMAGE extension\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  // One event whenever the screen's damage goes from none to some; taking
  // the damage away (XDamageSubtract) asks for the next.
  const Damage damage = XDamageCreate(display, root, XDamageReportNonEmpty);
  Reader reader(display);
  const Rect screen{0, 0, DisplayWidth(display, DefaultScreen(display)),
                    DisplayHeight(display, DefaultScreen(display))};
  // Read by XGetImage so that its rows have no padding beyond 4 bytes a pixel.
  std::vector<unsigned char> before;
  {
    XImage* image = XGetImage(display, root, 0, 0, screen.width, screen.height, AllPlanes, ZPixmap);
    if (!image || image->bits_per_pixel != 32) {
      std::fprintf(stderr, "paint-probe: the screen is not of 32 bits a pixel\n");
      return 2;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(image->data);
    for (int row = 0; row < screen.height; ++row) {
      const auto* start = data + static_cast<std::size_t>(row) * image->bytes_per_line;
      before.insert(before.end(), start, start + static_cast<std::size_t>(screen.width) * 4);
    }
    XDestroyImage(image);
  }
  XDamageSubtract(display, damage, None, None);
  XSync(display, False);

  const double start = seconds();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[first], argv + first);
    std::perror("paint-probe: exec");
    _exit(127);
  }

  Window window = 0;
  std::string name;
  Rect place;
  std::vector<unsigned char> shown;  // the window's pixels as last read
  double mapMs = 0, paintMs = 0, cpu = 0, lastDamage = 0;
  long mapRss = 0, rss = 0;
  int batches = 0, changes = 0;
  int status = 1;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};

  // Reads the window's pixels; when they differ from the ones shown before,
  // the paint is this far at `now`.
  const auto look = [&](double now) {
    const Rect r = placeOf(display, window);
    std::vector<unsigned char> pixels = reader.read(r);
    if (r == place && pixels == shown) return;
    place = r;
    shown = std::move(pixels);
    paintMs = (now - start) * 1e3;
    rss = residentKb(pid);
    cpu = cpuMs(pid);
    ++changes;
  };

  for (;;) {
    bool damaged = false;
    double received = 0;
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == damageEvent + XDamageNotify) {
        if (!damaged) received = seconds();
        damaged = true;
      } else if (event.type == MapNotify && !window && !event.xmap.override_redirect) {
        const double now = seconds();
        window = event.xmap.window;
        mapMs = (now - start) * 1e3;
        mapRss = residentKb(pid);
        name = windowName(display, window);
        lastDamage = now;
        // What was on the screen there before: a window mapped with no
        // background shows it until the program paints.
        place = placeOf(display, window);
        shown = cut(before, screen.width * 4, place);
        look(now);
      }
    }
    if (damaged) {
      XDamageSubtract(display, damage, None, None);
      if (window) {
        ++batches;
        lastDamage = received;
        look(received);
      }
    }
    const double now = seconds();
    if (window && (now - lastDamage) * 1e3 >= settleMs) {
      if (changes == 0) {
        std::fprintf(stderr, "paint-probe: the window's pixels never changed\n");
        break;
      }
      std::printf(
          "map_ms=%.1f paint_ms=%.1f cpu_ms=%.0f map_rss_kb=%ld rss_kb=%ld batches=%d changes=%d window=\"%s\"\n",
          mapMs, paintMs, cpu, mapRss, rss, batches, changes, name.c_str());
      status = 0;
      break;
    }
    if (now - start > 30) {
      std::fprintf(stderr, window ? "paint-probe: the window's pixels still change after 30 s\n"
                                  : "paint-probe: no window within 30 s\n");
      break;
    }
    int child = 0;
    if (waitpid(pid, &child, WNOHANG) == pid) {
      std::fprintf(stderr, "paint-probe: the program ended before its window was painted\n");
      reader.release();
      XCloseDisplay(display);
      return 1;
    }
    poll(&fd, 1, 10);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  reader.release();
  XDamageDestroy(display, damage);
  XCloseDisplay(display);
  return status;
}
