// Every form in the language of KELVARO_TEST_LANGUAGE (zh or en): each
// caption, button text, option and unit fits its control, each wrapping or
// notes label shows all its lines, and no control covers another or leaves
// its frame or window. The Chinese texts need no more room than designed, so
// in Chinese this checks the geometry as designed.

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "app/all_forms.h"
#include "kit/designed_grid.h"
#include "kit/notes_label.h"
#include "kit/programming_error.h"
#include "shell/shell.h"
#include "kit/picture_label.h"
#include "tests/translations/wide_faces.h"

using namespace kelvaro;

namespace {

Language testLanguage() {
  const auto named = languageNamed(qEnvironmentVariable("KELVARO_TEST_LANGUAGE", QStringLiteral("zh")));
  return named ? *named : Language::Chinese;
}

// How many pixels a control lacks for its text: across for a single line
// (caption, button, option, frame title), down for a label that wraps.
struct Shortfall {
  int across = 0;
  int down = 0;
  explicit operator bool() const { return across > 0 || down > 0; }
};

bool isNotes(const QWidget* w) { return qobject_cast<const NotesLabel*>(w) != nullptr; }

QString shownText(const QLabel* label) { return isNotes(label) ? notesAsShown(label->text()) : label->text(); }

bool isTextLabel(const QWidget* w) {
  auto* label = qobject_cast<const QLabel*>(w);
  return label && !qobject_cast<const PictureLabel*>(w) && !label->text().isEmpty();
}

// The width a line of text takes, rounded up; a label that wraps its text
// needs a pixel more not to break it on that width.
int widestLine(const QFont& font, const QString& text, bool wraps) {
  const QFontMetricsF metrics(font);
  qreal widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return int(std::ceil(widest)) + (wraps ? 1 : 0);
}

// A wrapping label less than two lines high holds a caption of one line,
// unless it is a left-aligned line as wide as a line of notes. Centred
// labels (titles, menu entries) keep to one line.
bool holdsOneLine(const QLabel* label) {
  if (label->contentsRect().height() >= 2 * label->fontMetrics().lineSpacing()) return false;
  return label->width() < 240 || (label->alignment() & Qt::AlignHCenter);
}

Shortfall shortfall(const QWidget* w) {
  // Hidden controls count too: a form shows them later where they stand.
  if (w->isWindow()) return {};
  const QFontMetrics metrics(w->font());
  if (isTextLabel(w)) {
    auto* label = static_cast<const QLabel*>(w);
    const QRect room = label->contentsRect();
    const int margins = 2 * std::max(0, label->margin()) + 2 * std::max(0, label->indent());
    const QString text = shownText(label);
    const bool wraps = label->wordWrap() || isNotes(label);
    if (!wraps || holdsOneLine(label)) return {widestLine(w->font(), text, wraps) + margins - room.width(), 0};
    // A label lays out its own text, a notes label its lines.
    const int needed = label->heightForWidth(label->width()) - (label->height() - room.height());
    // A line is lost only when less than its upper part shows (a designed
    // label may leave the last line's descent to its margin).
    const int lack = needed - room.height();
    return {0, lack > metrics.descent() ? lack : 0};
  }
  if (auto* option = qobject_cast<const QRadioButton*>(w)) {
    QStyleOptionButton o;
    o.initFrom(option);
    const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &o, option) +
                          option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &o, option);
    return {indicator + metrics.horizontalAdvance(option->text()) - option->width(), 0};
  }
  if (auto* button = qobject_cast<const QPushButton*>(w)) {
    if (button->text().isEmpty()) return {};
    // The style draws the text and icon within the button's contents.
    QStyleOptionButton o;
    o.initFrom(button);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &o, button);
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return {widestLine(w->font(), button->text(), false) + icon - contents.width(), 0};
  }
  if (auto* frame = qobject_cast<const QGroupBox*>(w)) {
    if (frame->title().isEmpty()) return {};
    return {metrics.horizontalAdvance(frame->title()) + 16 - frame->width(), 0};
  }
  return {};
}

// The part of a label that its text covers (its whole box for other
// controls), in its parent's coordinates: what two controls must not share.
QRect inkRect(const QWidget* w) {
  if (!isTextLabel(w)) return w->geometry();
  auto* label = static_cast<const QLabel*>(w);
  const QRect room = label->contentsRect();
  const int flags = int(label->alignment()) | ((label->wordWrap() || isNotes(label)) ? Qt::TextWordWrap : 0);
  QRect ink = label->fontMetrics().boundingRect(room, flags, shownText(label)).intersected(room);
  return ink.translated(label->pos());
}

QString where(const Form* form, const QWidget* w) { return form->formName() + QLatin1Char(' ') + w->objectName(); }

QString rectText(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What `check` finds wrong with each form of the catalog, opened in turn.
QStringList faultsOfEveryForm(const std::function<void(const Form&, QStringList&)>& check,
                              const FormCatalog& forms = allForms()) {
  Shell shell(forms);
  shell.setTimersRun(false);
  shell.setEndHandler([] {});
  QStringList faults;
  for (const auto& entry : shell.catalog().all()) {
    if (!shell.open(entry.first))
      faults << entry.first + QStringLiteral(": does not open");
    else
      check(*shell.current(), faults);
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

  // On a machine whose faces under the design's names are three times as
  // wide as the program's, a translated form grows across to no more than
  // two and a half times its designed width (a control to twice its own),
  // however long its texts: a text cut short ends in an elision mark (the
  // style) and stands whole in its control's tooltip.
  void wideFacesGrowNoFormWithoutBound() {
    if (testLanguage() == Language::Chinese) QSKIP("a Chinese form keeps its designed geometry");
    // Each form as built, before any layout: at its designed size.
    std::map<QString, int> designedWidth;
    {
      Shell host(allForms());
      for (const auto& [name, factory] : host.catalog().all()) designedWidth[name] = factory(host)->width();
    }
    const QStringList faults = faultsOfEveryForm(
        [&designedWidth](const Form& form, QStringList& faults) {
          const int most = designedWidth.at(form.formName()) * 5 / 2;
          if (form.width() > most)
            faults << QStringLiteral("%1: %2 px wide, more than %3").arg(form.formName()).arg(form.width()).arg(most);
          for (const QWidget* w : form.controls()) {
            if (shortfall(w).across <= 0) continue;
            QString text = isTextLabel(w)                            ? static_cast<const QLabel*>(w)->text()
                           : qobject_cast<const QAbstractButton*>(w) ? static_cast<const QAbstractButton*>(w)->text()
                                                                     : static_cast<const QGroupBox*>(w)->title();
            if (!w->toolTip().remove(QLatin1Char('\n')).startsWith(text))
              faults
                  << QStringLiteral("%1: its text cut short, the tooltip is \"%2\"").arg(where(&form, w), w->toolTip());
          }
        },
        withWideFaces(allForms(), 300));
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
          faults << QStringLiteral("%1 %2 leaves its parent %3")
                        .arg(where(form, a), rectText(a->geometry()), rectText(inside));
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

  // The designed texts ask for no more room than designed: laid out by Qt,
  // every control of every form keeps its designed place and size, and the
  // window its size. (The shell lays out only a translated form.)
  void theLayoutLeavesTheDesignedTextsAsDesigned() {
    if (testLanguage() != Language::Chinese) QSKIP("the designed texts are the Chinese ones");
    const QStringList faults = faultsOfEveryForm([](const Form& shown, QStringList& faults) {
      auto* form = const_cast<Form*>(&shown);
      const auto places = [form] {
        std::vector<QRect> rects{form->rect()};
        for (const QWidget* w : form->findChildren<QWidget*>())
          if (!w->isWindow()) rects.emplace_back(w->mapTo(form, QPoint(0, 0)), w->size());
        return rects;
      };
      const std::vector<QRect> designed = places();
      layOutAsDesigned(form, form->isResizable());
      form->layout()->activate();
      const std::vector<QRect> laidOut = places();
      const QList<QWidget*> widgets = form->findChildren<QWidget*>();
      for (std::size_t i = 0; i < designed.size() && i < laidOut.size(); ++i)
        if (designed[i] != laidOut[i])
          faults << QStringLiteral("%1 %2 moves from %3 to %4")
                        .arg(form->formName(), i == 0 ? QStringLiteral("window") : widgets[int(i) - 1]->objectName(),
                             rectText(designed[i]), rectText(laidOut[i]));
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(LayoutFitTest)
#include "layout_fit_test.moc"
