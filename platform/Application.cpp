#include "platform/Application.h"

#include <exception>

#include "platform/Dialogs.h"

namespace lumevra::platform {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& failure) {
    ShowFailure(QString::fromUtf8(failure.what()));
  } catch (...) {
    ShowFailure(QStringLiteral("An unexpected error occurred."));
  }
  return false;
}

void ShowFailure(const QString& text) {
  Dialogs().ShowMessage(QApplication::activeWindow(), MessageKind::Error, text);
}

}  // namespace lumevra::platform
