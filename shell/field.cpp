#include "shell/field.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "shell/language.h"
#include "shell/texts.h"

namespace kelvaro {
namespace {

// QLineEdit keeps its text this far from the sides of its contents.
constexpr int kLineEditMargin = 2;
// A tooltip line holds this many characters of a long text; a text longer
// than kTipCharacters is cut there, with an elision mark.
constexpr qsizetype kTipLine = 80, kTipCharacters = 4000;
const QString kEllipsis = QStringLiteral("…");

// The text as a QLineEdit lays it out: control characters shown as blanks.
QString displayed(QString text) {
  for (QChar& c : text)
    if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
        c == QChar::ObjectReplacementCharacter)
      c = u' ';
  return text;
}

// The one line of `layout`, laid out as QLineEdit lays out its text.
QTextLine layOut(QTextLayout& layout, const QString& text, const QFont& font, Qt::LayoutDirection direction) {
  layout.setText(displayed(text));
  layout.setFont(font);
  QTextOption option = layout.textOption();
  option.setTextDirection(direction);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  return line;
}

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

QString fieldTip(const QString& text, bool cut, const QString& readAs) {
  QStringList lines;
  if (cut) {
    const QString whole = text.size() > kTipCharacters ? text.left(kTipCharacters) + kEllipsis : text;
    for (qsizetype at = 0; at < whole.size(); at += kTipLine) lines << whole.mid(at, kTipLine);
  }
  if (!readAs.isEmpty()) lines << translated(KV_TR("Kelvaro", "按 %1 计算")).arg(readAs);
  return lines.join(u'\n');
}

// ---------------------------------------------------------------- Field

Field::Field(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, &Field::refresh);
}

void Field::markUnread(int from, const QString& readAs) {
  if (from >= text().size()) {
    if (unreadFrom_ < 0) return;
    unreadFrom_ = -1;
  } else {
    unreadFrom_ = std::max(0, from);
    markedText_ = text();
    readAs_ = readAs;
  }
  updateTip();
  update();
}

QRect Field::textArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

void Field::refresh() {
  if (unreadFrom_ >= 0 && !marked()) unreadFrom_ = -1;
  // Qt scrolls the text once it needs more than the line's width (its width
  // and one pixel for the cursor).
  bool cut = false;
  if (!text().isEmpty()) {
    // The text's width is measured again only when the text, the font or
    // the direction has changed: a field is refreshed also at every resize
    // and when it is shown.
    if (measuredWidth_ < 0 || measuredText_ != text() || measuredFont_ != font() ||
        measuredDirection_ != layoutDirection()) {
      QTextLayout layout;
      measuredWidth_ = layOut(layout, text(), font(), layoutDirection()).naturalTextWidth();
      measuredText_ = text();
      measuredFont_ = font();
      measuredDirection_ = layoutDirection();
    }
    cut = qRound(measuredWidth_) + 1 > textArea().width() - 2 * kLineEditMargin;
  }
  cut_ = cut;
  updateTip();
}

void Field::updateTip() {
  const QString tip = fieldTip(text(), cut_, marked() ? readAs_ : QString());
  // The text box of an editable list shows the list's tooltip.
  auto* list = qobject_cast<QComboBox*>(parent());
  QWidget* owner = list ? static_cast<QWidget*>(list) : this;
  if (owner->toolTip() != tip) owner->setToolTip(tip);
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
  const QTextLine line = layOut(layout, text(), font(), layoutDirection());
  // Where Qt put the start of the text: its cursor rectangle reaches five
  // pixels left of the cursor, which stands at the cursor's x in the line.
  const qreal origin = cursorRect().x() + 5 - qRound(line.cursorToX(cursorPosition()));
  const qreal end = origin + line.naturalTextWidth();
  const QFontMetrics metrics(font());
  const int top = area.y() + (area.height() - metrics.height() + 1) / 2;
  const qreal baseline = top + metrics.ascent();

  QPainter painter(this);
  painter.setClipRect(area);
  if (mark) {
    int from = unreadFrom_, to = static_cast<int>(text().size());
    const qreal x1 = origin + line.cursorToX(&from), x2 = origin + line.cursorToX(&to);
    drawWave(painter, std::min(x1, x2), std::max(x1, x2), baseline + std::min(3, metrics.descent()),
             QColor(255, 0, 0));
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

// ---------------------------------------------------------------- DisplayLabel

DisplayLabel::DisplayLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

void DisplayLabel::setShown(const QString& text) {
  setText(text);
  const QString tip = fieldTip(text, !fits(), QString());
  if (toolTip() != tip) setToolTip(tip);
}

// The text's direction and alignment, and its rectangle, as QLabel finds
// them for a plain text: inside the margin, and for a framed label without an
// indent, half an "x" in from the aligned sides.
Qt::Alignment DisplayLabel::textAlignment() const {
  return QStyle::visualAlignment(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
}

QRect DisplayLabel::textArea() const {
  QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  int m = indent();
  if (m < 0 && frameWidth()) m = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
  if (m > 0) {
    const Qt::Alignment align = textAlignment();
    if (align & Qt::AlignLeft) area.setLeft(area.left() + m);
    if (align & Qt::AlignRight) area.setRight(area.right() - m);
    if (align & Qt::AlignTop) area.setTop(area.top() + m);
    if (align & Qt::AlignBottom) area.setBottom(area.bottom() - m);
  }
  return area;
}

bool DisplayLabel::fits() const { return fontMetrics().horizontalAdvance(text()) <= textArea().width(); }

void DisplayLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  setShown(text());
}

void DisplayLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) setShown(text());
}

void DisplayLabel::paintEvent(QPaintEvent* event) {
  if (fits()) {
    QLabel::paintEvent(event);
    return;
  }
  // Drawn as QLabel draws a plain text, with the text elided on the side
  // where it runs out of the label.
  QPainter painter(this);
  drawFrame(&painter);
  const QRect area = textArea();
  const Qt::Alignment align = textAlignment();
  const Qt::TextElideMode side = align & Qt::AlignRight     ? Qt::ElideLeft
                                 : align & Qt::AlignHCenter ? Qt::ElideMiddle
                                                            : Qt::ElideRight;
  const QString shown = fontMetrics().elidedText(text(), side, area.width());
  const int direction = text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
  style()->drawItemText(&painter, area, static_cast<int>(align) | direction, palette(), isEnabled(), shown,
                        foregroundRole());
}

}  // namespace kelvaro
