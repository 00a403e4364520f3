// The forms keep their designed look on a desktop whose Qt platform theme
// brings its own colours and fonts: every form, a message box, a list's and
// a date picker's pop-ups and a tooltip, shown on a real X display under such
// a theme, must look as the same drawn offscreen without one, at most two
// levels of 255 apart. Run under Xvfb.
//
//   designed_look_x11 SCHEME FONT [--save DIR] [--verbose] [--theme-in-force]
//
// SCHEME is one of qt6ct's colour schemes ("darker", "airy"), FONT the
// desktop's general font ("DejaVu Sans,14"); the icon theme is Adwaita, and
// qt6ct's own style sheets for Fusion and for tooltips are in force.
// The test writes that qt6ct setting into a private configuration folder,
// draws the references in a child offscreen without a theme, then starts the
// program's application under qt6ct. It first checks that the theme is in force: the application
// starts with the scheme's window colour and the desktop's font; and that
// once the events run the theme sets nothing more, where it sets its font
// and style sheets again for a program that takes the desktop's settings.
// With --theme-in-force the program is one that does: the application keeps
// the theme's palette and font and takes its style sheets, and the test
// succeeds only when the pictures then differ: the check that the comparison
// sees what the theme does.

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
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

#include "app/all_forms.h"
#include "shell/designed_look.h"
#include "kit/programming_error.h"
#include "shell/shell.h"
#include "tests/shell/levels_apart.h"
#include "tests/shell/settled.h"

namespace {

// Settled, with no control focused: a blinking text cursor is no part of the look.
void settle() {
  runEvents(60);
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  runEvents(30);
}

using Picture = std::function<void(const QString& name, QWidget* window)>;

QWidget* shownTooltip() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) return w;
  return nullptr;
}

// Every form of the catalogue, then the pop-ups of a list and of a date
// picker, a tooltip and the shell's message box, each handed to `picture`
// while shown. The clock is held still, as the calendar shows it.
void showEach(const Picture& picture) {
  kelvaro::setOnProgrammingError(kelvaro::OnProgrammingError::Stop);
  kelvaro::Shell shell(kelvaro::allForms());
  shell.setTimersRun(false);
  shell.setEndHandler([] {});
  shell.fixClock(QDateTime(QDate(2026, 12, 21), QTime(9, 30, 15)));
  for (const auto& entry : shell.catalog().all()) {
    shell.open(entry.first);
    settle();
    picture(entry.first, shell.current());
  }

  auto popup = [&](const QString& name) {
    settle();
    if (QWidget* shown = QApplication::activePopupWidget()) {
      picture(name, shown);
      shown->close();
    } else {
      picture(name, nullptr);
    }
  };
  shell.open(QStringLiteral("货油加热系统计算蒸汽"));
  settle();
  if (auto* list = shell.current()->findChild<QComboBox*>(QStringLiteral("Combo2"))) list->showPopup();
  popup(QStringLiteral("list pop-up"));

  shell.open(QStringLiteral("万年历计算"));
  settle();
  if (auto* picker = shell.current()->findChild<QDateTimeEdit*>(QStringLiteral("DTPicker1")))
    QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
  popup(QStringLiteral("date picker pop-up"));

  // Settled first: a change of focus hides a tooltip.
  settle();
  QWidget* form = shell.current();
  QToolTip::showText(form->mapToGlobal(QPoint(40, 40)), QStringLiteral("输入的半径R有误"), form);
  runEvents(60);
  picture(QStringLiteral("tooltip"), shownTooltip());
  QToolTip::hideText();

  QTimer::singleShot(0, [&] {
    settle();
    QWidget* box = QApplication::activeModalWidget();
    picture(QStringLiteral("message box"), box);
    if (box) box->close();
  });
  shell.message(QStringLiteral("输入的半径R有误  "));
}

QString pictureFile(const QString& dir, const QString& name) { return dir + QLatin1Char('/') + name + ".png"; }

int drawReferences(int argc, char** argv, const QString& dir) {
  QApplication app(argc, argv);
  kelvaro::prepareApplication();
  showEach([&](const QString& name, QWidget* window) {
    if (window) window->grab().save(pictureFile(dir, name));
  });
  return 0;
}

bool writeDesktopSetting(const QString& configHome, const QString& scheme, const QString& font) {
  QDir().mkpath(configHome + "/qt6ct");
  QFile file(configHome + "/qt6ct/qt6ct.conf");
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QString face = '"' + font + ",-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"";
  file.write(QStringLiteral("[Appearance]\ncustom_palette=true\ncolor_scheme_path=%1\nstandard_dialogs=default\n"
                            "icon_theme=Adwaita\nstyle=Fusion\n\n[Fonts]\nfixed=%2\ngeneral=%2\n\n[Interface]\n"
                            "stylesheets=/usr/share/qt6ct/qss/fusion-fixes.qss, /usr/share/qt6ct/qss/tooltip-simple.qss\n")
                 .arg(scheme, face)
                 .toUtf8());
  return true;
}

// The scheme's window colour and the desktop's font, as the application
// takes them when the theme has loaded.
bool themeInForce(const QString& scheme, const QString& font) {
  QSettings colours(scheme, QSettings::IniFormat);
  const QStringList active = colours.value("ColorScheme/active_colors").toStringList();
  const QColor window = active.size() > QPalette::Window ? QColor(active[QPalette::Window]) : QColor();
  QFont desktop;
  desktop.fromString(font);
  const QFont started = QApplication::font();
  const bool ok = window.isValid() && QApplication::palette().color(QPalette::Window) == window &&
                  started.family() == desktop.family() && started.pointSizeF() == desktop.pointSizeF();
  if (!ok)
    std::printf("FAILED: the desktop's theme is not in force (window %s, font %s)\n",
                QApplication::palette().color(QPalette::Window).name().toUtf8().constData(),
                started.toString().toUtf8().constData());
  return ok;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && !std::strcmp(argv[1], "--reference"))
    return drawReferences(argc, argv, QString::fromLocal8Bit(argv[2]));
  if (argc < 3) {
    std::fprintf(stderr, "usage: designed_look_x11 SCHEME FONT [--save DIR] [--verbose] [--theme-in-force]\n");
    return 2;
  }
  const QString scheme = QStringLiteral("/usr/share/qt6ct/colors/%1.conf").arg(QString::fromLocal8Bit(argv[1]));
  const QString font = QString::fromLocal8Bit(argv[2]);
  QString saveDir;
  bool inForce = false, verbose = false;
  for (int i = 3; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--save") && i + 1 < argc) saveDir = QString::fromLocal8Bit(argv[++i]);
    else if (!std::strcmp(argv[i], "--theme-in-force")) inForce = true;
    else if (!std::strcmp(argv[i], "--verbose")) verbose = true;
  }

  QTemporaryDir work;
  const QString references = work.path() + "/references", configHome = work.path() + "/config";
  QDir().mkpath(references);
  if (!writeDesktopSetting(configHome, scheme, font)) return 2;
  {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("QT_QPA_PLATFORMTHEME");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QString::fromLocal8Bit(argv[0]), {"--reference", references});
    if (!child.waitForFinished(240000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
      std::fprintf(stderr, "the offscreen references could not be drawn\n");
      return 2;
    }
  }

  qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
  qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  if (!themeInForce(scheme, font)) return 1;
  const QPalette themePalette = kelvaro::wholePalette(QApplication::palette());
  const QFont themeFont = QApplication::font();
  FontChanges changes;
  kelvaro::prepareApplication();
  if (inForce) QGuiApplication::setDesktopSettingsAware(true);
  app.installEventFilter(&changes);
  // qt6ct sets its font and style sheets again in a call it queued while the
  // application was made, which has run once a call queued now does.
  bool queuedRan = false;
  QMetaObject::invokeMethod(&app, [&] { queuedRan = true; }, Qt::QueuedConnection);
  runEventsUntil([&] { return queuedRan; });
  const bool fontAgain = changes.count > 0, styleSheet = !app.styleSheet().isEmpty();
  if (inForce && !(fontAgain && styleSheet)) {
    std::printf("FAILED: the theme did not set its font and style sheet after the program's\n");
    return 1;
  }
  if (!inForce && (fontAgain || styleSheet)) {
    std::printf("FAILED: the theme set its font or style sheet after the program had set its look\n");
    return 1;
  }
  // Adwaita comes with GTK; without it the month calendar's arrows are not
  // put to the icon theme.
  if (!QIcon::hasThemeIcon(QStringLiteral("go-previous")))
    std::printf("note: the icon theme %s has no arrows; the calendar's go unchecked\n",
                QIcon::themeName().toUtf8().constData());
  if (inForce) {
    QApplication::setPalette(themePalette);
    QToolTip::setPalette(themePalette);
    QApplication::setFont(themeFont);
  }
  if (!saveDir.isEmpty()) QDir().mkpath(saveDir);
  // The pointer off every form, so that no control shows it hovering.
  QScreen* screen = QGuiApplication::primaryScreen();
  QCursor::setPos(screen->geometry().bottomRight());

  int failures = 0, apart = 0, pictures = 0;
  showEach([&](const QString& name, QWidget* window) {
    ++pictures;
    // What the screen shows where the window stands (a tooltip's own window
    // cannot be read back).
    const QPoint at = window ? window->mapToGlobal(QPoint(0, 0)) : QPoint();
    const QImage shown = window ? settledPicture([&] {
                                    return screen->grabWindow(0, at.x(), at.y(), window->width(), window->height())
                                        .toImage()
                                        .convertToFormat(QImage::Format_RGB32);
                                  })
                                : QImage();
    if (!saveDir.isEmpty() && !shown.isNull()) shown.save(pictureFile(saveDir, name));
    const QImage reference(pictureFile(references, name));
    const PicturesApart far = picturesApart(shown, reference);
    const bool wrong = far.worst > 2 || shown.isNull() || reference.isNull();
    if (wrong && !saveDir.isEmpty() && !reference.isNull())
      reference.save(pictureFile(saveDir, name + QStringLiteral(" offscreen")));
    failures += wrong;
    apart += far.worst > 2;
    if (wrong || verbose)
      std::printf("%s: %d levels apart at worst, %.2f on average%s\n", name.toUtf8().constData(), far.worst,
                  far.mean, shown.isNull() ? " (not shown)" : reference.isNull() ? " (no reference)" : "");
  });
  if (inForce) {
    // The main menu sets every colour and face of its own.
    const bool seen = apart * 4 >= pictures * 3;
    std::printf("%s: %d of %d pictures apart\n",
                seen ? "the desktop's theme shows" : "FAILED: the theme changes too little", apart, pictures);
    return seen ? 0 : 1;
  }
  std::printf("%s\n", failures ? "FAILED" : "every form keeps its designed look under the desktop's theme");
  return failures ? 1 : 0;
}
