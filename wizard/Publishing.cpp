// The publishing run: from the wizard's pages (or an existing package) to
// the ebook in the library, around the compiler program.
#include <QCoreApplication>
#include <QFile>
#include <QListWidgetItem>
#include <QThread>
#include <exception>

#include "platform/Dialogs.h"
#include "platform/Process.h"
#include "publish/CreatedWithPage01.h"
#include "publish/EbookDescription.h"
#include "publish/LinkedFiles.h"
#include "publish/PackageFile.h"
#include "publish/PackageImport.h"
#include "publish/Pipeline.h"
#include "publish/TOCPage01.h"
#include "ui_EbookWiz01.h"
#include "util/DataFolder.h"
#include "util/Files.h"
#include "util/Text.h"
#include "wizard/ControlText.h"
#include "wizard/EbookWiz01.h"

using lumevra::platform::Dialogs;
using lumevra::platform::MessageKind;

namespace {

// Items of the progress list.
enum ProgressItem { kScanning = 0, kCopying = 1, kOrganizing = 2, kCompiling = 3, kCleaningUp = 4 };

void Pump() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// The welcome picture's JPEG bytes, saved unchanged as the created-with picture.
std::string WelcomePictureJpeg() {
  QFile picture(QStringLiteral(":/images/welcome.jpg"));
  if (!picture.open(QIODevice::ReadOnly)) throw lumevra::FileError("The created-with picture is missing from the program.");
  const QByteArray bytes = picture.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Failures of the run that are not the compiler's own report: they end the
// run on the errors page with their text at the top of the error log.
class RunFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace

std::string TForm1::EbookFileName() const { return ui_->ebFN->text().toStdString(); }

void TForm1::Tick(int item) {
  ui_->clbPublishing->item(item)->setCheckState(Qt::Checked);
}

lumevra::EbookDescription TForm1::GatherEbookDescription() const {
  lumevra::EbookDescription ebook;
  ebook.title = ui_->ebTitle->text().toStdString();
  ebook.authorFirstName = ui_->ebAuthorFirstName->text().toStdString();
  ebook.authorLastName = ui_->ebAuthorLastName->text().toStdString();
  ebook.fileName = EbookFileName();
  ebook.docType = ui_->cbDocType->currentText().toStdString();
  ebook.language = ui_->cbLanguage->currentText().toStdString();
  ebook.identifierScheme = ui_->cbIdentifierScheme->currentText().toStdString();
  ebook.identifierValue = ui_->ebIdentifierValue->text().toStdString();
  for (int i = 0; i < ui_->lbSubjects->count(); ++i)
    if (ui_->lbSubjects->item(i)->checkState() == Qt::Checked)
      ebook.subjects.push_back(ui_->lbSubjects->item(i)->text().toStdString());
  ebook.description = ui_->ebDescription->text().toStdString();
  ebook.coverage = ui_->ebCoverage->text().toStdString();
  return ebook;
}

bool TForm1::CheckFileNameBeforePublishing() {
  const std::string problem = lumevra::FileNameProblem(EbookFileName());
  if (problem.empty()) return true;
  Dialogs().ShowMessage(this, MessageKind::Warning,
                        QStringLiteral("The ebook cannot be published under the file name \"") + ui_->ebFN->text() +
                            QStringLiteral("\". ") + QString::fromStdString(problem) +
                            QStringLiteral("\r\n\r\nGo back to the title and author page to choose another file name."));
  return false;
}

bool TForm1::ImportExistingPackage(std::vector<std::string>& fileList) {
  const std::string packagePath = ui_->ebSourceOPF->text().toStdString();
  const lumevra::PackageLocation location = lumevra::LocatePackage(packagePath);
  SourceFolder = location.sourceFolder;
  const std::string packageFile = location.packageName + ".opf";

  auto warn = [this](const std::string& text) {
    Dialogs().ShowMessage(this, MessageKind::Warning, QString::fromStdString(text));
    return false;
  };
  if (!lumevra::FileNameProblem(location.packageName).empty() ||
      !lumevra::FileExists(SourceFolder + packageFile) ||
      !lumevra::CopyFileReplacing(SourceFolder + packageFile, WorkFolder + packageFile))
    return warn("The package file \"" + packagePath + "\" could not be found. Click OK to exit.");

  const lumevra::ImportedPackage package = lumevra::ReadPackageForImport(
      lumevra::ReadTextLines(WorkFolder + packageFile), location.packageName, SourceFolder);
  // The title proposes a file name; the package's own name replaces it.
  ui_->ebTitle->setText(QString::fromStdString(package.title));
  ui_->ebFN->setText(QString::fromStdString(location.packageName));
  if (!package.Passed()) return warn(package.failure);
  fileList = package.fileList;
  return true;
}

bool TForm1::PublishEbook() {
  Pump();
  Publishing = true;
  CurrentPage = "finished";
  Tick(kScanning);

  const bool newEbook = ui_->rbSourceNew->isChecked();
  std::vector<std::string> fileList;
  std::vector<std::string> errorReport;  // our own words, above the compiler's log
  lumevra::CreatedWithAdditions additions;
  const std::string logPath = DataFolder + lumevra::kCompilerLog;
  try {
    if (!newEbook) {
      if (!ImportExistingPackage(fileList)) {
        Publishing = false;
        return false;
      }
    } else {
      fileList = lumevra::ItemTexts(*ui_->lbAddDocs);
      lumevra::CollectLinkedFiles(fileList, SourceFolder);
      Pump();
      lumevra::WritePackageFile(GatherEbookDescription(), fileList, lumevra::ItemTexts(*ui_->lbAddDocs), WorkFolder,
                                lumevra::TodaysDate());
    }
    const std::string fileName = EbookFileName();
    const std::string packagePath = WorkFolder + fileName + ".opf";
    const std::string ebookPath = WorkFolder + fileName + ".lit";

    Pump();
    lumevra::CopyFilesToWorkFolder(fileList, SourceFolder, WorkFolder);
    Tick(kCopying);
    Tick(kOrganizing);
    Pump();

    if (newEbook && ui_->cbAddDocsCreateTOC->isChecked()) {
      std::vector<lumevra::TocEntry> entries;
      for (int i = 0; i < ui_->lbTOC->count(); ++i)
        entries.push_back({ui_->lbTOC->item(i)->text().toStdString(),
                           ui_->lbTOC->item(i)->checkState() == Qt::Checked});
      lumevra::WriteTocPage(entries, TocTitles, TocDescriptions, WorkFolder);
    }

    additions.Insert(packagePath, WorkFolder, WelcomePictureJpeg());
    Pump();
    Tick(kCompiling);

    // A log left from an earlier run must never decide this run's outcome.
    lumevra::DeleteFileQuiet(logPath);
    lumevra::DeleteFileQuiet(ebookPath);
    lumevra::SetCurrentFolder(WorkFolder);
    const std::string compiler = AppFolder + lumevra::kCompilerProgram;
    const lumevra::platform::ProcessOutcome outcome = lumevra::platform::RunAndWait(
        QString::fromStdString(compiler), {QString::fromStdString(packagePath)}, QString::fromStdString(WorkFolder));

    additions.Remove();
    lumevra::CleanUpAppFolder(fileList, AppFolder, SourceFolder);

    // The compiler has ended; give the file system a moment for the ebook.
    for (int waited = 0; !lumevra::FileExists(ebookPath) && waited < EbookGracePeriodMs; waited += 100) {
      QThread::msleep(100);
      Pump();
    }
    Pump();
    const bool ebookMade = lumevra::FileExists(ebookPath);
    if (!outcome.started)
      errorReport.push_back("The ebook compiler \"" + compiler + "\" could not be started: " +
                            outcome.error.toStdString());
    else if (outcome.crashed)
      errorReport.push_back("The ebook compiler stopped unexpectedly (" + outcome.error.toStdString() + ").");
    if (outcome.started && !ebookMade)
      errorReport.push_back("The ebook compiler ended with exit code " + std::to_string(outcome.exitCode) +
                            " without writing the ebook \"" + ebookPath + "\".");

    if (ui_->cbPublishSaveSources->isChecked()) {
      try {
        lumevra::SaveSources(WorkFolder, DocumentsFolder, fileName, AppFolder);
      } catch (const lumevra::FileError& failure) {
        errorReport.push_back(failure.what());  // the ebook still goes to the library
      }
    }

    Pump();
    if (ebookMade && !lumevra::CopyEbookToLibrary(WorkFolder, LibraryFolder, fileName))
      errorReport.push_back("The ebook could not be copied into the library folder \"" + LibraryFolder + "\".");
    Pump();
  } catch (const std::exception& failure) {
    try {
      additions.Remove();
    } catch (const std::exception& alsoFailed) {
      errorReport.push_back(alsoFailed.what());
    }
    errorReport.insert(errorReport.begin(), std::string("Publishing stopped: ") + failure.what());
  }

  std::vector<std::string> log;
  try {
    if (lumevra::FileExists(logPath)) log = lumevra::ReadTextLines(logPath);
  } catch (const std::exception& failure) {
    errorReport.push_back(failure.what());
  }
  if (!errorReport.empty() || !lumevra::CompilerReportedSuccess(log)) {
    CurrentPage = "errors";
    WriteErrorLog(errorReport, log);
  }

  Tick(kCleaningUp);
  Publishing = false;
  ShowCurrentPage();
  return true;
}

void TForm1::WriteErrorLog(const std::vector<std::string>& ownReport, const std::vector<std::string>& compilerLog) {
  const std::string errorLog = DocumentsFolder + "error log - " + EbookFileName() + ".txt";
  // The compiler's own report of a failed compilation is copied as it is.
  if (ownReport.empty() && !compilerLog.empty() &&
      lumevra::CopyFileReplacing(DataFolder + lumevra::kCompilerLog, errorLog))
    return;
  std::vector<std::string> lines = ownReport;
  if (compilerLog.empty()) {
    lines.push_back("The ebook compiler left no log.");
  } else {
    if (!ownReport.empty()) {
      lines.push_back("");
      lines.push_back("The ebook compiler's log:");
    }
    lines.insert(lines.end(), compilerLog.begin(), compilerLog.end());
  }
  try {
    lumevra::SaveTextLines(errorLog, lines);
  } catch (const std::exception& failure) {
    // Without a log to read, the user is told here what happened.
    QStringList report;
    for (const auto& line : lines) report << QString::fromStdString(line);
    Dialogs().ShowMessage(this, MessageKind::Warning,
                          QString::fromUtf8(failure.what()) + QStringLiteral("\r\n\r\n") +
                              report.join(QStringLiteral("\r\n")));
  }
}
