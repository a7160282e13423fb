// The page machine: the transitions of Next and Back and the state each
// page brings the window into.
#include <QCoreApplication>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Desktop.h"
#include "ui/Controls.h"
#include "ui_EbookWiz01.h"
#include "util/Files.h"
#include "wizard/EbookWiz01.h"

namespace {

using Page = WizardPage;

// A choice on an earlier page that sends Next or Back elsewhere.
enum class Choice { kNone, kExistingPackage, kTableOfContents };

// Where Next or Back leads: `page`, or `instead` when `when` is chosen. A
// page whose button leads to itself stays where it is.
struct Target {
  Page page;
  Choice when = Choice::kNone;
  Page instead = page;
};

// Which of Back, Next and Cancel a page enables, and how.
struct Buttons {
  bool back;
  NextRule next;
  bool cancel;
};

struct PageRow {
  Page page;
  const char* name;              // the page's name, as CurrentPage() gives it
  QWidget* Ui::TForm1::*sheet;   // inner sheet; null for the intro page
  const char* title;             // null: unchanged
  QLabel* Ui::TForm1::*sidebar;  // store picture; null: unchanged
  Buttons buttons;
  Target next;
  Target back;
  bool holdsEntries;  // closing the window here loses what the user entered
};

// The pages in the wizard's order. Each row: the page, its name, sheet,
// title and picture; which of Back, Next and Cancel it enables; where Next
// and Back lead; whether closing there loses the user's entries.
using enum WizardPage;
using enum NextRule;
using enum Choice;
using U = Ui::TForm1;
// clang-format off
const PageRow kPages[] = {
    {kIntro, "intro", nullptr, nullptr, nullptr, {false, kOn, true},
     {kSource}, {kIntro}, false},
    {kSource, "source", &U::tse0, QT_TRANSLATE_NOOP("TForm1", "Ebook Source"), &U::ImageBooks, {true, kOn, true},
     {kAuthor, kExistingPackage, kPublish}, {kIntro}, false},
    {kAuthor, "author", &U::tse1, QT_TRANSLATE_NOOP("TForm1", "Title and Author"), &U::ImageMonkey, {true, kTitleAndAuthorEntered, true},
     {kContent}, {kSource}, true},
    {kContent, "content", &U::tse2, QT_TRANSLATE_NOOP("TForm1", "Content Type"), &U::ImageMonkey, {true, kOn, true},
     {kDescription}, {kAuthor}, true},
    {kDescription, "description", &U::tse3, QT_TRANSLATE_NOOP("TForm1", "Description"), &U::ImageMonkey,
     {true, kDescriptionAndCoverageEntered, true}, {kDocuments}, {kContent}, true},
    {kDocuments, "documents", &U::tse4, QT_TRANSLATE_NOOP("TForm1", "Documents"), &U::ImageDocs, {true, kOn, true},
     {kAddDocuments}, {kDescription}, true},
    {kAddDocuments, "add_documents", &U::tse4b, QT_TRANSLATE_NOOP("TForm1", "Documents"), &U::ImageDocs, {true, kDocumentsListed, true},
     {kCover, kTableOfContents, kToc}, {kDocuments}, true},
    {kToc, "toc", &U::tse5, QT_TRANSLATE_NOOP("TForm1", "Table of Contents"), &U::ImageTOC, {true, kOn, true},
     {kCover}, {kAddDocuments}, true},
    {kCover, "cover", &U::tse6, QT_TRANSLATE_NOOP("TForm1", "Cover Image"), &U::ImageNapolean, {true, kOn, true},
     {kPublish}, {kAddDocuments, kTableOfContents, kToc}, true},
    {kPublish, "publish", &U::tse7, QT_TRANSLATE_NOOP("TForm1", "Ready To Publish"), &U::ImageFrisky, {true, kOn, true},
     {kPublishing}, {kCover, kExistingPackage, kSource}, true},
    {kPublishing, "publishing", &U::tse8, QT_TRANSLATE_NOOP("TForm1", "Publishing Ebook..."), &U::ImageFrisky, {false, kOff, true},
     {kFinished}, {kPublishing}, true},
    {kFinished, "finished", &U::tse9, QT_TRANSLATE_NOOP("TForm1", "Publication Completed"), &U::ImagePublishedRead, {false, kFinish, false},
     {kFinished}, {kFinished}, false},
    {kErrors, "errors", &U::tse9e, QT_TRANSLATE_NOOP("TForm1", "Publication Aborted"), &U::ImageError, {false, kFinish, false},
     {kErrors}, {kErrors}, false},
};
// clang-format on

const PageRow* FindPage(const std::string& name) {
  for (const PageRow& row : kPages)
    if (name == row.name) return &row;
  return nullptr;
}

const PageRow& RowOf(Page page) {
  for (const PageRow& row : kPages)
    if (row.page == page) return row;
  return kPages[0];
}

bool Chosen(const Ui::TForm1& ui, Choice choice) {
  switch (choice) {
    case Choice::kExistingPackage:
      return ui.rbSourceOPF->isChecked();
    case Choice::kTableOfContents:
      return ui.cbAddDocsCreateTOC->isChecked();
    case Choice::kNone:
      break;
  }
  return false;
}

// Where a button leads, its choice read at the moment of the click.
Page Destination(const Ui::TForm1& ui, const Target& target) {
  return Chosen(ui, target.when) ? target.instead : target.page;
}

void ShowSheet(Ui::TForm1& ui, const PageRow& row) {
  if (row.sheet) {
    ui.PageControl1->setCurrentWidget(ui.Wizard);
    ui.PageControl2->setCurrentWidget(ui.*(row.sheet));
  } else {
    ui.PageControl1->setCurrentWidget(ui.Intro);
    ui.PageControl2->setCurrentWidget(ui.tse1);
  }
  if (row.title) ui.lblPageTitle->setText(QCoreApplication::translate("TForm1", row.title));
  if (row.sidebar) ui.ImageSidebar->setPixmap((ui.*(row.sidebar))->pixmap().copy());
}

const char* const kDocumentsAbout = QT_TRANSLATE_NOOP(
    "TForm1",
    "Add documents, chapters, and other sectional pages to the spine of the ebook. The order listed will "
    "be the order in which they will be read.\r\n\r\n"
    "Only add documents that you want listed in the Table of Contents. During publication all linked "
    "pages, images, and out-of-spine content will automatically be scanned for and included in the "
    "ebook.\r\n\r\n"
    "To create pagelets or pop-up definitions, do not add them to the spine. As long as a link to them "
    "exists in other documents, the pagelet will automatically be included in the ebook. ");

}  // namespace

std::string TForm1::CurrentPage() const { return RowOf(state_.page).name; }

void TForm1::ShowPage(const std::string& name) {
  if (const PageRow* row = FindPage(name)) ShowPage(row->page);
}

void TForm1::btnNextClick() {
  const PageRow& row = RowOf(state_.page);
  if (row.buttons.next == NextRule::kFinish) {
    close();
    return;
  }
  // The ebook's file name names files and folders: it must be a plain name
  // whose sources folder is not the library.
  if (row.page == Page::kPublish && !CheckFileNameBeforePublishing()) return;
  // An ebook made before fills every page and continues as a new ebook (or
  // as the existing package it was).
  if (row.page == Page::kSource && ui_->rbSourceKept->isChecked()) {
    ShowChosenKeptEbook();
    return;
  }
  ShowPage(Destination(*ui_, row.next));
}

void TForm1::btnBackClick() { ShowPage(Destination(*ui_, RowOf(state_.page).back)); }

void TForm1::ShowPage(WizardPage page) {
  state_.page = page;
  ShowCurrentPage();
}

void TForm1::ShowCurrentPage() {
  const PageRow& row = RowOf(state_.page);
  ShowSheet(*ui_, row);
  ui_->btnBack->setEnabled(row.buttons.back);
  ui_->btnCancel->setEnabled(row.buttons.cancel);
  // The title-and-author page proposes the file name afresh.
  if (row.buttons.next == NextRule::kTitleAndAuthorEntered) ui_->ebFN->setText(DefaultFileName());
  if (row.buttons.next == NextRule::kFinish) ui_->btnNext->setText(tr("&Finish"));
  if (row.sheet && row.buttons.next != NextRule::kOff)
    ShowWhatNextNeeds((*ui_).*(row.sheet), MissingForNext(row.buttons.next));
  else
    ui_->btnNext->setEnabled(NextAllowed(row.buttons.next));

  FocusFirstField();
  RunPageAction(row.page);
}

bool TForm1::NextAllowed(NextRule rule) const {
  switch (rule) {
    case NextRule::kOff:
      return false;
    case NextRule::kTitleAndAuthorEntered:
      return TitleAndAuthorEntered();
    case NextRule::kDescriptionAndCoverageEntered:
      return DescriptionAndCoverageEntered();
    case NextRule::kDocumentsListed:
      return DocumentsListed();
    case NextRule::kOn:
    case NextRule::kFinish:
      break;
  }
  return true;
}

// What each rule needs is said once, in MissingForNext (wizard/NextHints.cpp).
bool TForm1::TitleAndAuthorEntered() const { return MissingForNext(NextRule::kTitleAndAuthorEntered).isEmpty(); }

bool TForm1::DescriptionAndCoverageEntered() const {
  return MissingForNext(NextRule::kDescriptionAndCoverageEntered).isEmpty();
}

bool TForm1::DocumentsListed() const { return ui_->lbAddDocs->count() > 0; }

bool TForm1::CurrentPageHoldsEntries() const { return RowOf(state_.page).holdsEntries; }

void TForm1::RunPageAction(WizardPage page) {
  switch (page) {
    case Page::kDocuments:
      ui_->lblDocumentsAbout->setText(tr(kDocumentsAbout));
      break;
    case Page::kToc:
      FillTocPage();
      break;
    case Page::kCover:
      ShowCoverPreviews();
      break;
    case Page::kPublishing:
      // The run moves on to "finished" or "errors" and shows it itself.
      PublishEbook();
      break;
    case Page::kFinished:
      ShowFinishLinks();
      ui_->lblFinishedReadEbook->setText(tr("Read \"%1\"").arg(ui_->ebTitle->text()));
      break;
    case Page::kErrors:
      ShowFinishLinks();
      break;
    default:
      break;
  }
}

void TForm1::ShowFinishLinks() {
  // The saved sources are offered only when they are there to look at.
  const bool saved = ui_->cbPublishSaveSources->isChecked() &&
                     lumevra::FolderExists(state_.documentsFolder + ui_->ebFN->text().toStdString());
  ui_->lblFinishedViewMySources->setVisible(saved);
  ui_->lblFailedViewMySources->setVisible(saved);

  // The EPUB edition, when the run asked for one: it is read with the
  // desktop's application for EPUB books, and there is nothing to read when
  // it was not made or the desktop has none.
  ui_->lblReadEpub->setVisible(state_.lastRun.epubMade || state_.lastRun.epubFailed);
  ui_->lblReadEpub->setEnabled(state_.lastRun.epubMade && lumevra::platform::EpubReaderInstalled());

  // A book made with warnings or notes, or without the EPUB asked for, says
  // so, counting them as the log lists them, and offers the log that tells why.
  const RunReport& run = state_.lastRun;
  const bool warned = state_.page == Page::kFinished && (run.warnings > 0 || run.notes > 0 || run.epubFailed);
  QStringList counted;
  if (run.warnings > 0) counted << (run.warnings == 1 ? tr("1 warning") : tr("%1 warnings").arg(run.warnings));
  if (run.notes > 0) counted << (run.notes == 1 ? tr("1 note") : tr("%1 notes").arg(run.notes));
  const QString warnings = counted.join(tr(", "));
  if (state_.lastRun.epubFailed)
    ui_->lblFinishedWarnings->setText(counted.isEmpty()
                                          ? tr("The ebook was made; its EPUB was not.")
                                          : tr("The ebook was made with %1; its EPUB was not.").arg(warnings));
  else
    ui_->lblFinishedWarnings->setText(tr("The ebook was made with %1.").arg(warnings));
  ui_->lblFinishedWarnings->setVisible(warned);
  ui_->lblFinishedViewLog->setVisible(warned && !state_.lastRun.log.empty());
}

namespace {

// An unchecked radio button whose group has a checked one: Tab skips it
// and so does the first-field search.
bool SkippedRadio(QWidget* widget) {
  auto* radio = qobject_cast<QRadioButton*>(widget);
  if (!radio || radio->isChecked() || !radio->autoExclusive()) return false;
  for (QRadioButton* sibling : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    if (sibling->isChecked()) return true;
  return false;
}

// A push button, or a picture that acts as one, is no field to start a page
// in: Enter there would press it rather than go on to the next page.
bool ActsAsButton(const QWidget* widget) {
  return qobject_cast<const QPushButton*>(widget) || qobject_cast<const TClickableLabel*>(widget);
}

}  // namespace

void TForm1::FocusFirstField() {
  // The intro, finished and errors pages have no field: their links are no
  // place to start, and Enter there is Next or Finish, never a link.
  const bool linksOnly = ui_->PageControl1->currentWidget() == ui_->Intro || state_.page == Page::kFinished ||
                         state_.page == Page::kErrors;
  QWidget* sheet = linksOnly ? nullptr : ui_->PageControl2->currentWidget();
  for (QWidget* widget = nextInFocusChain(); sheet && widget != this; widget = widget->nextInFocusChain()) {
    if (!sheet->isAncestorOf(widget) || !widget->isVisibleTo(this) || !widget->isEnabled() ||
        !(widget->focusPolicy() & Qt::TabFocus) || SkippedRadio(widget) || ActsAsButton(widget))
      continue;
    widget->setFocus(Qt::TabFocusReason);
    return;
  }
  QPushButton* button = ui_->btnNext->isEnabled() ? ui_->btnNext : ui_->btnCancel;
  button->setFocus(Qt::TabFocusReason);
}
