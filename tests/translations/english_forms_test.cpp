// The English interface, form by form: no Chinese character in a window
// title or in any text a control shows (captions, list entries, tooltips,
// accessible names),
// but for the designed names the boxes hold; Qt's own texts and the
// calendar's month and day names in English; numbers unchanged. The English
// as an engineer writes it: SI units, the trade's terms, titles in sentence
// case, a title face that tells l from 1, and drawings whose names stand
// whole beside their figures.

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include "app/all_forms.h"
#include "family/family_drawings.h"
#include "kit/programming_error.h"
#include "shell/shell.h"
#include "tools/sag_drawing.h"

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

// Every English text of the translation file.
QStringList translations() {
  QFile file(QStringLiteral(KELVARO_TS_FILE));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList texts;
  QXmlStreamReader xml(&file);
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (xml.isStartElement() && xml.name() == QLatin1String("translation")) texts << xml.readElementText();
  }
  return texts;
}

// What each form shows in English but the boxes' contents: the boxes hold
// designed data ("NO.1 H.F.O.DEEP TK." goes to the sheet as typed).
QStringList shownWords(const Form& form) {
  QStringList texts{form.windowTitle()};
  for (const QWidget* control : form.controls()) {
    if (qobject_cast<const QLineEdit*>(control)) {
      texts << control->toolTip() << control->accessibleName();
      continue;
    }
    texts << shownTexts(control);
  }
  return texts;
}

// The share of ink that `a` and `b` do not have in common, drawn in `font`
// at one origin: 0 for the same glyph.
double inkApart(const QFont& font, QChar a, QChar b) {
  const auto ink = [&](QChar c) {
    QImage image(120, 120, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(20, 90), QString(c));
    return image;
  };
  const QImage first = ink(a), second = ink(b);
  int either = 0, one = 0;
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      const bool inA = qGray(first.pixel(x, y)) < 128, inB = qGray(second.pixel(x, y)) < 128;
      either += inA || inB;
      one += inA != inB;
    }
  }
  return either ? double(one) / either : 0;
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

  // SI units as SI writes them, the trade's words, nothing that only
  // reads right in the Chinese original: every English text of the
  // translation file and every text a form shows in English (units and the
  // designed English captions are not translated texts), the boxes'
  // designed data aside. The calculation sheets keep their own texts.
  void englishReadsAsAnEngineerWritesIt() {
    const struct {
      const char* pattern;
      const char* instead;
    } wrong[] = {
        {"\\bKJ\\b", "kJ"},
        {"\\bKW\\b", "kW"},
        {"\\bKg\\b", "kg"},
        {"\\bw/", "W/ (watts)"},
        {"W/mK|W/m²K|W/m K|\\.K\\b", "W/(m·K), W/(m²·K), kJ/(kg·K)"},
        {"℃", "°C"},
        {"\\*\\*|\\*10", "7.85×10³ kg/m³"},
        {"\\bNO\\.", "No. 1"},
        {"BACK UP", "Back to main menu"},
        {"\\bDW", "OD 22 mm"},
        {"theoretical DN", "theoretical bore"},
        {"straight sleeve", "welded sleeve coupling"},
        {"temperature rise", "temperature difference"},
        {"^Triangular", "right-angled triangular plate"},
        {"adjacent tank t\\d|adjacent tank F\\d", "adjacent tank No. 1 temp. t3, contact area … F5"},
        {"^(Coil|α -) (lagging surface )?coeff", "heat transfer coeff."},
        {"△", "Δ"},
        {"\\d~\\d|～", "an en dash, 5–60"},
    };
    QStringList texts = translations();
    QVERIFY(texts.size() > 400);
    Shell shell(allForms());
    shell.setTimersRun(false);
    shell.setEndHandler([] {});
    for (const auto& entry : shell.catalog().all()) {
      QVERIFY(shell.open(entry.first));
      texts << shownWords(*shell.current());
    }
    QStringList faults;
    for (const auto& w : wrong) {
      const QRegularExpression pattern(QString::fromUtf8(w.pattern));
      QVERIFY(pattern.isValid());
      for (const QString& text : texts)
        if (text.contains(pattern)) faults << QStringLiteral("%1 (write %2)").arg(text, QString::fromUtf8(w.instead));
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // One rule for every title, the windows' and the forms' own, the menus
  // and their entries, the frames: sentence case, names and abbreviations
  // aside.
  void titlesAreInSentenceCase() {
    // The first word (after an entry's number) starts with a capital.
    const QRegularExpression first(QStringLiteral("^\\s*(\\d+\\.\\s*)?\\S+"));
    const QRegularExpression capitalised(QStringLiteral("\\b([A-Z][a-z]+)"));
    const QStringList names = {QStringLiteral("Kelvaro"), QStringLiteral("Excel"), QStringLiteral("English"),
                               QStringLiteral("Chinese")};
    Shell shell(allForms());
    shell.setTimersRun(false);
    shell.setEndHandler([] {});
    QStringList faults;
    for (const auto& entry : shell.catalog().all()) {
      QVERIFY(shell.open(entry.first));
      Form* form = shell.current();
      QStringList titles{form->windowTitle()};
      for (const QLabel* label : form->findChildren<QLabel*>())
        if (label->font().pointSizeF() >= 18) titles << label->text();
      for (const QGroupBox* frame : form->findChildren<QGroupBox*>()) {
        titles << frame->title();
        if (!frame->title().isEmpty() && !frame->title().at(0).isUpper())
          faults << QStringLiteral("%1: %2").arg(entry.first, frame->title());
      }
      for (const QString& title : titles)
        for (auto it = capitalised.globalMatch(QString(title).remove(first)); it.hasNext();)
          if (const QString word = it.next().captured(1); !names.contains(word))
            faults << QStringLiteral("%1: %2").arg(entry.first, title);
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // The face a title resolves to in English draws l and 1 apart: no
  // "Hot-ro11ed channe1". A typewriter face's two share most of their ink.
  void titleFaceTellsLFromOne() {
    Shell shell(allForms());
    shell.setTimersRun(false);
    shell.setEndHandler([] {});
    for (const QString& name : {QStringLiteral("槽钢重量计算"), QStringLiteral("货油加热系统计算")}) {
      QVERIFY(shell.open(name));
      const QLabel* title = nullptr;
      for (const QLabel* label : shell.current()->findChildren<QLabel*>())
        if (label->font().pointSizeF() > 20 && label->text().contains(QLatin1Char('l'))) title = label;
      QVERIFY2(title, qPrintable(name));
      QFont font = title->font();
      font.setPixelSize(80);
      const double apart = inkApart(font, QLatin1Char('l'), QLatin1Char('1'));
      QVERIFY2(apart > 0.4, qPrintable(QStringLiteral("%1: l and 1 of %2 differ in %3 of their ink")
                                           .arg(name, QFontInfo(font).family())
                                           .arg(apart)));
    }
  }

  // Every English name of every drawing, the family's and the wire sag's,
  // stands whole on the drawing's canvas (which the picture shows whole)
  // and clear of every line, outline and arrowhead of the figure, by the
  // ink of its glyphs in the drawing's font.
  void drawingNamesStandWholeAndClear() {
    using family::Drawing;
    QStringList faults;
    for (int i = 0; i <= static_cast<int>(Drawing::IBeam); ++i) {
      const family::DrawingPlan plan = family::drawingPlan(static_cast<Drawing>(i));
      for (std::size_t l = 0; l < plan.labels.size(); ++l) {
        const QRectF ink = plan.labels[l];
        if (!QRectF(0, 0, 300, 230).contains(ink))
          faults << QStringLiteral("drawing %1 name %2 is cut at the edge").arg(i).arg(l);
        for (std::size_t k = 0; k < plan.strokes.size(); ++k)
          if (plan.strokes[k].intersects(ink.adjusted(-1, -1, 1, 1)))
            faults << QStringLiteral("drawing %1 name %2 (%4, %5 to %6, %7) runs over stroke %3")
                          .arg(i)
                          .arg(l)
                          .arg(k)
                          .arg(ink.left())
                          .arg(ink.top())
                          .arg(ink.right())
                          .arg(ink.bottom());
      }
    }
    const tools::SagPlan sag = tools::sagPlan();
    QCOMPARE(sag.names.size(), std::size_t(4));
    for (std::size_t l = 0; l < sag.names.size(); ++l) {
      const QRectF ink = sag.names[l];
      if (!QRectF(0, 0, 320, 200).contains(ink))
        faults << QStringLiteral("the sag's name %1 is cut at the edge").arg(l);
      for (std::size_t k = 0; k < sag.strokes.size(); ++k)
        if (sag.strokes[k].intersects(ink.adjusted(-1, -1, 1, 1)))
          faults << QStringLiteral("the sag's name %1 runs over stroke %2").arg(l).arg(k);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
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
