// What the desktop sets besides the look stays the desktop's under a Qt
// platform theme whose look the program does not take: qt6ct with a dark
// scheme and large type that also sets the double-click interval, the text
// cursor's blinking, the wheel's step, the key bindings and the order of a
// message box's buttons, on an X display at twice the scale (Xft.dpi), with
// accessibility switched on on the session's bus. The desktop's settings
// changed while the program runs are taken too, and still not its look.
// Run under Xvfb, and under dbus-run-session for accessibility.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "app/all_forms.h"
#include "kit/programming_error.h"
#include "shell/shell.h"
#include "tests/shell/display_waits.h"

namespace {

constexpr int kDoubleClick = 617, kCursorFlash = 1234, kWheelLines = 7, kScale = 2;
constexpr int kButtonOrder = QDialogButtonBox::GnomeLayout;
constexpr int kKeyboardScheme = 3;  // KDE's key bindings

bool writeDesktopSetting(const QString& configHome, const QString& scheme, const QString& font, int doubleClick) {
  QDir().mkpath(configHome + "/qt6ct");
  // Replaced whole, as qt6ct's own settings are saved: its watcher sees a
  // file come into its folder, not one written in place.
  QSaveFile file(configHome + "/qt6ct/qt6ct.conf");
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QString face = '"' + font + ",-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"";
  file.write(
      QStringLiteral("[Appearance]\ncustom_palette=true\ncolor_scheme_path=/usr/share/qt6ct/colors/%1.conf\n"
                     "standard_dialogs=default\nstyle=Fusion\n\n[Fonts]\nfixed=%2\ngeneral=%2\n\n[Interface]\n"
                     "double_click_interval=%3\ncursor_flash_time=%4\nwheel_scroll_lines=%5\n"
                     "buttonbox_layout=%6\nkeyboard_scheme=%7\n"
                     "stylesheets=/usr/share/qt6ct/qss/fusion-fixes.qss, /usr/share/qt6ct/qss/tooltip-simple.qss\n")
          .arg(scheme, face)
          .arg(doubleClick)
          .arg(kCursorFlash)
          .arg(kWheelLines)
          .arg(kButtonOrder)
          .arg(kKeyboardScheme)
          .toUtf8());
  return file.commit();
}

// The display's scale as a desktop sets it for X programs. The connection
// stays open: the server forgets the root window's properties once its last
// client has gone.
xcb_connection_t* scaleDisplay() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) return connection;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const char name[] = "RESOURCE_MANAGER";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
  if (atom) {
    const QByteArray resources = "Xft.dpi:\t" + QByteArray::number(96 * kScale) + "\n";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, atom->atom, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(resources.size()), resources.constData());
    std::free(atom);
  }
  xcb_flush(connection);
  return connection;
}

// Accessibility switched on as a desktop does for a screen reader: the
// session's accessibility bus started, and enabled. False without a session
// bus or AT-SPI.
bool switchOnAccessibility() {
  const QString send = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
  if (send.isEmpty() || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
  const QStringList bus = {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus"};
  return QProcess::execute(send, bus + QStringList{"org.a11y.Bus.GetAddress"}) == 0 &&
         QProcess::execute(send, bus + QStringList{"org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                                                   "string:IsEnabled", "variant:boolean:true"}) == 0;
}

}  // namespace

class DesktopSettingsTest : public QObject {
  Q_OBJECT

 public:
  DesktopSettingsTest(QString configHome, bool accessibility)
      : configHome_(std::move(configHome)), accessibility_(accessibility) {}

 private slots:
  void initTestCase() {
    kelvaro::setOnProgrammingError(kelvaro::OnProgrammingError::Stop);
    // The theme's own settings (its font, its style sheets) are past once a
    // call queued now has run.
    QVERIFY(queuedCallsRun());
    palette_ = QApplication::palette();
    font_ = QApplication::font();
    shell_.setTimersRun(false);
    shell_.setEndHandler([] {});
    shell_.setMessageSink([](const QString&, const QString&) {});
    QVERIFY(shell_.open(QStringLiteral("货油加热系统计算蒸汽")));
    QVERIFY(QTest::qWaitForWindowExposed(shell_.current()));
  }

  void theDesktopsSettingsHold() {
    QWidget* form = shell_.current();
    const std::vector<std::tuple<const char*, std::function<int()>, int>> settings = {
        {"double-click interval", [] { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); },
         kDoubleClick},
        {"text cursor's blinking", [] { return QGuiApplication::styleHints()->cursorFlashTime(); }, kCursorFlash},
        {"wheel's step", [] { return QApplication::wheelScrollLines(); }, kWheelLines},
        {"message box's button order",
         [form] { return form->style()->styleHint(QStyle::SH_DialogButtonLayout, nullptr, form); }, kButtonOrder},
        {"scale", [form] { return qRound(form->devicePixelRatioF()); }, kScale},
    };
    QStringList wrong;
    for (const auto& [name, shown, desktop] : settings)
      if (const int value = shown(); value != desktop)
        wrong << QStringLiteral("%1 %2, the desktop's %3").arg(QLatin1String(name)).arg(value).arg(desktop);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
  }

  // The key bindings are the desktop's scheme's: a field copies with Ctrl+C.
  void aFieldCopiesWithTheDesktopsKeys() {
    QLineEdit* field = nullptr;
    for (QLineEdit* edit : shell_.current()->findChildren<QLineEdit*>())
      if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()) field = field ? field : edit;
    QVERIFY(field);
    QGuiApplication::clipboard()->clear();
    field->setFocus(Qt::OtherFocusReason);
    field->setText(QStringLiteral("12.5"));
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12.5"));
  }

  void accessibilityIsTheDesktops() {
    if (!accessibility_) QSKIP("no session bus with AT-SPI to switch accessibility on");
    QTRY_VERIFY(QAccessible::isActive());
  }

  // qt6ct reads its settings again a few seconds after they change.
  void aChangeOfTheDesktopsSettingsIsTakenButNotItsLook() {
    const int changed = kDoubleClick + 100;
    QVERIFY(writeDesktopSetting(configHome_, QStringLiteral("airy"), QStringLiteral("DejaVu Serif,11"), changed));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::styleHints()->mouseDoubleClickInterval(), changed, 20000);
    // Whatever the theme left queued as it read them has run too.
    QVERIFY(queuedCallsRun());
    QCOMPARE(QApplication::palette(), palette_);
    QCOMPARE(QToolTip::palette(), palette_);
    QCOMPARE(QApplication::font(), font_);
    QCOMPARE(qApp->styleSheet(), QString());
  }

 private:
  const QString configHome_;
  const bool accessibility_;
  kelvaro::Shell shell_{kelvaro::allForms()};
  QPalette palette_;
  QFont font_;
};

int main(int argc, char** argv) {
  QTemporaryDir work;
  const QString configHome = work.path() + "/config";
  if (!writeDesktopSetting(configHome, QStringLiteral("darker"), QStringLiteral("DejaVu Sans,14"), kDoubleClick))
    return 2;
  qputenv("XDG_CONFIG_HOME", configHome.toLocal8Bit());
  qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
  xcb_connection_t* display = scaleDisplay();
  const bool accessibility = switchOnAccessibility();
  int status = 0;
  {
    QApplication app(argc, argv);
    kelvaro::prepareApplication();
    DesktopSettingsTest test(configHome, accessibility);
    status = QTest::qExec(&test, argc, argv);
  }
  xcb_disconnect(display);
  return status;
}

#include "desktop_settings_x11.moc"
