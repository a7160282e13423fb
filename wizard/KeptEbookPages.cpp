// Ebooks the user made before: their descriptions are kept after every
// publication (wizard/KeptEbookFile.h), listed on the source page under
// "Change an ebook you made before", and fill every page when chosen.
#include <QColor>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>

#include "platform/Dialogs.h"
#include "publish/KeptEbook.h"
#include "publish/Publication.h"
#include "ui/Controls.h"
#include "ui_EbookWiz01.h"
#include "util/ConfinedFolder.h"
#include "util/Files.h"
#include "util/Text.h"
#include "wizard/ControlText.h"
#include "wizard/EbookWiz01.h"
#include "wizard/KeptEbookFile.h"

using lumevra::ToQ;
using lumevra::platform::Answer;
using lumevra::platform::Dialogs;
using lumevra::platform::MessageKind;

namespace {

// Sets the state of each row both ways, so marks left from an ebook filled in earlier are cleared.
// The match is on the exact text, and a text the list doesn't hold is passed over.
void Check(QListWidget& list, const std::vector<std::string>& texts) {
  for (int row = 0; row < list.count(); ++row) {
    const std::string text = list.item(row)->text().toStdString();
    const bool listed = std::find(texts.begin(), texts.end(), text) != texts.end();
    list.item(row)->setCheckState(listed ? Qt::Checked : Qt::Unchecked);
  }
}

// The names among `paths` (under `folder` when relative) that are no longer
// files there.
std::vector<std::string> Missing(const std::vector<std::string>& documents, const std::string& folder) {
  std::vector<std::string> missing;
  const lumevra::ConfinedFolder source(folder);
  for (const std::string& document : documents)
    if (!source.Holds(document)) missing.push_back(document);
  return missing;
}

// Each name gets its own line, closed by a line break: "a" and "b" become two quoted lines, and no
// names give an empty string.
QString QuotedLines(const std::vector<std::string>& names) {
  QString lines;
  for (const std::string& name : names) lines += QStringLiteral("\"") + ToQ(name) + QStringLiteral("\"\r\n");
  return lines;
}

}  // namespace

// The radio button's signal comes when it is switched on and when it is switched off. The list
// follows it both ways, but the hint for Next is worked out only when it goes on.
void TForm1::WireKeptEbooks() {
  Wire(ui_->rbSourceKept, &QRadioButton::toggled, [this] {
    ui_->lbSourceKept->setEnabled(ui_->rbSourceKept->isChecked());
    if (ui_->rbSourceKept->isChecked()) lbSourceKeptChange();
  });
  Wire(ui_->lbSourceKept, &QListWidget::itemSelectionChanged, &TForm1::lbSourceKeptChange);
  // Delete in the list forgets the selected description.
  ui_->lbSourceKept->installEventFilter(this);
}

void TForm1::FillKeptEbookList() {
  QListWidget& list = *ui_->lbSourceKept;
  // Clearing the list and selecting a row would otherwise call lbSourceKeptChange in the middle of
  // the refill. The price is that a caller who needs Next brought up to date must call it
  // afterwards, as DeleteKeptEbook does.
  const QSignalBlocker quiet(list);
  list.clear();
  for (const std::string& name : lumevra::KeptEbookNames(state_.dataFolder)) list.addItem(ToQ(name));
  ui_->rbSourceKept->setEnabled(list.count() > 0);
  // The names come newest first, so the ebook made last is the one preselected.
  if (list.count() > 0) list.setCurrentRow(0);
  // An empty list disables its radio button, so the choice must not stay on it: Next would find
  // nothing to open.
  if (list.count() == 0 && ui_->rbSourceKept->isChecked()) ui_->rbSourceNew->setChecked(true);
}

// Selection changes count only while this source is chosen; without the first test, an empty
// selection here would disable Next for the other sources too.
void TForm1::lbSourceKeptChange() {
  if (!ui_->rbSourceKept->isChecked()) return;
  const bool chosen = !ui_->lbSourceKept->selectedItems().isEmpty();
  ShowWhatNextNeeds(ui_->tse0, chosen ? QString() : tr("To go on, choose the ebook to change."));
}

void TForm1::DeleteKeptEbook() {
  const QList<QListWidgetItem*> selected = ui_->lbSourceKept->selectedItems();
  if (selected.isEmpty()) return;
  // A copy of the text, because refilling the list below destroys the items that `selected` points
  // to.
  const QString name = selected.front()->text();
  if (Dialogs().ShowMessage(this, MessageKind::Confirmation,
                            tr("Remove \"%1\" from the ebooks you made before? The ebook and its saved "
                               "sources stay where they are.")
                                .arg(name)) != Answer::Yes)
    return;
  // Only the description in the data folder goes. The list is then read from the folder again
  // instead of dropping the row, so it shows what is really there.
  lumevra::DeleteFileQuiet(lumevra::KeptEbookPath(state_.dataFolder, name.toStdString()));
  FillKeptEbookList();
  lbSourceKeptChange();
}

// Takes the place of the ordinary step of Next on the source page. The description is read
// completely before a field is touched, so a file that is refused leaves the pages and the current
// page as they were.
void TForm1::ShowChosenKeptEbook() {
  const QList<QListWidgetItem*> selected = ui_->lbSourceKept->selectedItems();
  if (selected.isEmpty()) return;
  lumevra::KeptEbook ebook;
  try {
    ebook = lumevra::ReadKeptEbook(lumevra::KeptEbookPath(state_.dataFolder, selected.front()->text().toStdString()));
  } catch (const std::exception& failure) {
    Dialogs().ShowMessage(this, MessageKind::Warning,
                          tr("%1\r\n\r\nIt stays in the list; Delete removes it from there.").arg(ToQ(failure.what())));
    return;
  }
  FillPagesFrom(ebook);
  if (ebook.IsPackage()) {
    ShowPage(WizardPage::kPublish);
    return;
  }
  // Showing this page overwrites the file name with DefaultFileName(), so the kept name must be
  // put in after it, and what Next needs must be worked out once more for the name now in the
  // field.
  ShowPage(WizardPage::kAuthor);
  // The page proposes a file name from the title; the ebook keeps its own.
  ui_->ebFN->setText(ToQ(ebook.description.fileName));
  ShowWhatNextNeeds(ui_->tse1, MissingForNext(NextRule::kTitleAndAuthorEntered));
}

// The counterpart of GatherKeptEbook: a value added to one needs its place in the other, or it is
// lost when the ebook is opened again. Besides the two check boxes, a package restores just its
// path and folder, since the wizard then goes straight to the publish page.
void TForm1::FillPagesFrom(const lumevra::KeptEbook& ebook) {
  ui_->cbPublishSaveSources->setChecked(ebook.saveSources);
  ui_->chkMakeEpub->setChecked(ebook.makeEpub);
  if (ebook.IsPackage()) {
    ui_->rbSourceOPF->setChecked(true);
    ui_->ebSourceOPF->setText(ToQ(ebook.packagePath));
    state_.sourceFolder = lumevra::FolderPart(ebook.packagePath);
    return;
  }
  ui_->rbSourceNew->setChecked(true);
  const lumevra::EbookDescription& d = ebook.description;
  ui_->ebTitle->setText(ToQ(d.title));
  ui_->ebAuthorFirstName->setText(ToQ(d.authorFirstName));
  ui_->ebAuthorLastName->setText(ToQ(d.authorLastName));
  ui_->ebFN->setText(ToQ(d.fileName));
  // findText gives -1 for a type the box doesn't list; the current choice then stays. The language
  // below is treated alike.
  if (const int type = ui_->cbDocType->findText(ToQ(d.docType)); type >= 0) ui_->cbDocType->setCurrentIndex(type);
  if (const int language = ui_->cbLanguage->findText(ToQ(d.language)); language >= 0)
    ui_->cbLanguage->setCurrentIndex(language);
  ShowIdentifierScheme(d.identifierScheme);
  ui_->ebIdentifierValue->setText(ToQ(d.identifierValue));
  Check(*ui_->lbSubjects, d.subjects);
  ui_->ebDescription->setText(ToQ(d.description));
  ui_->ebCoverage->setText(ToQ(d.coverage));

  state_.sourceFolder = ebook.sourceFolder;
  state_.openDialogFolder = ebook.sourceFolder;
  ui_->lbAddDocs->clear();
  for (const std::string& document : ebook.documents) ui_->lbAddDocs->addItem(ToQ(document));
  ApplyDocumentButtonState();
  {
    // Filled, not chosen: no warning about a missing contents page.
    const QSignalBlocker quiet(ui_->cbAddDocsCreateTOC);
    ui_->cbAddDocsCreateTOC->setChecked(ebook.createTocPage);
  }
  // Entries of an ebook filled in before must go first. Titles, descriptions and marks are kept by
  // destination, and only unchecked ones are recorded: with "a.html" checked and "b.html" not,
  // tocUnchecked receives just "b.html".
  ClearTocEntries();
  for (const lumevra::KeptTocEntry& entry : ebook.tocEntries) {
    state_.tocTitles.Store(entry.destination, entry.title);
    state_.tocDescriptions.Store(entry.destination, entry.description);
    if (!entry.checked) state_.tocUnchecked.insert(entry.destination);
  }
  FillCoversFrom(ebook);

  // Documents are looked for under the source folder, cover pictures by their own paths. An empty
  // picture path means no picture was chosen, so it isn't reported.
  std::vector<std::string> missing = Missing(ebook.documents, ebook.sourceFolder);
  for (const std::string& picture : {ebook.standardCoverPicture, ebook.pocketPCCoverPicture})
    if (!picture.empty() && !lumevra::FileExists(picture)) missing.push_back(picture);
  if (!missing.empty())
    Dialogs().ShowMessage(this, MessageKind::Warning,
                          tr("These files of \"%1\" no longer exist:\r\n%2\r\n"
                             "They stay listed: remove them, or add them again, before you publish.")
                              .arg(ToQ(d.fileName), QuotedLines(missing)));
}

void TForm1::FillCoversFrom(const lumevra::KeptEbook& ebook) {
  // Colour and quality are set before the covers are composed below. An unreadable colour, an
  // empty choice or a quality of 0 leaves the present setting.
  if (const QColor colour(ToQ(ebook.backgroundColour)); colour.isValid()) ui_->CoverBkgColor->setBrushColor(colour);
  if (!ebook.qualityChoice.empty()) ShowQualityChoice(ebook.qualityChoice);
  if (ebook.coverQuality > 0) state_.coverQuality = ebook.coverQuality;
  // Each cover is composed again from its picture, as the cover page does
  // for a new colour; a picture gone since leaves that cover out.
  for (const Cover& cover : {StandardCover(), PocketPCCover()}) {
    // A Cover's sourcePath refers to the string in state_, so comparing addresses tells which of
    // the two covers this is, and the assignment below changes state_ itself.
    const std::string& picture =
        &cover.sourcePath == &state_.standardCoverSource ? ebook.standardCoverPicture : ebook.pocketPCCoverPicture;
    // Resetting first keeps the picture of an ebook opened earlier from staying on a cover that
    // has none now.
    UseDefaultCover(cover);
    if (picture.empty() || !lumevra::FileExists(picture)) continue;
    cover.sourcePath = picture;
    RecomposeCover(cover);
  }
}

lumevra::KeptEbook TForm1::GatherKeptEbook(const lumevra::PublicationOutcome& outcome) const {
  lumevra::KeptEbook ebook;
  ebook.saveSources = ui_->cbPublishSaveSources->isChecked();
  ebook.makeEpub = ui_->chkMakeEpub->isChecked();
  // The description pages aren't filled for a package, so title, file name and folder come from
  // the run's outcome. An ebook opened from the kept list arrives here as new or as a package,
  // because FillPagesFrom has moved the radio button.
  if (!ui_->rbSourceNew->isChecked()) {
    ebook.packagePath = ui_->ebSourceOPF->text().toStdString();
    ebook.description.title = outcome.title;
    ebook.description.fileName = outcome.fileName;
    ebook.sourceFolder = outcome.sourceFolder;
    return ebook;
  }
  ebook.description = GatherEbookDescription();
  ebook.sourceFolder = state_.sourceFolder;
  ebook.documents = lumevra::ItemTexts(*ui_->lbAddDocs);
  ebook.createTocPage = ui_->cbAddDocsCreateTOC->isChecked();
  // Order and check marks come from the list on the page, titles and descriptions from state_,
  // looked up by destination.
  for (int row = 0; row < ui_->lbTOC->count(); ++row) {
    const std::string destination = ui_->lbTOC->item(row)->text().toStdString();
    ebook.tocEntries.push_back({destination, ui_->lbTOC->item(row)->checkState() == Qt::Checked,
                                state_.tocTitles.Value(destination), state_.tocDescriptions.Value(destination)});
  }
  ebook.standardCoverPicture = state_.standardCoverSource;
  ebook.pocketPCCoverPicture = state_.pocketPCCoverSource;
  // name() writes the colour as "#rrggbb", white being "#ffffff", which QColor reads back in
  // FillCoversFrom.
  ebook.backgroundColour = ui_->CoverBkgColor->brushColor().name().toStdString();
  ebook.qualityChoice = QualityChoice();
  ebook.coverQuality = state_.coverQuality;
  return ebook;
}

// The file name is the key: publishing again under the same name replaces the earlier description,
// and without a name nothing is kept. A second copy goes beside the saved sources when they were
// asked for and their folder exists.
void TForm1::KeepPublishedEbook(const lumevra::PublicationOutcome& outcome) {
  if (outcome.fileName.empty()) return;
  const lumevra::KeptEbook ebook = GatherKeptEbook(outcome);
  std::vector<std::string> paths = {lumevra::KeptEbookPath(state_.dataFolder, outcome.fileName)};
  // No separator is added after documentsFolder, so it has to end in a slash.
  const std::string sources = state_.documentsFolder + outcome.fileName + "/";
  if (ebook.saveSources && lumevra::FolderExists(sources)) paths.push_back(sources + lumevra::kKeptEbookInSources);
  QString failures;
  for (const std::string& path : paths) {
    // Caught inside the loop, so that one path failing doesn't stop the other from being written;
    // the failures are gathered into one message.
    try {
      lumevra::WriteKeptEbook(path, ebook);
    } catch (const std::exception& failure) {
      failures += ToQ(failure.what()) + QStringLiteral("\r\n");
    }
  }
  if (!failures.isEmpty())
    Dialogs().ShowMessage(this, MessageKind::Warning,
                          tr("The ebook was published, but its description could not be kept for "
                             "changing it later:\r\n%1")
                              .arg(failures));
  FillKeptEbookList();
}
