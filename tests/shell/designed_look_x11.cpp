// The forms keep their designed look on a desktop whose Qt platform theme
// brings its own colours and fonts: every form, a message box, a list's and
// a date picker's pop-ups and a tooltip, shown on a real X display under such
// a theme, must look as the same drawn offscreen without one, at most two
// levels of 255 apart. Run under Xvfb; the desktop comes from the
// environment:
//
//   KELVARO_TEST_SCHEME       one of qt6ct's colour schemes ("darker", "airy")
//   KELVARO_TEST_FONT         the desktop's general font ("DejaVu Sans,14")
//   KELVARO_TEST_THEME_IN_FORCE=1   the program takes the desktop's settings
//   KELVARO_TEST_SAVE=DIR     keeps the pictures shown (and a differing
//                             window's offscreen one) in DIR
//
// The icon theme is Adwaita, and qt6ct's own style sheets for Fusion and for
// tooltips are in force. The test writes that qt6ct setting into a private
// configuration folder, draws the references in a child offscreen without a
// theme, then starts the program's application under qt6ct. It first checks
// that the theme is in force: the application starts with the scheme's
// window colour and the desktop's font; and that once the events run the
// theme sets nothing more, where it sets its font and style sheets again for
// a program that takes the desktop's settings. With the theme in force the
// application keeps the theme's palette and font and takes its style sheets,
// and the test succeeds only when the pictures then differ: the check that
// the comparison sees what the theme does.

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#include "app/all_forms.h"
#include "shell/designed_look.h"
#include "kit/programming_error.h"
#include "shell/shell.h"
#include "tests/shell/display_waits.h"
#include "tests/shell/levels_apart.h"

using namespace kelvaro;

namespace {

const QString kListPopup = QStringLiteral("list pop-up"), kDatePopup = QStringLiteral("date picker pop-up"),
              kTooltip = QStringLiteral("tooltip"), kMessageBox = QStringLiteral("message box");

std::unique_ptr<Shell> quietShell() {
  setOnProgrammingError(OnProgrammingError::Stop);
  auto shell = std::make_unique<Shell>(allForms());
  shell->setTimersRun(false);
  shell->setEndHandler([] {});
  // The clock held still, as the calendar shows it.
  shell->fixClock(QDateTime(QDate(2026, 12, 21), QTime(9, 30, 15)));
  return shell;
}

// The windows compared: every form of the catalogue, then the pop-ups of a
// list and of a date picker, a tooltip and the shell's message box.
QStringList windowsShown(const Shell& shell) {
  QStringList names;
  for (const auto& entry : shell.catalog().all()) names << entry.first;
  return names << kListPopup << kDatePopup << kTooltip << kMessageBox;
}

// `window` mapped, active where it takes the keyboard, and no control
// focused: a blinking text cursor is no part of the look.
bool ready(QWidget* window, bool takesKeyboard) {
  if (!window || !QTest::qWaitForWindowExposed(window)) return false;
  if (takesKeyboard && !QTest::qWaitFor([window] { return window->isActiveWindow(); })) return false;
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  return true;
}

QWidget* openedReady(Shell& shell, const QString& form) {
  return shell.open(form) && ready(shell.current(), true) ? shell.current() : nullptr;
}

QWidget* visibleTooltip() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) return w;
  return nullptr;
}

// The window `find` names, once it names one.
QWidget* shownWindow(const std::function<QWidget*()>& find) {
  QWidget* window = nullptr;
  return QTest::qWaitFor([&] { return (window = find()) != nullptr; }) ? window : nullptr;
}

// Shows the window `name` names and hands it to `take` while shown and ready;
// nullptr when it did not come up.
void showWindow(Shell& shell, const QString& name, const std::function<void(QWidget*)>& take) {
  if (name == kListPopup || name == kDatePopup) {
    QWidget* popup = nullptr;
    if (name == kListPopup) {
      QWidget* form = openedReady(shell, QStringLiteral("货油加热系统计算蒸汽"));
      if (auto* list = form ? form->findChild<QComboBox*>(QStringLiteral("Combo2")) : nullptr) {
        list->showPopup();
        popup = shownWindow(&QApplication::activePopupWidget);
      }
    } else {
      QWidget* form = openedReady(shell, QStringLiteral("万年历计算"));
      if (auto* picker = form ? form->findChild<QDateTimeEdit*>(QStringLiteral("DTPicker1")) : nullptr) {
        QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
        popup = shownWindow(&QApplication::activePopupWidget);
      }
    }
    take(ready(popup, false) ? popup : nullptr);
    if (popup) popup->close();
  } else if (name == kTooltip) {
    // Shown once the form has the keyboard: a change of focus hides a tooltip.
    QWidget* tip = nullptr;
    if (QWidget* form = openedReady(shell, QStringLiteral("万年历计算"))) {
      QToolTip::showText(form->mapToGlobal(QPoint(40, 40)), QStringLiteral("输入的半径R有误"), form);
      tip = shownWindow(visibleTooltip);
    }
    take(ready(tip, false) ? tip : nullptr);
    QToolTip::hideText();
  } else if (name == kMessageBox) {
    // Looked at from within the box's own event loop.
    bool taken = false;
    QTimer whileShown;
    whileShown.setSingleShot(true);
    QObject::connect(&whileShown, &QTimer::timeout, [&] {
      taken = true;
      QWidget* box = QApplication::activeModalWidget();
      take(ready(box, true) ? box : nullptr);
      if (box) box->close();
    });
    if (openedReady(shell, QStringLiteral("万年历计算"))) {
      whileShown.start(0);
      shell.message(QStringLiteral("输入的半径R有误  "));
    }
    if (!taken) take(nullptr);
  } else {
    take(openedReady(shell, name));
  }
}

QString pictureFile(const QString& dir, const QString& name) { return dir + QLatin1Char('/') + name + ".png"; }

int drawReferences(int argc, char** argv, const QString& dir) {
  QApplication app(argc, argv);
  prepareApplication();
  const auto shell = quietShell();
  for (const QString& name : windowsShown(*shell))
    showWindow(*shell, name, [&](QWidget* window) {
      // A window missing here fails its comparison, which names it.
      if (!window) return;
      SteadyPicture look([window] { return window->grab().toImage(); });
      if (QTest::qWaitFor([&look] { return look.settled(); }, 10000)) look.picture().save(pictureFile(dir, name));
    });
  return 0;
}

bool writeDesktopSetting(const QString& configHome, const QString& scheme, const QString& font) {
  QDir().mkpath(configHome + "/qt6ct");
  QFile file(configHome + "/qt6ct/qt6ct.conf");
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QString face = '"' + font + ",-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"";
  file.write(
      QStringLiteral("[Appearance]\ncustom_palette=true\ncolor_scheme_path=%1\nstandard_dialogs=default\n"
                     "icon_theme=Adwaita\nstyle=Fusion\n\n[Fonts]\nfixed=%2\ngeneral=%2\n\n[Interface]\n"
                     "stylesheets=/usr/share/qt6ct/qss/fusion-fixes.qss, /usr/share/qt6ct/qss/tooltip-simple.qss\n")
          .arg(scheme, face)
          .toUtf8());
  return true;
}

// The changes of the application's font that reach it.
class FontChanges : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    count += watched == qApp && event->type() == QEvent::ApplicationFontChange;
    return false;
  }
};

struct Desktop {
  QString scheme;  // the colour scheme's file
  QString font;
  bool inForce = false;
  QString references;
  QString saveDir;
};

}  // namespace

class DesignedLookTest : public QObject {
  Q_OBJECT

 public:
  // Made with the application, before any event has run: what the theme gave
  // the application as it was made, then the program's own look.
  explicit DesignedLookTest(Desktop desktop)
      : desktop_(std::move(desktop)), started_(QApplication::palette()), startFont_(QApplication::font()) {
    prepareApplication();
    if (desktop_.inForce) QGuiApplication::setDesktopSettingsAware(true);
    qApp->installEventFilter(&fontChanges_);
  }

 private slots:
  void initTestCase() {
    // The theme in force: the application started with the scheme's window
    // colour and the desktop's font.
    QSettings colours(desktop_.scheme, QSettings::IniFormat);
    const QStringList active = colours.value("ColorScheme/active_colors").toStringList();
    const QColor window = active.size() > QPalette::Window ? QColor(active[QPalette::Window]) : QColor();
    QFont desktopFont;
    desktopFont.fromString(desktop_.font);
    QVERIFY(window.isValid());
    QCOMPARE(started_.color(QPalette::Window), window);
    QCOMPARE(startFont_.family(), desktopFont.family());
    QCOMPARE(startFont_.pointSizeF(), desktopFont.pointSizeF());

    // qt6ct sets its font and style sheets again in a call it queued while
    // the application was made, which has run once a call queued now has.
    QVERIFY(queuedCallsRun());
    if (desktop_.inForce) {
      QVERIFY2(fontChanges_.count > 0 && !qApp->styleSheet().isEmpty(),
               "the theme did not set its font and style sheet after the program's");
      QApplication::setPalette(wholePalette(started_));
      QToolTip::setPalette(wholePalette(started_));
      QApplication::setFont(startFont_);
    } else {
      QVERIFY2(fontChanges_.count == 0 && qApp->styleSheet().isEmpty(),
               "the theme set its font or style sheet after the program had set its look");
    }
    // Adwaita comes with GTK; without it the month calendar's arrows are not
    // put to the icon theme.
    if (!QIcon::hasThemeIcon(QStringLiteral("go-previous")))
      qInfo("the icon theme %s has no arrows; the calendar's go unchecked", qPrintable(QIcon::themeName()));
    if (!desktop_.saveDir.isEmpty()) QDir().mkpath(desktop_.saveDir);
    // The pointer off every form, so that no control shows it hovering.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    shell_ = quietShell();
  }

  void everyWindowKeepsItsDesignedLook_data() {
    if (desktop_.inForce) QSKIP("the program takes the desktop's look");
    QTest::addColumn<QString>("window");
    for (const QString& name : windowsShown(*shell_)) QTest::newRow(name.toUtf8().constData()) << name;
  }

  void everyWindowKeepsItsDesignedLook() {
    QFETCH(QString, window);
    QImage shown, reference;
    lookAt(window, shown, reference);
    if (QTest::currentTestFailed()) return;
    const PicturesApart far = picturesApart(shown, reference);
    if (far.worst > 2 && !desktop_.saveDir.isEmpty())
      reference.save(pictureFile(desktop_.saveDir, window + QStringLiteral(" offscreen")));
    QVERIFY2(
        far.worst <= 2,
        qPrintable(QStringLiteral("%1 levels apart at worst, %2 on average").arg(far.worst).arg(far.mean, 0, 'f', 2)));
  }

  // The main menu sets every colour and face of its own; most other windows
  // show the theme.
  void theComparisonSeesTheTheme() {
    if (!desktop_.inForce) QSKIP("the program keeps its designed look");
    int apart = 0, pictures = 0;
    for (const QString& window : windowsShown(*shell_)) {
      QImage shown, reference;
      lookAt(window, shown, reference);
      if (QTest::currentTestFailed()) return;
      ++pictures;
      apart += levelsApart(shown, reference) > 2;
    }
    qInfo("%d of %d pictures apart", apart, pictures);
    QVERIFY2(apart * 4 >= pictures * 3, "the theme changes too little");
  }

 private:
  // What the screen shows where the window stands, once settled (a tooltip's
  // own window cannot be read back), and the same drawn offscreen.
  void lookAt(const QString& name, QImage& shown, QImage& reference) {
    bool up = false;
    showWindow(*shell_, name, [&](QWidget* window) {
      if (!window) return;
      up = true;
      const QRect where(window->mapToGlobal(QPoint(0, 0)), window->size());
      SteadyPicture look([where] {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, where.x(), where.y(), where.width(), where.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
      });
      QTRY_VERIFY2_WITH_TIMEOUT(look.settled(), qPrintable(name + QStringLiteral(": the picture never settled")),
                                10000);
      shown = look.picture();
    });
    QVERIFY2(up, qPrintable(name + QStringLiteral(": not shown")));
    if (QTest::currentTestFailed()) return;
    if (!desktop_.saveDir.isEmpty()) shown.save(pictureFile(desktop_.saveDir, name));
    reference = QImage(pictureFile(desktop_.references, name));
    QVERIFY2(!reference.isNull(), qPrintable(name + QStringLiteral(": no picture drawn offscreen")));
  }

  const Desktop desktop_;
  const QPalette started_;
  const QFont startFont_;
  FontChanges fontChanges_;
  std::unique_ptr<Shell> shell_;
};

int main(int argc, char** argv) {
  if (argc == 3 && !std::strcmp(argv[1], "--reference"))
    return drawReferences(argc, argv, QString::fromLocal8Bit(argv[2]));
  if (qEnvironmentVariableIsEmpty("KELVARO_TEST_SCHEME") || qEnvironmentVariableIsEmpty("KELVARO_TEST_FONT")) {
    std::fprintf(stderr, "designed_look_x11 needs KELVARO_TEST_SCHEME and KELVARO_TEST_FONT\n");
    return 2;
  }
  QTemporaryDir work;
  Desktop desktop{
      .scheme = QStringLiteral("/usr/share/qt6ct/colors/%1.conf").arg(qEnvironmentVariable("KELVARO_TEST_SCHEME")),
      .font = qEnvironmentVariable("KELVARO_TEST_FONT"),
      .inForce = qEnvironmentVariableIntValue("KELVARO_TEST_THEME_IN_FORCE") == 1,
      .references = work.path() + "/references",
      .saveDir = qEnvironmentVariable("KELVARO_TEST_SAVE"),
  };
  const QString configHome = work.path() + "/config";
  QDir().mkpath(desktop.references);
  if (!writeDesktopSetting(configHome, desktop.scheme, desktop.font)) return 2;
  {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("QT_QPA_PLATFORMTHEME");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QString::fromLocal8Bit(argv[0]), {"--reference", desktop.references});
    if (!child.waitForFinished(240000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
      std::fprintf(stderr, "the offscreen references could not be drawn\n");
      return 2;
    }
  }

  qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
  qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
  QApplication app(argc, argv);
  DesignedLookTest test(std::move(desktop));
  return QTest::qExec(&test, argc, argv);
}

#include "designed_look_x11.moc"
