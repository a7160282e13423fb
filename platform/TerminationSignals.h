// A request to end the program, by signal, ends it on every page and in
// every box: SIGTERM (a session that ends, `kill`), SIGINT (Ctrl+C in the
// terminal that started it) and SIGHUP (that terminal closing). Open boxes
// (messages, file and colour dialogs) give way as if cancelled, no new one
// opens, and the windows close the way their close buttons do, without a
// question, so that the usual closing steps run (the window saves its
// settings and removes its work folder). A publishing run under way is
// stopped (its compiler ended, what it made removed) and the window closes.
#pragma once

namespace lumevra::platform {

// Installs the signal handlers. Call once, after the application object is
// made; a signal that comes before the message loop runs is acted on as soon
// as a loop (the main one or a box's) does.
void CloseWindowsOnTerminationSignals();

// True from the moment such a signal is acted on: boxes answer at once as
// if cancelled, a window closes without asking, a busy one (publishing)
// stops what it does and closes, and a window still being made is closed
// instead of shown.
bool TerminationRequested();

// Forgets a request once its windows have closed, for a process that goes
// on after them (tests that send themselves a signal and carry on).
void ForgetTerminationRequest();

}  // namespace lumevra::platform
