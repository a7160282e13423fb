#include "platform/Process.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>

namespace lumevra::platform {

ProcessOutcome RunAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  ProcessOutcome outcome;
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setWorkingDirectory(workingFolder);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setInputChannelMode(QProcess::ForwardedInputChannel);

  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) loop.quit();
  });
  process.start();
  if (process.state() != QProcess::NotRunning || process.error() != QProcess::FailedToStart) {
    if (process.state() != QProcess::NotRunning) loop.exec(QEventLoop::AllEvents);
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

}  // namespace lumevra::platform
