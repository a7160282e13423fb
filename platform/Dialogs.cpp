#include "platform/Dialogs.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>

#include "platform/TerminationSignals.h"

namespace lumevra::platform {

namespace {

QString Caption(const char* text) { return QCoreApplication::translate("Dialogs", text); }

QString CaptionOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information:
      return Caption(QT_TRANSLATE_NOOP("Dialogs", "Information"));
    case MessageKind::Warning:
      return Caption(QT_TRANSLATE_NOOP("Dialogs", "Warning"));
    case MessageKind::Error:
      return Caption(QT_TRANSLATE_NOOP("Dialogs", "Error"));
    case MessageKind::Confirmation:
      return Caption(QT_TRANSLATE_NOOP("Dialogs", "Confirm"));
  }
  return {};
}

// Closes its parent, a notice box, when Enter is pressed in the field it
// watches; the key goes no further.
class EnterCloses final : public QObject {
 public:
  explicit EnterCloses(QWidget* notice) : QObject(notice), notice_(notice) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        notice_->close();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* notice_;
};

class QtDialogs final : public DialogSeam {
 public:
  // While the program ends for a signal, no box opens: each answers as if
  // the user had cancelled (No, nothing chosen).
  Answer ShowMessage(QWidget* parent, MessageKind kind, const QString& text) override {
    if (TerminationRequested()) return kind == MessageKind::Confirmation ? Answer::No : Answer::Ok;
    QMessageBox box(parent);
    box.setWindowTitle(CaptionOf(kind));
    box.setText(text);
    // Screen readers read an alert's description as it appears.
    box.setAccessibleDescription(text);
    switch (kind) {
      case MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        break;
      case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
      case MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
      case MessageKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
    }
    if (kind == MessageKind::Confirmation) {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      // A box rejected for a signal answers No whatever exec() returns.
      return box.exec() == QMessageBox::Yes && !TerminationRequested() ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
  }

  QStringList ChooseFiles(QWidget* parent, const FileDialogRequest& request) override {
    if (TerminationRequested()) return {};
    QFileDialog dialog(parent);
    // The desktop's own dialog where the platform theme offers one (the
    // portal's, GNOME's or KDE's); Qt's own otherwise, which matches the
    // filter's patterns without regard to case (FILE.OPF is a package too),
    // and always for pictures, whose preview it shows.
    dialog.setDirectory(request.folder);
    dialog.setNameFilter(QtNameFilter(request.filter));
    dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QLabel* preview = nullptr;
    // A native dialog has no layout of Qt's to take the preview, so the
    // picture dialog is Qt's own under every platform theme.
    if (request.picturePreview) dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (request.picturePreview && qobject_cast<QGridLayout*>(dialog.layout())) {
      preview = new QLabel(&dialog);
      preview->setFixedSize(160, 200);
      preview->setAlignment(Qt::AlignCenter);
      preview->setFrameShape(QFrame::StyledPanel);
      auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
      grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
      QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        const QPixmap picture(path);
        preview->setPixmap(picture.isNull()
                               ? QPixmap()
                               : picture.scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
      });
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
  }

  void ShowNotice(QWidget* field, MessageKind kind, const QString& text) override {
    if (notice_) notice_->close();
    if (TerminationRequested()) return;
    auto* box = new QMessageBox(field->window());
    box->setWindowTitle(CaptionOf(kind));
    box->setText(text);
    box->setAccessibleDescription(text);
    box->setIcon(kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information);
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    // Enter in the field closes the box; the filter goes with the box.
    field->installEventFilter(new EnterCloses(box));
    box->adjustSize();
    box->move(field->mapToGlobal(QPoint(0, field->height() + 4)));
    box->show();
    notice_ = box;
  }

  std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override {
    if (TerminationRequested()) return std::nullopt;
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
  }

 private:
  QPointer<QMessageBox> notice_;
};

QtDialogs& QtSeam() {
  static QtDialogs seam;
  return seam;
}

DialogSeam* installed = nullptr;

}  // namespace

DialogSeam& Dialogs() { return installed ? *installed : QtSeam(); }

void SetDialogs(DialogSeam* seam) { installed = seam; }

QString QtNameFilter(const QString& filter) {
  const qsizetype bar = filter.indexOf(QLatin1Char('|'));
  if (bar < 0) return filter;
  QString label = filter.left(bar).trimmed();
  // A label that names its patterns in parentheses gets the real ones there.
  if (label.endsWith(QLatin1Char(')')) && label.contains(QLatin1Char('(')))
    label = label.left(label.lastIndexOf(QLatin1Char('('))).trimmed();
  const QStringList patterns = filter.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  return label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

}  // namespace lumevra::platform
