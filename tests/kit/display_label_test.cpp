// The calculator's display against Qt's own label: its text area is where a
// plain QLabel draws a plain text, for every alignment, direction, frame,
// margin and indent; and a text too wide is shown as QLabel shows the text
// that QFontMetrics::elidedText leaves of it, its whole in the tooltip.
// (The assumption: kit/qt_private/qt_internals.h.)

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTest>

#include "kit/qt_private/display_label.h"
#include "kit/qt_private/program_style.h"
#include "tests/shell/levels_apart.h"

using namespace kelvaro;

namespace {

// The calculator's: 宋体 (on Debian) 18 pt bold.
QFont designFace() {
  QFont font(QStringLiteral("Noto Serif CJK SC"));
  font.setPointSizeF(18);
  font.setBold(true);
  return font;
}

QImage drawn(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_RGB32);
  image.fill(widget.palette().color(QPalette::Window));
  widget.render(&image);
  return image;
}

struct Look {
  Qt::Alignment alignment;
  bool frame;
  int margin, indent;
};

void setUp(QLabel& label, const Look& look, const QString& text) {
  label.setFont(designFace());
  label.setTextFormat(Qt::PlainText);
  label.setAlignment(look.alignment);
  label.setFrameStyle(look.frame ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  label.setLineWidth(2);
  label.setMargin(look.margin);
  label.setIndent(look.indent);
  label.resize(300, 44);
  label.setText(text);
}

}  // namespace

Q_DECLARE_METATYPE(Qt::Alignment)

class DisplayLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(new ProgramStyle); }

  // The text drawn into the display's text area, over a plain label without
  // text, is the plain label with the text, to the level; a text longer than
  // the label shows where Qt clips it.
  void theTextAreaIsWhereQLabelDrawsIt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("indent");
    const std::pair<const char*, QString> texts[] = {
        {"a short number", QStringLiteral("-1.5E+300")},
        {"a number too long", QStringLiteral("1234567890").repeated(3)},
        {"Hebrew and Latin", QStringLiteral("שלום, Kelvaro 2.7!")},
    };
    const std::pair<const char*, Qt::Alignment> alignments[] = {
        {"right", Qt::AlignRight | Qt::AlignVCenter},
        {"left", Qt::AlignLeft | Qt::AlignVCenter},
        {"centred", Qt::AlignCenter},
        {"top left", Qt::AlignLeft | Qt::AlignTop},
        {"bottom right", Qt::AlignRight | Qt::AlignBottom},
    };
    const std::pair<int, int> spacings[] = {{0, -1}, {3, -1}, {0, 0}, {2, 7}};
    for (const auto& [textName, text] : texts)
      for (const auto& [alignName, alignment] : alignments)
        for (const bool frame : {true, false})
          for (const auto& [margin, indent] : spacings)
            QTest::addRow("%s, %s, %s, margin %d, indent %d", textName, alignName, frame ? "framed" : "frameless",
                          margin, indent)
                << text << alignment << frame << margin << indent;
  }
  void theTextAreaIsWhereQLabelDrawsIt() {
    QFETCH(QString, text);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, frame);
    QFETCH(int, margin);
    QFETCH(int, indent);
    const Look look{alignment, frame, margin, indent};
    QLabel plain, empty;
    DisplayLabel display;
    setUp(plain, look, text);
    setUp(empty, look, QString());
    setUp(display, look, text);
    QImage ours = drawn(empty);
    QPainter painter(&ours);
    painter.setFont(empty.font());
    const int direction = text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    const Qt::Alignment align =
        QStyle::visualAlignment(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment);
    empty.style()->drawItemText(&painter, display.textArea(), int(align) | direction, empty.palette(), true, text,
                                empty.foregroundRole());
    painter.end();
    QCOMPARE(levelsApart(ours, drawn(plain)), 0);
  }

  // As the calculator shows a result: right-aligned in a plain frame.
  // Too wide, the text keeps its end after an elision mark, as a plain
  // label shows Qt's elided text; the tooltip holds it whole. One that fits
  // is the plain label's.
  void aTextTooWideKeepsItsEndAfterAnElisionMark() {
    const Look look{Qt::AlignRight | Qt::AlignVCenter, true, 0, -1};
    DisplayLabel display;
    QLabel plain;
    setUp(display, look, QString());
    setUp(plain, look, QString());
    const QString fits = QStringLiteral("-1.23456789E-300");
    display.setShown(fits);
    plain.setText(fits);
    QCOMPARE(levelsApart(drawn(display), drawn(plain)), 0);
    QVERIFY(display.toolTip().isEmpty());

    const QString digits = QStringLiteral("1234567890").repeated(4);
    display.setShown(digits);
    const QImage shown = drawn(display);
    bool matched = false;
    for (int k = 1; k < digits.size() && !matched; ++k) {
      plain.setText(QStringLiteral("…") + digits.right(k));
      matched = levelsApart(shown, drawn(plain)) == 0;
    }
    QVERIFY(matched);
    QCOMPARE(display.toolTip(), digits);
  }
};

QTEST_MAIN(DisplayLabelTest)
#include "display_label_test.moc"
