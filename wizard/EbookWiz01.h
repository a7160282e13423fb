// The wizard's one main window: a resizable window that walks the user
// through named pages with Back, Next and Cancel. The pages' controls hold
// the ebook's data; the handlers below are their event handlers. The
// writers, scanners and file steps they call live in the GUI-free core.
//
// The handlers are spread over a few files by page: EbookWiz01.cpp (start-up,
// close, About box), PageMachine.cpp (Next, Back, ShowCurrentPage),
// DescriptionPages.cpp (source, author, content, description),
// DocumentPages.cpp (document list and table of contents), CoverPage.cpp,
// Publishing.cpp (publishing run and existing package) and FinishLinks.cpp.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Application.h"
#include "publish/CoverComposer.h"
#include "util/NameValueList.h"
#include "util/WorkFolder.h"

class QLabel;
class QLineEdit;
class QListWidgetItem;
class TImage;

namespace Ui {
class TForm1;
}

namespace lumevra {
struct EbookDescription;
struct PublicationFolders;
struct PublicationRequest;
enum class ProgressItem;
}  // namespace lumevra

// The wizard's pages, in their order. PageMachine.cpp's table gives each
// its name, sheet, title, picture, buttons and where Next and Back lead.
enum class WizardPage {
  kIntro,
  kSource,
  kAuthor,
  kContent,
  kDescription,
  kDocuments,
  kAddDocuments,
  kToc,
  kCover,
  kPublish,
  kPublishing,
  kFinished,
  kErrors,
};

// What a page's Next button needs to be enabled; kFinish turns it into an
// always enabled Finish.
enum class NextRule { kOff, kOn, kTitleAndAuthorEntered, kDescriptionAndCoverageEntered, kDocumentsListed, kFinish };

// Where the wizard runs. The program uses the folder of its executable;
// tests give a folder of their own.
struct WizardOptions {
  std::string appFolder;  // empty: the executable's folder
};

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(const WizardOptions& options = {}, QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls of the window design, by their design names.
  Ui::TForm1& controls() { return *ui_; }

  // ---- Program-wide values. Folder strings end in "/".
  std::string CurrentPage;                  // the page shown, one of the page names
  std::string AppFolder;                    // the program's folder, which holds the compiler
  std::string DataFolder;                   // settings, work folder and compiler's log: AppFolder
                                            // when writable, else the user's (util/DataFolder.h)
  std::string SourceFolder;                 // the folder of the ebook's source files
  std::string WorkFolder;                   // this window's own work folder in DataFolder (util/WorkFolder.h)
  std::string DocumentsFolder;              // the user's documents folder
  std::string LibraryFolder;                // the ebook library folder
  lumevra::NameValueList TocTitles;         // destination=title
  lumevra::NameValueList TocDescriptions;   // destination=description
  lumevra::NameValueList TocDefaultTitles;  // destination=title read from its document
  std::set<std::string> TocUnchecked;       // destinations the user left out

  // Cover page state. A cover picture may come from any folder: choosing it
  // never moves SourceFolder, so its full path is remembered.
  std::string StandardCoverSource;                   // path of the picture chosen for the standard cover
  std::string PocketPCCoverSource;                   // path of the picture chosen for the Pocket PC cover
  int CoverQuality = lumevra::kDefaultCoverQuality;  // JPEG quality of the next cover saved
  // The title cover an ebook without a chosen standard cover gets: its title
  // and author on the background colour, of the standard cover's size.
  QImage TitleCoverPicture() const;

  // The folder the open-file dialog starts in; shared by the package Browse
  // button and the document list's Add button.
  std::string OpenDialogFolder;

  // True while a publishing run is under way: Cancel and the window's close
  // button then offer to stop it.
  bool Publishing = false;
  // Set once the user agreed to stop the run; the compiler is then ended.
  bool StopPublishing = false;
  // What the last finished run left to read: its warnings and its log, and
  // whether its EPUB edition was made (and filed) or asked for and not made.
  size_t PublishingWarnings = 0;
  std::string PublishingLog;
  bool PublishingEpubMade = false;
  bool PublishingEpubFailed = false;
  // How long a publishing run waits for the ebook file once the compiler
  // has ended.
  int EbookGracePeriodMs = 2000;

  // ---- Start-up and shutdown.
  void FormCreate();
  bool FormCloseQuery();
  void FormClose();
  void btnCancelClick();

  // ---- Page machine.
  void btnNextClick();
  void btnBackClick();
  void ShowCurrentPage();

  // ---- Source and title-and-author pages.
  void rbSourceNewClick();
  void rbSourceOPFClick();
  void ebSourceOPFChange();
  void btnSourceOPFBrowseClick();
  void ebTitleChange();
  // True when the character typed into `field` is refused (and the notice
  // was shown beside it).
  bool ebTitleKeyPress(QChar key, QWidget* field = nullptr);

  // ---- Content and description pages.
  void cbIdentifierSchemeChange();
  void ebDescriptionChange();

  // ---- Document list and table-of-contents pages.
  void hbAddDocsAddClick();
  void hbAddDocsRemoveClick();
  void hbAddDocsMoveUpClick();
  void hbAddDocsMoveDownClick();
  void cbAddDocsCreateTOCClick();
  void FillTocPage();
  void lbTOCClick();
  void lbTOCItemChange(QListWidgetItem* item);
  void btnTOCCheckAllClick();
  void btnTOCUncheckAllClick();
  void ebTOCTitleKeyUp();
  void ebTOCDescriptionKeyUp();

  // ---- Cover page.
  void ImageStandardCoverImageClick();
  void ImagePocketPCCoverImageClick();
  void hbStandardCoverImageUseDefaultClick();
  void hbPocketPCCoverImageUseDefaultClick();
  void CoverBkgColorMouseUp();
  void cbOptimizeImageChange();

  // ---- Publishing. PublishEbook returns false when a check of an existing
  // package failed: its message was shown and the "publish" page is back.
  bool PublishEbook();

  // ---- Links of the intro, finished and errors pages.
  void lblFinishedReadEbookClick();
  void lblFinishedViewMyLibraryClick();
  void lblFinishedViewMySourcesClick();
  void lblFaileViewErrorLogClick();
  void lblFinishedViewLogClick();
  void lblReadEpubClick();
  void lblDownloadReaderURLClick();
  void lblGetLicense1Click();

  // ---- About box.
  void ImageToviClick();

  // The default file name built from the title and the author's names.
  QString DefaultFileName() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Names and roles for assistive technology (wizard/Accessibility.cpp).
  void NameControlsForAssistiveTechnology();

  // Shows a warning when the reader started by a "Read ..." link ends at once
  // with an error.
  std::function<void(const std::string&)> WarnWhenReaderFails();

  // Connects a control's signal to a handler (a member function or a
  // callable without arguments). A failure that escapes the handler is shown
  // in the error box right there: an exception must never unwind through
  // Qt's own event code.
  template <typename Sender, typename Signal, typename Handler>
  void Wire(Sender* sender, Signal signal, Handler handler) {
    connect(sender, signal, this, [this, handler] {
      lumevra::platform::RunShowingFailures([&] {
        if constexpr (std::is_member_function_pointer_v<Handler>)
          (this->*handler)();
        else
          handler();
      });
    });
  }

  void ApplyDesignFonts();
  void WireShell();
  void WireDescriptionPages();
  void WireDocumentPages();
  void WireCoverPage();
  void WireFinishLinks();

  // The publishing page: what the controls say, gathered for the run.
  std::string EbookFileName() const;
  lumevra::PublicationFolders Folders() const;
  lumevra::EbookDescription GatherEbookDescription() const;
  lumevra::PublicationRequest GatherPublicationRequest() const;
  bool CheckFileNameBeforePublishing();
  void Tick(lumevra::ProgressItem item);
  // Shows one line of the compiler's progress (see compiler/Compiler.h).
  void ShowCompilerProgress(const QString& line);
  // Asks whether to stop the run under way; true when the user agreed.
  bool AskToStopPublishing();

  // Document list and table-of-contents helpers.
  void ApplyDocumentButtonState();
  void MoveCurrentDocument(int step);  // -1 up, +1 down
  QListWidgetItem* SelectedTocEntry() const;
  void CheckAllTocEntries(bool checked);

  // Page machine helpers: shows a page, the rules that enable Next, and
  // what a page does each time it is shown.
  void ShowPage(WizardPage page);
  bool NextAllowed(NextRule rule) const;
  bool TitleAndAuthorEntered() const;
  bool DescriptionAndCoverageEntered() const;
  bool DocumentsListed() const;
  // True when closing the window now would lose what the user entered.
  bool CurrentPageHoldsEntries() const;
  void RunPageAction(WizardPage page);
  void ResetCoverPreviews();
  // Gives the keyboard focus to the page's first field in Tab order, or to
  // Next (else Cancel) on the intro page and a page without one.
  void FocusFirstField();

  // The cover page's handlers work on one cover at a time (CoverPage.cpp).
  struct Cover {
    const lumevra::CoverFormat& format;
    TImage* preview;
    std::string& sourcePath;  // StandardCoverSource or PocketPCCoverSource
  };
  Cover StandardCover();
  Cover PocketPCCover();
  void ChooseCoverPicture(const Cover& cover);
  void UseDefaultCover(const Cover& cover);
  void RecomposeCover(const Cover& cover);
  void ComposeAndShowCover(const Cover& cover, const std::string& pictureName);
  bool StandardCoverChosen() const;
  void ShowTitleCoverUnlessChosen();
  void WriteTitleCoverUnlessChosen();
  void ShowFinishLinks();

  std::unique_ptr<Ui::TForm1> ui_;
  WizardOptions options_;
  lumevra::WorkFolder workFolder_;  // claimed at start, removed at close
  bool stopRequested_ = false;      // the program was asked to end while publishing
  bool closed_ = false;
  bool closeWhenStopped_ = false;  // the close button stopped the run: close after it
  bool centred_ = false;
};
