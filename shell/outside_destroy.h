#pragma once
// A window of the program destroyed from outside, without a close request
// (as a window-closing tool does on X): the open form's ends the program as
// its close box does, since the program would otherwise run on with no
// window; any other (a message box, a dialog, a popup) counts as closed by
// its close box, so that nothing waits for a window that is gone: a message
// box as closed with its OK, a dialog as cancelled.
//
// A window unmapped from outside is left as it is: it still exists, and the
// client that withdrew it can map it again (as a tool that docks windows in
// the tray does), the form as it was left.

namespace kelvaro {

class Shell;

// Watches the application's X connection, when it has one, for the
// destruction of any of the program's top-level windows while in use; the
// watch lives as long as `shell`.
void endWhenWindowDestroyed(Shell& shell);

}  // namespace kelvaro
