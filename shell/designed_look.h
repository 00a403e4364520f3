#pragma once
// The forms are a fixed design: their colours, faces and sizes are the
// program's own, whatever the desktop's Qt platform theme brings (a dark
// colour scheme, a large general font, a style sheet). Everything else the
// desktop sets stays the desktop's: the screen's scale, the double-click
// interval, the text cursor's blinking, the wheel's step, the key bindings,
// the pop-ups' animations and accessibility.

#include <QFont>
#include <QPalette>

namespace kelvaro {

// `source` with every colour role of every colour group set, so that Qt
// fills in none of them from a theme's palette.
QPalette wholePalette(const QPalette& source);

// The palette every control that the design leaves at its default takes:
// the widget style's light window and field colours and black text, whole.
QPalette designedPalette();

// Tells Qt to take no more of the desktop's look and sets the design's
// palette and `font` for the whole application, tooltips included. Called
// once, after the application object is made and its style set, before any
// event is processed.
void useDesignedLook(const QFont& font);

}  // namespace kelvaro
