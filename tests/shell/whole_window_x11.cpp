// Every form shown whole on a small screen, under a window manager (openbox)
// on a private X display: its window's frame, title bar included, within
// the screen's available area; the form at its designed size, never shrunk;
// a form larger than the area scrolled in its window, with a scroll bar only
// where it does not fit, every control within reach and each Tab stop
// scrolled into view; and such a form used by its keys as ever. On a screen
// that holds every form (KELVARO_TEST_ALL_FIT=1) each form is its own window,
// as designed. The language is KELVARO_TEST_LANG (zh or en); with
// KELVARO_TEST_WIDE_FACES=N every form's faces are N per cent as wide as the
// program's (a machine whose faces under the design's names are others). A
// message box, too, stands whole within the area.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>

#include <xcb/xcb.h>

#include "app/all_forms.h"
#include "export/workbook.h"
#include "base/navigation.h"
#include "heating/heating_names.h"
#include "kit/programming_error.h"
#include "shell/shell.h"
#include "kit/language.h"
#include "tests/shell/display_waits.h"
#include "tests/shell/window_manager_up.h"
#include "tests/translations/wide_faces.h"

using namespace kelvaro;

namespace {

// However long a loaded machine takes to start the window manager, map and
// frame a window (milliseconds).
constexpr int kPatience = 30000;

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A panel along the bottom of the screen, `height` device pixels high,
// which the window manager takes from the work area; gone with the object.
class Panel {
 public:
  explicit Panel(int height) : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    window_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0,
                      int16_t(screen->height_in_pixels - height), screen->width_in_pixels, uint16_t(height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                        &dock);
    const uint32_t strut[4] = {0, 0, 0, uint32_t(height)};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4,
                        strut);
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
  }
  ~Panel() { xcb_disconnect(connection_); }
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

 private:
  xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : XCB_NONE;
    free(reply);
    return found;
  }

  xcb_connection_t* connection_;
  xcb_window_t window_ = 0;
};

bool framed(const QWidget* window) { return window->frameGeometry().top() < window->geometry().top(); }

// `rect` of `w`'s coordinates, in the screen's.
QRect onScreen(const QWidget* w, QRect rect) { return {w->mapToGlobal(rect.topLeft()), rect.size()}; }

// What of the window's inside shows the form: the scrolled window's view,
// or the form itself.
QRect shownPart(const QWidget* form) {
  if (auto* scrolled = qobject_cast<QScrollArea*>(form->window()))
    return onScreen(scrolled->viewport(), scrolled->viewport()->rect());
  return onScreen(form, form->rect());
}

}  // namespace

class WholeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const bool english = qEnvironmentVariable("KELVARO_TEST_LANG") == QLatin1String("en");
    prepareApplication(english ? Language::English : Language::Chinese);
    setOnProgrammingError(OnProgrammingError::Stop);
    QTRY_VERIFY2_WITH_TIMEOUT(windowManagerUp(), "no window manager came up", kPatience);
    const int wide = qEnvironmentVariableIntValue("KELVARO_TEST_WIDE_FACES");
    shell_ = std::make_unique<Shell>(wide ? withWideFaces(allForms(), wide) : allForms());
    shell_->setTimersRun(false);
    shell_->setEndHandler([] {});
    shell_->setMessageSink([this](const QString& text, const QString&) { messages_ << text; });
    // Each form follows a framed window, as every form but the first does.
    QVERIFY(shell_->open(qstring(kMainMenu)));
    QWidget* menu = shell_->current()->window();
    QVERIFY(QTest::qWaitForWindowExposed(menu, kPatience));
    QTRY_VERIFY2_WITH_TIMEOUT(framed(menu), "no window manager framed the window", kPatience);
  }

  void everyFormShownWhole_data() {
    QTest::addColumn<QString>("form");
    for (const auto& entry : shell_->catalog().all()) QTest::newRow(entry.first.toUtf8().constData()) << entry.first;
  }

  void everyFormShownWhole() {
    QFETCH(QString, form);
    Form* shown = opened(form);
    QVERIFY(shown);
    QWidget* window = shown->window();
    const QRect area = available();
    QTRY_VERIFY2_WITH_TIMEOUT(area.contains(window->frameGeometry()),
                              qPrintable(QStringLiteral("frame %1,%2 %3x%4 beyond the area %5x%6")
                                             .arg(window->frameGeometry().x())
                                             .arg(window->frameGeometry().y())
                                             .arg(window->frameGeometry().width())
                                             .arg(window->frameGeometry().height())
                                             .arg(area.width())
                                             .arg(area.height())),
                              kPatience);
    // Never shrunk: the form keeps its designed size (the least one of the
    // orifice form, whose window may be enlarged).
    const QSize designed = shown->minimumSize();
    if (shown->isResizable())
      QVERIFY(shown->width() >= designed.width() && shown->height() >= designed.height());
    else
      QCOMPARE(shown->size(), shown->maximumSize());

    // Each Tab stop comes into view when Tab reaches it.
    QWidget* first = QApplication::focusWidget();
    QWidget* focus = first;
    for (int stops = 0; focus && stops < 200; ++stops) {
      const QRect where = onScreen(focus, focus->rect());
      QVERIFY2(shownPart(shown).contains(where) && area.contains(where),
               qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, the form shown at %6,%7 %8x%9")
                              .arg(focus->objectName())
                              .arg(where.x())
                              .arg(where.y())
                              .arg(where.width())
                              .arg(where.height())
                              .arg(shownPart(shown).x())
                              .arg(shownPart(shown).y())
                              .arg(shownPart(shown).width())
                              .arg(shownPart(shown).height())));
      QTest::keyClick(focus, Qt::Key_Tab);
      focus = QApplication::focusWidget();
      QVERIFY(focus && shown->isAncestorOf(focus));
      if (focus == first) break;
    }

    const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());
    const bool fits =
        designed.grownBy(frame).width() <= area.width() && designed.grownBy(frame).height() <= area.height();
    auto* scrolled = qobject_cast<QScrollArea*>(window);
    if (qEnvironmentVariableIntValue("KELVARO_TEST_ALL_FIT")) QVERIFY2(fits, "the screen is too small for the test");
    if (fits) {
      // As designed: its own window, centred.
      QCOMPARE(window, shown);
      QVERIFY((window->frameGeometry().center() - area.center()).manhattanLength() <= 2);
    } else {
      QVERIFY2(scrolled, "a form larger than the screen is not scrolled");
      const QSize view = scrolled->viewport()->size();
      const bool across = scrolled->horizontalScrollBar()->isVisible();
      const bool down = scrolled->verticalScrollBar()->isVisible();
      QCOMPARE(across, shown->width() > view.width());
      QCOMPARE(down, shown->height() > view.height());
      // As large as the area, in each direction it scrolls.
      const QSize room = area.size().shrunkBy(frame);
      if (across) QCOMPARE(window->width(), room.width());
      if (down) QCOMPARE(window->height(), room.height());
      // The window no larger than the form and its bars need.
      QVERIFY(view.width() <= shown->width() && view.height() <= shown->height());
      // Every control can be scrolled into view.
      for (QWidget* control : shown->controls()) {
        if (!control->isVisibleTo(shown) || control->width() > view.width() || control->height() > view.height())
          continue;
        // The whole control (ensureWidgetVisible brings a text box's cursor
        // alone into view).
        const QRect place(control->mapTo(shown, QPoint(0, 0)), control->size());
        const auto bringIn = [](QScrollBar* bar, int from, int to, int seen) {
          if (from < bar->value())
            bar->setValue(from);
          else if (to >= bar->value() + seen)
            bar->setValue(to - seen + 1);
        };
        bringIn(scrolled->horizontalScrollBar(), place.left(), place.right(), view.width());
        bringIn(scrolled->verticalScrollBar(), place.top(), place.bottom(), view.height());
        QVERIFY2(shownPart(shown).contains(onScreen(control, control->rect())),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in the form, the view %6x%7")
                                .arg(control->objectName())
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())
                                .arg(view.width())
                                .arg(view.height())));
      }
    }
  }

  // A panel that takes part of the screen while a form is open: the
  // window is fitted into what is left (scrolled if the form no longer
  // fits), and once the panel goes, shows the form whole again (or, on a
  // screen too small for it anyway, as much of it as the area holds).
  void windowRefittedWhenTheAreaChanges() {
    Form* menu = opened(qstring(kMainMenu));
    QVERIFY(menu);
    const QRect whole = available();
    const QSize designed = menu->size();
    {
      const Panel panel(int(whole.height() / 8 * QGuiApplication::primaryScreen()->devicePixelRatio()));
      QTRY_VERIFY_WITH_TIMEOUT(available().height() < whole.height(), kPatience);
      const QRect area = available();
      QTRY_VERIFY_WITH_TIMEOUT(area.contains(menu->window()->frameGeometry()), kPatience);
      QCOMPARE(menu->size(), designed);
      const QMargins frame(menu->window()->geometry().left() - menu->window()->frameGeometry().left(),
                           menu->window()->geometry().top() - menu->window()->frameGeometry().top(), 0, 0);
      if (designed.height() + frame.top() + 1 > area.height()) {
        auto* scrolled = qobject_cast<QScrollArea*>(menu->window());
        QVERIFY2(scrolled, "the form no longer fits and is not scrolled");
        QVERIFY(scrolled->isVisible() && scrolled->isActiveWindow());
        QVERIFY(scrolled->verticalScrollBar()->isVisible());
      }
    }
    QTRY_COMPARE_WITH_TIMEOUT(available(), whole, kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(whole.contains(menu->window()->frameGeometry()), kPatience);
    auto* scrolled = qobject_cast<QScrollArea*>(menu->window());
    if (!scrolled) return;
    QWidget* window = menu->window();
    const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());
    const QSize room = whole.size().shrunkBy(frame);
    if (designed.width() <= room.width() && designed.height() <= room.height())
      QTRY_COMPARE_WITH_TIMEOUT(scrolled->viewport()->size(), designed, kPatience);
    else
      QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry().height(), whole.height(), kPatience);
  }

  // One of the longest messages, in the program's own box: its frame, title
  // bar included, within the area, its OK button within reach.
  void aMessageBoxStandsWithinTheArea() {
    Shell boxes{FormCatalog()};
    const QString text =
        translated(kCellTooLongMessage).arg(QStringLiteral("G3"), QStringLiteral("ABCDEFGH"), QStringLiteral("32767"));
    QRect frame, button;
    bool seen = false;
    QTimer::singleShot(0, [&] {
      // Called within the box's own loop: the box is there.
      QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }, kPatience);
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      if (QTest::qWaitForWindowExposed(box, kPatience) && QTest::qWaitFor([box] { return framed(box); }, kPatience)) {
        QTest::qWaitFor([box] { return box->isActiveWindow(); }, kPatience);
        queuedCallsRun();
        frame = box->frameGeometry();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok) button = onScreen(ok, ok->rect());
        seen = true;
      }
      box->accept();
    });
    boxes.message(text);
    QVERIFY2(seen, "no message box was shown and framed");
    QVERIFY2(available().contains(frame), qPrintable(QStringLiteral("the box's frame %1,%2 %3x%4 beyond the area")
                                                         .arg(frame.x())
                                                         .arg(frame.y())
                                                         .arg(frame.width())
                                                         .arg(frame.height())));
    QVERIFY(available().contains(button));
  }

  // The steam form, the largest but one, at its keys: Enter calculates,
  // Ctrl+C copies, Esc goes back, however its window shows it.
  void largeFormUsedByItsKeys() {
    Form* steam = opened(qstring(heating::kSteamForm));
    QVERIFY(steam);
    QWidget* field = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(field));
    messages_.clear();
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(messages_.size(), 1);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(steam, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(steam->windowTitle()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(queuedCallsRun());
    QCOMPARE(shell_->current()->formName(), qstring(kMainMenu));
  }

  // The close box of a large form's window ends the program, as every
  // form's does (the last test: the shell has ended).
  void closeBoxOfALargeFormEnds() {
    Form* oil = opened(qstring(heating::kOilForm));
    QVERIFY(oil);
    QVERIFY(oil->window()->close());
    QVERIFY(shell_->ended());
  }

 private:
  // The form opened, its window framed, active and settled where placed.
  Form* opened(const QString& name) {
    if (!shell_->open(name)) return nullptr;
    Form* form = shell_->current();
    QWidget* window = form->window();
    if (!QTest::qWaitForWindowExposed(window, kPatience) ||
        !QTest::qWaitFor([window] { return framed(window); }, kPatience) ||
        !QTest::qWaitFor([window] { return window->isActiveWindow(); }, kPatience) || !queuedCallsRun())
      return nullptr;
    return form;
  }

  std::unique_ptr<Shell> shell_;
  QStringList messages_;
};

QTEST_MAIN(WholeWindowTest)

#include "whole_window_x11.moc"
