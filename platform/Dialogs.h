// The one seam through which the program shows modal dialogs: message
// boxes, the open-file and picture dialogs and the colour dialog. The
// program uses Qt's dialogs, which are the desktop's own file dialogs where
// the platform theme provides them (the portal's among them); tests install
// a scripted seam so that no test ever blocks on a modal window.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace lumevra::platform {

enum class MessageKind { Information, Warning, Error, Confirmation };
enum class Answer { Ok, Yes, No };

struct FileDialogRequest {
  QString folder;  // initial folder
  QString filter;  // "Label|*.a;*.b", patterns matched ignoring case
  bool multiSelect = false;
  bool picturePreview = false;  // the picture dialog shows the highlighted picture
};

class DialogSeam {
 public:
  virtual ~DialogSeam() = default;

  // Information, Warning and Error boxes have one OK button and answer Ok;
  // a Confirmation has Yes and No.
  virtual Answer ShowMessage(QWidget* parent, MessageKind kind, const QString& text) = 0;

  // Full paths of the chosen files, in the dialog's order; empty when the
  // user cancelled.
  virtual QStringList ChooseFiles(QWidget* parent, const FileDialogRequest& request) = 0;

  // The chosen colour, or nothing when the user cancelled.
  virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) = 0;

  // Shows a message box beside `field` without taking the keyboard from
  // it: what the user types next still goes into the field. The box closes
  // on its OK button, on Enter in the field, or when the next notice
  // replaces it.
  virtual void ShowNotice(QWidget* field, MessageKind kind, const QString& text) = 0;
};

// The seam in use: Qt's dialogs unless a test installed its own.
DialogSeam& Dialogs();

// Installs `seam` (not owned); nullptr restores Qt's dialogs.
void SetDialogs(DialogSeam* seam);

// Turns a "Label|*.a;*.b" filter into Qt's "Label (*.a *.b)" form; a
// label's own parenthesised part is replaced by the patterns.
QString QtNameFilter(const QString& filter);

}  // namespace lumevra::platform
