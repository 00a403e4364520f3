// The window of the open form destroyed by another X client without a close
// request (as a window-closing tool does) ends the program as the close box
// does; a window the program destroys itself (the form left behind when
// another opens) ends nothing. Run under Xvfb.

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "app/all_forms.h"
#include "base/navigation.h"
#include "shell/outside_destroy.h"
#include "shell/shell.h"
#include "tests/shell/display_waits.h"

using namespace kelvaro;

namespace {

// The windows whose destruction the program has been told of. Installed
// after the shell's watch, it sees each event just before the watch does.
class DestroyedWindows : public QAbstractNativeEventFilter {
 public:
  QSet<xcb_window_t> windows;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (type == "xcb_generic_event_t" && (event->response_type & 0x7F) == XCB_DESTROY_NOTIFY)
      windows.insert(static_cast<const xcb_destroy_notify_event_t*>(message)->window);
    return false;
  }
};

}  // namespace

class OutsideDestroyTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    prepareApplication();
    shell_ = std::make_unique<Shell>(allForms());
    shell_->setTimersRun(false);
    shell_->setMessageSink([](const QString&, const QString&) {});
    shell_->setEndHandler([this] { ++ends_; });
    endWhenWindowDestroyed(*shell_);
    qApp->installNativeEventFilter(&destroyed_);
  }

  void cleanupTestCase() { qApp->removeNativeEventFilter(&destroyed_); }

  void aWindowTheProgramDestroysItselfEndsNothing() {
    QVERIFY(shell_->open(qstring(kMainMenu)));
    QPointer<Form> menu = shell_->current();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const auto window = static_cast<xcb_window_t>(menu->winId());
    QVERIFY(shell_->open(QStringLiteral("管子膨胀量计算")));
    QTRY_VERIFY2(menu.isNull(), "the menu left behind was not freed");
    // The watch has handled the news of the menu's window, and what it
    // queued then has run.
    QTRY_VERIFY(destroyed_.windows.contains(window));
    QVERIFY(queuedCallsRun());
    QCOMPARE(ends_, 0);
  }

  void theOpenFormsWindowDestroyedFromOutsideEndsTheProgramOnce() {
    QVERIFY(shell_->open(QStringLiteral("管子膨胀量计算")));
    QVERIFY(QTest::qWaitForWindowExposed(shell_->current()));
    // Another client destroys the open form's window, and waits until the
    // server has done it.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    QVERIFY2(!xcb_connection_has_error(other), "no second connection to the display");
    xcb_destroy_window(other, static_cast<xcb_window_t>(shell_->current()->winId()));
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    xcb_disconnect(other);

    QTRY_VERIFY2(ends_ > 0, "the program runs on without a window");
    // Nothing more comes of it: the display's news of the program's own
    // windows going, and what that queued, handled as well.
    QGuiApplication::sync();
    QVERIFY(queuedCallsRun());
    QCOMPARE(ends_, 1);
    QVERIFY(shell_->ended());
    QCOMPARE(shell_->current(), nullptr);
  }

 private:
  std::unique_ptr<Shell> shell_;
  int ends_ = 0;
  DestroyedWindows destroyed_;
};

QTEST_MAIN(OutsideDestroyTest)

#include "outside_destroy_x11.moc"
