// The focus through the program's style, on every kind of control the forms
// use and on every face the design gives them: the keyboard's focus is a
// ring at least two pixels wide round the control (round the day, in the
// month view) in a colour that stands out from the face under it, WCAG's
// contrast ratio 3 at least; without the focus, every control is drawn
// exactly as Fusion draws it.

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "kit/clickable_label.h"
#include "kit/form.h"
#include "kit/qt_private/field.h"
#include "kit/qt_private/program_style.h"

using namespace kelvaro;

namespace {

double luminance(QRgb rgb) {
  const auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
  const double la = luminance(a), lb = luminance(b);
  const auto [dark, light] = std::minmax(la, lb);
  return (light + 0.05) / (dark + 0.05);
}

// What stands under the ring: the face of a button or a label of its own,
// the background of a form or frame under a label or an option, the white
// of a field, the blue of the day chosen in the month view.
enum class Face { Button, Background, Field, ChosenDay };

struct Kind {
  const char* name;
  Face face;
  std::function<QWidget*(QWidget* window)> make;
};

const Kind kKinds[] = {
    {"push button", Face::Button, [](QWidget* w) { return new QPushButton(QStringLiteral("返回主界面 BACK UP"), w); }},
    {"clicked label", Face::Background, [](QWidget* w) { return new ClickableLabel(QStringLiteral("3、管子"), w); }},
    {"option", Face::Background, [](QWidget* w) { return new QRadioButton(QStringLiteral("保留2位小数"), w); }},
    {"check box", Face::Background, [](QWidget* w) { return new QCheckBox(QStringLiteral("保留2位小数"), w); }},
    {"list", Face::Button,
     [](QWidget* w) {
       auto* list = new QComboBox(w);
       list->addItems({QStringLiteral("0.7MPa"), QStringLiteral("1.0MPa")});
       return list;
     }},
    {"text box", Face::Field,
     [](QWidget* w) {
       auto* field = new Field(w);
       field->setText(QStringLiteral("28"));
       return field;
     }},
    {"list with a field", Face::Field,
     [](QWidget* w) {
       auto* list = new QComboBox(w);
       list->setEditable(true);
       list->addItems({QStringLiteral("DN50"), QStringLiteral("DN65")});
       return list;
     }},
    {"date picker", Face::Field,
     [](QWidget* w) {
       auto* picker = new QDateTimeEdit(QDateTime(QDate(2024, 2, 20), QTime(9, 5, 3)), w);
       picker->setCalendarPopup(true);
       return picker;
     }},
    {"month view", Face::ChosenDay,
     [](QWidget* w) {
       auto* month = new QCalendarWidget(w);
       month->setSelectedDate(QDate(2024, 2, 20));
       return month;
     }},
};

// The faces of the design: the buttons' own (the standard one, back,
// exit, the two sub-menus'), the labels' own (the insulation and heating
// entries, the flow form's choices and results) and the forms'
// backgrounds (the standard one, the main menu, the two sub-menus, the
// about form).
const QColor kDesignedFaces[] = {
    QColor(),  // the style's own
    QColor(128, 255, 255),
    QColor(255, 192, 128),
    QColor(255, 192, 192),
    QColor(255, 255, 192),
    QColor(192, 192, 255),
    QColor(192, 255, 192),
    QColor(240, 240, 240),
    QColor(255, 224, 192),
    QColor(255, 192, 255),
};

struct Drawn {
  QImage resting, focused;
  QRgb face;
};

// The control on a window of its own, drawn without the focus, and with
// the focus that Tab brought it from a field beside it.
Drawn drawnWithAndWithoutFocus(const Kind& kind, const QColor& designed) {
  QWidget window;
  QPalette palette = window.palette();
  if (designed.isValid() && kind.face == Face::Background) palette.setColor(QPalette::Window, designed);
  window.setPalette(palette);
  auto* before = new QLineEdit(&window);
  before->setGeometry(0, 0, 60, 24);
  QWidget* control = kind.make(&window);
  control->setGeometry(10, 40, kind.face == Face::ChosenDay ? 330 : 200, kind.face == Face::ChosenDay ? 240 : 32);
  if (designed.isValid() && kind.face == Face::Button) Form::setFaceColor(control, designed);
  window.resize(360, 300);
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return {};
  before->setFocus(Qt::OtherFocusReason);
  Drawn drawn;
  drawn.resting = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QTest::keyClick(before, Qt::Key_Tab);
  if (!control->hasFocus()) return {};
  drawn.focused = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
  switch (kind.face) {
    case Face::Button:
      drawn.face = control->palette().color(QPalette::Button).rgb();
      break;
    case Face::Background:
      drawn.face = control->palette().color(QPalette::Window).rgb();
      break;
    case Face::Field:
      drawn.face = control->palette().color(QPalette::Base).rgb();
      break;
    case Face::ChosenDay:
      drawn.face = control->palette().color(QPalette::Highlight).rgb();
      break;
  }
  return drawn;
}

// What is wrong with the ring, in words: the ring is what the focus drew
// in a colour that stands out from the face; it must be closed and at least
// two pixels wide on every side of what it goes round.
QStringList ringFaults(const Drawn& d) {
  const QImage& a = d.resting;
  const QImage& b = d.focused;
  if (a.isNull() || b.isNull()) return {QStringLiteral("the control did not take the focus")};
  const auto ring = [&](int x, int y) {
    return a.pixel(x, y) != b.pixel(x, y) && contrast(b.pixel(x, y), d.face) >= 3;
  };
  QRect box;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (ring(x, y)) box |= QRect(x, y, 1, 1);
  if (box.width() < 16 || box.height() < 16) return {QStringLiteral("no ring that stands out")};
  QStringList faults;
  const auto thickness = [&](int x, int y, int dx, int dy) {
    int n = 0;
    for (int i = 0; i < 4; ++i) n += ring(x + i * dx, y + i * dy) ? 1 : 0;
    return n;
  };
  for (int x = box.left() + 3; x <= box.right() - 3; ++x) {
    if (thickness(x, box.top(), 0, 1) < 2) faults << QStringLiteral("thin above at x %1").arg(x);
    if (thickness(x, box.bottom(), 0, -1) < 2) faults << QStringLiteral("thin below at x %1").arg(x);
  }
  for (int y = box.top() + 3; y <= box.bottom() - 3; ++y) {
    if (thickness(box.left(), y, 1, 0) < 2) faults << QStringLiteral("thin on the left at y %1").arg(y);
    if (thickness(box.right(), y, -1, 0) < 2) faults << QStringLiteral("thin on the right at y %1").arg(y);
  }
  return faults.mid(0, 4);
}

}  // namespace

class FocusRingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setStyle(new ProgramStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
  }

  void theKeyboardsFocusIsARingThatStandsOut_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("face");
    for (int k = 0; k < int(std::size(kKinds)); ++k) {
      const bool ownFace = kKinds[k].face == Face::Button || kKinds[k].face == Face::Background;
      for (const QColor& face : kDesignedFaces) {
        if (!ownFace && face.isValid()) continue;  // a field is white, the chosen day the style's blue
        const QString on = face.isValid() ? face.name() : QStringLiteral("the style's face");
        QTest::newRow(qPrintable(QStringLiteral("%1 on %2").arg(QLatin1String(kKinds[k].name), on))) << k << face;
      }
    }
  }
  void theKeyboardsFocusIsARingThatStandsOut() {
    QFETCH(int, kind);
    QFETCH(QColor, face);
    const QStringList faults = ringFaults(drawnWithAndWithoutFocus(kKinds[kind], face));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  }

  // Without the focus the program's style draws every kind as Fusion does.
  void withoutTheFocusEveryControlIsFusions_data() {
    QTest::addColumn<int>("kind");
    for (int k = 0; k < int(std::size(kKinds)); ++k) QTest::newRow(kKinds[k].name) << k;
  }
  void withoutTheFocusEveryControlIsFusions() {
    QFETCH(int, kind);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QImage pictures[2];
    for (int styled = 0; styled < 2; ++styled) {
      QWidget window;
      QWidget* control = kKinds[kind].make(&window);
      control->resize(kKinds[kind].face == Face::ChosenDay ? QSize(330, 240) : QSize(200, 32));
      if (!styled) {
        control->setStyle(fusion.get());
        for (QWidget* part : control->findChildren<QWidget*>()) part->setStyle(fusion.get());
      }
      pictures[styled] = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QCOMPARE(pictures[1], pictures[0]);
  }
};

QTEST_MAIN(FocusRingTest)
#include "focus_ring_test.moc"
