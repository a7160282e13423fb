#include "platform/TerminationSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>

namespace lumevra::platform {

namespace {

// A signal handler may do next to nothing: it writes a byte into a socket,
// and the message loop, watching the other end, ends the program.
int signalSocket[2] = {-1, -1};
bool terminationRequested = false;

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &byte, 1);
}

// Each open box gives way: its exec() returns as if the user had cancelled,
// once the loops above it have returned. exec() makes a box modal; a
// desktop's own file dialog shows no widget of Qt's, so modality, not
// visibility, tells an open one.
void RejectOpenDialogs() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog && (dialog->isVisible() || dialog->windowModality() != Qt::NonModal)) dialog->reject();
  }
}

void EndProgram() {
  terminationRequested = true;
  RejectOpenDialogs();
  // Once the boxes' loops have returned, the windows close the way their
  // close buttons do; a window not shown yet (a box during its start-up)
  // closes as soon as it is (see TerminationRequested).
  QTimer::singleShot(0, qApp, [] { QApplication::closeAllWindows(); });
}

}  // namespace

void CloseWindowsOnTerminationSignals() {
  if (signalSocket[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSocket) != 0) return;
  auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char byte;
    [[maybe_unused]] const ssize_t read = ::read(signalSocket[1], &byte, 1);
    EndProgram();
  });

  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool TerminationRequested() { return terminationRequested; }

void ForgetTerminationRequest() { terminationRequested = false; }

}  // namespace lumevra::platform
