#include "kit/notes_label.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kelvaro {
namespace {

constexpr QChar kWordJoiner(0x2060);

// A Chinese character or mark, or one of the quotation marks and dashes
// that Chinese text sets as its own: nothing stands between two of them.
bool isChinese(QChar c) {
  const char16_t u = c.unicode();
  return u >= 0x2E80 || (u >= 0x2018 && u <= 0x201F) || u == 0x2014 || u == 0x2026;
}

// A character of a Latin word, number or designation.
bool inLatinWord(QChar c) { return !isChinese(c) && !c.isSpace() && c != kWordJoiner && c != QChar::LineSeparator; }

// The number that opens a note: "2、", or "2. " in the English notes.
const QRegularExpression& noteNumber() {
  static const QRegularExpression number(QStringLiteral("^\\d+(、|\\. )"));
  return number;
}

// The text as shown, and where the design ended its lines inside a note:
// the places, in the shown text, of the runs of blanks that did not become a
// line break of their own.
struct Shown {
  QString text;
  std::vector<qsizetype> designedBreaks;
};

// The runs of blanks as what they stand for.
Shown withRunsRead(const QString& designed) {
  static const QRegularExpression run(QStringLiteral(" {2,}"));
  Shown shown;
  QString& text = shown.text;
  qsizetype from = 0;
  for (auto it = run.globalMatch(designed); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    text += QStringView(designed).mid(from, m.capturedStart() - from);
    from = m.capturedEnd();
    if (text.isEmpty() || from == designed.size()) continue;  // at either end
    const QChar before = text.back(), after = designed.at(from);
    // A run that starts a line indents it, which the note's hang does: it
    // breaks no line again, before a numbered note either.
    if (before == QLatin1Char('\n')) continue;
    if (noteNumber().match(QStringView(designed).mid(from)).hasMatch()) {
      text += QChar::LineSeparator;
      continue;
    }
    if (!(isChinese(before) && isChinese(after))) text += QLatin1Char(' ');
    shown.designedBreaks.push_back(text.size());
  }
  text += QStringView(designed).mid(from);
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return shown;
}

Shown shownNotes(const QString& designed) {
  Shown shown = withRunsRead(designed);
  QString& text = shown.text;
  // A short quotation is a name ("“1100TUE-9排气管”", "“计算结果”"): it
  // stays on one line, its blanks included.
  static const QRegularExpression quoted(QStringLiteral("“[^“”]{1,24}”"));
  std::vector<std::pair<qsizetype, qsizetype>> names;
  for (auto it = quoted.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    names.emplace_back(m.capturedStart(), m.capturedEnd());
    for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
      if (text.at(i) == QLatin1Char(' ')) text[i] = QChar::Nbsp;
  }
  const auto insideName = [&](qsizetype at) {
    for (const auto& [from, to] : names)
      if (at > from && at < to) return true;
    return false;
  };
  // A designed end of line where Chinese text may not break (before "，",
  // after "《") moves over the marks to the nearest place where it may.
  std::vector<qsizetype> places;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary())
    places.push_back(at);
  const auto marksOnly = [&](qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i)
      if (text.at(i).isLetterOrNumber()) return false;
    return true;
  };
  for (qsizetype& at : shown.designedBreaks) {
    const auto next = std::lower_bound(places.begin(), places.end(), at);
    if (next != places.end() && *next == at) continue;
    if (next != places.end() && marksOnly(at, *next))
      at = *next;
    else if (next != places.begin() && marksOnly(*std::prev(next), at))
      at = *std::prev(next);
    else
      at = -1;
  }
  std::erase_if(shown.designedBreaks, [&](qsizetype at) { return at < 0 || insideName(at); });
  // Where Qt may break inside a Latin word (after the hyphen of
  // "VENT-PIPE") or a name, a word joiner holds the two sides together.
  QString joined;
  joined.reserve(text.size() + 8);
  auto nextBreak = shown.designedBreaks.begin();
  qsizetype from = 0;
  for (const qsizetype at : places) {
    if (!(inLatinWord(text.at(at - 1)) && inLatinWord(text.at(at))) && !insideName(at)) continue;
    for (; nextBreak != shown.designedBreaks.end() && *nextBreak <= at; ++nextBreak) *nextBreak += joined.size() - from;
    joined += QStringView(text).mid(from, at - from);
    joined += kWordJoiner;
    from = at;
  }
  for (; nextBreak != shown.designedBreaks.end(); ++nextBreak) *nextBreak += joined.size() - from;
  joined += QStringView(text).mid(from);
  text = std::move(joined);
  return shown;
}

}  // namespace

QString notesAsShown(const QString& designed) { return shownNotes(designed).text; }

NotesLabel::NotesLabel(const QString& designed, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setText(designed);
}

qreal NotesLabel::hangOf(const QString& shown, qsizetype paragraph) const {
  const QRegularExpressionMatch m = noteNumber().match(QStringView(shown).mid(paragraph));
  return m.hasMatch() ? QFontMetricsF(font()).horizontalAdvance(m.captured()) : 0;
}

qreal NotesLabel::layOut(QTextLayout& layout, qreal width) const {
  const Shown notes = shownNotes(text());
  const QString& shown = notes.text;
  layout.setText(shown);
  layout.setFont(font());
  QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
  // A word wider than the whole line is broken rather than cut off.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  // A numbered note's second and later lines hang under the text after its
  // number ("2、"); the text that continues another label hangs as it does.
  qreal hang = hang_ >= 0 ? hang_ : hangOf(shown, 0);
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    const qsizetype start = line.textStart();
    qreal x = hang;
    if (start == 0) {
      x = leadIn_;
    } else if (shown.at(start - 1) == QChar::LineSeparator) {
      x = 0;
      hang = hangOf(shown, start);
    }
    line.setLeadingIncluded(true);
    const qreal room = std::max(1.0, width - x);
    line.setLineWidth(room);
    // A note that goes on to another line ends this one where the design
    // ended a line within its room: Qt breaks Chinese between any two
    // characters, inside a word (点|击) as well, and the designed lines
    // keep the words whole.
    const qsizetype end = start + line.textLength();
    const bool endsParagraph = end == shown.size() || shown.at(end - 1) == QChar::LineSeparator;
    const auto designed = std::find_if(notes.designedBreaks.begin(), notes.designedBreaks.end(),
                                       [&](qsizetype at) { return at > start && at < end; });
    if (!endsParagraph && designed != notes.designedBreaks.end()) line.setNumColumns(int(*designed - start), room);
    line.setPosition(QPointF(x, y));
    y += line.height();
  }
  layout.endLayout();
  return y;
}

const NotesLabel::Laid& NotesLabel::laidOut(qreal width) const {
  if (laid_ && laid_->width == width && laid_->leadIn == leadIn_ && laid_->hang == hang_ &&
      laid_->alignment == alignment() && laid_->text == text() && laid_->font == font())
    return *laid_;
  auto layout = std::make_unique<QTextLayout>();
  const qreal height = layOut(*layout, width);
  laid_ = Laid{text(), font(), width, leadIn_, hang_, alignment(), height, std::move(layout)};
  return *laid_;
}

qreal NotesLabel::hang() const { return hang_ >= 0 ? hang_ : hangOf(notesAsShown(text()), 0); }

void NotesLabel::continueAfter(const NotesLabel& previous) {
  continued_ = &previous;
  const QRect room = previous.contentsRect();
  const QTextLayout& earlier = *previous.laidOut(room.width()).layout;
  qreal end = 0, lineTop = 0, lineHeight = 0;
  if (earlier.lineCount() > 0) {
    const QTextLine last = earlier.lineAt(earlier.lineCount() - 1);
    end = last.x() + last.naturalTextWidth();
    lineTop = last.y();
    lineHeight = last.height();
  }
  // Less than two characters' room left: the text starts a line of its own.
  const bool sameLine = room.width() - end >= 2 * fontMetrics().horizontalAdvance(QChar(0x4E00));
  // Two Latin words meeting across the labels keep a blank between them
  // (a translated sentence); Chinese sets none.
  const QString before = previous.text().trimmed(), after = text().trimmed();
  const bool words = !before.isEmpty() && !after.isEmpty() && inLatinWord(before.back()) && inLatinWord(after.front());
  leadIn_ = sameLine ? end + (words ? fontMetrics().horizontalAdvance(QLatin1Char(' ')) : 0) : previous.hang();
  hang_ = previous.hang();
  const int top = previous.y() + room.top() + static_cast<int>(sameLine ? lineTop : lineTop + lineHeight);
  setGeometry(previous.x(), top, previous.width(), heightForWidth(previous.width()));
}

int NotesLabel::heightForWidth(int width) const {
  const QMargins m = contentsMargins();
  return static_cast<int>(std::ceil(laidOut(width - m.left() - m.right()).height)) + m.top() + m.bottom();
}

QSize NotesLabel::sizeHint() const { return {width(), heightForWidth(width())}; }

QSize NotesLabel::minimumSizeHint() const { return sizeHint(); }

void NotesLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect room = contentsRect();
  const Laid& laid = laidOut(room.width());
  const qreal height = laid.height;
  qreal top = room.top();
  if (alignment() & Qt::AlignVCenter) top += (room.height() - height) / 2;
  if (alignment() & Qt::AlignBottom) top += room.height() - height;
  painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
  laid.layout->draw(&painter, QPointF(room.left(), top));
}

}  // namespace kelvaro
