/*
 * Draws a line of base text with gaps in it and keeps small sibling labels standing in those gaps
 * as raised digits. The text is first cut into pieces, the pieces are measured into a cache, and
 * placement() turns the widths into coordinates. Painting and digit placing both start from that
 * one result, so the gaps and the digits agree. The digits are placed again when one is raised and
 * after the font, move, resize and polish events.
 */
#include "kit/qt_private/unit_label.h"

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

void UnitLabel::raise(QLabel* digit, int after) {
  digit->setWordWrap(false);
  digit->setIndent(0);
  digit->setMargin(0);
  digit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  raised_.push_back({digit, after});
  // cuts() walks the digits from left to right and never steps back, so they must be in ascending
  // order. The stable sort leaves digits with the same `after` in the order they were raised.
  std::stable_sort(raised_.begin(), raised_.end(), [](const Raised& a, const Raised& b) { return a.after < b.after; });
  placeDigits();
}

std::vector<UnitLabel::Cut> UnitLabel::cuts() const {
  const QString base = text();
  std::vector<Cut> cuts;
  qsizetype from = 0;
  for (const Raised& r : raised_) {
    // The lower bound is the end of the previous cut, so cuts cannot overlap, and an `after`
    // beyond the text ends at its last character. For " w/(m .K)" with `after` 5, `at` is 5 and
    // `next` is 6, which gives the pieces " w/(m" and ".K)".
    const qsizetype at = std::clamp<qsizetype>(r.after, from, base.size());
    from = at;
    // The blank the design left for the digit is the digit's room.
    if (from < base.size() && base.at(from) == QLatin1Char(' ')) ++from;
    cuts.push_back({at, from});
  }
  return cuts;
}

std::vector<QString> UnitLabel::pieces() const {
  const QString base = text();
  std::vector<QString> pieces;
  qsizetype from = 0;
  for (const Cut& cut : cuts()) {
    pieces.push_back(base.mid(from, cut.at - from));
    from = cut.next;
  }
  // The rest is added even when empty, so there is one piece more than there are digits. The loops
  // over pieces rely on this when they test the index against the rooms.
  pieces.push_back(base.mid(from));
  return pieces;
}

qsizetype UnitLabel::digitAt(const QWidget* digit) const {
  const std::vector<Cut> at = cuts();
  for (std::size_t i = 0; i < raised_.size(); ++i)
    if (raised_[i].digit == digit) return at[i].at;
  return -1;
}

const UnitLabel::Measures& UnitLabel::measures() const {
  const QFont& shown = font();
  const QString base = text();
  // The sizes are compared before std::equal, which reads as many digit texts as there are raised
  // digits. A digit label that has been destroyed counts as empty text.
  const bool same =
      measures_ && measures_->text == base && measures_->font == shown &&
      measures_->digitTexts.size() == raised_.size() &&
      std::equal(raised_.begin(), raised_.end(), measures_->digitTexts.begin(),
                 [](const Raised& r, const QString& t) { return (r.digit ? r.digit->text() : QString()) == t; });
  if (same) return *measures_;

  Measures m;
  m.font = shown;
  m.text = base;
  m.pieces = pieces();
  const QFontMetricsF metrics(shown);
  m.small = shown;
  m.small.setPointSizeF(shown.pointSizeF() * kRaisedScale);
  const QFontMetricsF smallMetrics(m.small);
  for (const Raised& r : raised_) {
    const QString digit = r.digit ? r.digit->text() : QString();
    m.digitTexts.push_back(digit);
    const qreal advance = smallMetrics.horizontalAdvance(digit);
    // A hair of space after the digit, so that it does not touch what follows.
    m.rooms.push_back(r.digit ? advance + 1 : 0);
    // Widget geometry is in whole pixels, so the width is rounded up with one to spare: an advance
    // of 5.2 gives a label 7 wide in a room of 6.2. A destroyed digit keeps its entry, with no
    // room, so that the indexes still match raised_.
    m.digitWidths.push_back(static_cast<int>(std::ceil(advance)) + 1);
    m.digitHeights.push_back(static_cast<int>(std::ceil(smallMetrics.height())));
  }
  for (std::size_t i = 0; i < m.pieces.size(); ++i) {
    m.advances.push_back(metrics.horizontalAdvance(m.pieces[i]));
    m.width += m.advances.back();
    if (i < m.rooms.size()) m.width += m.rooms[i];
  }
  m.ascent = metrics.ascent();
  m.descent = metrics.descent();
  m.height = metrics.height();
  if (!raised_.empty()) {
    // Raised as superscripts are, a third of the base's em, and at least so
    // far that the digit's top (a digit stands as high as a capital) is
    // level with the top of the base text's capitals.
    const qreal em = QFontInfo(shown).pixelSize();
    // With an em of 15 pixels and capitals 11 and 7.7 high, the raise is the larger of 5 and 3.3,
    // so 5.
    m.digitBaselineRaise = std::max(em / 3, metrics.capHeight() - smallMetrics.capHeight());
    m.smallAscent = smallMetrics.ascent();
  }
  measures_ = std::move(m);
  return *measures_;
}

UnitLabel::Placement UnitLabel::placement() const {
  const Measures& m = measures();
  const QRectF r = contentsRect();
  qreal x = r.left();
  if (alignment() & Qt::AlignRight) x = r.right() + 1 - m.width;
  if (alignment() & Qt::AlignHCenter) x = r.left() + (r.width() - m.width) / 2;
  // Vertical centring is the fallback when neither top nor bottom is set. In a height of 26, text
  // 16 high with an ascent of 12 has its baseline 17 below the top.
  qreal baseline = r.top() + (r.height() - m.height) / 2 + m.ascent;
  if (alignment() & Qt::AlignTop) baseline = r.top() + m.ascent;
  if (alignment() & Qt::AlignBottom) baseline = r.bottom() + 1 - m.descent;
  Placement p{x, baseline, {}, 0};
  // Pieces 10 and 8 wide around a room of 6 put the digit at 10 and the end at 24, counted from
  // the start.
  for (std::size_t i = 0; i < m.pieces.size(); ++i) {
    x += m.advances[i];
    if (i < m.rooms.size()) {
      p.digitsAt.push_back(x);
      x += m.rooms[i];
    }
  }
  p.end = x;
  return p;
}

std::vector<QLabel*> UnitLabel::digits() const {
  std::vector<QLabel*> digits;
  // An entry is null once its digit label has been destroyed, so callers must test for it.
  for (const Raised& r : raised_) digits.push_back(r.digit);
  return digits;
}

void UnitLabel::placeDigits() {
  if (raised_.empty()) return;
  const Placement p = placement();
  const Measures& m = measures();
  const qreal digitTop = p.baseline - m.digitBaselineRaise - m.smallAscent;
  for (std::size_t i = 0; i < raised_.size(); ++i) {
    QLabel* digit = raised_[i].digit;
    if (!digit) continue;
    if (digit->font() != m.small) digit->setFont(m.small);
    // The digits are siblings, not children, so their geometry is in the parent's coordinates and
    // this label's own position is added.
    const QPointF topLeft = pos() + QPointF(p.digitsAt[i], digitTop);
    digit->setGeometry(qRound(topLeft.x()), qRound(topLeft.y()), m.digitWidths[i], m.digitHeights[i]);
  }
}

bool UnitLabel::event(QEvent* event) {
  // QLabel handles the event first, so the digits are placed after its own reaction to the change.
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

void UnitLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
  const Placement p = placement();
  const Measures& m = measures();
  // This repeats the walk in placement(), leaving each room blank; the digit labels paint
  // themselves there.
  qreal x = p.start;
  for (std::size_t i = 0; i < m.pieces.size(); ++i) {
    painter.drawText(QPointF(x, p.baseline), m.pieces[i]);
    x += m.advances[i];
    if (i < m.rooms.size()) x += m.rooms[i];
  }
}

}  // namespace kelvaro
