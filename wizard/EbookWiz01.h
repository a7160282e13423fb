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
#include <utility>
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
struct KeptEbook;
struct PublicationOutcome;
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

  // ---- What the window keeps beyond its controls. Folder strings end in "/".
  // The name of the page shown; ShowPage shows the page of that name.
  std::string CurrentPage() const;
  void ShowPage(const std::string& name);
  // The program's folder, which holds the compiler.
  const std::string& AppFolder() const { return state_.appFolder; }
  // Settings, work folder and compiler's log: AppFolder when writable, else
  // the user's (util/DataFolder.h).
  const std::string& DataFolder() const { return state_.dataFolder; }
  const std::string& WorkFolder() const { return state_.workFolder; }  // this window's own (util/WorkFolder.h)
  const std::string& DocumentsFolder() const { return state_.documentsFolder; }
  const std::string& LibraryFolder() const { return state_.libraryFolder; }
  // The folder of the ebook's source files, as adding documents sets it.
  const std::string& SourceFolder() const { return state_.sourceFolder; }
  void SetSourceFolder(std::string folder) { state_.sourceFolder = std::move(folder); }
  // The folder the open-file dialog starts in; shared by the package Browse
  // button and the document list's Add button.
  void SetOpenDialogFolder(std::string folder) { state_.openDialogFolder = std::move(folder); }
  const lumevra::NameValueList& TocTitles() const { return state_.tocTitles; }  // destination=title
  const lumevra::NameValueList& TocDescriptions() const { return state_.tocDescriptions; }
  // The pictures chosen for the covers, by their full paths (empty: none).
  const std::string& StandardCoverSource() const { return state_.standardCoverSource; }
  const std::string& PocketPCCoverSource() const { return state_.pocketPCCoverSource; }
  int CoverQuality() const { return state_.coverQuality; }  // JPEG quality of the next cover saved
  // The title cover an ebook without a chosen standard cover gets: its title
  // and author on the background colour, of the standard cover's size.
  QImage TitleCoverPicture() const;

  // True while a publishing run is under way: Cancel and the window's close
  // button then offer to stop it.
  bool Publishing() const { return state_.publishing; }
  // What the last finished run left to read: its warnings and its log, and
  // whether its EPUB edition was made (and filed) or asked for and not made.
  struct RunReport {
    size_t warnings = 0;
    std::string log;
    size_t notes = 0;
    bool epubMade = false;
    bool epubFailed = false;
  };
  const RunReport& LastRun() const { return state_.lastRun; }
  // Sets what the finished and errors pages report, as a run would.
  void SetLastRun(RunReport report) { state_.lastRun = std::move(report); }
  // How long a publishing run waits for the ebook file once the compiler
  // has ended.
  void SetEbookGracePeriod(int milliseconds) { state_.ebookGracePeriodMs = milliseconds; }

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
  void lbSourceKeptChange();
  void ebTitleChange();
  // True when the character typed into `field` is refused (and the notice
  // was shown beside it).
  bool ebTitleKeyPress(QChar key, QWidget* field = nullptr);

  // ---- Content and description pages.
  void cbIdentifierSchemeChange();
  // The identifier scheme chosen, in the core's words whatever language the
  // list shows ("I don't have one.", "ISBN", ... or what the user typed), and
  // the other way round.
  std::string IdentifierScheme() const;
  void ShowIdentifierScheme(const std::string& scheme);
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
  // The cover quality chosen, in the core's words whatever language the list
  // shows ("highest quality", "smallest size", or what the user typed), and
  // the other way round.
  std::string QualityChoice() const;
  void ShowQualityChoice(const std::string& choice);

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
  // The user's home folder, ending in "/".
  static std::string HomeFolder();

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
  void WireKeptEbooks();

  // Ebooks made before (wizard/KeptEbookPages.cpp): the source page's list
  // of kept descriptions, filling every page from the one chosen, and
  // keeping the description of each ebook published.
  void FillKeptEbookList();
  void DeleteKeptEbook();
  // Fills every page from the chosen description and shows the page the
  // wizard goes on from; stays on the source page when none is chosen or it
  // cannot be read (the user was told).
  void ShowChosenKeptEbook();
  void FillPagesFrom(const lumevra::KeptEbook& ebook);
  void FillCoversFrom(const lumevra::KeptEbook& ebook);
  lumevra::KeptEbook GatherKeptEbook(const lumevra::PublicationOutcome& outcome) const;
  void KeepPublishedEbook(const lumevra::PublicationOutcome& outcome);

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
  // What the user must still enter for `rule` to allow Next, as a sentence;
  // empty when nothing is missing (wizard/NextHints.cpp).
  QString MissingForNext(NextRule rule) const;
  // Enables Next when nothing is missing; otherwise disables it and says what
  // is missing in a line at the bottom of `sheet`.
  void ShowWhatNextNeeds(QWidget* sheet, const QString& missing);
  bool TitleAndAuthorEntered() const;
  bool DescriptionAndCoverageEntered() const;
  bool DocumentsListed() const;
  // True when closing the window now would lose what the user entered.
  bool CurrentPageHoldsEntries() const;
  void RunPageAction(WizardPage page);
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
  // Each cover's preview shows its cover file, the placeholder when it has
  // none, and the standard one the title cover then.
  void ShowCoverPreviews();
  void ShowCoverPreview(const Cover& cover);
  bool StandardCoverChosen() const;
  void ShowTitleCoverUnlessChosen();
  void WriteTitleCoverUnlessChosen();
  void ShowFinishLinks();

  // The window's state beyond its controls.
  struct State {
    WizardPage page = WizardPage::kIntro;
    std::string appFolder;
    std::string dataFolder;
    std::string sourceFolder;
    std::string pictureFolder;  // where the last cover picture was chosen; empty: the source folder
    std::string workFolder;
    std::string documentsFolder;
    std::string libraryFolder;
    lumevra::NameValueList tocTitles;         // destination=title
    lumevra::NameValueList tocDescriptions;   // destination=description
    lumevra::NameValueList tocDefaultTitles;  // destination=title read from its document
    std::set<std::string> tocUnchecked;       // destinations the user left out
    // A cover picture may come from any folder: choosing it never moves
    // sourceFolder, so its full path is remembered.
    std::string standardCoverSource;
    std::string pocketPCCoverSource;
    int coverQuality = lumevra::kDefaultCoverQuality;
    std::string openDialogFolder;
    bool publishing = false;
    bool stopPublishing = false;  // the user agreed to stop the run; the compiler is then ended
    RunReport lastRun;
    int ebookGracePeriodMs = 2000;
  };
  // Forgets the table-of-contents entries of the ebook before.
  void ClearTocEntries();

  State state_;
  std::unique_ptr<Ui::TForm1> ui_;
  WizardOptions options_;
  lumevra::WorkFolder workFolder_;  // claimed at start, removed at close
  bool stopRequested_ = false;      // the program was asked to end while publishing
  bool closed_ = false;
  bool closeWhenStopped_ = false;  // the close button stopped the run: close after it
  bool centred_ = false;
};
