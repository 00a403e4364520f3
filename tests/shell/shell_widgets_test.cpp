// Direct checks of what the driver cannot see: the message box itself, how
// every form looks when drawn again, the window flags and placement, the
// pointer over clickable controls, and Enter delivered as a real key press to
// whichever control has the focus; and the driver's answers where no form
// makes the case (a tooltip, a clipboard left by an earlier run in the same
// process).

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QInputMethodEvent>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "app/all_form_names.h"
#include "app/all_forms.h"
#include "app/scenario_driver.h"
#include "kit/calculator_kit.h"
#include "base/navigation.h"
#include "kit/programming_error.h"
#include "shell/shell.h"
#include "tests/shell/levels_apart.h"

using namespace kelvaro;

namespace {

// A shell that records its messages and never ends the test program.
struct QuietShell {
  Shell shell{allForms()};
  QStringList messages;
  QuietShell() {
    shell.setTimersRun(false);
    shell.setEndHandler([] {});
    shell.setMessageSink([this](const QString& text, const QString&) { messages << text; });
  }
  Form* open(const QString& name) {
    shell.open(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(shell.current());
    return shell.current();
  }
};

// The shipped program's answer to a programming error, for one test: a
// warning, and the call does nothing.
struct WarnOnProgrammingErrors {
  WarnOnProgrammingErrors() { setOnProgrammingError(OnProgrammingError::Warn); }
  ~WarnOnProgrammingErrors() { setOnProgrammingError(OnProgrammingError::Stop); }
};

// Presses Enter on `control` as the keyboard does: the key goes to the
// control that has the focus.
void pressEnterOn(QWidget* control) {
  control->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

}  // namespace

class ShellWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    prepareApplication();
    setOnProgrammingError(OnProgrammingError::Stop);
    // The field that has the focus when a form opens shows the text cursor,
    // which a blink would draw or not by the moment of a picture: it stays on.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
  }

  void messageBoxHasTheTitleOneTranslatedOkAndNoIcon() {
    Shell shell(allForms());
    QString title, text, ok;
    int buttons = -1;
    QMessageBox::Icon icon = QMessageBox::Warning;
    bool modal = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      title = box->windowTitle();
      text = box->text();
      buttons = static_cast<int>(box->buttons().size());
      if (buttons > 0) ok = box->buttons().front()->text();
      icon = box->icon();
      modal = box->isModal();
      box->buttons().front()->click();
    });
    shell.message(QStringLiteral("输入的半径R有误  "));
    QCOMPARE(title, QStringLiteral("Kelvaro"));
    QCOMPARE(text, QStringLiteral("输入的半径R有误  "));
    QCOMPARE(buttons, 1);
    QCOMPARE(ok, QStringLiteral("确定"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY(modal);
  }

  // A form looks the same every time it is opened and drawn, at the screen's
  // ratio and into an image twice as fine. The first drawing into the finer
  // image is left out of that comparison: Qt draws some large text there up
  // to 15 levels differently the first time (the main menu's bold title)
  // than every time after.
  void everyFormDrawnTwiceLooksTheSame() {
    QuietShell s;
    // One moment for every picture of a form (the calendar shows it).
    s.shell.fixClock(QDateTime(QDate(2026, 12, 21), QTime(9, 30, 15)));
    const auto drawn = [&](const QString& name) {
      Form* form = s.open(name);
      std::map<qreal, QImage> images;
      for (const qreal ratio : {1, 2}) {
        QImage image(form->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        form->render(&image);
        images[ratio] = image;
      }
      return images;
    };
    for (const auto& entry : s.shell.catalog().all()) {
      const auto first = drawn(entry.first), second = drawn(entry.first), third = drawn(entry.first);
      for (const auto& [ratio, earlier, later] :
           {std::tuple(1, &first, &second), std::tuple(1, &second, &third), std::tuple(2, &second, &third)}) {
        const int worst = levelsApart(earlier->at(ratio), later->at(ratio));
        QVERIFY2(worst == 0,
                 qPrintable(QStringLiteral("%1 at ratio %2: %3 levels apart").arg(entry.first).arg(ratio).arg(worst)));
      }
    }
  }

  // A change of the desktop's theme hands tooltips the platform theme's
  // colours again; they take the design's back, and a form opened then is
  // drawn as before. (That no theme hands the program anything else once it
  // runs is shown under a real one: shell.designed_look_x11_*.)
  void aThemeChangeLeavesTooltipsTheDesignsColours() {
    QuietShell s;
    const QString form = QStringLiteral("货油加热系统计算蒸汽");
    const auto drawn = [&] { return s.open(form)->grab().toImage(); };
    const QImage designed = drawn();
    const QPalette palette = QApplication::palette();
    QPalette dark = palette;
    dark.setColor(QPalette::ToolTipBase, QColor(34, 32, 32));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    QToolTip::setPalette(dark);
    QEvent change(QEvent::ThemeChange);
    QApplication::sendEvent(s.shell.current(), &change);
    QCOMPARE(QToolTip::palette(), palette);
    QCOMPARE(levelsApart(drawn(), designed), 0);
  }

  void everyFormIsFixedCentredWithMinimiseAndClose() {
    QuietShell s;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& entry : s.shell.catalog().all()) {
      Form* form = s.open(entry.first);
      QVERIFY2(form, qPrintable(entry.first));
      // The form's window: the form, or on this small screen (800×600) the
      // window that scrolls a larger form.
      QWidget* window = form->window();
      const Qt::WindowFlags flags = window->windowFlags();
      const bool resizable = entry.first == qstring(piping::kOrificeForm);
      QVERIFY2(flags.testFlag(Qt::WindowMinimizeButtonHint), qPrintable(entry.first));
      QVERIFY2(flags.testFlag(Qt::WindowCloseButtonHint), qPrintable(entry.first));
      QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), resizable);
      QCOMPARE(form->minimumSize() == form->maximumSize(), !resizable);
      QCOMPARE(window->minimumSize() == window->maximumSize(), !resizable);
      QVERIFY2((window->frameGeometry().center() - screen.center()).manhattanLength() <= 2, qPrintable(entry.first));
      int shown = 0;
      for (QWidget* w : QApplication::topLevelWidgets())
        shown += w->isVisible() && (qobject_cast<Form*>(w) || w->findChild<Form*>());
      QCOMPARE(shown, 1);
    }
  }

  void entriesBackAndExitControlsShowThePointer() {
    QuietShell s;
    const QStringList backAndExit = {kBackToMain,
                                     kBackToVolumes,
                                     kBackToWeights,
                                     kExitCaption,
                                     QStringLiteral("结束并退出EXIT"),
                                     QStringLiteral("返回主界面BACK UP"),
                                     QStringLiteral("BACK UP")};
    for (const auto& entry : s.shell.catalog().all()) {
      Form* form = s.open(entry.first);
      int pointed = 0;
      QStringList clickable;
      for (const MenuEntry& e : menuEntries(entry.first.toStdString())) clickable << qstring(e.control);
      for (QWidget* control : form->controls()) {
        const QString name = control->objectName();
        if (!clickable.contains(name) && !backAndExit.contains(form->text(name))) continue;
        ++pointed;
        QVERIFY2(control->cursor().shape() == Qt::BitmapCursor, qPrintable(entry.first + QLatin1Char(' ') + name));
      }
      QVERIFY2(pointed > 0, qPrintable(entry.first));
    }
  }

  // The back and exit picture buttons are large enough for their bold
  // caption and picture on every form (their look is a scenario table).
  void backAndExitButtonsHoldTheirWholeCaptionAndPicture() {
    QuietShell s;
    const QStringList captions = {kBackToMain, kBackToVolumes, kBackToWeights, kExitCaption};
    int seen = 0;
    QStringList cramped;
    for (const auto& entry : s.shell.catalog().all()) {
      Form* form = s.open(entry.first);
      for (QWidget* control : form->controls()) {
        auto* button = qobject_cast<QPushButton*>(control);
        if (!button || !captions.contains(button->text())) continue;
        ++seen;
        QCOMPARE(button->font().pointSizeF(), 14.25);
        const QSize needed = button->sizeHint();
        const QRect at = button->geometry();
        if (needed.width() > at.width() || needed.height() > at.height() ||
            at.bottom() >= button->parentWidget()->height() || at.right() >= button->parentWidget()->width())
          cramped << QStringLiteral("%1 %2 needs %3x%4, has %5x%6")
                         .arg(entry.first, button->objectName())
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(at.width())
                         .arg(at.height());
      }
    }
    for (const QString& c : cramped) qWarning("%s", qPrintable(c));
    QVERIFY(cramped.isEmpty());
    QCOMPARE(seen, 2 * 34);
  }

  // The folders register their forms under the names their cores give, and
  // no others: the names the navigation graph is checked against.
  void theCatalogHoldsTheFormsTheCoresName() {
    QStringList named;
    for (std::string_view name : allFormNames()) named << qstring(name);
    named.sort();
    const FormCatalog catalog = allForms();
    QStringList registered;
    for (const auto& entry : catalog.all()) registered << entry.first;
    QCOMPARE(registered, named);
  }

  // A misspelt form or control name in the program's code is reported, and
  // reads and writes nothing; the driver's lookup reports nothing.
  void wrongNamesAreReportedAndTouchNothing() {
    WarnOnProgrammingErrors shipped;
    QuietShell s;
    Form* form = s.open(QStringLiteral("圆柱体体积计算"));
    auto expect = [](const char* pattern) {
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString::fromUtf8(pattern)));
    };

    expect("^programming error: no form is named 圆柱体体积计箅$");
    QVERIFY(!s.shell.open(QStringLiteral("圆柱体体积计箅")));
    QCOMPARE(s.shell.current(), form);

    form->setText(QStringLiteral("Text1"), QStringLiteral("7"));
    expect("^programming error: the form 圆柱体体积计算 has no control Txet1$");
    QCOMPARE(form->text(QStringLiteral("Txet1")), QString());
    expect("no control Txet1$");
    form->setText(QStringLiteral("Txet1"), QStringLiteral("9"));
    QCOMPARE(form->text(QStringLiteral("Text1")), QStringLiteral("7"));
    expect("no control Txet1$");
    QVERIFY(!form->get<QLineEdit>(QStringLiteral("Txet1")));
    expect("^programming error: the control Option1 of the form 圆柱体体积计算 is no QLineEdit$");
    QVERIFY(!form->get<QLineEdit>(QStringLiteral("Option1")));
    expect("^programming error: the control Frame1 of the form 圆柱体体积计算 takes no text$");
    form->setText(QStringLiteral("Frame1"), QStringLiteral("9"));
    QCOMPARE(form->text(QStringLiteral("Frame1")), QStringLiteral("图形"));

    QVERIFY(!form->findControl(QStringLiteral("Txet1")));
  }

  // A pointer moving straight down from one entry onto the next never
  // crosses the background, so both stay highlighted.
  void movingFromEntryToEntryKeepsBothHighlighted() {
    QuietShell s;
    Form* menu = s.open(qstring(kMainMenu));
    QWidget* first = menu->control("Label14");
    QWidget* second = menu->control("Label3");
    const int x = first->geometry().center().x();
    for (int y = first->geometry().center().y(); y <= second->geometry().center().y(); ++y)
      QTest::mouseMove(menu, QPoint(x, y));
    for (QWidget* label : {first, second}) {
      QVERIFY2(label->font().bold(), qPrintable(label->objectName()));
      QCOMPARE(Form::textColor(label), QColor(255, 0, 0));
    }
    QTest::mouseMove(menu, QPoint(menu->width() / 2, menu->height() - 4));
    QVERIFY(!first->font().bold());
  }

  // Enter in a field presses the one button of the field's frame, where
  // the frame has a calculation of its own (the orifice's two frames, the
  // flow form's converters, the calendar's day count), and else the form's
  // default button; never a button of another frame. The calendar's date
  // shift has two, later and earlier, and Enter there presses neither.
  void enterInEveryFieldOfEveryFormPressesItsFramesButtonOrElseTheDefault() {
    QuietShell s;
    int tried = 0;
    // The flow form's converters show once a view is chosen.
    const std::map<QString, QString> views = {{QStringLiteral("流量速度转换"), QStringLiteral("Label10")}};
    for (const auto& entry : s.shell.catalog().all()) {
      Form* form = s.open(entry.first);
      if (views.count(entry.first)) Form::activate(form->control(views.at(entry.first)));
      std::map<QPushButton*, int> pressed;
      for (QPushButton* button : form->findChildren<QPushButton*>())
        connect(button, &QPushButton::clicked, button, [&pressed, button] { ++pressed[button]; });
      for (QWidget* control : form->controls()) {
        if (!control->isVisibleTo(form) || !(qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)))
          continue;
        QPushButton* expected = form->defaultButton();
        for (QWidget* w = control->parentWidget(); w != form; w = w->parentWidget()) {
          if (!qobject_cast<QGroupBox*>(w)) continue;
          const auto own = w->findChildren<QPushButton*>();
          if (!own.isEmpty()) expected = own.size() == 1 ? own.front() : nullptr;
          break;
        }
        pressed.clear();
        pressEnterOn(control);
        const QByteArray where = (entry.first + QLatin1Char(' ') + control->objectName()).toUtf8();
        QVERIFY2(s.shell.current() == form, where.constData());
        std::map<QPushButton*, int> wanted;
        if (expected) wanted[expected] = 1;
        QVERIFY2(pressed == wanted, where.constData());
        ++tried;
      }
    }
    QVERIFY(tried > 100);
  }

  // Where the program's timers run: a 1 on the main menu, which could begin
  // 10 to 13, opens entry 1 once the application's keyboard input interval
  // has passed with no further digit, as the desktop sets it.
  void aDigitThatCouldGoOnWaitsTheKeyboardInputInterval() {
    struct Interval {
      const int designed = QApplication::keyboardInputInterval();
      Interval() { QApplication::setKeyboardInputInterval(120); }
      ~Interval() { QApplication::setKeyboardInputInterval(designed); }
    } interval;
    QuietShell s;
    s.shell.setTimersRun(true);
    Form* menu = s.open(QString::fromUtf8(kMainMenu.data(), qsizetype(kMainMenu.size())));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QCOMPARE(s.shell.current(), menu);
    auto* wait = menu->findChild<QTimer*>(QStringLiteral("EntryNumberTimer"));
    QVERIFY(wait && wait->isActive());
    QCOMPARE(wait->interval(), 120);
    QTRY_COMPARE(s.shell.current()->formName(), QStringLiteral("体积计算"));
  }

  // Enter presses the calculate button from an input field, an option
  // button or an editable list, but a focused push button presses itself.
  void enterGoesToTheFocusedButtonOrElseToCalculate() {
    QuietShell s;
    Form* form = s.open(QStringLiteral("圆柱体体积计算"));
    auto fill = [&] {
      form->setText("Text1", "1000");
      form->setText("Text2", "1000");
      form->setText("Text3", "");
    };
    fill();
    pressEnterOn(form->control("Text2"));
    QCOMPARE(form->text("Text3"), QStringLiteral("0.7853981635"));
    fill();
    pressEnterOn(form->control("Option1"));
    QCOMPARE(form->text("Text3"), QStringLiteral("0.7853981635"));
    QVERIFY(!form->get<QRadioButton>("Option1")->isChecked());
    fill();
    pressEnterOn(form->control("Command1"));  // the clear button
    QCOMPARE(form->text("Text1"), QString());
    QCOMPARE(form->text("Text3"), QString());
    QVERIFY(s.messages.isEmpty());

    form = s.open(QStringLiteral("等边角钢重量计算"));
    auto* combo = form->get<QComboBox>("Combo1");
    int activated = 0;
    connect(combo, &QComboBox::activated, combo, [&] { ++activated; });
    combo->setEditText(QStringLiteral("abc"));
    pressEnterOn(combo);
    QCOMPARE(s.messages.size(), 1);
    QCOMPARE(activated, 0);
  }

  // A control that has a tooltip shows it in its control line, last.
  void driverNamesATooltip() {
    Shell shell(allForms());
    std::ostringstream out;
    ScenarioDriver driver(shell, out, QDir::tempPath());
    shell.open(QStringLiteral("圆柱体体积计算"));
    shell.current()->control("Text1")->setToolTip(QStringLiteral("D \"直径\""));
    shell.current()->control("Label4")->setToolTip(QStringLiteral("V"));
    driver.step(QStringLiteral(R"(["get", "Text1"])"));
    driver.step(QStringLiteral(R"(["get", "Label4"])"));
    driver.step(QStringLiteral(R"(["get", "Text2"])"));
    QCOMPARE(
        QString::fromStdString(out.str()),
        QStringLiteral("{\"open\": \"圆柱体体积计算\"}\n"
                       "{\"control\": \"Text1\", \"text\": \"\", \"visible\": true, \"tooltip\": \"D \\\"直径\\\"\"}\n"
                       "{\"control\": \"Label4\", \"text\": \"体  积\", \"visible\": true, \"bold\": true, "
                       "\"color\": \"#800000\", \"tooltip\": \"V\"}\n"
                       "{\"control\": \"Text2\", \"text\": \"\", \"visible\": true}\n"));
  }

  // A date picker drops its month calendar down by keyboard (F4, Alt+Down),
  // and shows the date chosen there.
  void datePickersOpenTheirCalendarByKeyboard() {
    for (const auto key : {QKeyCombination(Qt::AltModifier, Qt::Key_Down), QKeyCombination(Qt::Key_F4)}) {
      QuietShell quiet;
      quiet.shell.fixClock(QDateTime(QDate(2023, 7, 15), QTime(9, 5, 3)));
      Form* form = quiet.open(QStringLiteral("万年历计算"));
      auto* picker = form->get<QDateTimeEdit>(QStringLiteral("DTPicker1"));
      picker->setFocus(Qt::TabFocusReason);
      QTest::keyClick(picker, key.key(), key.keyboardModifiers());
      QCalendarWidget* calendar = picker->calendarWidget();
      QVERIFY2(calendar->isVisible() && calendar->window() == QApplication::activePopupWidget(),
               qPrintable(QKeySequence(key).toString()));
      emit calendar->clicked(QDate(2024, 2, 20));
      QCOMPARE(picker->date(), QDate(2024, 2, 20));
      QCOMPARE(picker->text(), QStringLiteral("2024-02-20"));
      if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    }
  }

  // 年, 月 and 日 reach a date picker from an input method, as committed
  // text between the digits' keys, or the whole date committed at once;
  // what the input method is still composing is no part of the date.
  void datePickersTakeADateFromAnInputMethod() {
    QuietShell quiet;
    quiet.shell.fixClock(QDateTime(QDate(2023, 7, 15), QTime(9, 5, 3)));
    Form* form = quiet.open(QStringLiteral("万年历计算"));
    auto* picker = form->get<QDateTimeEdit>(QStringLiteral("DTPicker1"));
    picker->setFocus(Qt::TabFocusReason);
    const auto commit = [picker](const QString& text, const QString& composing = QString()) {
      QInputMethodEvent event(composing, {});
      event.setCommitString(text);
      QApplication::sendEvent(picker, &event);
    };
    QTest::keyClicks(picker, QStringLiteral("2024"));
    commit(QStringLiteral("年"));
    QTest::keyClick(picker, Qt::Key_1);
    commit(QString(), QStringLiteral("yue"));
    commit(QStringLiteral("月"));
    QTest::keyClick(picker, Qt::Key_5);
    commit(QStringLiteral("日"));
    QCOMPARE(picker->text(), QStringLiteral("2024-01-05"));
    picker->setSelectedSection(QDateTimeEdit::YearSection);
    commit(QStringLiteral("2024年3月7日"));
    QCOMPARE(picker->text(), QStringLiteral("2024-03-07"));
  }

  // The background's menu copies the calculation, as plain text, as an
  // HTML table and as a workbook, and names the key that copies it wherever
  // the focus is; a form without fields has no such menu.
  void backgroundMenuCopiesTheCalculation() {
    QuietShell quiet;
    Form* form = quiet.open(QStringLiteral("圆柱体体积计算"));
    form->setText(QStringLiteral("Text1"), QStringLiteral("1000"));
    form->get<QPushButton>(QStringLiteral("Command2"))->click();
    const QPoint corner(4, form->height() - 4);
    QVERIFY(!form->childAt(corner));
    QContextMenuEvent event(QContextMenuEvent::Mouse, corner, form->mapToGlobal(corner));
    QApplication::sendEvent(form, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().front()->text(), QStringLiteral("复制计算内容"));
    QCOMPARE(menu->actions().front()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QVERIFY(menu->actions().front()->isShortcutVisibleInContextMenu());
    menu->actions().front()->trigger();
    menu->close();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(copied->text(), QStringLiteral("圆柱体体积计算\nD--直径\t1000\tmm\nH--高度\t\tmm\n"
                                            "计算结果数据小数位数\t保留N位小数\t\n体  积\t0\tm³\n"));
    const QString text = QStringLiteral(" x:str sdnum=\"1033;1033;@\" style=\"mso-number-format:'\\@'\"");
    QVERIFY2(copied->html().contains(QStringLiteral("<tr><td%1>体  积</td><td x:num=\"0\"").arg(text)) &&
                 copied->html().contains(QStringLiteral("<td%1>m³</td></tr>").arg(text)),
             qPrintable(copied->html()));
#ifndef Q_OS_WIN
    // And as a workbook, which Calc takes without asking (a compound file).
    QVERIFY(copied->data(QString::fromLatin1(kWorkbookMimeType)).startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
#endif

    Form* menuForm = quiet.open(QStringLiteral("Kelvaro"));
    QContextMenuEvent onMenu(QContextMenuEvent::Mouse, QPoint(4, 4), menuForm->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(menuForm, &onMenu);
    QVERIFY(!QApplication::activePopupWidget());
  }

  // Each run starts on an empty clipboard, whatever an earlier run in the
  // same process left there (the fuzzer runs many).
  void everyDriverRunStartsOnAnEmptyClipboard() {
    QGuiApplication::clipboard()->setText(QStringLiteral("left over"));
    Shell shell(allForms());
    std::ostringstream out;
    ScenarioDriver driver(shell, out, QDir::tempPath());
    driver.step(QStringLiteral(R"(["clipboard"])"));
    QCOMPARE(out.str(), std::string("{\"clipboard\": \"\"}\n"));
  }
};

QTEST_MAIN(ShellWidgetsTest)
#include "shell_widgets_test.moc"
