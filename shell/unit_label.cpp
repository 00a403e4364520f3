/*
 * Draws a base text with gaps left in it and sets smaller sibling labels into those gaps. The text
 * is cut at the sorted digit positions, and the pieces and gaps are measured into one placement,
 * which both the painting and the positioning of the digits start from, so the two agree. Piece i
 * always comes before digit i, and one last piece follows all digits. Changes of font, position or
 * size, and polishing, place the digits anew.
 */
#include "shell/unit_label.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelvaro {

UnitLabel::UnitLabel(const QString& base, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setText(base);
}

// Indent, margin, wrapping and alignment are reset so that the digit's text starts at its label's
// top left corner, the point placeDigits() computes.
void UnitLabel::raise(QLabel* digit, int after) {
  digit->setWordWrap(false);
  digit->setIndent(0);
  digit->setMargin(0);
  digit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  raised_.push_back({digit, after});
  // pieces() only walks forward, so the positions must ascend; digits with equal positions keep
  // the order they were added in.
  std::stable_sort(raised_.begin(), raised_.end(), [](const Raised& a, const Raised& b) { return a.after < b.after; });
  placeDigits();
}

// With " w/(m .K)" and a digit after 5, the pieces are " w/(m" and ".K)": the blank at index 5 is
// dropped. A position past the end is cut to the text's length, and one before the previous cut
// gives an empty piece.
std::vector<QString> UnitLabel::pieces() const {
  const QString base = text();
  std::vector<QString> pieces;
  qsizetype from = 0;
  for (const Raised& r : raised_) {
    const qsizetype at = std::clamp<qsizetype>(r.after, from, base.size());
    pieces.push_back(base.mid(from, at - from));
    from = at;
    // The blank the design left for the digit is the digit's room.
    if (from < base.size() && base.at(from) == QLatin1Char(' ')) ++from;
  }
  pieces.push_back(base.mid(from));
  return pieces;
}

// A digit label that has been destroyed takes no width, but its entry stays, so the indexes still
// match.
qreal UnitLabel::room(const Raised& r) const {
  if (!r.digit) return 0;
  QFont small = font();
  small.setPointSizeF(font().pointSizeF() * kRaisedScale);
  // A hair of space after the digit, so that it does not touch what follows.
  return QFontMetricsF(small).horizontalAdvance(r.digit->text()) + 1;
}

UnitLabel::Placement UnitLabel::placement() const {
  const QFontMetricsF metrics(font());
  const std::vector<QString> parts = pieces();
  qreal width = 0;
  // The whole width comes first, since centred and right-aligned text need it to find their start.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    width += metrics.horizontalAdvance(parts[i]);
    if (i < raised_.size()) width += room(raised_[i]);
  }
  const QRectF r = contentsRect();
  qreal x = r.left();
  if (alignment() & Qt::AlignRight) x = r.right() + 1 - width;
  if (alignment() & Qt::AlignHCenter) x = r.left() + (r.width() - width) / 2;
  qreal baseline = r.top() + (r.height() - metrics.height()) / 2 + metrics.ascent();
  if (alignment() & Qt::AlignTop) baseline = r.top() + metrics.ascent();
  if (alignment() & Qt::AlignBottom) baseline = r.bottom() + 1 - metrics.descent();
  Placement p{x, baseline, {}, 0};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    x += metrics.horizontalAdvance(parts[i]);
    if (i < raised_.size()) {
      p.digitsAt.push_back(x);
      x += room(raised_[i]);
    }
  }
  p.end = x;
  return p;
}

// In order of position; a destroyed digit gives a null entry.
std::vector<QLabel*> UnitLabel::digits() const {
  std::vector<QLabel*> digits;
  for (const Raised& r : raised_) digits.push_back(r.digit);
  return digits;
}

void UnitLabel::placeDigits() {
  if (raised_.empty()) return;
  const QFontMetricsF metrics(font());
  const Placement p = placement();
  QFont small = font();
  small.setPointSizeF(font().pointSizeF() * kRaisedScale);
  const QFontMetricsF smallMetrics(small);
  // Raised as superscripts are, a third of the base's em, and at least so
  // far that the digit's top (a digit stands as high as a capital) is level
  // with the top of the base text's capitals.
  const qreal em = QFontInfo(font()).pixelSize();
  // With an em of 15 and capital heights of 11 and 8, the rise is max(5, 3) = 5 pixels.
  const qreal digitBaseline = p.baseline - std::max(em / 3, metrics.capHeight() - smallMetrics.capHeight());
  for (std::size_t i = 0; i < raised_.size(); ++i) {
    QLabel* digit = raised_[i].digit;
    if (!digit) continue;
    if (digit->font() != small) digit->setFont(small);
    // The digit is a sibling, so the label's own position is added to reach the parent's
    // coordinates.
    const QPointF topLeft = pos() + QPointF(p.digitsAt[i], digitBaseline - smallMetrics.ascent());
    digit->setGeometry(qRound(topLeft.x()), qRound(topLeft.y()),
                       static_cast<int>(std::ceil(smallMetrics.horizontalAdvance(digit->text()))) + 1,
                       static_cast<int>(std::ceil(smallMetrics.height())));
  }
}

bool UnitLabel::event(QEvent* event) {
  // QLabel handles the event first, so the digits are placed from its settled state.
  const bool done = QLabel::event(event);
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Polish:
      placeDigits();
      break;
    default:
      break;
  }
  return done;
}

// Replaces QLabel's own drawing, which would leave no gaps; the digits paint themselves.
void UnitLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
  const QFontMetricsF metrics(font());
  const Placement p = placement();
  const std::vector<QString> parts = pieces();
  qreal x = p.start;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    painter.drawText(QPointF(x, p.baseline), parts[i]);
    x += metrics.horizontalAdvance(parts[i]);
    if (i < raised_.size()) x += room(raised_[i]);
  }
}

}  // namespace kelvaro
