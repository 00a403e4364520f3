// The window of the open form destroyed by another X client without a close
// request (as a window-closing tool does) ends the program as the close box
// does; a window the program destroys itself (the form left behind when
// another opens) ends nothing. Run under Xvfb.

#include <QApplication>
#include <QPointer>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

#include "app/all_forms.h"
#include "base/navigation.h"
#include "shell/outside_destroy.h"
#include "shell/shell.h"
#include "tests/shell/settled.h"

namespace {

int failed(const char* what) {
  std::printf("FAILED: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kelvaro::prepareApplication();
  kelvaro::Shell shell(kelvaro::allForms());
  shell.setTimersRun(false);
  shell.setMessageSink([](const QString&, const QString&) {});
  int ends = 0;
  shell.setEndHandler([&ends] { ++ends; });
  kelvaro::endWhenWindowDestroyed(shell);

  shell.open(kelvaro::qstring(kelvaro::kMainMenu));
  QPointer<kelvaro::Form> menu = shell.current();
  runEvents(300);
  shell.open(QStringLiteral("管子膨胀量计算"));
  if (!runEventsUntil([&] { return menu.isNull(); }, 5000)) return failed("the menu left behind was not freed");
  runEvents(300);
  if (ends != 0) return failed("a window the program destroyed itself ended the program");

  // Another client destroys the open form's window, and waits until the
  // server has done it.
  xcb_connection_t* other = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(other)) return failed("no second connection to the display");
  xcb_destroy_window(other, static_cast<xcb_window_t>(shell.current()->winId()));
  std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
  xcb_disconnect(other);

  if (!runEventsUntil([&] { return ends > 0; }, 5000)) return failed("the program runs on without a window");
  runEvents(200);
  if (ends != 1 || !shell.ended() || shell.current() != nullptr) return failed("the program did not end once");
  std::printf("the program ends when its window is destroyed from outside\n");
  return 0;
}
