// A request to end the program, by signal, closes its windows the way their
// close buttons do, so that the usual closing steps run (the window saves its
// settings and removes its work folder): SIGTERM (a session that ends,
// `kill`), SIGINT (Ctrl+C in the terminal that started it) and SIGHUP (that
// terminal closing). A publishing run under way is stopped (its compiler
// ended, what it made removed) and the window closes; a window whose user
// keeps unsaved work on a page asks as the close button does.
#pragma once

namespace lumevra::platform {

// Installs the signal handlers. Call once, after the application object is
// made; a signal that comes before the message loop runs is acted on as soon
// as it does.
void CloseWindowsOnTerminationSignals();

// True while the windows are being asked to close for such a signal: a
// window that is busy (publishing) then stops what it does and closes
// instead of refusing.
bool TerminationRequested();

}  // namespace lumevra::platform
