#include "shell/outside_destroy.h"

#ifdef _WIN32

namespace kelvaro {

// On Windows no other program can destroy a window: DestroyWindow works
// only in the thread that made it. A tool that closes windows sends the
// close request (WM_CLOSE), which ends the program through the close box's
// way, and one that ends programs ends the process. Nothing to watch.
void endWhenWindowDestroyed(Shell&) {}

}  // namespace kelvaro

#else

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include "kit/form.h"
#include "shell/shell.h"

namespace kelvaro {
namespace {

class DestroyWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit DestroyWatch(Shell& shell) : QObject(&shell), shell_(shell) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    const Form* form = shell_.current();
    const QWindow* window = form ? form->window()->windowHandle() : nullptr;
    // A window Qt destroys itself (a form that has gone, a window made
    // anew) has been let go of by then; one still in use was destroyed from
    // outside. The program ends once the event has been handled.
    if (window && window->handle() && window->winId() == destroyed->window)
      QTimer::singleShot(0, &shell_, [shell = &shell_] { shell->end(); });
    return false;
  }

 private:
  Shell& shell_;
};

}  // namespace

void endWhenWindowDestroyed(Shell& shell) {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) new DestroyWatch(shell);
}

}  // namespace kelvaro

#endif
