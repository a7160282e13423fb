// The page machine: the transitions of Next and Back and the state each
// page brings the window into.
#include <QPixmap>
#include <QRadioButton>

#include "platform/Desktop.h"
#include "ui_EbookWiz01.h"
#include "util/Files.h"
#include "wizard/EbookWiz01.h"

namespace {

// How a page sets the Next button.
enum class NextState { Off, On, RuleA, RuleB, RuleC, Finish };

struct PageRow {
  const char* name;
  QWidget* Ui::TForm1::*sheet;   // inner sheet; null for the intro page
  const char* title;             // null: unchanged
  QLabel* Ui::TForm1::*sidebar;  // store picture; null: unchanged
  bool back;
  NextState next;
  bool cancel;
};

const PageRow kPages[] = {
    {"intro", nullptr, nullptr, nullptr, false, NextState::On, true},
    {"source", &Ui::TForm1::tse0, "Ebook Source", &Ui::TForm1::ImageBooks, true, NextState::On, true},
    {"author", &Ui::TForm1::tse1, "Title and Author", &Ui::TForm1::ImageMonkey, true, NextState::RuleA, true},
    {"content", &Ui::TForm1::tse2, "Content Type", &Ui::TForm1::ImageMonkey, true, NextState::On, true},
    {"description", &Ui::TForm1::tse3, "Description", &Ui::TForm1::ImageMonkey, true, NextState::RuleB, true},
    {"documents", &Ui::TForm1::tse4, "Documents", &Ui::TForm1::ImageDocs, true, NextState::On, true},
    {"add_documents", &Ui::TForm1::tse4b, "Documents", &Ui::TForm1::ImageDocs, true, NextState::RuleC, true},
    {"toc", &Ui::TForm1::tse5, "Table of Contents", &Ui::TForm1::ImageTOC, true, NextState::On, true},
    {"cover", &Ui::TForm1::tse6, "Cover Image", &Ui::TForm1::ImageNapolean, true, NextState::On, true},
    {"publish", &Ui::TForm1::tse7, "Ready To Publish", &Ui::TForm1::ImageFrisky, true, NextState::On, true},
    {"publishing", &Ui::TForm1::tse8, "Publishing Ebook...", &Ui::TForm1::ImageFrisky, false, NextState::Off, true},
    {"finished", &Ui::TForm1::tse9, "Publication Completed", &Ui::TForm1::ImagePublishedRead, false, NextState::Finish,
     false},
    {"errors", &Ui::TForm1::tse9e, "Publication Aborted", &Ui::TForm1::ImageError, false, NextState::Finish, false},
};

const PageRow* FindPage(const std::string& name) {
  for (const PageRow& row : kPages)
    if (name == row.name) return &row;
  return nullptr;
}

const QString kDocumentsAbout = QStringLiteral(
    "Add documents, chapters, and other sectional pages to the spine of the ebook. The order listed will "
    "be the order in which they will be read.\r\n\r\n"
    "Only add documents that you want listed in the Table of Contents. During publication all linked "
    "pages, images, and out-of-spine content will automatically be scanned for and included in the "
    "ebook.\r\n\r\n"
    "To create pagelets or pop-up definitions, do not add them to the spine. As long as a link to them "
    "exists in other documents, the pagelet will automatically be included in the ebook. ");

}  // namespace

void TForm1::btnNextClick() {
  const std::string& page = CurrentPage;
  if (page == "intro")
    CurrentPage = "source";
  else if (page == "source")
    CurrentPage = ui_->rbSourceOPF->isChecked() ? "publish" : "author";
  else if (page == "author")
    CurrentPage = "content";
  else if (page == "content")
    CurrentPage = "description";
  else if (page == "description")
    CurrentPage = "documents";
  else if (page == "documents")
    CurrentPage = "add_documents";
  else if (page == "add_documents")
    CurrentPage = ui_->cbAddDocsCreateTOC->isChecked() ? "toc" : "cover";
  else if (page == "toc")
    CurrentPage = "cover";
  else if (page == "cover")
    CurrentPage = "publish";
  else if (page == "publish") {
    // The ebook's file name names files and folders: it must be a plain name
    // whose sources folder is not the library.
    if (!CheckFileNameBeforePublishing()) return;
    CurrentPage = "publishing";
  } else if (page == "publishing")
    CurrentPage = "finished";
  else if (page == "finished" || page == "errors") {
    close();
    return;
  }
  ShowCurrentPage();
}

void TForm1::btnBackClick() {
  const std::string& page = CurrentPage;
  if (page == "source")
    CurrentPage = "intro";
  else if (page == "author")
    CurrentPage = "source";
  else if (page == "content")
    CurrentPage = "author";
  else if (page == "description")
    CurrentPage = "content";
  else if (page == "documents")
    CurrentPage = "description";
  else if (page == "add_documents")
    CurrentPage = "documents";
  else if (page == "toc")
    CurrentPage = "add_documents";
  else if (page == "cover")
    CurrentPage = ui_->cbAddDocsCreateTOC->isChecked() ? "toc" : "add_documents";
  else if (page == "publish")
    CurrentPage = ui_->rbSourceOPF->isChecked() ? "source" : "cover";
  ShowCurrentPage();
}

void TForm1::ShowCurrentPage() {
  const PageRow* row = FindPage(CurrentPage);
  if (!row) return;

  if (row->sheet) {
    ui_->PageControl1->setCurrentWidget(ui_->Wizard);
    ui_->PageControl2->setCurrentWidget((*ui_).*(row->sheet));
  } else {
    ui_->PageControl1->setCurrentWidget(ui_->Intro);
    ui_->PageControl2->setCurrentWidget(ui_->tse1);
  }
  if (row->title) ui_->lblPageTitle->setText(QString::fromLatin1(row->title));
  if (row->sidebar) ui_->ImageSidebar->setPixmap(((*ui_).*(row->sidebar))->pixmap().copy());

  ui_->btnBack->setEnabled(row->back);
  ui_->btnCancel->setEnabled(row->cancel);
  switch (row->next) {
    case NextState::Off:
      ui_->btnNext->setEnabled(false);
      break;
    case NextState::On:
      ui_->btnNext->setEnabled(true);
      break;
    case NextState::RuleA:
      ui_->ebFN->setText(DefaultFileName());
      ui_->btnNext->setEnabled(!ui_->ebAuthorFirstName->text().isEmpty() && !ui_->ebAuthorLastName->text().isEmpty() &&
                               !ui_->ebFN->text().isEmpty() && !ui_->ebTitle->text().isEmpty());
      break;
    case NextState::RuleB:
      ui_->btnNext->setEnabled(!ui_->ebDescription->text().isEmpty() && !ui_->ebCoverage->text().isEmpty());
      break;
    case NextState::RuleC:
      ui_->btnNext->setEnabled(ui_->lbAddDocs->count() > 0);
      break;
    case NextState::Finish:
      ui_->btnNext->setText(QStringLiteral("&Finish"));
      ui_->btnNext->setEnabled(true);
      break;
  }

  FocusFirstField();

  // Page actions, each tested against the page current at that moment: the
  // publishing run moves on to "finished" or "errors" and shows it itself.
  if (CurrentPage == "documents") ui_->lblDocumentsAbout->setText(kDocumentsAbout);
  if (CurrentPage == "toc") FillTocPage();
  if (CurrentPage == "cover") ResetCoverPreviews();
  if (CurrentPage == "publishing") PublishEbook();
  if (CurrentPage == "finished") {
    ShowFinishLinks();
    ui_->lblFinishedReadEbook->setText(QStringLiteral("Read \"") + ui_->ebTitle->text() + QLatin1Char('"'));
  }
  if (CurrentPage == "errors") ShowFinishLinks();
}

void TForm1::ResetCoverPreviews() {
  const QPixmap placeholder = ui_->ImageDefaultCover->pixmap().copy();
  ui_->ImageStandardCoverImage->setPixmap(placeholder);
  ui_->ImagePocketPCCoverImage->setPixmap(placeholder);
  ShowTitleCoverUnlessChosen();
}

void TForm1::ShowFinishLinks() {
  // The saved sources are offered only when they are there to look at.
  const bool saved = ui_->cbPublishSaveSources->isChecked() &&
                     lumevra::FolderExists(DocumentsFolder + ui_->ebFN->text().toStdString());
  ui_->lblFinishedViewMySources->setVisible(saved);
  ui_->lblFailedViewMySources->setVisible(saved);

  // The EPUB edition, when the run asked for one: it is read with the
  // desktop's application for EPUB books, and there is nothing to read when
  // it was not made or the desktop has none.
  ui_->lblReadEpub->setVisible(PublishingEpubMade || PublishingEpubFailed);
  ui_->lblReadEpub->setEnabled(PublishingEpubMade && lumevra::platform::EpubReaderInstalled());

  // A book made with warnings, or without the EPUB asked for, says so, and
  // offers the log that tells why.
  const bool warned = CurrentPage == "finished" && (PublishingWarnings > 0 || PublishingEpubFailed);
  const QString warnings =
      PublishingWarnings == 1 ? QStringLiteral("1 warning") : QStringLiteral("%1 warnings").arg(PublishingWarnings);
  if (PublishingEpubFailed)
    ui_->lblFinishedWarnings->setText(
        PublishingWarnings == 0 ? QStringLiteral("The ebook was made; its EPUB was not.")
                                : QStringLiteral("The ebook was made with %1; its EPUB was not.").arg(warnings));
  else
    ui_->lblFinishedWarnings->setText(QStringLiteral("The ebook was made with %1.").arg(warnings));
  ui_->lblFinishedWarnings->setVisible(warned);
  ui_->lblFinishedViewLog->setVisible(warned && !PublishingLog.empty());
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

}  // namespace

void TForm1::FocusFirstField() {
  // The intro page has no field: its notice's link is no place to start.
  QWidget* sheet = ui_->PageControl1->currentWidget() == ui_->Intro ? nullptr : ui_->PageControl2->currentWidget();
  for (QWidget* widget = nextInFocusChain(); sheet && widget != this; widget = widget->nextInFocusChain()) {
    if (!sheet->isAncestorOf(widget) || !widget->isVisibleTo(this) || !widget->isEnabled() ||
        !(widget->focusPolicy() & Qt::TabFocus) || SkippedRadio(widget))
      continue;
    widget->setFocus(Qt::TabFocusReason);
    return;
  }
  QPushButton* button = ui_->btnNext->isEnabled() ? ui_->btnNext : ui_->btnCancel;
  button->setFocus(Qt::TabFocusReason);
}
