/*
 * Stands in for the message, file and colour dialogs by replaying queues that a test fills
 * beforehand. A call that needs an answer first records what it was given, then takes the front of
 * its queue; an empty queue adds a non-fatal failure and returns a cancelling value, so the code
 * being tested runs on to its end.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace lumevra::testing {

using platform::Answer;
using platform::MessageKind;

ScriptedDialogs::ScriptedDialogs() { platform::SetDialogs(this); }
ScriptedDialogs::~ScriptedDialogs() { platform::SetDialogs(nullptr); }

void ScriptedDialogs::ShowNotice(QWidget*, MessageKind kind, const QString& text) { messages.push_back({kind, text}); }

Answer ScriptedDialogs::ShowMessage(QWidget*, MessageKind kind, const QString& text) {
  messages.push_back({kind, text});
  // Other kinds use up no scripted answer, so `answers` holds entries for confirmations alone.
  if (kind != MessageKind::Confirmation) return Answer::Ok;
  // Runs before the queue is looked at, so the callback can still push the answer this very
  // question takes.
  if (whileAsking) whileAsking();
  if (answers.empty()) {
    ADD_FAILURE() << "unscripted confirmation: " << text.toStdString();
    return Answer::No;
  }
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

QStringList ScriptedDialogs::ChooseFiles(QWidget*, const platform::FileDialogRequest& request) {
  fileRequests.push_back(request);
  if (fileChoices.empty()) {
    ADD_FAILURE() << "unscripted file dialog in " << request.folder.toStdString();
    return {};
  }
  QStringList choice = fileChoices.front();
  fileChoices.pop_front();
  return choice;
}

std::optional<QColor> ScriptedDialogs::ChooseColor(QWidget*, const QColor& initial) {
  colorInitials.push_back(initial);
  if (colorChoices.empty()) {
    ADD_FAILURE() << "unscripted colour dialog";
    return std::nullopt;
  }
  const auto choice = colorChoices.front();
  colorChoices.pop_front();
  return choice;
}

QStringList ScriptedDialogs::texts() const {
  QStringList out;
  for (const auto& message : messages) out << message.text;
  return out;
}

RecordingDesktop::RecordingDesktop() { platform::SetDesktop(this); }
RecordingDesktop::~RecordingDesktop() { platform::SetDesktop(nullptr); }

}  // namespace lumevra::testing
