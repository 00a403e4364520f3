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
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include "kit/form.h"
#include "shell/shell.h"

namespace kelvaro {
namespace {

// The top-level widget whose native window is `id`. A window Qt destroys
// itself (a form that has gone, a dialog deleted, a window made anew) has
// been let go of before the display's news of it arrives, so only a window
// still in use is found: one destroyed from outside.
QWidget* windowInUse(xcb_window_t id) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const QWindow* window = widget->windowHandle();
    if (window && window->handle() && window->winId() == id) return widget;
  }
  return nullptr;
}

class DestroyWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit DestroyWatch(Shell& shell) : QObject(&shell), shell_(shell) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
    QWidget* widget = windowInUse(static_cast<const xcb_destroy_notify_event_t*>(message)->window);
    // A hidden window (the form left behind, waiting to be freed) is
    // waited for by nothing.
    if (!widget || !widget->isVisible()) return false;
    // Acted on once the event has been handled, outside Qt's reading of
    // the display.
    const Form* form = shell_.current();
    if (form && widget == form->window())
      QTimer::singleShot(0, &shell_, [shell = &shell_] { shell->end(); });
    else
      QTimer::singleShot(0, widget, [widget] { closeGone(widget); });
    return false;
  }

 private:
  // Whatever waits for the window (a dialog's exec, a popup's) goes on as
  // after its close box. One that refuses to close is hidden all the same:
  // there is nothing left to show it in, and a dialog hidden ends its exec.
  static void closeGone(QWidget* widget) {
    QPointer<QWidget> alive = widget;
    widget->close();
    if (alive && alive->isVisible()) alive->hide();
  }

  Shell& shell_;
};

}  // namespace

void endWhenWindowDestroyed(Shell& shell) {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) new DestroyWatch(shell);
}

}  // namespace kelvaro

#endif
