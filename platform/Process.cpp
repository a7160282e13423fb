#include "platform/Process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace lumevra::platform {

namespace {

// The program RunAndWait waits for (one at a time: the window waits for it).
QProcess* running = nullptr;

constexpr int kGraceMs = 3000;

}  // namespace

ProcessOutcome RunAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  ProcessOutcome outcome;
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setWorkingDirectory(workingFolder);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setInputChannelMode(QProcess::ForwardedInputChannel);
  const pid_t parent = ::getpid();
  // In the child, before the program starts: it gets SIGTERM when this
  // process ends, even by SIGKILL, and ends at once should this process
  // already have gone before the request was made.
  process.setChildProcessModifier([parent] {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);
  });

  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) loop.quit();
  });
  process.start();
  if (process.state() != QProcess::NotRunning) {
    running = &process;
    loop.exec(QEventLoop::AllEvents);
    running = nullptr;
  }

  if (process.error() == QProcess::FailedToStart) {
    outcome.error = process.errorString();
    return outcome;
  }
  outcome.started = true;
  outcome.crashed = process.exitStatus() == QProcess::CrashExit;
  outcome.exitCode = outcome.crashed ? 0 : process.exitCode();
  if (outcome.crashed) outcome.error = process.errorString();
  return outcome;
}

void EndRunningProgram() {
  if (running == nullptr || running->state() == QProcess::NotRunning) return;
  running->terminate();
  QProcess* const process = running;
  QTimer::singleShot(kGraceMs, process, [process] {
    if (process == running && process->state() != QProcess::NotRunning) process->kill();
  });
}

}  // namespace lumevra::platform
