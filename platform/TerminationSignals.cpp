#include "platform/TerminationSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>

namespace lumevra::platform {

namespace {

// A signal handler may do next to nothing: it writes a byte into a socket,
// and the message loop, watching the other end, closes the windows.
int signalSocket[2] = {-1, -1};
bool terminationRequested = false;

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &byte, 1);
}

}  // namespace

void CloseWindowsOnTerminationSignals() {
  if (signalSocket[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSocket) != 0) return;
  auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char byte;
    [[maybe_unused]] const ssize_t read = ::read(signalSocket[1], &byte, 1);
    // True only while the windows are asked to close for the signal.
    terminationRequested = true;
    QApplication::closeAllWindows();
    terminationRequested = false;
  });

  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool TerminationRequested() { return terminationRequested; }

}  // namespace lumevra::platform
