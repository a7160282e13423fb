#include "wizard/EbookWiz01.h"
#include "wizard/ControlText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <exception>

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/TerminationSignals.h"
#include "publish/EbookDescription.h"
#include "publish/LibraryCommit.h"
#include "ui/AboutBox01.h"
#include "ui/ClearStyle.h"
#include "ui/RightToLeft.h"
#include "ui/Theme.h"
#include "ui_EbookWiz01.h"
#include "util/DataFolder.h"
#include "util/Files.h"
#include "util/Product.h"
#include "util/Settings.h"
#include "util/Text.h"

using lumevra::platform::Answer;
using lumevra::platform::Dialogs;
using lumevra::platform::MessageKind;

namespace {

// Assistive technology sees the wizard as a window named by its title (a
// plain top-level widget would be an unnamed filler).
QAccessibleInterface* WizardWindowFactory(const QString&, QObject* object) {
  if (auto* form = qobject_cast<TForm1*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
  return nullptr;
}

}  // namespace

TForm1::TForm1(const WizardOptions& options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
      ui_(std::make_unique<Ui::TForm1>()),
      options_(options) {
  Q_INIT_RESOURCE(lumevra);
  static const bool accessibleAsWindow = [] {
    QAccessible::installFactory(WizardWindowFactory);
    return true;
  }();
  (void)accessibleAsWindow;

  // "MS Sans Serif" 8 points of the design: a metric-close sans at 11 pixels.
  QFont windowFont(QStringLiteral("Liberation Sans"));
  windowFont.setPixelSize(11);
  setFont(windowFont);
  // The design's layouts give the window its default size, which is also
  // its smallest; the lists and fields grow with it.
  ui_->setupUi(this);
  lumevra::ui::MirrorLayoutMargins(this);
  // Before anything asks for the controls' accessibility, which is kept.
  NameControlsForAssistiveTechnology();
  // The finished page keeps its lines in place when the warning, the reader's
  // picture or the EPUB's link is left out.
  for (QWidget* kept : {static_cast<QWidget*>(ui_->lblFinishedWarnings), static_cast<QWidget*>(ui_->ImageReader),
                        static_cast<QWidget*>(ui_->lblReadEpub)}) {
    QSizePolicy policy = kept->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    kept->setSizePolicy(policy);
  }
  // Enter anywhere on a page means Next (keyPressEvent); the default button
  // shows it.
  ui_->btnNext->setDefault(true);
  setPalette(lumevra::ui::WindowPaletteFor(palette()));
  lumevra::ui::UseClearStyle(this);
  setAutoFillBackground(true);
  ApplyDesignFonts();

  WireShell();
  WireDescriptionPages();
  WireDocumentPages();
  WireCoverPage();
  WireFinishLinks();
  WireKeptEbooks();

  FormCreate();
  FocusFirstField();
}

TForm1::~TForm1() = default;

void TForm1::ApplyDesignFonts() {
  auto sized = [this](QWidget* widget, int pixels, bool bold) {
    QFont f = font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    widget->setFont(f);
  };
  sized(ui_->lblWelcome, 19, false);
  sized(ui_->lblPageTitle, 16, true);
  sized(ui_->clbPublishing, 13, false);
  // The publishing steps show every row whatever the language: letters
  // that need taller rows than the design's make the list taller.
  QListWidget& steps = *ui_->clbPublishing;
  steps.ensurePolished();
  int rows = 2 * steps.frameWidth();
  for (int row = 0; row < steps.count(); ++row) rows += steps.sizeHintForRow(row);
  steps.setFixedHeight(std::max(steps.minimumHeight(), rows));

  // The progress list is disabled so that nobody ticks it by hand, but it is
  // read as it fills: keep it on the window's colour in the window's text
  // colour.
  QPalette progress = ui_->clbPublishing->palette();
  progress.setColor(QPalette::Disabled, QPalette::Base, palette().color(QPalette::Active, QPalette::Window));
  progress.setColor(QPalette::Disabled, QPalette::Text, palette().color(QPalette::Active, QPalette::WindowText));
  ui_->clbPublishing->setPalette(progress);
}

void TForm1::WireShell() {
  Wire(ui_->btnNext, &QPushButton::clicked, &TForm1::btnNextClick);
  Wire(ui_->btnBack, &QPushButton::clicked, &TForm1::btnBackClick);
  Wire(ui_->btnCancel, &QPushButton::clicked, &TForm1::btnCancelClick);
  Wire(ui_->ImageTovi, &TImage::clicked, &TForm1::ImageToviClick);
  // Typed characters of these edits are filtered; key releases in the two
  // TOC edits store their text.
  // The title is text: any character goes, and the default file name
  // replaces those a file name cannot hold.
  for (QWidget* edit : {static_cast<QWidget*>(ui_->ebAuthorFirstName), static_cast<QWidget*>(ui_->ebAuthorLastName),
                        static_cast<QWidget*>(ui_->ebFN), static_cast<QWidget*>(ui_->ebTOCTitle),
                        static_cast<QWidget*>(ui_->ebTOCDescription)})
    edit->installEventFilter(this);
  // Delete in the document list removes the selected documents.
  ui_->lbAddDocs->installEventFilter(this);
  // Some platform themes (GTK's) let Enter press a focused check box or radio
  // button as Space does; here Enter stays Next and Space checks.
  for (QAbstractButton* button : findChildren<QAbstractButton*>())
    if (!qobject_cast<QPushButton*>(button)) button->installEventFilter(this);
}

void TForm1::FormCreate() {
  try {
    ClearTocEntries();

    state_.appFolder = lumevra::WithTrailingSeparator(
        options_.appFolder.empty() ? QCoreApplication::applicationDirPath().toStdString() : options_.appFolder);
    state_.sourceFolder = state_.appFolder;
    state_.dataFolder = lumevra::DataFolderFor(state_.appFolder);
    // A work folder of this window's own; what stood in the place of one
    // (a link, a file) was left alone, and the user is told.
    workFolder_ = lumevra::WorkFolder::Claim(state_.dataFolder);
    state_.workFolder = workFolder_.path();
    if (state_.workFolder.empty()) throw lumevra::FileError(lumevra::JoinLinesCrLf(workFolder_.notes()));
    if (!workFolder_.notes().empty())
      Dialogs().ShowMessage(this, MessageKind::Warning, lumevra::ToQ(lumevra::JoinLinesCrLf(workFolder_.notes())));

    state_.page = WizardPage::kIntro;
    ui_->PageControl1->setCurrentWidget(ui_->Intro);
    ui_->PageControl2->setCurrentWidget(ui_->tse1);

    ui_->btnBack->setEnabled(false);
    ui_->btnNext->setText(tr("&Next >"));
    ui_->btnNext->setEnabled(true);
    ui_->btnCancel->setEnabled(true);

    ui_->lblReaderNotInstalled->setVisible(false);
    ui_->lblDownloadReaderURL->setVisible(false);
    // Without a reader there is nothing to read the ebook with; the library
    // folder opens in the file manager all the same.
    if (!lumevra::platform::ReaderInstalled()) {
      ui_->lblReaderNotInstalled->setVisible(true);
      ui_->lblDownloadReaderURL->setVisible(true);
      ui_->lblFinishedReadEbook->setEnabled(false);
      ui_->ImageReader->setVisible(false);
    }

    // The separator is appended whether or not the value ends in one.
    state_.documentsFolder = lumevra::platform::PersonalFolder() + "/";
    state_.libraryFolder = lumevra::platform::EbookContentDir() + "/";
    // A publication that a killed run was putting in place is finished, and
    // partial copies a killed run left in the library go now.
    lumevra::RecoverInterruptedCommits(state_.libraryFolder);
    lumevra::RemoveStaleTemporaryFiles(state_.libraryFolder);

    const std::string settingsPath = state_.dataFolder + lumevra::kSettingsFileName;
    // An installed copy keeps its files in the user's data folder; its
    // program folder holds nothing of the user's to start a dialog in.
    const bool installed = !lumevra::SamePlace(state_.dataFolder, state_.appFolder);
    const std::string firstFolder =
        lumevra::FirstSourceFolder(state_.appFolder, installed, state_.documentsFolder, HomeFolder());
    if (!lumevra::FileExists(settingsPath))
      lumevra::SaveTextLines(settingsPath, lumevra::FirstRunSettings(firstFolder));
    const std::vector<std::string> settings = lumevra::ReadTextLines(settingsPath, lumevra::kLargestSettingsFile);
    state_.sourceFolder = lumevra::ReadSourcePath(settings).value_or("");
    // An earlier version's first run pointed an installed copy's dialogs at
    // its program folder.
    if (installed && lumevra::SamePlace(state_.sourceFolder, state_.appFolder)) state_.sourceFolder = firstFolder;
    state_.pictureFolder = lumevra::ReadPicturePath(settings).value_or("");
    ui_->chkMakeEpub->setChecked(lumevra::ReadMakeEpub(settings));
    FillKeptEbookList();
  } catch (const std::exception& failure) {
    // The window opens with the values set so far.
    lumevra::platform::ShowFailure(QString::fromUtf8(failure.what()));
  }
}

std::string TForm1::HomeFolder() {
  const char* home = std::getenv("HOME");
  std::string folder = home && *home ? home : "/";
  if (folder.back() != '/') folder += '/';
  return folder;
}

bool TForm1::FormCloseQuery() {
  if (state_.publishing) {
    // Asked to end by a signal: the run stops (its compiler ended, what it
    // made removed) and the window then closes. closeEvent offers the user
    // to stop the run first.
    if (lumevra::platform::TerminationRequested()) {
      stopRequested_ = true;
      lumevra::platform::EndRunningProgram();
    }
    return false;
  }
  // A signal ends the program without a question.
  if (!CurrentPageHoldsEntries() || lumevra::platform::TerminationRequested()) return true;
  return Dialogs().ShowMessage(this, MessageKind::Confirmation,
                               tr("The ebook has not been published. Cancel now and lose all data?")) == Answer::Yes;
}

void TForm1::ClearTocEntries() {
  state_.tocTitles.Clear();
  state_.tocDescriptions.Clear();
  state_.tocDefaultTitles.Clear();
  state_.tocUnchecked.clear();
}

void TForm1::FormClose() {
  ClearTocEntries();
  try {
    lumevra::SaveTextLines(
        state_.dataFolder + lumevra::kSettingsFileName,
        lumevra::ClosingSettings(state_.sourceFolder, ui_->chkMakeEpub->isChecked(), state_.pictureFolder));
  } catch (const std::exception&) {
    // A settings file that cannot be written (a data folder that could not
    // be made, say) only loses the remembered settings; the window still
    // closes and the work folder still goes.
  }
  workFolder_.Remove();
}

void TForm1::btnCancelClick() {
  // During a run, Cancel stops it and leaves the user on the "publish" page.
  if (state_.publishing) {
    AskToStopPublishing();
    return;
  }
  close();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  if (state_.publishing) {
    if (lumevra::platform::TerminationRequested()) {
      // Asked to end by a signal: the run stops without a question (its
      // compiler ended, what it made removed) and the window then closes.
      FormCloseQuery();
    } else if (AskToStopPublishing()) {
      // The window closes once the stopped run has cleaned up.
      closeWhenStopped_ = true;
    }
    event->ignore();
    return;
  }
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  closed_ = true;
  FormClose();
  event->accept();
}

namespace {

// How far each further wizard window opens from the one before, and after
// how many it starts again at the centre.
constexpr int kCascadeStep = 32;
constexpr int kCascadeSteps = 8;

}  // namespace

void TForm1::showEvent(QShowEvent* event) {
  if (!centred_) {
    centred_ = true;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A second wizard opens down and to the right of the first, so that
    // neither hides the other (its work folder's number tells which it is).
    const int step = kCascadeStep * ((std::max(workFolder_.number(), 1) - 1) % kCascadeSteps);
    QPoint place = screen.center() - rect().center() + QPoint(step, step);
    place.setX(std::min(place.x(), std::max(screen.left(), screen.right() - frameGeometry().width())));
    place.setY(std::min(place.y(), std::max(screen.top(), screen.bottom() - frameGeometry().height())));
    move(place);
  }
  QWidget::showEvent(event);
}

namespace {

bool IsPlainEnter(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A check box or radio button: a button that Enter must not press.
bool IsChoiceButton(QObject* watched) {
  return qobject_cast<QAbstractButton*>(watched) && !qobject_cast<QPushButton*>(watched);
}

}  // namespace

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && IsChoiceButton(watched) &&
      IsPlainEnter(*static_cast<QKeyEvent*>(event))) {
    if (event->type() == QEvent::KeyPress) keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  if (event->type() == QEvent::KeyPress &&
      (watched == ui_->ebAuthorFirstName || watched == ui_->ebAuthorLastName || watched == ui_->ebFN)) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (typed.size() == 1 && ebTitleKeyPress(typed.front(), static_cast<QWidget*>(watched))) return true;  // discarded
  } else if (event->type() == QEvent::KeyPress && watched == ui_->lbAddDocs) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      if (!ui_->lbAddDocs->selectedItems().isEmpty())
        lumevra::platform::RunShowingFailures([this] { hbAddDocsRemoveClick(); });
      return true;
    }
  } else if (event->type() == QEvent::KeyPress && watched == ui_->lbSourceKept) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      lumevra::platform::RunShowingFailures([this] { DeleteKeptEbook(); });
      return true;
    }
  } else if (event->type() == QEvent::KeyRelease) {
    if (watched == ui_->ebTOCTitle)
      ebTOCTitleKeyUp();
    else if (watched == ui_->ebTOCDescription)
      ebTOCDescriptionKeyUp();
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Keys the focused control left alone reach the window: Enter presses the
  // focused push button, or else Next; Escape is Cancel.
  const int key = event->key();
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (IsPlainEnter(*event)) {
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QPushButton* button = focused && isAncestorOf(focused) ? focused : ui_->btnNext;
    if (button->isEnabled() && button->isVisible()) button->click();
    event->accept();
    return;
  }
  if (plain && key == Qt::Key_Escape) {
    if (ui_->btnCancel->isEnabled()) ui_->btnCancel->click();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm1::ImageToviClick() {
  const QString crlf = QStringLiteral("\r\n");
  const QString product = QString::fromUtf8(lumevra::kProductNameAndVersion);
  const QString notices = tr("%1, Copyright © 2026 the Lumevra developers.").arg(product) + crlf +
                          tr("Tessarc ebook compiler, Copyright © 2026 the Lumevra developers.") + crlf +
                          tr("libxml2, Copyright © Daniel Veillard and contributors (MIT licence).");
  ShowAboutBox(this, product, tr("The easy way for anyone to create Reader ebooks."), notices,
               lumevra::ToQ(lumevra::ProductWebPage()));
}

QString TForm1::DefaultFileName() const {
  return lumevra::ToQ(lumevra::DefaultFileName(ui_->ebAuthorFirstName->text().toStdString(),
                                               ui_->ebAuthorLastName->text().toStdString(),
                                               ui_->ebTitle->text().toStdString()));
}
