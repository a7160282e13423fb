// A request to end the program, by signal, closes its windows the way their
// close buttons do, so that the usual closing steps run (the window saves its
// settings and removes its work folder): SIGTERM (a session that ends,
// `kill`), SIGINT (Ctrl+C in the terminal that started it) and SIGHUP (that
// terminal closing). A window that refuses to close (a publishing run under
// way, or the user keeps unsaved work) stays open.
#pragma once

namespace lumevra::platform {

// Installs the signal handlers. Call once, after the application object is
// made; a signal that comes before the message loop runs is acted on as soon
// as it does.
void CloseWindowsOnTerminationSignals();

}  // namespace lumevra::platform
