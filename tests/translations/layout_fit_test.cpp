// Every form in the language of KELVARO_TEST_LANGUAGE (zh or en): each
// caption, button text, option and unit fits its control, each wrapping or
// notes label shows all its lines, and no control covers another or leaves
// its frame or window. Chinese forms open with their designed geometry and
// no fit, so in Chinese this checks the geometry as designed.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <functional>

#include "app/all_forms.h"
#include "shell/notes_label.h"
#include "shell/programming_error.h"
#include "shell/shell.h"
#include "shell/text_fit.h"

using namespace kelvaro;

namespace {

Language testLanguage() {
  const auto named = languageNamed(qEnvironmentVariable("KELVARO_TEST_LANGUAGE", QStringLiteral("zh")));
  return named ? *named : Language::Chinese;
}

QString where(const Form* form, const QWidget* w) { return form->formName() + QLatin1Char(' ') + w->objectName(); }

QString rectText(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What `check` finds wrong with each form of the catalog, opened in turn.
QStringList faultsOfEveryForm(const std::function<void(const Form&, QStringList&)>& check) {
  Shell shell(allForms());
  shell.setTimersRun(false);
  shell.setEndHandler([] {});
  QStringList faults;
  for (const auto& entry : shell.catalog().all()) {
    if (!shell.open(entry.first)) faults << entry.first + QStringLiteral(": does not open");
    else check(*shell.current(), faults);
  }
  return faults;
}

}  // namespace

class LayoutFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    prepareApplication(testLanguage());
    setOnProgrammingError(OnProgrammingError::Stop);
  }

  void everyTextFitsItsControl() {
    const QStringList faults = faultsOfEveryForm([](const Form& form, QStringList& faults) {
      for (const QWidget* w : form.controls()) {
        const Shortfall s = shortfall(w);
        if (s)
          faults << QStringLiteral("%1: %2 px short across, %3 px down").arg(where(&form, w)).arg(s.across).arg(s.down);
      }
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // What a control shows (a label's text, any other control whole) shares
  // no pixel with what a visible neighbour shows, and stays inside its
  // frame or window.
  void noControlCoversAnotherOrLeavesItsFrame() {
    const QStringList faults = faultsOfEveryForm([](const Form& shown, QStringList& faults) {
      const Form* form = &shown;
      const std::vector<QWidget*>& controls = form->controls();
      for (std::size_t i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        if (!a->isVisibleTo(form)) continue;
        const QRect inside = a->parentWidget()->rect();
        if (!inside.contains(a->geometry()))
          faults << QStringLiteral("%1 %2 leaves its parent %3").arg(where(form, a), rectText(a->geometry()), rectText(inside));
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
          const QWidget* b = controls[j];
          if (b->parentWidget() != a->parentWidget() || !b->isVisibleTo(form)) continue;
          // A dashed shape drawn round a group of keys holds them.
          const auto holds = [](const QWidget* outer, const QWidget* inner) {
            return outer->testAttribute(Qt::WA_TransparentForMouseEvents) &&
                   outer->geometry().contains(inner->geometry());
          };
          if (holds(a, b) || holds(b, a)) continue;
          // A raised digit stands in the gap its unit's text leaves for it (m², w/(m².K)).
          if (a->property(kRaisedProperty).toBool() || b->property(kRaisedProperty).toBool()) continue;
          // A sentence of notes goes on where the label before it ends (the about form).
          const auto continues = [](const QWidget* later, const QWidget* earlier) {
            auto* notes = qobject_cast<const NotesLabel*>(later);
            return notes && notes->continued() == earlier;
          };
          if (continues(a, b) || continues(b, a)) continue;
          if (inkRect(a).intersects(inkRect(b)))
            faults << QStringLiteral("%1 %2 covers %3 %4")
                          .arg(where(form, a), rectText(inkRect(a)), b->objectName(), rectText(inkRect(b)));
        }
      }
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(LayoutFitTest)
#include "layout_fit_test.moc"
