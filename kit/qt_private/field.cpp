#include "kit/qt_private/field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "kit/qt_private/qt_internals.h"

namespace kelvaro {
namespace {

// A tooltip line holds this many characters of a long text; a text longer
// than kTipCharacters is cut there, with an elision mark.
constexpr qsizetype kTipLine = 80, kTipCharacters = 4000;
const QString kEllipsis = QStringLiteral("…");

// A wave under [left, right] at height y, as a spelling checker draws it.
void drawWave(QPainter& painter, qreal left, qreal right, qreal y, const QColor& colour) {
  if (right <= left) return;
  QPainterPath wave;
  constexpr qreal kHalf = 2, kHeight = 1.5;
  wave.moveTo(left, y);
  bool up = true;
  for (qreal x = left + kHalf; x < right + kHalf; x += kHalf, up = !up)
    wave.lineTo(std::min(x, right), up ? y - kHeight : y);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(wave);
  painter.restore();
}

}  // namespace

QString fieldTip(const QString& text, bool cut, const QString& note) {
  QStringList lines;
  if (cut) {
    const QString whole = text.size() > kTipCharacters ? text.left(kTipCharacters) + kEllipsis : text;
    for (qsizetype at = 0; at < whole.size(); at += kTipLine) lines << whole.mid(at, kTipLine);
  }
  if (!note.isEmpty()) lines << note;
  return lines.join(u'\n');
}

// ---------------------------------------------------------------- Field

Field::Field(QWidget* parent) : QLineEdit(parent) { connect(this, &QLineEdit::textChanged, this, &Field::refresh); }

void Field::markUnread(int from, const QString& note) {
  if (from >= text().size()) {
    if (unreadFrom_ < 0) return;
    unreadFrom_ = -1;
  } else {
    unreadFrom_ = std::max(0, from);
    markedText_ = text();
    note_ = note;
  }
  updateTip();
  update();
}

QRect Field::textArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

int Field::lineTop() const {
  const QRect area = textArea();
  const QFontMetrics metrics(font());
  const int height = std::max(metrics.boundingRect(text()).height(), metrics.height());
  switch (alignment() & Qt::AlignVertical_Mask) {
    case Qt::AlignTop:
      return area.y() + qt_private::kLineEditVerticalMargin;
    case Qt::AlignBottom:
      return area.y() + area.height() - height - qt_private::kLineEditVerticalMargin;
    default:
      return area.y() + (area.height() - height + 1) / 2;
  }
}

QRectF Field::lineOf(const QTextLine& line) const {
  // The cursor rectangle tells how far Qt scrolled: it stands a fixed lead
  // left of the cursor's x in the scrolled line. Qt raises the line by its
  // own ascent, rounded, less the font's, so that a text set partly in a
  // taller fallback face keeps the font's baseline.
  const qreal x = cursorRect().x() + qt_private::kCursorRectLead - qRound(line.cursorToX(cursorPosition()));
  const qreal y = lineTop() - qRound(line.ascent()) + QFontMetrics(font()).ascent();
  return QRectF(x, y, line.naturalTextWidth(), line.height());
}

QRectF Field::textLine() const {
  QTextLayout layout;
  return lineOf(qt_private::layOutAsLineEdit(layout, text(), font()));
}

void Field::refresh() {
  if (unreadFrom_ >= 0 && !marked()) unreadFrom_ = -1;
  // Qt scrolls the text once it needs more than the line's width.
  bool cut = false;
  if (!text().isEmpty()) {
    // The text's width is measured again only when the text or the font has
    // changed: a field is refreshed also at every resize and when it is shown.
    if (measuredWidth_ < 0 || measuredText_ != text() || measuredFont_ != font()) {
      QTextLayout layout;
      measuredWidth_ = qt_private::layOutAsLineEdit(layout, text(), font()).naturalTextWidth();
      measuredText_ = text();
      measuredFont_ = font();
    }
    cut =
        qRound(measuredWidth_) + qt_private::kLineEditCursorRoom > textArea().width() - 2 * qt_private::kLineEditMargin;
  }
  cut_ = cut;
  updateTip();
}

void Field::updateTip() {
  const QString tip = fieldTip(text(), cut_, marked() ? note_ : QString());
  // The text box of an editable list shows the list's tooltip.
  auto* list = qobject_cast<QComboBox*>(parent());
  QWidget* owner = list ? static_cast<QWidget*>(list) : this;
  if (owner->toolTip() != tip) owner->setToolTip(tip);
}

void Field::offerText() {
  selectAll();
  offered_ = true;
}

void Field::withdrawOffer() {
  if (offered_) deselect();
  offered_ = false;
}

void Field::keyPressEvent(QKeyEvent* event) {
  const int k = event->key();
  const bool keeps = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Shift || k == Qt::Key_Control ||
                     k == Qt::Key_Alt || k == Qt::Key_Meta || k == Qt::Key_AltGr || event->matches(QKeySequence::Copy);
  if (!keeps) offered_ = false;
  QLineEdit::keyPressEvent(event);
}

void Field::mousePressEvent(QMouseEvent* event) {
  offered_ = false;
  QLineEdit::mousePressEvent(event);
}

void Field::mouseDoubleClickEvent(QMouseEvent* event) {
  offered_ = false;
  QLineEdit::mouseDoubleClickEvent(event);
}

void Field::focusOutEvent(QFocusEvent* event) {
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) offered_ = false;
  QLineEdit::focusOutEvent(event);
}

bool Field::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) refresh();
  return QLineEdit::event(event);
}

void Field::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  refresh();
}

void Field::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
      event->type() == QEvent::LayoutDirectionChange)
    refresh();
}

void Field::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  const bool mark = marked();
  if (!cut_ && !mark) return;

  const QRect area = textArea();
  QTextLayout layout;
  const QTextLine line = qt_private::layOutAsLineEdit(layout, text(), font());
  const QRectF drawn = lineOf(line);
  const qreal origin = drawn.x(), end = drawn.right();
  const QFontMetrics metrics(font());
  const int top = lineTop();
  const qreal baseline = top + metrics.ascent();

  QPainter painter(this);
  painter.setClipRect(area);
  if (mark) {
    int from = unreadFrom_, to = static_cast<int>(text().size());
    const qreal x1 = origin + line.cursorToX(&from), x2 = origin + line.cursorToX(&to);
    drawWave(painter, std::min(x1, x2), std::max(x1, x2), baseline + std::min(3, metrics.descent()), QColor(255, 0, 0));
  }
  if (!cut_) return;

  // An elision mark where the text runs past an edge, on a blank from the
  // last whole character to that edge (the height of the line only: the
  // panel's inner shade stays); never over the cursor.
  const int ellipsis = metrics.horizontalAdvance(kEllipsis);
  const bool editing = hasFocus();
  const qreal cursorX = origin + line.cursorToX(cursorPosition());
  painter.setPen(palette().color(QPalette::Text));
  if (end > area.right() + 1.5) {
    const qreal limit = area.right() + 1 - ellipsis;
    int k = line.xToCursor(limit - origin, QTextLine::CursorOnCharacter);
    qreal from = origin + line.cursorToX(k);
    while (k > 0 && from > limit) from = origin + line.cursorToX(k = layout.previousCursorPosition(k));
    if (!(editing && cursorX >= from - 1)) {
      painter.fillRect(QRectF(from, top, area.right() + 1 - from, metrics.height()), palette().base());
      painter.drawText(QPointF(from, baseline), kEllipsis);
    }
  }
  if (origin < area.left() - 0.5) {
    const qreal limit = area.left() + ellipsis;
    int k = line.xToCursor(limit - origin, QTextLine::CursorOnCharacter);
    qreal to = origin + line.cursorToX(k);
    while (k < text().size() && to < limit) to = origin + line.cursorToX(k = layout.nextCursorPosition(k));
    if (!(editing && cursorX <= to + 1)) {
      painter.fillRect(QRectF(area.left(), top, to - area.left(), metrics.height()), palette().base());
      painter.drawText(QPointF(to - ellipsis, baseline), kEllipsis);
    }
  }
}

}  // namespace kelvaro
