#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QString>

namespace lumevra::platform {

namespace {

class QtDesktop final : public DesktopSeam {
 public:
  void Open(const QUrl& target) override { QDesktopServices::openUrl(target); }
};

DesktopSeam* installed = nullptr;

}  // namespace

DesktopSeam& Desktop() {
  static QtDesktop real;
  return installed ? *installed : real;
}

void SetDesktop(DesktopSeam* seam) { installed = seam; }

void OpenPath(const std::string& path) {
  Desktop().Open(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void OpenWebAddress(const QString& address) { Desktop().Open(QUrl(address)); }

}  // namespace lumevra::platform
