// Hands files, folders and web addresses to the desktop (the default
// application for the target). Tests install a recording seam.
#pragma once

#include <QUrl>
#include <string>

namespace lumevra::platform {

class DesktopSeam {
 public:
  virtual ~DesktopSeam() = default;
  // The result is ignored by every caller: nothing is reported when the
  // desktop cannot open the target.
  virtual void Open(const QUrl& target) = 0;
};

DesktopSeam& Desktop();
// Installs `seam` (not owned); nullptr restores the real desktop.
void SetDesktop(DesktopSeam* seam);

// Opens a file or folder given as a UTF-8 path.
void OpenPath(const std::string& path);
// Opens a web address.
void OpenWebAddress(const QString& address);

}  // namespace lumevra::platform
