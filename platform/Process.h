// Runs a program and waits for its end while the window keeps handling its
// events (it repaints; input reaches only what is enabled).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace lumevra::platform {

struct ProcessOutcome {
  bool started = false;  // false: the program could not be started
  bool crashed = false;  // ended by a signal instead of exiting
  bool stopped = false;  // ended because `stopRequested` said so
  int exitCode = 0;      // the exit code; 0 when not started
  QString error;         // why it could not be started, or how it ended
};

// What a caller watches while the program runs.
struct ProcessWatch {
  // Each line the program writes to its standard output, without its line
  // end. Without it, the output goes to ours.
  std::function<void(const QString& line)> outputLine;
  // Asked a few times a second; once it answers true the program is asked
  // to end (SIGTERM) and killed when it has not within a second.
  std::function<bool()> stopRequested;
};

// Starts `program` with `arguments` (an argument vector, no shell) in
// `workingFolder` and waits for it to end, with no time limit. The program
// dies with this process: should this one end in any way, the system sends
// it SIGTERM.
ProcessOutcome RunAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder,
                          const ProcessWatch& watch = {});

// Ends the program RunAndWait is waiting for, if any (SIGTERM, then SIGKILL
// should it not end within a few seconds); RunAndWait then returns.
void EndRunningProgram();

}  // namespace lumevra::platform
