// The publishing page: the window gathers its controls into a request, runs
// it (publish/Publication.h) with the real compiler program while it keeps
// painting, and shows the outcome.
#include <QCoreApplication>
#include <QFile>
#include <QListWidgetItem>
#include <QStringList>

#include "platform/Dialogs.h"
#include "platform/Process.h"
#include "publish/EbookDescription.h"
#include "publish/Pipeline.h"
#include "publish/Publication.h"
#include "ui_EbookWiz01.h"
#include "util/EbookFiles.h"
#include "util/Files.h"
#include "wizard/ControlText.h"
#include "wizard/EbookWiz01.h"

using lumevra::platform::Dialogs;
using lumevra::platform::MessageKind;

namespace {

void Pump() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// The welcome picture's JPEG bytes, saved unchanged as the created-with picture.
std::string WelcomePictureJpeg() {
  QFile picture(QStringLiteral(":/images/welcome.jpg"));
  if (!picture.open(QIODevice::ReadOnly))
    throw lumevra::FileError("The created-with picture is missing from the program.");
  const QByteArray bytes = picture.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Runs the compiler as a separate process; the window keeps handling its
// events meanwhile, shows the compiler's progress lines and ends it when the
// user stops the run.
class ProcessCompilerRunner : public lumevra::CompilerRunner {
 public:
  explicit ProcessCompilerRunner(lumevra::platform::ProcessWatch watch) : watch_(std::move(watch)) {}

  lumevra::CompilerOutcome Run(const std::string& program, const std::string& packagePath,
                               const std::string& workingFolder, const std::string& logPath, bool epub) override {
    QStringList arguments;
    if (epub) arguments << QString::fromLatin1(lumevra::kEpubOption);
    arguments << QStringLiteral("--log") << lumevra::ToQ(logPath) << lumevra::ToQ(packagePath);
    const lumevra::platform::ProcessOutcome process =
        lumevra::platform::RunAndWait(lumevra::ToQ(program), arguments, lumevra::ToQ(workingFolder), watch_);
    lumevra::CompilerOutcome outcome;
    outcome.started = process.started;
    outcome.crashed = process.crashed;
    outcome.stopped = process.stopped;
    outcome.exitCode = process.exitCode;
    outcome.error = process.error.toStdString();
    return outcome;
  }

 private:
  lumevra::platform::ProcessWatch watch_;
};

QString Joined(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const auto& line : lines) joined << lumevra::ToQ(line);
  return joined.join(QStringLiteral("\r\n"));
}

}  // namespace

std::string TForm1::EbookFileName() const { return ui_->ebFN->text().toStdString(); }

void TForm1::Tick(lumevra::ProgressItem item) {
  ui_->clbPublishing->item(static_cast<int>(item))->setCheckState(Qt::Checked);
}

void TForm1::ShowCompilerProgress(const QString& line) {
  // "progress documents N/M HREF" fills the first half of the bar,
  // "progress compress DONE/TOTAL" the second; other lines are skipped.
  const QStringList words = line.split(QLatin1Char(' '));
  if (words.size() < 3 || words[0] != QLatin1String("progress")) return;
  const QStringList counts = words[2].split(QLatin1Char('/'));
  if (counts.size() != 2) return;
  const double done = counts[0].toDouble(), total = counts[1].toDouble();
  if (total <= 0 || done < 0 || done > total) return;
  const int half = ui_->pbPublishing->maximum() / 2;
  if (words[1] == QLatin1String("documents") && words.size() >= 4) {
    const QString name = line.section(QLatin1Char(' '), 3);
    ui_->lblPublishingStep->setText(tr("Reading %1 (%2 of %3)").arg(name, counts[0], counts[1]));
    ui_->pbPublishing->setValue(static_cast<int>(half * (done - 1) / total));
  } else if (words[1] == QLatin1String("compress")) {
    ui_->lblPublishingStep->setText(tr("Compressing the ebook (%1%)").arg(static_cast<int>(100 * done / total)));
    ui_->pbPublishing->setValue(half + static_cast<int>(half * done / total));
  }
}

bool TForm1::AskToStopPublishing() {
  if (state_.stopPublishing) return true;
  state_.stopPublishing =
      Dialogs().ShowMessage(this, MessageKind::Confirmation,
                            tr("Stop publishing this ebook? Nothing is saved, and the files "
                               "put together for it are removed.")) == lumevra::platform::Answer::Yes;
  return state_.stopPublishing;
}

lumevra::PublicationFolders TForm1::Folders() const {
  return {state_.appFolder,       state_.workFolder,    state_.sourceFolder,
          state_.documentsFolder, state_.libraryFolder, state_.dataFolder + workFolder_.CompilerLogName(),
          state_.dataFolder};
}

lumevra::EbookDescription TForm1::GatherEbookDescription() const {
  lumevra::EbookDescription ebook;
  ebook.title = ui_->ebTitle->text().toStdString();
  ebook.authorFirstName = ui_->ebAuthorFirstName->text().toStdString();
  ebook.authorLastName = ui_->ebAuthorLastName->text().toStdString();
  ebook.fileName = EbookFileName();
  ebook.docType = ui_->cbDocType->currentText().toStdString();
  ebook.language = ui_->cbLanguage->currentText().toStdString();
  ebook.identifierScheme = IdentifierScheme();
  ebook.identifierValue = ui_->ebIdentifierValue->text().toStdString();
  for (int i = 0; i < ui_->lbSubjects->count(); ++i)
    if (ui_->lbSubjects->item(i)->checkState() == Qt::Checked)
      ebook.subjects.push_back(ui_->lbSubjects->item(i)->text().toStdString());
  ebook.description = ui_->ebDescription->text().toStdString();
  ebook.coverage = ui_->ebCoverage->text().toStdString();
  return ebook;
}

lumevra::PublicationRequest TForm1::GatherPublicationRequest() const {
  lumevra::PublicationRequest request;
  request.folders = Folders();
  if (ui_->rbSourceNew->isChecked()) {
    lumevra::NewEbook ebook;
    ebook.description = GatherEbookDescription();
    ebook.documents = lumevra::ItemTexts(*ui_->lbAddDocs);
    ebook.createTocPage = ui_->cbAddDocsCreateTOC->isChecked();
    for (int i = 0; i < ui_->lbTOC->count(); ++i)
      ebook.tocEntries.push_back(
          {ui_->lbTOC->item(i)->text().toStdString(), ui_->lbTOC->item(i)->checkState() == Qt::Checked});
    ebook.tocTitles = state_.tocTitles;
    ebook.tocDescriptions = state_.tocDescriptions;
    request.newEbook = std::move(ebook);
  } else {
    request.packagePath = ui_->ebSourceOPF->text().toStdString();
  }
  request.saveSources = ui_->cbPublishSaveSources->isChecked();
  request.makeEpub = ui_->chkMakeEpub->isChecked();
  request.createdWithPicture = WelcomePictureJpeg();
  request.date = lumevra::TodaysDate();
  request.ebookGracePeriod = std::chrono::milliseconds(state_.ebookGracePeriodMs);
  return request;
}

bool TForm1::CheckFileNameBeforePublishing() {
  const bool saveSources = ui_->cbPublishSaveSources->isChecked();
  QString warning;
  if (ui_->rbSourceNew->isChecked()) {
    const std::string problem = lumevra::PublicationNameProblem(EbookFileName(), Folders(), saveSources);
    if (problem.empty()) return true;
    warning = tr("The ebook cannot be published under the file name \"%1\". %2\r\n\r\n"
                 "Go back to the title and author page to choose another file name.")
                  .arg(ui_->ebFN->text(), lumevra::ShownText(problem));
  } else {
    const std::string problem =
        lumevra::PackageChoiceProblem(ui_->ebSourceOPF->text().toStdString(), Folders(), saveSources);
    if (problem.empty()) return true;
    warning =
        tr("%1\r\n\r\nGo back to the source page to choose another package file.").arg(lumevra::ShownText(problem));
  }
  Dialogs().ShowMessage(this, MessageKind::Warning, warning);
  return false;
}

bool TForm1::PublishEbook() {
  // Every new ebook carries a cover, the title cover when none was chosen.
  // A cover that cannot be written is reported; the run goes on without it.
  if (ui_->rbSourceNew->isChecked()) lumevra::platform::RunShowingFailures([this] { WriteTitleCoverUnlessChosen(); });
  state_.publishing = true;
  state_.stopPublishing = false;
  state_.page = WizardPage::kFinished;
  for (int i = 0; i < ui_->clbPublishing->count(); ++i) ui_->clbPublishing->item(i)->setCheckState(Qt::Unchecked);
  ui_->pbPublishing->setValue(0);
  ui_->lblPublishingStep->clear();
  state_.lastRun = {};
  lumevra::platform::ProcessWatch watch;
  watch.outputLine = [this](const QString& line) { ShowCompilerProgress(line); };
  // The user's Cancel, or a signal asking the program to end.
  watch.stopRequested = [this] { return state_.stopPublishing || stopRequested_; };
  ProcessCompilerRunner compiler(watch);
  // Between steps the window paints and handles its events; a signal asking
  // the program to end stops the run there.
  auto pumpOrStop = [this] {
    Pump();
    if (stopRequested_) throw lumevra::PublicationStopped();
  };
  lumevra::PublicationProgress progress;
  progress.ticked = [this, pumpOrStop](lumevra::ProgressItem item) {
    Tick(item);
    pumpOrStop();
  };
  progress.idle = pumpOrStop;
  // A Yes to the stop question, even once the compiler has ended, still
  // stops the run before it files anything.
  progress.mayChange = [this, pumpOrStop] {
    pumpOrStop();
    return !state_.stopPublishing;
  };
  const lumevra::PublicationOutcome outcome = lumevra::Publish(GatherPublicationRequest(), compiler, progress);
  state_.publishing = false;
  // Stopped: the window closes, and with the work folder goes all the run
  // made.
  if (outcome.result == lumevra::PublicationResult::kStopped ||
      (outcome.result == lumevra::PublicationResult::kCancelled && stopRequested_)) {
    close();
    return false;
  }

  state_.sourceFolder = outcome.sourceFolder;
  if (ui_->rbSourceOPF->isChecked() && !outcome.fileName.empty()) {
    // The title proposes a file name; the package's own name replaces it.
    ui_->ebTitle->setText(lumevra::ToQ(outcome.title));
    ui_->ebFN->setText(lumevra::ToQ(outcome.fileName));
  }
  if (outcome.result == lumevra::PublicationResult::kRefused) {
    // The user stays in the wizard, on the page that started the run.
    Dialogs().ShowMessage(this, MessageKind::Warning, lumevra::ShownText(outcome.refusal));
    ShowPage(WizardPage::kPublish);
    return false;
  }
  if (outcome.result == lumevra::PublicationResult::kCancelled) {
    ShowPage(WizardPage::kPublish);
    if (closeWhenStopped_) {
      // The user already agreed to lose the run; the window closes as asked.
      closed_ = true;
      FormClose();
      close();
    }
    return true;
  }
  closeWhenStopped_ = false;  // the run ended before the stop reached the compiler
  state_.lastRun = {.warnings = outcome.warningCount,
                    .log = outcome.publishingLog,
                    .notes = outcome.noteCount,
                    .epubMade = outcome.epubMade,
                    .epubFailed = outcome.epubFailed};
  if (outcome.result == lumevra::PublicationResult::kFinished) KeepPublishedEbook(outcome);
  if (outcome.result == lumevra::PublicationResult::kErrors) {
    state_.page = WizardPage::kErrors;
    // Without a log to read, the user is told here what happened.
    if (!outcome.unwrittenErrorLog.empty()) {
      std::vector<std::string> report = outcome.unwrittenErrorLog;
      report.insert(report.begin() + 1, "");
      Dialogs().ShowMessage(this, MessageKind::Warning, Joined(report));
    }
  }
  ShowCurrentPage();
  return true;
}
