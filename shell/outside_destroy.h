#pragma once
// The window of the open form destroyed from outside, without a close
// request (as a window-closing tool does on X), ends the program as the
// close box does; the program would otherwise run on with no window.

namespace kelvaro {

class Shell;

// Watches the application's X connection, when it has one, for the
// destruction of the open form's window; the watch lives as long as `shell`.
void endWhenWindowDestroyed(Shell& shell);

}  // namespace kelvaro
