#include "shell/text_fit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/form.h"
#include "shell/picture_label.h"

namespace kelvaro {
namespace {

bool isNotes(const QWidget* w) { return qobject_cast<const NotesLabel*>(w) != nullptr; }

QString shownText(const QLabel* label) {
  return isNotes(label) ? notesAsShown(label->text()) : label->text();
}

// The width a line of text takes, rounded up, with the pixel that a label
// laying out its text on that width needs not to break it.
int widestLine(const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font);
  qreal widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return int(std::ceil(widest)) + 1;
}

bool isTextLabel(const QWidget* w) {
  auto* label = qobject_cast<const QLabel*>(w);
  return label && !qobject_cast<const PictureLabel*>(w) && !label->text().isEmpty();
}

// A wrapping label less than two lines high holds a caption of one line,
// unless it is a left-aligned line as wide as a line of notes: then its text
// may wrap, and the label grows down rather than across. Centred labels
// (titles, menu entries) keep to one line.
constexpr int kNotesWidth = 240;
bool holdsOneLine(const QLabel* label) {
  if (label->contentsRect().height() >= 2 * label->fontMetrics().lineSpacing()) return false;
  return label->width() < kNotesWidth || (label->alignment() & Qt::AlignHCenter);
}

// Resizes `w`, fixed sizes included.
void resizeTo(QWidget* w, QSize size) {
  if (w->minimumSize() == w->maximumSize())
    w->setFixedSize(size);
  else
    w->resize(size);
}

std::vector<QWidget*> siblingsOf(QWidget* w) {
  std::vector<QWidget*> siblings;
  for (QObject* o : w->parentWidget()->children()) {
    auto* s = qobject_cast<QWidget*>(o);
    if (s && s != w && !s->isWindow()) siblings.push_back(s);
  }
  return siblings;
}

// The far edge of what a container holds, across or down.
int farEdge(const QWidget* container, bool across) {
  int edge = 0;
  for (QObject* o : container->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (!c || c->isWindow()) continue;
    edge = std::max(edge, across ? c->geometry().right() + 1 : c->geometry().bottom() + 1);
  }
  return edge;
}

void grow(QWidget* w, int by, bool across);

// A container grows only as far as its contents need, keeping the margin it
// had beyond them.
void makeRoom(QWidget* container, int oldFar, bool across) {
  const int size = across ? container->width() : container->height();
  const int margin = std::max(0, size - oldFar);
  const int need = farEdge(container, across) + margin - size;
  if (need <= 0) return;
  if (container->isWindow()) {
    QSize grown = container->size();
    (across ? grown.rwidth() : grown.rheight()) += need;
    resizeTo(container, grown);
    return;
  }
  grow(container, need, across);
}

// `w` becomes `by` pixels wider (or taller): what lies wholly beyond its old
// edge moves on by as much, a label, box or frame reaching over that edge
// (a title, a notes frame under two columns) stretches with it, and its
// parent makes room.
void grow(QWidget* w, int by, bool across) {
  QWidget* parent = w->parentWidget();
  const QRect old = w->geometry();
  const int oldEdge = across ? old.right() + 1 : old.bottom() + 1;
  const int oldFar = farEdge(parent, across);
  // The column (or row) of `w`: the siblings beside it of its own size grow with it.
  std::vector<QWidget*> grown{w};
  for (QWidget* s : siblingsOf(w)) {
    const QRect g = s->geometry();
    if (across ? (g.x() == old.x() && g.width() == old.width()) : (g.y() == old.y() && g.height() == old.height()))
      grown.push_back(s);
  }
  for (QWidget* s : siblingsOf(w)) {
    if (std::find(grown.begin(), grown.end(), s) != grown.end()) continue;
    const QRect g = s->geometry();
    const int start = across ? g.x() : g.y(), end = across ? g.right() + 1 : g.bottom() + 1;
    if (start >= oldEdge) {
      s->move(across ? g.topLeft() + QPoint(by, 0) : g.topLeft() + QPoint(0, by));
    } else if (end > oldEdge && across &&
               (qobject_cast<QGroupBox*>(s) || qobject_cast<QLineEdit*>(s) ||
                (qobject_cast<QLabel*>(s) && !qobject_cast<PictureLabel*>(s)))) {
      resizeTo(s, QSize(g.width() + by, g.height()));
    }
  }
  for (QWidget* g : grown) resizeTo(g, across ? QSize(g->width() + by, g->height()) : QSize(g->width(), g->height() + by));
  makeRoom(parent, oldFar, across);
}

}  // namespace

Shortfall shortfall(const QWidget* w) {
  // Hidden controls count too: a form shows them later where they stand.
  if (w->isWindow()) return {};
  const QFontMetrics metrics(w->font());
  if (isTextLabel(w)) {
    auto* label = static_cast<const QLabel*>(w);
    const QRect room = label->contentsRect();
    const int margins = 2 * std::max(0, label->margin()) + 2 * std::max(0, label->indent());
    const QString text = shownText(label);
    if ((!label->wordWrap() && !isNotes(label)) || holdsOneLine(label))
      return {widestLine(w->font(), text) + margins - room.width(), 0};
    // A label lays out its own text, a notes label its lines.
    const int needed = label->heightForWidth(label->width()) - (label->height() - room.height());
    // A line is lost only when less than its upper part shows (a designed
    // label may leave the last line's descent to its margin).
    const int lack = needed - room.height();
    return {0, lack > metrics.descent() ? lack : 0};
  }
  if (auto* option = qobject_cast<const QRadioButton*>(w)) {
    QStyleOptionButton o;
    o.initFrom(option);
    const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &o, option) +
                          option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &o, option);
    return {indicator + metrics.horizontalAdvance(option->text()) - option->width(), 0};
  }
  if (auto* button = qobject_cast<const QPushButton*>(w)) {
    if (button->text().isEmpty()) return {};
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const int frame = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return {widestLine(w->font(), button->text()) + icon + frame - button->width(), 0};
  }
  if (auto* frame = qobject_cast<const QGroupBox*>(w)) {
    if (frame->title().isEmpty()) return {};
    return {metrics.horizontalAdvance(frame->title()) + 16 - frame->width(), 0};
  }
  return {};
}

QRect inkRect(const QWidget* w) {
  if (!isTextLabel(w)) return w->geometry();
  auto* label = static_cast<const QLabel*>(w);
  const QRect room = label->contentsRect();
  const int flags = int(label->alignment()) | ((label->wordWrap() || isNotes(label)) ? Qt::TextWordWrap : 0);
  QRect ink = label->fontMetrics().boundingRect(room, flags, shownText(label)).intersected(room);
  return ink.translated(label->pos());
}

// A frame (or the window) holds the whole of every control in it.
void holdContents(QWidget* window, bool across) {
  const QList<QGroupBox*> frames = window->findChildren<QGroupBox*>();
  std::vector<QWidget*> containers(frames.rbegin(), frames.rend());  // inner frames first
  containers.push_back(window);
  for (QWidget* c : containers) {
    const int need = farEdge(c, across) - (across ? c->width() : c->height());
    if (need <= 0) continue;
    if (c->isWindow())
      resizeTo(c, across ? QSize(c->width() + need, c->height()) : QSize(c->width(), c->height() + need));
    else
      grow(c, need, across);
  }
}

void fitTexts(Form& form) {
  for (const bool across : {true, false}) holdContents(&form, across);
  // Widths first, since a wider label may need fewer lines; then heights.
  for (const bool across : {true, false}) {
    for (int round = 0; round < 400; ++round) {
      QWidget* short_ = nullptr;
      int by = 0;
      for (QWidget* w : form.controls()) {
        const Shortfall s = shortfall(w);
        const int lack = across ? s.across : s.down;
        if (lack > by) short_ = w, by = lack;
      }
      if (!short_) break;
      grow(short_, by, across);
    }
  }
}

}  // namespace kelvaro
