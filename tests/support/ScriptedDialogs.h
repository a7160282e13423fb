// Test doubles for the dialog and desktop seams. Each installs itself for
// its lifetime. A dialog the test did not script fails the test and answers
// as if the user had cancelled (or said No).
#pragma once

#include <QColor>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Desktop.h"
#include "platform/Dialogs.h"

namespace lumevra::testing {

class ScriptedDialogs final : public platform::DialogSeam {
 public:
  struct Message {
    platform::MessageKind kind;
    QString text;
  };

  ScriptedDialogs();
  ~ScriptedDialogs() override;
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  // Answers for confirmations, in order.
  std::deque<platform::Answer> answers;
  // Called while a confirmation is open, before it is answered: the window
  // goes on handling its events meanwhile, as under a real message box.
  std::function<void()> whileAsking;
  // Choices for the file and picture dialogs, in order; an empty list cancels.
  std::deque<QStringList> fileChoices;
  // Choices for the colour dialog, in order; nothing cancels.
  std::deque<std::optional<QColor>> colorChoices;

  // What the program showed and asked.
  std::vector<Message> messages;
  std::vector<platform::FileDialogRequest> fileRequests;
  std::vector<QColor> colorInitials;

  platform::Answer ShowMessage(QWidget* parent, platform::MessageKind kind, const QString& text) override;
  QStringList ChooseFiles(QWidget* parent, const platform::FileDialogRequest& request) override;
  std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
  // Recorded with the messages; the field keeps the keyboard.
  void ShowNotice(QWidget* field, platform::MessageKind kind, const QString& text) override;

  // Texts of the messages shown so far, in order.
  QStringList texts() const;
};

class RecordingDesktop final : public platform::DesktopSeam {
 public:
  RecordingDesktop();
  ~RecordingDesktop() override;
  RecordingDesktop(const RecordingDesktop&) = delete;
  RecordingDesktop& operator=(const RecordingDesktop&) = delete;

  // Whether the desktop knows an ebook application, and one for EPUB books.
  bool readerInstalled = false;
  bool epubReaderInstalled = false;

  // Every target opened, books included, in order, and the books alone.
  std::vector<QUrl> opened;
  std::vector<std::string> ebooksOpened;
  std::vector<std::string> epubsOpened;
  void Open(const QUrl& target) override { opened.push_back(target); }
  bool ReaderInstalled() override { return readerInstalled; }
  // When set, each book opened fails at once with this sentence, as a
  // reader that cannot run here does.
  std::string readerFailure;
  void OpenEbook(const std::string& path, platform::ApplicationFailed failed) override {
    ebooksOpened.push_back(path);
    OpenBook(path, failed);
  }
  bool EpubReaderInstalled() override { return epubReaderInstalled; }
  void OpenEpub(const std::string& path, platform::ApplicationFailed failed) override {
    epubsOpened.push_back(path);
    OpenBook(path, failed);
  }

 private:
  void OpenBook(const std::string& path, const platform::ApplicationFailed& failed) {
    Open(QUrl::fromLocalFile(QString::fromStdString(path)));
    if (!readerFailure.empty() && failed) failed(readerFailure);
  }
};

}  // namespace lumevra::testing
