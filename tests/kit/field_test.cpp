// The field against Qt's own line edit: where the field says Qt drew its
// text is where a plain QLineEdit draws it, for every alignment, direction
// and frame, scrolled or not; the field counts a text as cut exactly when Qt
// scrolls it; and a cut text shows whole characters and an elision mark.
// (The assumptions: kit/qt_private/qt_internals.h.)

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

#include "kit/qt_private/field.h"
#include "kit/qt_private/program_style.h"
#include "kit/qt_private/qt_internals.h"
#include "tests/shell/levels_apart.h"

using namespace kelvaro;

namespace {

// The forms' face (宋体 on Debian) and a larger one of another design.
QFont designFace() {
  QFont font(QStringLiteral("Noto Serif CJK SC"));
  font.setPointSizeF(9);
  return font;
}
QFont largeFace() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(14);
  return font;
}

QImage drawn(QWidget& widget, qreal ratio = 1) {
  QImage image(widget.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(widget.palette().color(QPalette::Window));
  widget.render(&image);
  return image;
}

struct Look {
  QFont font;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  Qt::LayoutDirection direction = Qt::LeftToRight;
  bool frame = true;
  QSize size{150, 30};
};

void setUp(QLineEdit& edit, const Look& look, const QString& text, int cursor) {
  edit.setFont(look.font);
  edit.setAlignment(look.alignment);
  edit.setLayoutDirection(look.direction);
  edit.setFrame(look.frame);
  edit.resize(look.size);
  edit.setText(text);
  edit.setCursorPosition(cursor);
}

}  // namespace

Q_DECLARE_METATYPE(Qt::Alignment)
Q_DECLARE_METATYPE(Qt::LayoutDirection)

class FieldTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(new ProgramStyle); }

  // Where the field says Qt drew the text: the text drawn there, in the
  // field's text area, over a plain line edit without text, is the plain
  // line edit with the text, to the level.
  void theTextStandsWhereQtDrawsIt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("atEnd");
    const std::pair<const char*, QString> texts[] = {
        {"a number that fits", QStringLiteral("-1.23456789012346E+20")},
        {"a long number", QStringLiteral("1234567890").repeated(4)},
        {"Chinese and Latin", QStringLiteral("“1100TUE-9排气管” 蒸汽 0.7MPa 及 40000CDWT")},
        {"Hebrew and Latin", QStringLiteral("שלום עולם, Kelvaro 2.7!")},
        {"stacked marks", QStringLiteral("e\u0302\u0303\u0304\u0306 8,5")},
        {"blanks and control characters", QStringLiteral("  8\t5\n6\u2028  ")},
    };
    const std::pair<const char*, Qt::Alignment> alignments[] = {
        {"left", Qt::AlignLeft | Qt::AlignVCenter},
        {"right", Qt::AlignRight | Qt::AlignVCenter},
        {"centred", Qt::AlignCenter},
        {"top left", Qt::AlignLeft | Qt::AlignTop},
        {"bottom right", Qt::AlignRight | Qt::AlignBottom},
    };
    for (const auto& [textName, text] : texts)
      for (const auto& [alignName, alignment] : alignments)
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
          for (const bool frame : {true, false})
            for (const bool atEnd : {false, true})
              QTest::addRow("%s, %s, %s, %s, cursor at %s", textName, alignName,
                            direction == Qt::LeftToRight ? "LTR" : "RTL", frame ? "framed" : "frameless",
                            atEnd ? "end" : "start")
                  << text << alignment << direction << frame << atEnd;
  }
  void theTextStandsWhereQtDrawsIt() {
    QFETCH(QString, text);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, frame);
    QFETCH(bool, atEnd);
    for (const QFont& font : {designFace(), largeFace()}) {
      const Look look{font, alignment, direction, frame, {150, font.pointSize() > 10 ? 40 : 30}};
      const int cursor = atEnd ? int(text.size()) : 0;
      Field field;
      QLineEdit plain, empty;
      setUp(field, look, text, cursor);
      setUp(plain, look, text, cursor);
      setUp(empty, look, QString(), 0);
      drawn(field);  // Qt scrolls at a paint
      const QImage qt = drawn(plain);
      QImage ours = drawn(empty);

      QTextLayout layout;
      qt_private::layOutAsLineEdit(layout, text, font);
      QPainter painter(&ours);
      painter.setClipRect(field.textArea());
      painter.setPen(plain.palette().color(QPalette::Text));
      layout.draw(&painter, field.textLine().topLeft());
      painter.end();
      QVERIFY2(levelsApart(ours, qt) == 0, qPrintable(font.family()));
    }
  }

  // Cut, the field says so in its tooltip, exactly when Qt scrolls the text:
  // when a plain line edit of the same width draws it otherwise with the
  // cursor at its end than at its start.
  void aTextIsCutExactlyWhenQtScrollsIt_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("frame");
    QTest::newRow("the forms' face, framed") << designFace() << true;
    QTest::newRow("the forms' face, frameless") << designFace() << false;
    QTest::newRow("a large face, framed") << largeFace() << true;
  }
  void aTextIsCutExactlyWhenQtScrollsIt() {
    QFETCH(QFont, font);
    QFETCH(bool, frame);
    const QString text = QStringLiteral("-1.23456789012346E+20");
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    int cut = 0, whole = 0;
    for (int width = advance - 4; width < advance + 24; ++width) {
      const Look look{font, Qt::AlignLeft | Qt::AlignVCenter, Qt::LeftToRight, frame, {width, 30}};
      QLineEdit plain;
      setUp(plain, look, text, 0);
      const QImage atStart = drawn(plain);
      plain.setCursorPosition(int(text.size()));
      const bool scrolled = levelsApart(drawn(plain), atStart) != 0;
      Field field;
      setUp(field, look, text, 0);
      QCOMPARE(!field.toolTip().isEmpty(), scrolled);
      ++(scrolled ? cut : whole);
    }
    QVERIFY(cut > 0 && whole > 0);
  }

  // A field whose text fits is drawn exactly as a plain line edit. One whose
  // text runs past its right edge shows its first characters whole and an
  // elision mark after them, just as a plain line edit showing those
  // characters and the mark. Scrolled to its end, it differs from a plain
  // line edit only where the mark replaces the cut first character.
  void aCutTextShowsWholeCharactersAndAnElisionMark() {
    for (const qreal ratio : {1.0, 2.0}) {
      Field field;
      QLineEdit plain;
      for (QLineEdit* edit : {static_cast<QLineEdit*>(&field), &plain}) {
        edit->setFont(designFace());
        edit->resize(150, 26);
      }
      const auto drawnWith = [ratio](QLineEdit& edit, const QString& text, int cursor) {
        edit.setText(text);
        edit.setCursorPosition(cursor);
        return drawn(edit, ratio);
      };
      const QString where = QStringLiteral("ratio %1").arg(ratio);
      const QString fits = QStringLiteral("-1.23456789012346E+20");
      QCOMPARE(levelsApart(drawnWith(field, fits, 0), drawnWith(plain, fits, 0)), 0);
      QVERIFY(field.toolTip().isEmpty());

      const QString digits = QStringLiteral("1234567890").repeated(5);
      const QImage atStart = drawnWith(field, digits, 0);
      bool matched = false;
      for (int k = 1; k < digits.size() && !matched; ++k)
        matched = levelsApart(atStart, drawnWith(plain, digits.left(k) + QStringLiteral("…"), 0)) == 0;
      QVERIFY2(matched, qPrintable(where));
      QCOMPARE(field.toolTip(), digits);

      const int end = static_cast<int>(digits.size());
      const QImage atEnd = drawnWith(field, digits, end), plainEnd = drawnWith(plain, digits, end);
      int rightmost = -1;
      for (int y = 0; y < atEnd.height(); ++y)
        for (int x = 0; x < atEnd.width(); ++x)
          if (atEnd.pixel(x, y) != plainEnd.pixel(x, y)) rightmost = std::max(rightmost, x);
      const QFontMetrics metrics(field.font());
      const int reach = 6 + metrics.horizontalAdvance(QStringLiteral("…")) + metrics.horizontalAdvance(u'8');
      QVERIFY2(rightmost > 0 && rightmost < reach * ratio, qPrintable(where));
    }
  }

  // The text the program selected stays the program's until the user does
  // something in the field: then a calculation leaves it selected.
  void anOfferedTextIsTheUsersOnceTheUserActs_data() {
    QTest::addColumn<QString>("keys");  // a key sequence pressed in the field, or "click"
    QTest::addColumn<bool>("stillOffered");
    QTest::newRow("nothing") << QString() << true;
    QTest::newRow("Enter calculates") << QStringLiteral("Return") << true;
    QTest::newRow("Ctrl+C copies") << QStringLiteral("Ctrl+C") << true;
    QTest::newRow("Shift alone") << QStringLiteral("Shift") << true;
    QTest::newRow("a letter typed over") << QStringLiteral("8") << false;
    QTest::newRow("Shift+Left selects") << QStringLiteral("Shift+Left") << false;
    QTest::newRow("End moves") << QStringLiteral("End") << false;
    QTest::newRow("a click") << QStringLiteral("click") << false;
  }
  void anOfferedTextIsTheUsersOnceTheUserActs() {
    QFETCH(QString, keys);
    QFETCH(bool, stillOffered);
    Field field;
    field.setText(QStringLiteral("28"));
    field.resize(120, 26);
    field.offerText();
    QVERIFY(field.hasSelectedText());
    if (keys == QLatin1String("click")) {
      QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(4, 13));
    } else if (!keys.isEmpty()) {
      const QKeySequence sequence(keys);
      QTest::keyClick(&field, Qt::Key(sequence[0].key()), sequence[0].keyboardModifiers());
    }
    const QString selected = field.selectedText();
    field.withdrawOffer();
    if (stillOffered)
      QVERIFY2(!field.hasSelectedText(), "the calculation lets go of the program's selection");
    else
      QCOMPARE(field.selectedText(), selected);
  }
};

QTEST_MAIN(FieldTest)
#include "field_test.moc"
