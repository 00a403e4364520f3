#pragma once
// The controls of a form laid out by Qt. The window's controls, and each
// frame's, go into a QGridLayout whose lines are the edges of their designed
// places: every column and row is at least as wide and as high as the
// design makes it, and every control spans the cells of its place. In the
// design's own texts nothing asks for more room, so the form stands exactly
// as designed. A translated text that needs more widens its control by the
// control's size hint (or, wrapping, makes it taller); Qt's layout then
// moves what lies beyond it, and grows the frame and the window.
//
// What grows: labels, buttons and options with their texts, notes and
// wrapping labels downwards, frames with what they hold and their titles.
// A caption, button, option or frame title grows to twice its designed
// width at most, however wide the faces, and one the keyboard reaches to
// nine tenths of its screen's width (never below its designed width): beyond
// that its text is elided
// (the program's style) and stands whole in its tooltip. A unit keeps its
// whole text. Fields, lists, date pickers, pictures and the month view keep
// their designed size: what they show scrolls or is elided within it.

class QWidget;

namespace kelvaro {

// Lays out the controls of `window` and of every frame in it, once it is
// built and loaded. A resizable window keeps them in its middle.
void layOutAsDesigned(QWidget* window, bool resizable);

}  // namespace kelvaro
