// Every form as an X server shows it (the real window path: the window's
// backing store, then the display), opened and shown twice: the two must look
// the same. Run under Xvfb, at whatever scale and font set-up the environment
// gives.

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QStyleHints>
#include <QTest>

#include <memory>

#include "app/all_forms.h"
#include "kit/programming_error.h"
#include "shell/shell.h"
#include "tests/shell/display_waits.h"
#include "tests/shell/levels_apart.h"

using namespace kelvaro;

class DrawnTwiceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    prepareApplication();
    setOnProgrammingError(OnProgrammingError::Stop);
    shell_ = std::make_unique<Shell>(allForms());
    shell_->setTimersRun(false);
    shell_->setEndHandler([] {});
    shell_->setMessageSink([](const QString&, const QString&) {});
    // One moment for every picture of a form (the calendar shows it).
    shell_->fixClock(QDateTime(QDate(2026, 12, 21), QTime(9, 30, 15)));
    // The pointer in a corner, away from every centred form: a control under
    // it would be drawn hovered whenever its enter event came before the
    // picture.
    QScreen* screen = QGuiApplication::primaryScreen();
    QCursor::setPos(screen, screen->geometry().topLeft());
    // The field that has the focus when a form opens shows the text cursor,
    // which would be drawn or not by the moment of the picture: it stays on.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
  }

  void everyFormDrawnTwiceLooksTheSame_data() {
    QTest::addColumn<QString>("form");
    for (const auto& entry : shell_->catalog().all()) QTest::newRow(entry.first.toUtf8().constData()) << entry.first;
  }

  void everyFormDrawnTwiceLooksTheSame() {
    QFETCH(QString, form);
    QImage first;
    shown(form, first);
    if (QTest::currentTestFailed()) return;
    QImage again;
    shown(form, again);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(levelsApart(first, again), 0);
    // All of the window, not what of it a small screen shows.
    QCOMPARE(first.size(), shell_->current()->size() * QGuiApplication::primaryScreen()->devicePixelRatio());
  }

 private:
  // The form opened, and its picture once its window is mapped, has the
  // keyboard (the text cursor shown) and has settled, however long a loaded
  // machine takes to map and paint it.
  void shown(const QString& form, QImage& picture) {
    QVERIFY(shell_->open(form));
    QWidget* window = shell_->current();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(window->isActiveWindow());
    SteadyPicture look([window] {
      return QGuiApplication::primaryScreen()
          ->grabWindow(window->winId())
          .toImage()
          .convertToFormat(QImage::Format_RGB32);
    });
    QTRY_VERIFY2_WITH_TIMEOUT(look.settled(), "the window's picture never settled", 10000);
    picture = look.picture();
  }

  std::unique_ptr<Shell> shell_;
};

QTEST_MAIN(DrawnTwiceTest)

#include "drawn_twice_x11.moc"
