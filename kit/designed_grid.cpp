#include "kit/designed_grid.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/form.h"
#include "kit/notes_label.h"
#include "kit/picture_label.h"
#include "kit/qt_private/field.h"
#include "kit/qt_private/unit_label.h"

namespace kelvaro {
namespace {

// A label less than two lines high holds one line, unless it is a
// left-aligned line as wide as a line of notes: then its text may wrap, and
// it grows down rather than across. Centred labels (titles, menu entries)
// keep to one line.
constexpr int kNotesWidth = 240;
bool holdsOneLine(const QLabel* label) {
  if (label->contentsRect().height() >= 2 * label->fontMetrics().lineSpacing()) return false;
  return label->width() < kNotesWidth || (label->alignment() & Qt::AlignHCenter);
}

// A text widens its control at most to this many times its designed width:
// a translation's texts in the program's faces need less than that (1.7
// times at most), and in faces much wider than the design's the form stays
// within reach, its texts elided beyond it (the style) and whole in the
// tooltip. A control the keyboard reaches also stays within this part of
// its screen's width, which the window's frame and a scroll bar leave, so
// that it comes whole into view when it takes the focus.
constexpr int kMostGrowth = 2;
constexpr double kMostOfTheScreen = 0.9;

// How wide a control may grow, designed `designed` wide.
struct Growth {
  int screenWidth;
  int most(const QWidget* w, int designed) const {
    int most = kMostGrowth * designed;
    if (w->focusPolicy() & Qt::TabFocus) most = std::min(most, int(kMostOfTheScreen * screenWidth));
    return std::max(designed, most);
  }
};

int grownWidth(QWidget* w, const Growth& growth, int designed, int wanted, const QString& text) {
  const int most = growth.most(w, designed);
  // The whole text above what the tooltip said (a back button's keys).
  if (wanted > most) w->setToolTip(fieldTip(text, true, w->toolTip()));
  return std::clamp(wanted, designed, most);
}

// The width a push button's text and icon ask for, by the style, without the
// least width a style gives every captioned button: the design gives each
// button its width (the calculator's keys are narrower).
int buttonWidth(const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.features = QStyleOptionButton::None;
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  int width = button->fontMetrics().horizontalAdvance(button->text());
  if (!button->icon().isNull()) width += button->iconSize().width() + 4;
  return button->style()
      ->sizeFromContents(QStyle::CT_PushButton, &option, QSize(width, button->height()), button)
      .width();
}

// Sizes `w` for its place: at least as designed, more where its text asks
// for it, and never less. Hidden controls count too: the form shows them
// later where they stand.
void sizeFor(QWidget* w, QSize designed, const Growth& growth) {
  QSizePolicy policy = w->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  w->setSizePolicy(policy);
  if (qobject_cast<PictureLabel*>(w)) {
    w->setFixedSize(designed);
  } else if (auto* label = qobject_cast<QLabel*>(w); label && (qobject_cast<NotesLabel*>(w) || !holdsOneLine(label))) {
    // As wide as designed, at least as high as designed and as its lines.
    const int lines = label->text().isEmpty() ? 0 : label->heightForWidth(designed.width());
    w->setFixedSize(designed.width(), std::max(designed.height(), lines));
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text().isEmpty()) {
      w->setFixedSize(designed);
      return;
    }
    // One line: Qt's hint of the line, which a wrapping label does not give.
    label->setWordWrap(false);
    int wanted = label->sizeHint().width();
    if (auto* unit = qobject_cast<UnitLabel*>(w)) {
      // A unit, a few letters, is never cut (an elided one would name
      // another), and holds its raised digits, the last one after its text.
      const UnitLabel::Placement placement = unit->placement();
      wanted = std::max(wanted, int(std::ceil(placement.end)));
      const std::vector<QLabel*> digits = unit->digits();
      for (std::size_t i = 0; i < digits.size() && i < placement.digitsAt.size(); ++i)
        wanted = std::max(wanted, int(std::ceil(placement.digitsAt[i])) + digits[i]->width());
      w->setFixedSize(std::max(designed.width(), wanted), designed.height());
      return;
    }
    w->setFixedSize(grownWidth(w, growth, designed.width(), wanted, label->text()), designed.height());
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    w->setFixedSize(grownWidth(w, growth, designed.width(), buttonWidth(button), button->text()), designed.height());
  } else if (auto* option = qobject_cast<QAbstractButton*>(w)) {
    w->setFixedSize(grownWidth(w, growth, designed.width(), w->sizeHint().width(), option->text()), designed.height());
  } else {
    w->setFixedSize(designed);
  }
}

// The place of each edge among the sorted edges.
int at(const std::vector<int>& edges, int edge) {
  return int(std::lower_bound(edges.begin(), edges.end(), edge) - edges.begin());
}

// The grid of one container from the designed places of its children.
QGridLayout* gridOf(QWidget* container, const Growth& growth) {
  const QSize designed = container->size();
  std::vector<QWidget*> children;
  for (QObject* o : container->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    // A unit's raised digits follow their unit themselves.
    if (w && !w->isWindow() && !w->property(kRaisedProperty).toBool()) children.push_back(w);
  }
  std::vector<int> xs{0, designed.width()}, ys{0, designed.height()};
  const auto clamped = [](int v, int most) { return std::clamp(v, 0, most); };
  for (const QWidget* w : children) {
    const QRect g = w->geometry();
    xs.push_back(clamped(g.left(), designed.width()));
    xs.push_back(clamped(g.left() + g.width(), designed.width()));
    ys.push_back(clamped(g.top(), designed.height()));
    ys.push_back(clamped(g.top() + g.height(), designed.height()));
  }
  for (auto* edges : {&xs, &ys}) {
    std::sort(edges->begin(), edges->end());
    edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
  }
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) grid->setColumnMinimumWidth(int(i), xs[i + 1] - xs[i]);
  for (std::size_t i = 0; i + 1 < ys.size(); ++i) grid->setRowMinimumHeight(int(i), ys[i + 1] - ys[i]);
  for (QWidget* w : children) {
    const QRect g = w->geometry();
    if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      // The frame's controls stand where designed within the whole frame,
      // over its title too; the frame is as large as they need, and its title.
      // (Qt adds a frame's margins to the hints of a layout over its whole
      // rectangle as well, so the frame takes its grid's own hint.)
      QSize title = frame->minimumSizeHint();
      title.setWidth(grownWidth(frame, growth, g.width(), title.width(), frame->title()));
      QGridLayout* inner = gridOf(frame, growth);
      inner->setSizeConstraint(QLayout::SetNoConstraint);
      frame->setAttribute(Qt::WA_LayoutOnEntireRect);
      frame->setLayout(inner);
      frame->setFixedSize(inner->sizeHint().expandedTo(title).expandedTo(g.size()));
      QSizePolicy policy = frame->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      frame->setSizePolicy(policy);
    } else {
      sizeFor(w, g.size(), growth);
    }
    const int column = at(xs, clamped(g.left(), designed.width()));
    const int row = at(ys, clamped(g.top(), designed.height()));
    const int columns = std::max(1, at(xs, clamped(g.left() + g.width(), designed.width())) - column);
    const int rows = std::max(1, at(ys, clamped(g.top() + g.height(), designed.height())) - row);
    grid->addWidget(w, row, column, rows, columns, Qt::AlignLeft | Qt::AlignTop);
  }
  return grid;
}

}  // namespace

void layOutAsDesigned(QWidget* window, bool resizable) {
  // The screen the window will open on.
  const QScreen* screen = window->screen();
  QGridLayout* grid = gridOf(window, {screen ? screen->availableGeometry().width() : QWIDGETSIZE_MAX});
  if (!resizable) {
    grid->setSizeConstraint(QLayout::SetFixedSize);
    window->setLayout(grid);
    return;
  }
  // Enlarged, the window keeps its controls as designed in its middle.
  auto* outer = new QGridLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->setSizeConstraint(QLayout::SetMinimumSize);
  outer->addLayout(grid, 1, 1);
  outer->setRowStretch(0, 1);
  outer->setRowStretch(2, 1);
  outer->setColumnStretch(0, 1);
  outer->setColumnStretch(2, 1);
}

}  // namespace kelvaro
