#pragma once
// The window of the open form, whole on its screen. A form that fits the
// screen's available area, with the window's frame, is its own window, at its
// designed size, centred. One larger than that is never cut off and never
// shrunk: it is scrolled, at its designed size, in a window as large as the
// area allows (scroll bars only where the form does not fit), the control
// with the keyboard focus scrolled into view, the window's frame and title
// bar on the screen. The window stays so when the window manager frames it,
// when it moves to another screen and when the screen's area changes.

class QWidget;

namespace kelvaro {

class Form;

// Shows `form`, loaded and laid out, on the screen of `near` (the window
// of the form it follows; the primary screen when none), and keeps it whole
// there. Its window is form->window() from then on.
void showWhole(Form* form, const QWidget* near);

}  // namespace kelvaro
