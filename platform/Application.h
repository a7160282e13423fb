// The application object: a failure (exception) that escapes an event
// handler is caught here and shown in an error box with its own text; the
// program goes on.
#pragma once

#include <QApplication>

namespace lumevra::platform {

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows `text` in the application's error box.
void ShowFailure(const QString& text);

}  // namespace lumevra::platform
