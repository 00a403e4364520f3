// The clicked label (kit/clickable_label.h) on its own: the keys and the
// mouse that click it or move on, its focus frame, what a screen reader
// finds, and that it is drawn as the plain label it stands for, without the
// text document Qt's QLabel makes of a label that takes the focus.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "kit/clickable_label.h"

using kelvaro::ClickableLabel;

namespace {

// A window of three entries side by side, as on a menu, the middle one
// reached by Tab.
struct Row {
  // Must stay the first member: members are initialised in the order declared, and the three below
  // call entry(), which makes each label a child of this window. The window owns them, so the
  // plain pointers last as long as the Row.
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  // The order of these three is also the order in which Tab visits them, since Qt chains widgets
  // as they are made.
  ClickableLabel* first = entry("first", 0);
  ClickableLabel* middle = entry("middle", 1);
  ClickableLabel* last = entry("last", 2);

  // The entries already exist when the body runs, so showing the window shows them too. It is made
  // active because QApplication::focusWidget() names a widget only in the active window.
  Row() {
    window->resize(330, 40);
    window->show();
    QApplication::setActiveWindow(window.get());
    middle->setFocus(Qt::TabFocusReason);
  }
  ClickableLabel* entry(const char* name, int column) {
    auto* label = new ClickableLabel(QStringLiteral("%1、管    子").arg(column + 1), window.get());
    label->setObjectName(QLatin1String(name));
    // Column 1, the middle entry, covers x from 110 up to 210. The entries touch without
    // overlapping, and the last ends at 310, inside the window's 330.
    label->setGeometry(10 + 100 * column, 4, 100, 32);
    return label;
  }
};

QImage drawn(QWidget* widget) {
  QImage image(widget->size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  // DrawChildren alone leaves out the window background that render() draws by default, so the
  // white fill shows wherever the widget paints nothing, and two pictures differ only by what the
  // widgets draw.
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// The text controls Qt made for `label`, if any.
int textControls(const QLabel* label) {
  int count = 0;
  // Matched by class name because the text control is a private Qt class with no public header;
  // only direct children are looked at.
  for (const QObject* child : label->children())
    if (qstrcmp(child->metaObject()->className(), "QWidgetTextControl") == 0) ++count;
  return count;
}

}  // namespace

// Each test run builds its own window, so no focus, held key or accessible name carries over from
// one row or test to the next.
class ClickableLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("releasedToo");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("focus");  // where the focus is afterwards

    // The column holds Qt::KeyboardModifiers, and the type of each value fed in must match its
    // column exactly; a bare Qt::NoModifier is of another type. The int() around the keys is there
    // for the same reason.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Return presses") << int(Qt::Key_Return) << none << false << true << 1 << "middle";
    QTest::newRow("Enter presses") << int(Qt::Key_Enter) << none << false << true << 1 << "middle";
    QTest::newRow("Return repeated does not press again")
        << int(Qt::Key_Return) << none << true << false << 0 << "middle";
    QTest::newRow("Space presses when it comes up") << int(Qt::Key_Space) << none << false << true << 1 << "middle";
    // With the row above this pins the click to the release: the same press counts 0 without it
    // and 1 with it.
    QTest::newRow("Space still down has not pressed") << int(Qt::Key_Space) << none << false << false << 0 << "middle";
    QTest::newRow("Space repeating does not press") << int(Qt::Key_Space) << none << true << true << 0 << "middle";
    QTest::newRow("Shift+Return goes on to the window")
        << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << true << 0 << "middle";
    // Starting from the middle entry leaves a neighbour on either side, so a move back and a move
    // on end on different names.
    QTest::newRow("Up moves back") << int(Qt::Key_Up) << none << false << true << 0 << "first";
    QTest::newRow("Left moves back") << int(Qt::Key_Left) << none << false << true << 0 << "first";
    QTest::newRow("Down moves on") << int(Qt::Key_Down) << none << false << true << 0 << "last";
    QTest::newRow("Right moves on") << int(Qt::Key_Right) << none << false << true << 0 << "last";
    QTest::newRow("Tab moves on") << int(Qt::Key_Tab) << none << false << true << 0 << "last";
    QTest::newRow("a letter does nothing") << int(Qt::Key_A) << none << false << true << 0 << "middle";
  }
  void keys() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, releasedToo);
    QFETCH(int, clicks);
    QFETCH(QString, focus);
    Row row;
    QSignalSpy clicked(row.middle, &ClickableLabel::clicked);
    // Built by hand so that the auto-repeat flag can be set.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(row.middle, &press);
    if (releasedToo) {
      QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
      // Sent to whichever widget has the focus by now, as a real keyboard would: after Tab the
      // press went to the middle entry but the release reaches the last.
      QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    QCOMPARE(clicked.count(), clicks);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
  }

  // Space pressed on one entry and let go after the focus moved on presses
  // neither.
  void spaceLetGoElsewherePressesNothing() {
    Row row;
    QSignalSpy middle(row.middle, &ClickableLabel::clicked), last(row.last, &ClickableLabel::clicked);
    QTest::keyPress(row.middle, Qt::Key_Space);
    QTest::keyClick(row.middle, Qt::Key_Tab);
    QTest::keyRelease(row.last, Qt::Key_Space);
    // Counts cannot be negative, so a sum of 0 means that neither entry was clicked.
    QCOMPARE(middle.count() + last.count(), 0);
  }

  void mouse_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("pressedHere");
    // In the middle entry's own coordinates. The entry is 100 by 32, so (50, 16) is its centre,
    // while (150, 16) lies 50 past its right edge, over the centre of the last entry.
    QTest::addColumn<QPoint>("releasedAt");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left pressed and let go inside") << Qt::LeftButton << true << QPoint(50, 16) << 1;
    QTest::newRow("let go outside") << Qt::LeftButton << true << QPoint(150, 16) << 0;
    QTest::newRow("let go without a press here") << Qt::LeftButton << false << QPoint(50, 16) << 0;
    QTest::newRow("the right button") << Qt::RightButton << true << QPoint(50, 16) << 0;
  }
  void mouse() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, pressedHere);
    QFETCH(QPoint, releasedAt);
    QFETCH(int, clicks);
    Row row;
    QSignalSpy clicked(row.middle, &ClickableLabel::clicked);
    if (pressedHere) QTest::mousePress(row.middle, button, {}, QPoint(50, 16));
    // Goes to the middle entry even when the point is outside it, as Qt keeps sending the mouse to
    // the widget where the button went down.
    QTest::mouseRelease(row.middle, button, {}, releasedAt);
    QCOMPARE(clicked.count(), clicks);
    // A click leaves the focus where it was.
    QCOMPARE(QApplication::focusWidget(), row.middle);
  }

  void theMouseLeavesTheFocusAlone() {
    Row row;
    // Clicks an entry that does not have the focus; in mouse() the clicked entry already has it,
    // so a click that took the focus would go unnoticed there.
    QTest::mouseClick(row.last, Qt::LeftButton, {}, QPoint(50, 16));
    QCOMPARE(QApplication::focusWidget(), row.middle);
  }

  void aMoveOverItSaysHovered() {
    Row row;
    QSignalSpy hovered(row.last, &ClickableLabel::hovered);
    QTest::mouseMove(row.last, QPoint(20, 10));
    QCOMPARE(hovered.count(), 1);
  }

  // The focus frame and the keyboard's signal: only for the focus the
  // keyboard brought, and gone with it.
  void theFocusFrameShowsWhileTheKeyboardBroughtTheFocus_data() {
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("framed");
    QTest::newRow("Tab") << Qt::TabFocusReason << true;
    QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason << true;
    QTest::newRow("a shortcut") << Qt::ShortcutFocusReason << true;
    QTest::newRow("the form opening") << Qt::OtherFocusReason << false;
    QTest::newRow("the window activated") << Qt::ActiveWindowFocusReason << false;
  }
  void theFocusFrameShowsWhileTheKeyboardBroughtTheFocus() {
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, framed);
    Row row;
    // Taken while the focus is still on the middle entry, so it shows the last one without a
    // frame.
    const QImage resting = drawn(row.last);
    QSignalSpy told(row.last, &ClickableLabel::keyboardFocusChanged);
    row.last->setFocus(reason);
    QCOMPARE(row.last->keyboardFocused(), framed);
    QCOMPARE(drawn(row.last) != resting, framed);
    QCOMPARE(told.count(), framed ? 1 : 0);
    row.first->setFocus(Qt::OtherFocusReason);
    QVERIFY(!row.last->keyboardFocused());
    QCOMPARE(drawn(row.last), resting);
    // The loss of the focus is told even when its arrival was not: a framed entry signals true and
    // then false, 2 in all, an unframed one just false, 1 in all. A listener must therefore accept
    // a false with no true before it.
    QCOMPARE(told.count(), framed ? 2 : 1);
    QCOMPARE(told.last().at(0).toBool(), false);
  }

  void aScreenReaderFindsAButtonThatPressesIt() {
    Row row;
    // Qt keeps this interface in its own cache, so the test must not delete it.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(row.last);
    QVERIFY(button && button->actionInterface());
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("3、管 子"));  // the caption, its blanks simplified
    row.last->setAccessibleName(QStringLiteral("管子"));
    // A name set on the widget takes the place of the caption, and the interface obtained earlier
    // reports it at once.
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("管子"));
    QVERIFY(button->state().focusable);
    QSignalSpy clicked(row.last, &ClickableLabel::clicked);
    QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
    row.last->setEnabled(false);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Still 1, from the press before: a disabled entry ignores the action.
    QCOMPARE(clicked.count(), 1);
  }

  // Qt's QLabel makes a label that takes the focus a text document (the
  // reason the entry skips QLabel's polish and focus): when that changes,
  // the first check fails, and the entry's workaround may go.
  void itIsDrawnAsAPlainLabelWithoutATextDocument() {
    QWidget window;
    window.resize(240, 120);
    const QString caption = QStringLiteral("切换至\"风道\"  流量速度转换");
    // Gives all three labels the same wrapping, alignment, font and size, without which the pixel
    // comparison at the end would mean nothing. Only y differs, and drawn() does not depend on the
    // position.
    const auto lay = [&](QLabel* label, int y) {
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignCenter);
      QFont font = label->font();
      font.setPointSize(14);
      label->setFont(font);
      label->setGeometry(10, y, 200, 50);  // two lines
    };
    auto* plain = new QLabel(&window);
    plain->setTextFormat(Qt::PlainText);
    plain->setText(caption);
    lay(plain, 0);
    auto* focusable = new QLabel(&window);
    focusable->setTextFormat(Qt::PlainText);
    focusable->setFocusPolicy(Qt::TabFocus);
    focusable->setText(caption);
    lay(focusable, 60);
    auto* entry = new ClickableLabel(caption, &window);
    lay(entry, 60);
    // Hidden before the window is shown, so it is first shown, and polished, only after the check
    // on the focusable label. The two share one place and take turns in it.
    entry->hide();
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Also proves that textControls() can find such a control; otherwise the zeros expected below
    // would say nothing.
    QCOMPARE(textControls(focusable), 1);

    focusable->hide();
    entry->show();  // polished
    entry->setFocus(Qt::TabFocusReason);
    QCOMPARE(textControls(entry), 0);
    // A different text first, so that the second call is a real change too; it ends on the
    // original caption, which the comparison with the plain label needs.
    entry->setCaption(caption + QStringLiteral(" "));
    entry->setCaption(caption);
    QCOMPARE(textControls(entry), 0);
    entry->clearFocus();  // no frame
    QCOMPARE(drawn(entry), drawn(plain));
  }
};

// Makes the QApplication that the widgets need, then runs the private slots, calling keys(),
// mouse() and the focus frame test once for each row of their _data slot.
QTEST_MAIN(ClickableLabelTest)
#include "clickable_label_test.moc"
