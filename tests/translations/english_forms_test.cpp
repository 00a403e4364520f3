// The English interface, form by form: no Chinese character in a window
// title or in any text a control shows (captions, list entries, tooltips,
// accessible names),
// but for the designed names the boxes hold; Qt's own texts and the
// calendar's month and day names in English; numbers unchanged.

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "app/all_forms.h"
#include "kit/programming_error.h"
#include "shell/shell.h"

using namespace kelvaro;

namespace {

const QRegularExpression kChinese(
    QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

// The designed name in the box "船名+管子名称" of the pipe-expansion form.
const QStringList kDesignedNames = {QStringLiteral("1100TUE-9排气管")};

// Every text a control shows, and the name a screen reader says.
QStringList shownTexts(const QWidget* w) {
  QStringList texts{w->toolTip(), w->accessibleName()};
  if (auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(w)) texts << frame->title();
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) texts << edit->text();
  if (auto* list = qobject_cast<const QComboBox*>(w)) {
    texts << list->currentText();
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  }
  return texts;
}

}  // namespace

class EnglishFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    prepareApplication(Language::English);
    setOnProgrammingError(OnProgrammingError::Stop);
  }

  void everyFormShowsNoChineseButDesignedNames() {
    Shell shell(allForms());
    shell.setTimersRun(false);
    shell.setEndHandler([] {});
    QStringList chinese;
    for (const auto& entry : shell.catalog().all()) {
      QVERIFY(shell.open(entry.first));
      Form* form = shell.current();
      if (form->windowTitle().contains(kChinese)) chinese << entry.first + QStringLiteral(": ") + form->windowTitle();
      for (const QWidget* control : form->controls()) {
        for (const QString& text : shownTexts(control)) {
          if (text.contains(kChinese) && !kDesignedNames.contains(text))
            chinese << QStringLiteral("%1 %2: %3").arg(entry.first, control->objectName(), text);
        }
      }
    }
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
  }

  // Qt's own texts and names come in English as well.
  void messageBoxAndCalendarSpeakEnglish() {
    Shell shell(allForms());
    shell.setTimersRun(false);
    shell.setEndHandler([] {});
    QString ok, text;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      ok = box->buttons().front()->text();
      text = box->text();
      box->buttons().front()->click();
    });
    shell.message(QStringLiteral("输入的半径R有误  "));
    QCOMPARE(ok, QStringLiteral("OK"));
    QCOMPARE(text, QStringLiteral("The radius R is wrong"));

    QVERIFY(shell.open(QStringLiteral("万年历计算")));
    auto* month = shell.current()->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"));
    QVERIFY(month);
    QCOMPARE(month->locale().monthName(2), QStringLiteral("February"));
    QCOMPARE(month->locale().dayName(1, QLocale::ShortFormat), QStringLiteral("Mon"));
  }
};

QTEST_MAIN(EnglishFormsTest)
#include "english_forms_test.moc"
