#pragma once
// Room for the texts as they are shown in a translation. The forms are laid
// out for their designed Chinese captions, in the faces the program's own
// font aliases fix, so the shell fits only a translated form: a caption that
// needs more room than its control gives widens that control, or makes a
// wrapping label or notes label taller, and everything beyond it moves along:
// the controls right of (or below) it, its frame and the window. Captions
// that fit change nothing, so the designed geometry stays wherever its texts
// fit.

#include <QRect>

class QWidget;

namespace kelvaro {

class Form;

// How many pixels a control lacks for its text: across for a single line
// (caption, button, option, frame title), down for a label that wraps.
struct Shortfall {
  int across = 0;
  int down = 0;
  explicit operator bool() const { return across > 0 || down > 0; }
};
Shortfall shortfall(const QWidget* control);

// The part of a label that its text covers (its whole box for other
// controls), in its parent's coordinates: what two controls must not share.
QRect inkRect(const QWidget* control);

// Makes room, as above, for every control of `form` that lacks it, and makes
// every frame (and the window) hold the whole of what it holds.
void fitTexts(Form& form);

}  // namespace kelvaro
