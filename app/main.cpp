// Program entry: the application object, the one main window, the message
// loop until that window closes.
#include "platform/Application.h"
#include "wizard/EbookWiz01.h"

int main(int argc, char** argv) {
  lumevra::platform::TApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lumevra"));
  QApplication::setApplicationDisplayName(QStringLiteral("Lumevra"));
  TForm1 form;
  form.show();
  return app.exec();
}
