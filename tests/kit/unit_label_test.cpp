// The unit against Qt's own label: its text stands where a plain QLabel
// puts it, and a raised digit, a QLabel of its own, draws its text from its
// top-left corner, where the unit places that corner.
// (The assumptions: kit/qt_private/qt_internals.h.)

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include "kit/qt_private/program_style.h"
#include "kit/qt_private/unit_label.h"
#include "tests/shell/levels_apart.h"

using namespace kelvaro;

namespace {

QFont face(const char* family, qreal points) {
  QFont font(QString::fromUtf8(family));
  font.setPointSizeF(points);
  return font;
}

QImage drawn(QWidget& widget, qreal ratio) {
  QImage image(widget.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(widget.palette().color(QPalette::Window));
  widget.render(&image);
  return image;
}

}  // namespace

class UnitLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(new ProgramStyle); }

  // Aligned as the forms align it, left and centred, in the forms' faces,
  // the unit's text is a plain label's, to the level.
  void theBaseTextStandsWhereQLabelPutsIt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("height");
    for (const QString& text :
         {QStringLiteral("mm"), QStringLiteral("kcal/h"), QStringLiteral("块"), QStringLiteral(" w/(m .K)")}) {
      QTest::addRow("%s, 宋体 9 pt", qPrintable(text)) << text << face("Noto Serif CJK SC", 9) << 28;
      QTest::addRow("%s, 宋体 10.5 pt", qPrintable(text)) << text << face("Noto Serif CJK SC", 10.5) << 24;
      QFont bold = face("Noto Sans CJK SC", 12);
      bold.setBold(true);
      QTest::addRow("%s, 黑体 12 pt bold", qPrintable(text)) << text << bold << 27;
    }
  }
  void theBaseTextStandsWhereQLabelPutsIt() {
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(int, height);
    for (const qreal ratio : {1.0, 2.0}) {
      QWidget window;
      UnitLabel unit(text, &window);
      QLabel plain(text, &window);
      for (QLabel* label : {static_cast<QLabel*>(&unit), &plain}) {
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Wide enough for the text: a plain label elides one that is not
        // (the program's style), where the unit draws its pieces whole.
        label->resize(100, height);
      }
      QVERIFY2(levelsApart(drawn(unit, ratio), drawn(plain, ratio)) == 0, qPrintable(QString::number(ratio)));
    }
  }

  // Every raised digit of a unit, as its label draws it, is its text drawn
  // with its baseline its ascent below the label's top, from its left edge.
  void aRaisedDigitDrawsItsTextFromItsTopLeft_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<int>("after");
    QTest::addColumn<QFont>("font");
    QTest::newRow("m³") << QStringLiteral("m") << QStringLiteral("3") << 1 << face("Noto Serif CJK SC", 9);
    QTest::newRow("w/(m².K), the digit in a blank")
        << QStringLiteral(" w/(m .K)") << QStringLiteral("2") << 4 << face("Noto Serif CJK SC", 10.5);
    QTest::newRow("kg/m³, a large face") << QStringLiteral("kg/m") << QStringLiteral("3") << 4
                                         << face("DejaVu Sans", 14);
  }
  void aRaisedDigitDrawsItsTextFromItsTopLeft() {
    QFETCH(QString, base);
    QFETCH(QString, digit);
    QFETCH(int, after);
    QFETCH(QFont, font);
    for (const qreal ratio : {1.0, 2.0}) {
      QWidget window;
      auto* unit = new UnitLabel(base, &window);
      auto* raised = new QLabel(digit, &window);
      unit->setFont(font);
      unit->setGeometry(20, 10, 90, 27);
      unit->raise(raised, after);
      QVERIFY(raised->font().pointSizeF() < font.pointSizeF());

      QImage expected(raised->size() * ratio, QImage::Format_RGB32);
      expected.setDevicePixelRatio(ratio);
      expected.fill(raised->palette().color(QPalette::Window));
      QPainter painter(&expected);
      painter.setFont(raised->font());
      painter.setPen(raised->palette().color(QPalette::WindowText));
      painter.drawText(QPointF(0, QFontMetricsF(raised->font()).ascent()), digit);
      painter.end();
      QVERIFY2(levelsApart(drawn(*raised, ratio), expected) == 0, qPrintable(QString::number(ratio)));
    }
  }
};

QTEST_MAIN(UnitLabelTest)
#include "unit_label_test.moc"
