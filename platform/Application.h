// The application object: a failure (exception) that escapes an event
// handler is caught here and shown in an error box with its own text; the
// program goes on.
#pragma once

#include <QApplication>

#include <functional>

namespace lumevra::platform {

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows `text` in the application's error box.
void ShowFailure(const QString& text);

// Runs `handler` and shows a failure that escapes it as the application
// object would. Controls run the handlers of their own signals through it:
// Qt's event code does not clean up behind an exception, so one that
// reached the application object through it would leave Qt's state of the
// mouse event behind.
void RunShowingFailures(const std::function<void()>& handler);

}  // namespace lumevra::platform
