/*
 * Turns exceptions that escape event delivery into an error box: notify runs Qt's delivery inside
 * RunShowingFailures, whose catch clauses pass a text to ShowFailure and from there to the Dialogs
 * seam.
 */
#include "platform/Application.h"

#include <QCoreApplication>
#include <exception>

#include "platform/Dialogs.h"

namespace lumevra::platform {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  // Stays false when the delivery throws, so Qt sees the event as unhandled.
  bool handled = false;
  RunShowingFailures([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void ShowFailure(const QString& text) { Dialogs().ShowMessage(QApplication::activeWindow(), MessageKind::Error, text); }

void RunShowingFailures(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    ShowFailure(QString::fromUtf8(failure.what()));
  } catch (...) {
    ShowFailure(QCoreApplication::translate("Dialogs", "An unexpected error occurred."));
  }
}

}  // namespace lumevra::platform
