/*
 * Runs a child program under a local event loop, so the caller blocks while events are still
 * handled. RunAndWait connects output, stop polling and the end of the process to that loop, then
 * fills the outcome once it quits. While the loop runs, the shared pointer running lets
 * EndRunningProgram reach the process from an event handler.
 */
#include "platform/Process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace lumevra::platform {

namespace {

constexpr int kStopPollMs = 100;
constexpr int kStopGraceMs = 1000;

// The program RunAndWait waits for (one at a time: the window waits for it).
QProcess* running = nullptr;

constexpr int kGraceMs = 3000;

}  // namespace

ProcessOutcome RunAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder,
                          const ProcessWatch& watch) {
  ProcessOutcome outcome;
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setWorkingDirectory(workingFolder);
  process.setProcessChannelMode(watch.outputLine ? QProcess::ForwardedErrorChannel : QProcess::ForwardedChannels);
  process.setInputChannelMode(QProcess::ForwardedInputChannel);
  // Taken before the child exists; getppid() in the child differs from it once this process has
  // gone.
  const pid_t parent = ::getpid();
  // In the child, before the program starts: it gets SIGTERM when this
  // process ends, even by SIGKILL, and ends at once should this process
  // already have gone before the request was made.
  process.setChildProcessModifier([parent] {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);
  });

  QEventLoop loop;
  auto readLines = [&] {
    // An incomplete line stays buffered until its end arrives or the process finishes.
    while (process.canReadLine()) {
      QByteArray line = process.readLine();
      while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
      watch.outputLine(QString::fromUtf8(line));
    }
  };
  if (watch.outputLine) QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, readLines);

  QTimer stopPoll;
  QElapsedTimer sinceStop;
  if (watch.stopRequested) {
    QObject::connect(&stopPoll, &QTimer::timeout, &loop, [&] {
      if (process.state() == QProcess::NotRunning) return;
      if (!outcome.stopped && watch.stopRequested()) {
        outcome.stopped = true;
        sinceStop.start();
        process.terminate();
      } else if (outcome.stopped && sinceStop.elapsed() >= kStopGraceMs) {
        // Polling every 100 ms, this comes about 1000 to 1100 ms after terminate().
        process.kill();
      }
    });
    stopPoll.start(kStopPollMs);
  }
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) loop.quit();
  });
  process.start();
  // If start() fails at once, quit() came before the loop ran and had no effect, so entering it
  // would wait forever.
  if (process.state() != QProcess::NotRunning) {
    running = &process;
    loop.exec(QEventLoop::AllEvents);
    running = nullptr;
  }

  stopPoll.stop();
  if (process.error() == QProcess::FailedToStart) {
    outcome.error = process.errorString();
    // A stop may have been requested while the program was still starting.
    outcome.stopped = false;
    return outcome;
  }
  if (watch.outputLine) {
    readLines();
    // A last line without a line end counts as well.
    const QByteArray rest = process.readAll().trimmed();
    if (!rest.isEmpty()) watch.outputLine(QString::fromUtf8(rest));
  }
  outcome.started = true;
  outcome.crashed = process.exitStatus() == QProcess::CrashExit;
  // An exit code means something only after a normal exit, so callers must check crashed before
  // reading 0 as success.
  outcome.exitCode = outcome.crashed ? 0 : process.exitCode();
  if (outcome.crashed) outcome.error = process.errorString();
  return outcome;
}

void EndRunningProgram() {
  if (running == nullptr || running->state() == QProcess::NotRunning) return;
  running->terminate();
  QProcess* const process = running;
  // With process as context, the shot is dropped if the QProcess is destroyed first.
  QTimer::singleShot(kGraceMs, process, [process] {
    if (process == running && process->state() != QProcess::NotRunning) process->kill();
  });
}

}  // namespace lumevra::platform
