/*
 * Shows one line of text and elides it when it is wider than its place. Setting the text, a resize
 * and a font or style change all run the same fit test, which decides the tooltip; painting
 * repeats it and leaves a fitting text to QLabel.
 */
#include "kit/qt_private/display_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include "kit/qt_private/field.h"
#include "kit/qt_private/qt_internals.h"

namespace kelvaro {

DisplayLabel::DisplayLabel(QWidget* parent) : QLabel(parent) {
  // Markup would be drawn at another width than fits() measures.
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

void DisplayLabel::setShown(const QString& text) {
  setText(text);
  const QString tip = fieldTip(text, !fits(), QString());
  if (toolTip() != tip) setToolTip(tip);
}

// The text's direction and alignment, and its rectangle, as QLabel finds
// them for a plain text.
Qt::Alignment DisplayLabel::textAlignment() const {
  return QStyle::visualAlignment(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
}

QRect DisplayLabel::textArea() const {
  QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  // Framed, with indent -1, margin 0 and an x 9 pixels wide, m is 9 / 2 - 0 = 4 and a
  // right-aligned text ends 4 pixels further in; unframed, m stays -1 and nothing narrows.
  const int m = qt_private::labelIndent(indent(), frameWidth() != 0, fontMetrics().horizontalAdvance(u'x'), margin());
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
  // The text is unchanged, but the new width may cut it or free it, which changes the tooltip.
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
  // The side aligned to is kept: a right-aligned text loses its start.
  const Qt::TextElideMode side = align & Qt::AlignRight     ? Qt::ElideLeft
                                 : align & Qt::AlignHCenter ? Qt::ElideMiddle
                                                            : Qt::ElideRight;
  const QString shown = fontMetrics().elidedText(text(), side, area.width());
  // Taken from the whole text, since the elided piece alone could suggest another direction.
  const int direction = text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
  style()->drawItemText(&painter, area, static_cast<int>(align) | direction, palette(), isEnabled(), shown,
                        foregroundRole());
}

}  // namespace kelvaro
