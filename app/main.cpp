// Program entry: the application object, the one main window, the message
// loop until that window closes.
#include <QDir>
#include <QIcon>

#include "platform/Application.h"
#include "platform/TerminationSignals.h"
#include "util/Product.h"
#include "wizard/EbookWiz01.h"

int main(int argc, char** argv) {
  Q_INIT_RESOURCE(lumevra);
  lumevra::platform::TApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(lumevra::kProductName));
  QApplication::setApplicationDisplayName(QString::fromUtf8(lumevra::kProductName));
  QApplication::setApplicationVersion(QString::fromUtf8(lumevra::kProductVersion));
  // The desktop entry's name: desktops match the window to its menu entry.
  QGuiApplication::setDesktopFileName(QStringLiteral(LUMEVRA_APP_ID));
  QIcon icon;
  for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList()) icon.addFile(file.filePath());
  QApplication::setWindowIcon(icon);
  lumevra::platform::CloseWindowsOnTerminationSignals();
  TForm1 form;
  form.show();
  return app.exec();
}
