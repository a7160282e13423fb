/*
 * Sends each request to open something through Desktop(), which yields the installed seam or else
 * the Qt one. The Qt seam launches a book's reader itself and lets Watch poll it from a timer;
 * when the launch fails it hands the file to QDesktopServices instead, and the failure callback is
 * not used.
 */
#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <optional>

#include "platform/EbookApplication.h"

namespace lumevra::platform {

namespace {

// Watches a started application for kApplicationWatchMilliseconds and
// reports when it ends with an error in that time; then lets it go.
void Watch(StartedApplication started, ApplicationFailed failed) {
  // With no pid there is nothing to poll, but the error output may be open and still has to be
  // closed.
  if (started.pid <= 0) return ReleaseStartedApplication(started);
  auto* timer = new QTimer(QCoreApplication::instance());
  QElapsedTimer clock;
  clock.start();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, started, failed]() mutable {
    const std::optional<std::string> failure = StartedApplicationFailure(started);
    if (!failure && clock.elapsed() < kApplicationWatchMilliseconds) return;
    // A process that has ended was already released by StartedApplicationFailure, so only one
    // still running after 5000 ms is let go here.
    if (!failure) ReleaseStartedApplication(started);
    timer->deleteLater();
    // Stopped before failed runs, so a callback that spins its own event loop gets no further
    // tick.
    timer->stop();
    if (failure && !failure->empty() && failed) failed(*failure);
  });
  timer->start(100);
}

class QtDesktop final : public DesktopSeam {
 public:
  void Open(const QUrl& target) override { QDesktopServices::openUrl(target); }
  bool ReaderInstalled() override { return !EbookApplication().empty(); }
  void OpenEbook(const std::string& path, ApplicationFailed failed) override {
    StartedApplication started;
    std::string error;
    if (!LaunchEbookApplication(path, started, error)) return Open(QUrl::fromLocalFile(QString::fromStdString(path)));
    Watch(started, std::move(failed));
  }
  bool EpubReaderInstalled() override { return !EpubApplication().empty(); }
  void OpenEpub(const std::string& path, ApplicationFailed failed) override {
    StartedApplication started;
    std::string error;
    if (!LaunchEpubApplication(path, started, error)) return Open(QUrl::fromLocalFile(QString::fromStdString(path)));
    Watch(started, std::move(failed));
  }
};

DesktopSeam* installed = nullptr;

}  // namespace

DesktopSeam& Desktop() {
  static QtDesktop real;
  // Read on each call, so a seam set later takes effect at the next request.
  return installed ? *installed : real;
}

void SetDesktop(DesktopSeam* seam) { installed = seam; }

void OpenPath(const std::string& path) { Desktop().Open(QUrl::fromLocalFile(QString::fromStdString(path))); }

void OpenWebAddress(const QString& address) { Desktop().Open(QUrl(address)); }

void OpenEbook(const std::string& path, ApplicationFailed failed) { Desktop().OpenEbook(path, std::move(failed)); }

bool EpubReaderInstalled() { return Desktop().EpubReaderInstalled(); }

void OpenEpub(const std::string& path, ApplicationFailed failed) { Desktop().OpenEpub(path, std::move(failed)); }

}  // namespace lumevra::platform
