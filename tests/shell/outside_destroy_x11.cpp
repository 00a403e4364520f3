// The window of the open form destroyed by another X client without a close
// request (as a window-closing tool does) ends the program as the close box
// does; a modal window so destroyed counts as closed, and the form goes on;
// a window the program destroys itself (the form left behind when another
// opens) ends nothing; a form unmapped from outside waits to be mapped
// again. Run under Xvfb, and again under openbox.

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "app/all_forms.h"
#include "base/navigation.h"
#include "shell/outside_destroy.h"
#include "shell/shell.h"
#include "tests/shell/display_waits.h"
#include "tests/shell/window_manager_up.h"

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

// Another client does `request` and waits until the server has done it.
bool byAnotherClient(const std::function<void(xcb_connection_t*)>& request) {
  xcb_connection_t* other = xcb_connect(nullptr, nullptr);
  const bool connected = !xcb_connection_has_error(other);
  if (connected) {
    request(other);
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
  }
  xcb_disconnect(other);
  return connected;
}

bool mapped(xcb_window_t window) {
  bool viewable = false;
  byAnotherClient([&](xcb_connection_t* other) {
    if (auto* reply = xcb_get_window_attributes_reply(other, xcb_get_window_attributes(other, window), nullptr)) {
      viewable = reply->map_state != XCB_MAP_STATE_UNMAPPED;
      std::free(reply);
    }
  });
  return viewable;
}

enum class Modal { CalculationsMessage, Dialog, FileDialog };

}  // namespace

Q_DECLARE_METATYPE(Modal)

class OutsideDestroyTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Under a window manager (KELVARO_TEST_WINDOW_MANAGER=1), once it is
    // up, however long a loaded machine takes.
    if (qEnvironmentVariableIntValue("KELVARO_TEST_WINDOW_MANAGER"))
      QTRY_VERIFY2_WITH_TIMEOUT(windowManagerUp(), "no window manager came up", 30000);
    prepareApplication();
    shell_ = std::make_unique<Shell>(allForms());
    shell_->setTimersRun(false);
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

  void aModalWindowDestroyedFromOutsideCountsAsClosed_data() {
    QTest::addColumn<Modal>("modal");
    QTest::newRow("a calculation's message box") << Modal::CalculationsMessage;
    QTest::newRow("a dialog") << Modal::Dialog;
    QTest::newRow("a file dialog") << Modal::FileDialog;
  }

  // The form the modal window stood over takes its clicks and keys again,
  // and whatever waited for the window goes on as after its close box.
  void aModalWindowDestroyedFromOutsideCountsAsClosed() {
    QFETCH(Modal, modal);
    QVERIFY(shell_->open(QStringLiteral("圆柱体体积计算")));
    Form* form = shell_->current();
    QVERIFY(QTest::qWaitForWindowExposed(form->window()));

    // Runs in the modal window's own event loop, once it is on the screen;
    // dropped with the test's locals should no window come up.
    bool destroyed = false;
    bool closed = false;
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
      QPointer<QWidget> shown;
      if (!QTest::qWaitFor([&] {
            shown = QApplication::activeModalWidget();
            return shown && shown->windowHandle() && shown->windowHandle()->isExposed();
          }))
        return;
      const auto window = static_cast<xcb_window_t>(shown->winId());
      destroyed = byAnotherClient([window](xcb_connection_t* other) { xcb_destroy_window(other, window); });
      closed = QTest::qWaitFor([&] { return !shown || !shown->isVisible(); });
      // Without a closed window the call below never returns: hidden, it
      // does, and the test can say what went wrong.
      if (shown) shown->hide();
    });
    switch (modal) {
      case Modal::CalculationsMessage: {
        // Enter with the fields empty: the message that the radius is wrong.
        auto* diameter = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
        QVERIFY(diameter);
        QTest::keyClick(diameter, Qt::Key_Return);
        break;
      }
      case Modal::Dialog: {
        QDialog dialog(form);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        break;
      }
      case Modal::FileDialog: {
        QFileDialog dialog(form);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        break;
      }
    }
    QVERIFY2(destroyed, "no modal window came up, or no second connection to the display");
    QVERIFY2(closed, "the program waits on for a window that is gone");
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(queuedCallsRun());
    QCOMPARE(ends_, 0);
    QCOMPARE(shell_->current(), form);
    QVERIFY(form->window()->isVisible());
  }

  // Unmapped by another client, the form's window still exists: the
  // program neither ends nor shows it again by itself (a tool that docks
  // windows in the tray maps it back), and mapped again it works as before.
  void aFormUnmappedFromOutsideWaitsToBeMappedAgain() {
    QVERIFY(shell_->open(QStringLiteral("圆柱体体积计算")));
    Form* form = shell_->current();
    QVERIFY(QTest::qWaitForWindowExposed(form->window()));
    const auto window = static_cast<xcb_window_t>(form->window()->winId());

    QVERIFY(byAnotherClient([window](xcb_connection_t* other) { xcb_unmap_window(other, window); }));
    QTRY_VERIFY(!form->window()->windowHandle()->isExposed());
    QVERIFY(queuedCallsRun());
    QCOMPARE(ends_, 0);
    QCOMPARE(shell_->current(), form);
    QVERIFY(!mapped(window));

    QVERIFY(byAnotherClient([window](xcb_connection_t* other) { xcb_map_window(other, window); }));
    QVERIFY(QTest::qWaitForWindowExposed(form->window()));
    auto* diameter = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* height = form->findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* volume = form->findChild<QLineEdit*>(QStringLiteral("Text3"));
    QVERIFY(diameter && height && volume);
    diameter->setText(QStringLiteral("2"));
    height->setText(QStringLiteral("3"));
    QTest::keyClick(diameter, Qt::Key_Return);
    QVERIFY(!volume->text().isEmpty());
    QCOMPARE(ends_, 0);
  }

  void theOpenFormsWindowDestroyedFromOutsideEndsTheProgramOnce() {
    QVERIFY(shell_->open(QStringLiteral("管子膨胀量计算")));
    QVERIFY(QTest::qWaitForWindowExposed(shell_->current()));
    // Another client destroys the open form's window, and waits until the
    // server has done it.
    const auto window = static_cast<xcb_window_t>(shell_->current()->winId());
    QVERIFY2(byAnotherClient([window](xcb_connection_t* other) { xcb_destroy_window(other, window); }),
             "no second connection to the display");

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
