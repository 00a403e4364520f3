// How the forms read on screen: notes that wrap as Chinese text wraps and
// stay inside their frames, drawings whose names stay clear of their lines,
// raised digits at their units, windows that keep their controls in view.

#include <QApplication>
#include <QAbstractButton>
#include <QGroupBox>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <cmath>
#include <vector>

#include "app/all_forms.h"
#include "family/family_drawings.h"
#include "kit/qt_private/unit_label.h"
#include "kit/notes_label.h"
#include "kit/picture_label.h"
#include "kit/programming_error.h"
#include "shell/shell.h"

using namespace kelvaro;

namespace {

struct QuietShell {
  Shell shell{allForms()};
  QuietShell() {
    shell.setTimersRun(false);
    shell.setEndHandler([] {});
    shell.setMessageSink([](const QString&, const QString&) {});
  }
  Form* open(const QString& name) {
    shell.open(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shell.current();
  }
};

const QString kClosing = QStringLiteral("，。、；：？！）》」』");
const QString kOpening = QStringLiteral("（《「『");

bool invisible(QChar c) { return c.isSpace() || c == QChar(0x2060); }

// A character that belongs to a Latin word, number or designation.
bool latin(QChar c) {
  return !invisible(c) && c.unicode() < 0x2E80 && !(c.unicode() >= 0x2018 && c.unicode() <= 0x201F);
}

QString withoutBlanks(QString s) {
  s.removeIf([](QChar c) { return invisible(c); });
  return s;
}

// Where the designed text ends its lines inside a note, counted in visible
// characters: the runs of blanks that stand between two letters or digits
// (Chinese text breaks before or after a mark elsewhere; a run before a
// numbered note breaks the line anyway).
std::vector<qsizetype> designedLineEnds(const QString& designed) {
  static const QRegularExpression run(QStringLiteral("(?<=[\\p{L}\\p{N}]) {2,}(?=[\\p{L}\\p{N}])(?!\\d+(、|\\. ))"));
  std::vector<qsizetype> ends;
  for (auto it = run.globalMatch(designed); it.hasNext();)
    ends.push_back(withoutBlanks(designed.left(it.next().capturedStart())).size());
  return ends;
}

// The faults of one laid-out notes label, in words; empty when it reads well.
QStringList faultsOf(const NotesLabel& label) {
  QStringList faults;
  const QRect room = label.contentsRect();
  QTextLayout layout;
  const qreal height = label.layOut(layout, room.width());
  const QString shown = layout.text();
  if (withoutBlanks(shown) != withoutBlanks(label.text())) faults << QStringLiteral("shows other characters");
  const std::vector<qsizetype> designedEnds = designedLineEnds(label.text());
  qsizetype before = 0;  // visible characters on the lines above
  QString previous;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const QString text = shown.mid(line.textStart(), line.textLength());
    const QString visible = withoutBlanks(text);
    const qsizetype after = before + visible.size();
    const bool goesOn = i + 1 < layout.lineCount() && !text.endsWith(QChar::LineSeparator);
    for (const qsizetype end : designedEnds)
      if (goesOn && end > before && end < after)
        faults << QStringLiteral("runs past the designed end of line: %1").arg(text);
    before = after;
    if (visible.isEmpty()) continue;
    if (kClosing.contains(visible.front()))
      faults << QStringLiteral("line starts with %1: %2").arg(visible.front()).arg(text);
    if (kOpening.contains(visible.back()))
      faults << QStringLiteral("line ends with %1: %2").arg(visible.back()).arg(text);
    if (!previous.isEmpty() && latin(previous.back()) && latin(text.front()))
      faults << QStringLiteral("word split: %1 / %2").arg(previous, text);
    if (line.x() + line.naturalTextWidth() > room.width() + 0.5)
      faults << QStringLiteral("wider than the label: %1").arg(text);
    previous = text;
    // A joiner at the end of a line counts as no break.
    while (!previous.isEmpty() && previous.back() == QChar(0x2060)) previous.chop(1);
  }
  if (height > room.height() + 0.5) faults << QStringLiteral("%1 px of lines in %2 px").arg(height).arg(room.height());
  // The label, within its frame's border.
  const QWidget* parent = label.parentWidget();
  if (!parent->rect().adjusted(2, 2, -2, -2).contains(label.geometry())) faults << QStringLiteral("leaves its frame");
  return faults;
}

}  // namespace

class FormLookTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    prepareApplication();
    setOnProgrammingError(OnProgrammingError::Stop);
  }

  void notesAsShown_data() {
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("shown");
    const QString blanks29(29, QLatin1Char(' '));
    QTest::newRow("a run before a numbered note breaks the line")
        << QStringLiteral("第631页") + blanks29 + QStringLiteral("2、管子")
        << QStringLiteral("第631页") + QChar::LineSeparator + QStringLiteral("2、管子");
    QTest::newRow("a run before an English numbered note breaks the line")
        << QStringLiteral("Press).  2. The")
        << QStringLiteral("Press).") + QChar::LineSeparator + QStringLiteral("2. The");
    QTest::newRow("a run before a decimal number stands for one blank")
        << QStringLiteral("about  1.5 m") << QStringLiteral("about 1.5 m");
    QTest::newRow("a run inside a Chinese word stands for nothing")
        << QStringLiteral("然     后输入") << QStringLiteral("然后输入");
    QTest::newRow("a run before a comma stands for nothing")
        << QStringLiteral("下   ，第1253页") << QStringLiteral("下，第1253页");
    QTest::newRow("a run beside a digit stands for one blank")
        << QStringLiteral("设有4    个邻舱") << QStringLiteral("设有4 个邻舱");
    QTest::newRow("runs at either end go") << QStringLiteral("  说明  ") << QStringLiteral("说明");
    QTest::newRow("a run that starts a line stands for nothing, before a numbered note too")
        << QStringLiteral("the case.\n          3. Adjacent\n   tanks")
        << QStringLiteral("the case.") + QChar::LineSeparator + QStringLiteral("3. Adjacent") + QChar::LineSeparator +
               QStringLiteral("tanks");
    QTest::newRow("a designed line break stays")
        << QStringLiteral("简便。\n") << QStringLiteral("简便。") + QChar::LineSeparator;
    QTest::newRow("a hyphenated word holds together")
        << QStringLiteral("VENT-PIPE") << QStringLiteral("VENT-") + QChar(0x2060) + QStringLiteral("PIPE");
    QTest::newRow("one blank of a Latin text stays a place to break")
        << QStringLiteral("1100TUE -9") << QStringLiteral("1100TUE -9");
  }
  void notesAsShown() {
    QFETCH(QString, designed);
    QFETCH(QString, shown);
    QCOMPARE(kelvaro::notesAsShown(designed), shown);
  }

  // A note too long for its label ends a line where the design ended one
  // within the line's room, so that no word the design kept on one line is
  // split; where the design broke beside a mark, the line ends where Chinese
  // may break. The label is as wide as the designed first line and `spare`
  // characters more.
  void aNoteEndsItsLinesWhereTheDesignDid_data() {
    QTest::addColumn<QString>("designed");
    QTest::addColumn<int>("spare");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("a word after the designed end stays whole")
        << QStringLiteral("选择两个日期，然后     单击“计算”按钮。") << 2
        << QStringList{QStringLiteral("选择两个日期，然后"), QStringLiteral("单击“计算”按钮。")};
    QTest::newRow("the design's own end inside a word is kept")
        << QStringLiteral("输入日期，然     后输入天数") << 3
        << QStringList{QStringLiteral("输入日期，然"), QStringLiteral("后输入天数")};
    QTest::newRow("a note that fits takes no designed end")
        << QStringLiteral("计算其之间相差的     天数。") << 4 << QStringList{QStringLiteral("计算其之间相差的天数。")};
    QTest::newRow("an end before a comma goes after it")
        << QStringLiteral("《轮机工程手册》下   ，第1253页、第1254页") << 3
        << QStringList{QStringLiteral("《轮机工程手册》下，"), QStringLiteral("第1253页、第1254页")};
    QTest::newRow("an end after an opening mark goes before it")
        << QStringLiteral("总公司出版的《    设计手册》第265页") << 3
        << QStringList{QStringLiteral("总公司出版的"), QStringLiteral("《设计手册》第265页")};
    QTest::newRow("an end inside a name is none")
        << QStringLiteral("点击“计算结果    ”或按回车键") << 2
        << QStringList{QStringLiteral("点击“计算结果”或"), QStringLiteral("按回车键")};
  }
  void aNoteEndsItsLinesWhereTheDesignDid() {
    QFETCH(QString, designed);
    QFETCH(int, spare);
    QFETCH(QStringList, lines);
    NotesLabel label(designed, nullptr);
    const QFontMetricsF metrics(label.font());
    const QString firstLine = designed.left(designed.indexOf(QStringLiteral("  "))).trimmed();
    const qreal width = metrics.horizontalAdvance(firstLine + QString(spare, QChar(0x4E00)));
    QTextLayout layout;
    label.layOut(layout, width);
    QStringList shown;
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      QString text = layout.text().mid(line.textStart(), line.textLength());
      text.removeIf([](QChar c) { return c == QChar(0x2060); });
      shown << text.replace(QChar::Nbsp, QLatin1Char(' ')).trimmed();
    }
    QCOMPARE(shown, lines);
  }

  // Every notes label of every form, laid out as it is painted: no line
  // starts with a closing mark or ends with an opening one, no Latin word is
  // broken, nothing falls outside the label or its frame, and the text is
  // the designed one. Every label in a notes frame is a notes label.
  void everyNotesLabelReadsWell() {
    QuietShell s;
    int labels = 0;
    QStringList faults;
    for (const auto& entry : s.shell.catalog().all()) {
      Form* form = s.open(entry.first);
      for (const QGroupBox* frame : form->findChildren<QGroupBox*>())
        if (frame->title().startsWith(QStringLiteral("说明")))
          for (const QLabel* label : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(qobject_cast<const NotesLabel*>(label) || qobject_cast<const PictureLabel*>(label),
                     qPrintable(entry.first + QLatin1Char(' ') + label->objectName()));
      for (const NotesLabel* label : form->findChildren<NotesLabel*>()) {
        ++labels;
        for (const QString& fault : faultsOf(*label))
          faults << entry.first + QLatin1Char(' ') + label->objectName() + QStringLiteral(": ") + fault;
        QCOMPARE(form->text(label->objectName()), label->text());
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(labels > 40);
  }

  // Every name of every drawing of the family forms lies on the canvas and
  // clear of every line, outline and arrowhead (its ink one unit larger).
  void drawingNamesStayClearOfTheirLines() {
    using family::Drawing;
    QStringList faults;
    for (int i = 0; i <= static_cast<int>(Drawing::IBeam); ++i) {
      const family::DrawingPlan plan = family::drawingPlan(static_cast<Drawing>(i));
      QVERIFY(!plan.labels.empty());
      for (std::size_t l = 0; l < plan.labels.size(); ++l) {
        const QRectF ink = plan.labels[l];
        if (!QRectF(0, 0, 300, 230).contains(ink))
          faults << QStringLiteral("drawing %1 name %2 off the canvas").arg(i).arg(l);
        for (std::size_t k = 0; k < plan.strokes.size(); ++k)
          if (plan.strokes[k].intersects(ink.adjusted(-1, -1, 1, 1)))
            faults << QStringLiteral("drawing %1 name %2 touches stroke %3").arg(i).arg(l).arg(k);
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // Every raised digit of every unit stands right after the text it
  // follows, neither apart from it nor over it, above the baseline and as
  // high as a capital; and it stays there when its unit moves.
  void raisedDigitsSitAtTheirTextAndMoveWithIt() {
    QuietShell s;
    QStringList faults;
    int digits = 0;
    for (const auto& entry : s.shell.catalog().all()) {
      Form* form = s.open(entry.first);
      for (UnitLabel* unit : form->findChildren<UnitLabel*>()) {
        if (!unit->isVisibleTo(form)) continue;  // a hidden label moves when shown
        for (int moved = 0; moved < 2; ++moved) {
          if (moved) unit->move(unit->pos() + QPoint(37, 11));
          const QFontMetricsF base(unit->font());
          const UnitLabel::Placement p = unit->placement();
          const std::vector<QLabel*> raised = unit->digits();
          for (std::size_t i = 0; i < raised.size(); ++i) {
            ++digits;
            const QLabel* digit = raised[i];
            const QFontMetricsF small(digit->font());
            const QString where = entry.first + QLatin1Char(' ') + digit->objectName() + QStringLiteral(": ");
            const qreal left = digit->x() - unit->x() - p.digitsAt[i];
            if (std::abs(left) > 0.5) faults << where + QStringLiteral("%1 px from its text").arg(left);
            const qreal baseline = digit->y() - unit->y() + small.ascent();
            if (baseline > p.baseline - 2) faults << where + QStringLiteral("not raised");
            if (baseline - small.capHeight() > p.baseline - base.capHeight() + 0.5)
              faults << where + QStringLiteral("lower than a capital");
            if (digit->font().pointSizeF() >= unit->font().pointSizeF()) faults << where + QStringLiteral("not small");
          }
        }
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(digits > 30);
  }

  // The resizable orifice form: never smaller than designed, and enlarged
  // its controls keep their places in the middle, all of them inside.
  void theOrificeFormKeepsItsControlsInTheMiddle_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("as designed") << QSize(760, 600) << QSize(760, 600);
    QTest::newRow("smaller than designed") << QSize(400, 300) << QSize(760, 600);
    QTest::newRow("wider") << QSize(1200, 600) << QSize(1200, 600);
    QTest::newRow("taller") << QSize(760, 901) << QSize(760, 901);
    QTest::newRow("maximised on a large screen") << QSize(1920, 1040) << QSize(1920, 1040);
  }
  void theOrificeFormKeepsItsControlsInTheMiddle() {
    QFETCH(QSize, asked);
    QFETCH(QSize, shown);
    QuietShell s;
    Form* form = s.open(QStringLiteral("节流孔板计算"));
    const QSize designed = form->size();
    QCOMPARE(form->minimumSize(), designed);
    QRect block;
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) block |= child->geometry();
    // Through a size in between, as a user drags the window's corner.
    form->resize((asked + designed) / 2);
    form->resize(asked);
    QCOMPARE(form->size(), shown);
    // In the middle to the pixel: an odd spare pixel goes to either side.
    const QPointF middle(QPointF(shown.width() - designed.width(), shown.height() - designed.height()) / 2);
    QRect now;
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) now |= child->geometry();
    QCOMPARE(now.size(), block.size());
    const QPoint moved = now.topLeft() - block.topLeft();
    QVERIFY2(std::abs(moved.x() - middle.x()) <= 0.5 && std::abs(moved.y() - middle.y()) <= 0.5,
             qPrintable(QStringLiteral("moved by %1,%2").arg(moved.x()).arg(moved.y())));
    for (QWidget* control : form->controls())
      QVERIFY2(form->rect().contains(QRect(control->mapTo(form, QPoint(0, 0)), control->size())),
               qPrintable(control->objectName()));
  }

  // A message box is wide enough for the title bar to show "Kelvaro" whole.
  void aMessageBoxIsWideEnoughForItsTitle() {
    Shell shell(allForms());
    int width = 0, wanted = 0;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      width = box->width();
      wanted = widthForTitle(*box);
      box->buttons().front()->click();
    });
    shell.message(QStringLiteral("1"));
    QVERIFY(wanted > 0);
    QVERIFY2(width >= wanted, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(wanted)));
  }

  // The about form's sentence over two labels reads on where its first half
  // ends, on the same line, and both hang under the note's number.
  void theContinuedSentenceGoesOnWhereItsFirstHalfEnds() {
    QuietShell s;
    Form* about = s.open(QStringLiteral("版体信息"));
    const auto* first = about->get<NotesLabel>(QStringLiteral("Label5"));
    const auto* second = about->get<NotesLabel>(QStringLiteral("Label7"));
    QTextLayout layout;
    first->layOut(layout, first->contentsRect().width());
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    QCOMPARE(second->y(), first->y() + first->contentsRect().top() + static_cast<int>(last.y()));
    QCOMPARE(second->leadIn(), last.x() + last.naturalTextWidth());
    // Both halves' later lines hang under the text after "2、".
    const qreal hang = QFontMetricsF(first->font()).horizontalAdvance(QStringLiteral("2、"));
    QCOMPARE(last.x(), hang);
    QCOMPARE(second->hang(), hang);
  }
};

QTEST_MAIN(FormLookTest)
#include "form_look_test.moc"
