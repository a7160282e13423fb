// The application object: a failure (exception) that escapes an event
// handler is shown in an error box with its own text, and the program goes
// on. The window's handlers catch their failures themselves, through
// RunShowingFailures, so that no exception unwinds through Qt's event code;
// the application object is the last net for anything else.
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

// Runs `handler` and shows a failure that escapes it in the error box. Qt's
// event code does not clean up behind an exception (one that unwinds
// through it leaves Qt's state of the event behind), so signal handlers run
// through this.
void RunShowingFailures(const std::function<void()>& handler);

}  // namespace lumevra::platform
