#include "kit/clickable_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <utility>

namespace kelvaro {
namespace {

// A screen reader's view of the label: a push button named as its caption
// (the accessible name the form gives it, or else the caption itself),
// pressed by its press action.
class ClickableLabelAccessible : public QAccessibleWidget {
 public:
  explicit ClickableLabelAccessible(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<const ClickableLabel*>(widget())->text().simplified();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    // The press may close the form, which frees the label later, not now.
    if (action == pressAction()) return static_cast<ClickableLabel*>(widget())->click();
    QAccessibleWidget::doAction(action);
  }
};

// Qt asks the factories for each class of an object, the most derived
// first: the label's own class finds this interface before QLabel's.
QAccessibleInterface* accessibleInterface(const QString& className, QObject* object) {
  if (className != QLatin1String(ClickableLabel::staticMetaObject.className())) return nullptr;
  auto* label = qobject_cast<ClickableLabel*>(object);
  return label ? new ClickableLabelAccessible(label) : nullptr;
}

bool byKeyboard(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

}  // namespace

ClickableLabel::ClickableLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(accessibleInterface);
    return true;
  }();
  (void)factoryInstalled;
  // The format before the text: a label given its text first lays it out
  // again when the format changes.
  setTextFormat(Qt::PlainText);
  // Qt 6's QLabel turns the plain text of a label that takes the focus into
  // a text document with a text control (when its text is set, when it is
  // polished and when it gets the focus), and then lays it out and draws it
  // as a document: about 0.3 M instructions more for each label to open and
  // paint (the main menu's opening 4.1 M with this label, 8.5 M with a
  // focusable QLabel, bench/README.md), for nothing this label shows. So
  // its text is given before it takes the focus (setCaption likewise), and
  // its polish and focus skip QLabel's part;
  // tests/shell/clickable_label_test.cpp checks that none is made.
  setText(caption);
  setFocusPolicy(Qt::TabFocus);
  setMouseTracking(true);
}

void ClickableLabel::setCaption(const QString& caption) {
  const Qt::FocusPolicy policy = focusPolicy();
  setFocusPolicy(Qt::NoFocus);
  setText(caption);
  setFocusPolicy(policy);
}

void ClickableLabel::click() {
  if (isEnabled()) emit clicked();
}

bool ClickableLabel::event(QEvent* event) {
  // QLabel's own polish only makes the text control (see the constructor).
  if (event->type() == QEvent::Polish) return QFrame::event(event);
  return QLabel::event(event);
}

void ClickableLabel::focusInEvent(QFocusEvent* event) {
  spacePressed_ = false;
  const bool keyboard = byKeyboard(event->reason());
  if (keyboard || keyboardFocused_) {
    keyboardFocused_ = keyboard;
    update();
  }
  if (keyboard) emit keyboardFocusChanged(true);
  QFrame::focusInEvent(event);  // not QLabel's: see the constructor
}

void ClickableLabel::focusOutEvent(QFocusEvent* event) {
  spacePressed_ = false;
  if (keyboardFocused_) {
    keyboardFocused_ = false;
    update();
  }
  emit keyboardFocusChanged(false);
  QLabel::focusOutEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
  // As a push button: Enter presses, Space when it comes up, the arrows
  // move on. Any other key (a modifier held too) goes on to the form.
  if (event->modifiers() == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (!event->isAutoRepeat()) click();
        return;
      case Qt::Key_Space:
        if (!event->isAutoRepeat()) spacePressed_ = true;
        return;
      case Qt::Key_Up:
      case Qt::Key_Left:
        focusNextPrevChild(false);
        return;
      case Qt::Key_Down:
      case Qt::Key_Right:
        focusNextPrevChild(true);
        return;
      default:
        break;
    }
  }
  QLabel::keyPressEvent(event);
}

void ClickableLabel::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && std::exchange(spacePressed_, false)) {
    click();
    return;
  }
  QLabel::keyReleaseEvent(event);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  mousePressed_ = true;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(event);
  if (std::exchange(mousePressed_, false) && rect().contains(event->position().toPoint())) click();
}

void ClickableLabel::mouseMoveEvent(QMouseEvent*) { emit hovered(); }

void ClickableLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!keyboardFocused_) return;
  // The style's focus frame round the whole label, as round a push button
  // the keyboard reached: the captions reach near the label's edges.
  QPainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace kelvaro
