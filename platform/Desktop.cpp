#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QString>

#include "platform/EbookApplication.h"

namespace lumevra::platform {

namespace {

class QtDesktop final : public DesktopSeam {
 public:
  void Open(const QUrl& target) override { QDesktopServices::openUrl(target); }
  bool ReaderInstalled() override { return !EbookApplication().empty(); }
  void OpenEbook(const std::string& path) override {
    std::string error;
    if (!LaunchEbookApplication(path, error)) Open(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
  bool EpubReaderInstalled() override { return !EpubApplication().empty(); }
  void OpenEpub(const std::string& path) override {
    std::string error;
    if (!LaunchEpubApplication(path, error)) Open(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
};

DesktopSeam* installed = nullptr;

}  // namespace

DesktopSeam& Desktop() {
  static QtDesktop real;
  return installed ? *installed : real;
}

void SetDesktop(DesktopSeam* seam) { installed = seam; }

void OpenPath(const std::string& path) { Desktop().Open(QUrl::fromLocalFile(QString::fromStdString(path))); }

void OpenWebAddress(const QString& address) { Desktop().Open(QUrl(address)); }

void OpenEbook(const std::string& path) { Desktop().OpenEbook(path); }

bool EpubReaderInstalled() { return Desktop().EpubReaderInstalled(); }

void OpenEpub(const std::string& path) { Desktop().OpenEpub(path); }

}  // namespace lumevra::platform
