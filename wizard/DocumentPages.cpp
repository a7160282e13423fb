// The document list and table-of-contents pages.
#include <QListWidget>
#include <QListWidgetItem>
#include <QSignalBlocker>

#include "platform/Dialogs.h"
#include "publish/ChosenDocuments.h"
#include "publish/TocDestinations.h"
#include "ui_EbookWiz01.h"
#include "util/EbookFiles.h"
#include "util/Files.h"
#include "util/Text.h"
#include "wizard/ControlText.h"
#include "wizard/EbookWiz01.h"

using lumevra::ItemTexts;
using lumevra::ToQ;
using lumevra::platform::Dialogs;
using lumevra::platform::FileDialogRequest;
using lumevra::platform::MessageKind;

namespace {

// %1: the contents page's file name.
const char* const kNoTocWarning =
    QT_TRANSLATE_NOOP("TForm1",
                      "Without a Table of Contents page, readers cannot navigate through an ebook. \r\n\r\n"
                      "If you DO NOT want one generated for you, then you MUST create and include your own Table of "
                      "Contents page named \"%1\".");

bool HoldsIgnoringCase(const QListWidget& list, const std::string& name) {
  for (int row = 0; row < list.count(); ++row)
    if (lumevra::EqualsIgnoreCase(list.item(row)->text().toStdString(), name)) return true;
  return false;
}

}  // namespace

void TForm1::WireDocumentPages() {
  Wire(ui_->hbAddDocsAdd, &QPushButton::clicked, &TForm1::hbAddDocsAddClick);
  Wire(ui_->hbAddDocsRemove, &QPushButton::clicked, &TForm1::hbAddDocsRemoveClick);
  Wire(ui_->hbAddDocsMoveUp, &QPushButton::clicked, &TForm1::hbAddDocsMoveUpClick);
  Wire(ui_->hbAddDocsMoveDown, &QPushButton::clicked, &TForm1::hbAddDocsMoveDownClick);
  // Any change of the box, by the user or by the program, is checked.
  Wire(ui_->cbAddDocsCreateTOC, &QCheckBox::toggled, &TForm1::cbAddDocsCreateTOCClick);
  // The user's selections only: the fill blocks the list's signals while it
  // rebuilds the list and selects the first entry.
  Wire(ui_->lbTOC, &QListWidget::itemSelectionChanged, &TForm1::lbTOCClick);
  // Check marks the user sets or clears are remembered for the next visit.
  connect(ui_->lbTOC, &QListWidget::itemChanged, this, &TForm1::lbTOCItemChange);
  Wire(ui_->btnTOCCheckAll, &QPushButton::clicked, &TForm1::btnTOCCheckAllClick);
  Wire(ui_->btnTOCUncheckAll, &QPushButton::clicked, &TForm1::btnTOCUncheckAllClick);
}

// ---- Document list

void TForm1::hbAddDocsAddClick() {
  // The dialog starts where the last one ended, at first in the remembered
  // source folder.
  if (state_.openDialogFolder.empty()) state_.openDialogFolder = state_.sourceFolder;
  FileDialogRequest request;
  request.folder = ToQ(state_.openDialogFolder);
  request.filter = tr("Pages (htm, html, txt, xml)") + QStringLiteral("|*.htm;*.html;*.txt;*.xml");
  request.multiSelect = true;
  const QStringList chosen = Dialogs().ChooseFiles(this, request);
  if (chosen.isEmpty()) return;

  // All documents of an ebook come from one folder's tree: documents from
  // outside it would not be found when the ebook is published. Those in its
  // sub-folders are listed by their path under it.
  std::vector<std::string> paths;
  for (const QString& path : chosen) paths.push_back(path.toStdString());
  const lumevra::ChosenDocuments placed =
      lumevra::PlaceChosenDocuments(state_.sourceFolder, ui_->lbAddDocs->count() > 0, paths);
  if (!placed.outsideFolder.empty()) {
    Dialogs().ShowMessage(
        this, MessageKind::Warning,
        tr("The documents listed come from the folder \"%1\", and these come from \"%2\".\r\n\r\n"
           "All documents, images and other files to be included in the ebook must be located in the same folder "
           "or its sub-folders. Copy the documents into one folder, or remove the listed documents first.")
            .arg(ToQ(state_.sourceFolder), ToQ(placed.outsideFolder)));
    return;
  }

  for (const std::string& name : placed.names)
    if (!HoldsIgnoringCase(*ui_->lbAddDocs, name)) ui_->lbAddDocs->addItem(ToQ(name));
  // The documents' folder becomes the source folder even when every name
  // was listed already: later steps look for all entries there.
  state_.sourceFolder = placed.sourceFolder;
  state_.openDialogFolder = lumevra::FolderPart(paths.front());
  ApplyDocumentButtonState();
}

void TForm1::hbAddDocsRemoveClick() {
  QListWidget& list = *ui_->lbAddDocs;
  if (list.count() == 0) return;
  if (list.currentRow() < 0) {
    Dialogs().ShowMessage(this, MessageKind::Warning, tr("Please select a document to remove."));
    return;
  }
  if (list.selectedItems().isEmpty()) return;

  // From the last entry to the first, so that the rows still to visit keep
  // their numbers.
  for (int row = list.count() - 1; row >= 0; --row) {
    if (!list.item(row)->isSelected()) continue;
    // The work folder may hold a copy from an earlier publishing run. A
    // name that leads out of the work folder is never deleted.
    const std::string name = list.item(row)->text().toStdString();
    if (!lumevra::IsUnsafeListedName(name)) lumevra::DeleteFileQuiet(state_.workFolder + name);
    delete list.takeItem(row);
  }
  list.setCurrentRow(-1);
  ApplyDocumentButtonState();
}

void TForm1::hbAddDocsMoveUpClick() {
  if (ui_->lbAddDocs->currentRow() < 0) {
    Dialogs().ShowMessage(this, MessageKind::Warning, tr("Please select a document to move up."));
    return;
  }
  MoveCurrentDocument(-1);
}

void TForm1::hbAddDocsMoveDownClick() {
  if (ui_->lbAddDocs->currentRow() < 0) {
    Dialogs().ShowMessage(this, MessageKind::Warning, tr("Please select a document to move down."));
    return;
  }
  MoveCurrentDocument(+1);
}

void TForm1::MoveCurrentDocument(int step) {
  QListWidget& list = *ui_->lbAddDocs;
  const int from = list.currentRow();
  const int to = from + step;
  if (list.count() < 2 || to < 0 || to >= list.count()) return;

  // The two entries change places; each keeps its own selection state, and
  // the moved entry stays current and selected. Other selections stay.
  QListWidgetItem* moved = list.item(from);
  QListWidgetItem* other = list.item(to);
  const QString movedText = moved->text();
  const bool otherSelected = other->isSelected();
  moved->setText(other->text());
  moved->setSelected(otherSelected);
  other->setText(movedText);
  list.setCurrentRow(to, QItemSelectionModel::NoUpdate);
  other->setSelected(true);
  list.setFocus();
}

void TForm1::ApplyDocumentButtonState() {
  const bool any = ui_->lbAddDocs->count() > 0;
  for (QPushButton* button : {ui_->hbAddDocsMoveUp, ui_->hbAddDocsMoveDown, ui_->hbAddDocsRemove})
    button->setEnabled(any);
  ShowWhatNextNeeds(ui_->tse4b, MissingForNext(NextRule::kDocumentsListed));
}

void TForm1::cbAddDocsCreateTOCClick() {
  if (!ui_->cbAddDocsCreateTOC->isChecked())
    Dialogs().ShowMessage(this, MessageKind::Warning, tr(kNoTocWarning).arg(QLatin1String(lumevra::kTocPageFile)));
}

// ---- Table of contents

void TForm1::FillTocPage() {
  QListWidget& list = *ui_->lbTOC;
  const QSignalBlocker quiet(list);
  list.clear();

  const std::vector<std::string> destinations =
      lumevra::TocDestinations(ItemTexts(*ui_->lbAddDocs), state_.sourceFolder);
  const std::vector<std::string> defaults = lumevra::DefaultTocTitles(destinations, state_.sourceFolder);
  for (size_t i = 0; i < destinations.size(); ++i) {
    const std::string& destination = destinations[i];
    auto* item = new QListWidgetItem(ToQ(destination), &list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // An entry the user unchecked stays unchecked; a new one is checked.
    item->setCheckState(state_.tocUnchecked.count(destination) ? Qt::Unchecked : Qt::Checked);
    state_.tocDefaultTitles.Store(destination, defaults[i]);
    // What the user typed on an earlier visit is kept.
    if (!state_.tocTitles.Contains(destination)) state_.tocTitles.Append(destination, defaults[i]);
    if (!state_.tocDescriptions.Contains(destination)) state_.tocDescriptions.Append(destination, "");
  }
  if (destinations.empty()) return;

  list.setCurrentRow(0);
  list.setFocus();
  ui_->ebTOCTitle->setText(ToQ(state_.tocTitles.Value(destinations.front())));
  ui_->ebTOCDescription->setText(ToQ(state_.tocDescriptions.Value(destinations.front())));
}

QListWidgetItem* TForm1::SelectedTocEntry() const {
  const QList<QListWidgetItem*> selected = ui_->lbTOC->selectedItems();
  return selected.isEmpty() ? nullptr : selected.front();
}

void TForm1::lbTOCClick() {
  const QListWidgetItem* entry = SelectedTocEntry();
  if (!entry) {
    Dialogs().ShowMessage(this, MessageKind::Warning, tr("Please select a document."));
    return;
  }
  const std::string destination = entry->text().toStdString();
  std::string title = state_.tocTitles.Value(destination);
  // A deleted title shows its default; it is stored only when the user
  // releases a key in the edit or the page is filled again.
  if (title.empty()) title = state_.tocDefaultTitles.Value(destination);
  ui_->ebTOCTitle->setText(ToQ(title));
  ui_->ebTOCDescription->setText(ToQ(state_.tocDescriptions.Value(destination)));
}

void TForm1::ebTOCTitleKeyUp() {
  if (const QListWidgetItem* entry = SelectedTocEntry())
    state_.tocTitles.Store(entry->text().toStdString(), ui_->ebTOCTitle->text().toStdString());
}

void TForm1::ebTOCDescriptionKeyUp() {
  if (const QListWidgetItem* entry = SelectedTocEntry())
    state_.tocDescriptions.Store(entry->text().toStdString(), ui_->ebTOCDescription->text().toStdString());
}

void TForm1::lbTOCItemChange(QListWidgetItem* item) {
  const std::string destination = item->text().toStdString();
  if (item->checkState() == Qt::Checked)
    state_.tocUnchecked.erase(destination);
  else
    state_.tocUnchecked.insert(destination);
}

void TForm1::CheckAllTocEntries(bool checked) {
  for (int row = 0; row < ui_->lbTOC->count(); ++row)
    ui_->lbTOC->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TForm1::btnTOCCheckAllClick() { CheckAllTocEntries(true); }

void TForm1::btnTOCUncheckAllClick() { CheckAllTocEntries(false); }
