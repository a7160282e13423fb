// A publishing run: from what the wizard collected (or an existing package
// file) to the ebook in the library, around the compiler program.
//
// The run gathers the package file and every file of the ebook in the work
// folder, adds the created-with page for the compiler's run only, runs the
// compiler and judges the outcome from the compiler's log. Only when the
// ebook was made does it save the sources (when asked) and put the ebook and
// its EPUB edition into the library, all at once (publish/LibraryCommit.h):
// a run that fails or is stopped leaves the library and the saved sources
// as they were. It holds its file name in the library for the whole run, so
// that two windows never publish one name at once. It works on plain data
// and reports its progress through callbacks, so it runs the same under the
// window and in tests; the compiler is reached through an interface.
//
// Every file step touches only the folder it names: the work folder, the
// saved-sources folder (only the files of this publication are replaced),
// the library, the error log and the compiler's log. Nothing in the program
// folder or the source folder is ever written or deleted.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "publish/EbookDescription.h"
#include "publish/PackageFile.h"
#include "publish/TOCPage01.h"
#include "util/NameValueList.h"

namespace lumevra {

// The folders of a run; each ends in "/".
struct PublicationFolders {
  std::string program;      // holds the compiler program
  std::string work;         // where the ebook is put together
  std::string source;       // the ebook's files (a new ebook; a package brings its own)
  std::string documents;    // the saved sources and the error log go here
  std::string library;      // the ebook's final place
  std::string compilerLog;  // the path of the log the compiler writes
  std::string data;         // the program's own files: the publishing log when no sources are saved
};

// A new ebook as the wizard's pages describe it.
struct NewEbook {
  EbookDescription description;        // its fileName names the ebook's files
  std::vector<std::string> documents;  // the reading order
  bool createTocPage = false;
  std::vector<TocEntry> tocEntries;
  NameValueList tocTitles;
  NameValueList tocDescriptions;
};

struct PublicationRequest {
  PublicationFolders folders;
  // Either a new ebook or the path of an existing package file.
  std::optional<NewEbook> newEbook;
  std::string packagePath;
  bool saveSources = true;
  // Also make the EPUB edition and file it in the library beside the ebook.
  // The sources saved never include it: they are what the ebook is made of.
  bool makeEpub = true;
  std::string createdWithPicture;  // the created-with page's JPEG bytes
  PackageDate date;
  // How long to wait for the ebook file once the compiler has ended.
  std::chrono::milliseconds ebookGracePeriod{2000};
};

// The items of the progress list, in the order they are ticked.
enum class ProgressItem { kScanning = 0, kCopying, kOrganizing, kCompiling, kCleaningUp };

struct PublicationProgress {
  std::function<void(ProgressItem)> ticked;  // an item is done
  std::function<void()> idle;                // between steps and while waiting
  // Asked once the compiler has ended, before the run's first change to the
  // library, the saved sources or the error log: false when the user has
  // asked to stop, and the run then ends as kCancelled with nothing filed.
  std::function<bool()> mayChange;
};

// How a run of the compiler program ended.
struct CompilerOutcome {
  bool started = false;  // false: it could not be started
  bool crashed = false;  // ended by a signal instead of exiting
  int exitCode = 0;
  std::string error;     // why it could not be started, or how it ended
  bool stopped = false;  // ended because the user cancelled the run
};

class CompilerRunner {
 public:
  virtual ~CompilerRunner() = default;
  // Runs `program` on the package file with `workingFolder` as its current
  // folder, its log going to `logPath`, and waits for its end; with `epub`
  // it asks for the EPUB edition too (kEpubOption). A runner that lets the
  // user stop the program reports that as `stopped`.
  virtual CompilerOutcome Run(const std::string& program, const std::string& packagePath,
                              const std::string& workingFolder, const std::string& logPath, bool epub) = 0;
};

enum class PublicationResult {
  kFinished,   // the ebook was made and filed (its EPUB edition may have failed)
  kErrors,     // something failed: the error log says what
  kRefused,    // an existing package failed a check, or the name cannot be published now: `refusal` says why
  kCancelled,  // the user stopped the run: nothing was filed, the work folder is empty
  kStopped,    // the program was asked to end: what the run made is removed
};

// Thrown by a progress callback to stop the run at once (the program is
// asked to end): the run removes what it made and reports kStopped.
struct PublicationStopped {};

struct PublicationOutcome {
  PublicationResult result = PublicationResult::kErrors;
  std::string refusal;
  // The ebook's title and file name; an existing package gives its own
  // (empty when it was refused before they were read).
  std::string title;
  std::string fileName;
  // The folder the ebook's files came from (an existing package's folder).
  std::string sourceFolder;
  // The report of a failed run when the error log itself could not be
  // written: why, then the lines the log would have held.
  std::vector<std::string> unwrittenErrorLog;
  // A finished run's warnings and notes, as the publishing log lists them:
  // the compiler's and the files the run left out itself. The publishing log
  // (publish/PublishingLog.h: the compiler's log naming the ebook in the
  // library, followed by the run's own lines) is written when the ebook was
  // made; empty when it could not be written.
  size_t warningCount = 0;
  size_t noteCount = 0;
  std::string publishingLog;
  // A finished run's EPUB edition: made and filed in the library beside the
  // ebook, or asked for and not there (the compiler could not make it, or it
  // could not be filed; the publishing log says why, and the library keeps
  // any older EPUB of that name as it was). Neither when it was not asked for.
  bool epubMade = false;
  bool epubFailed = false;
};

// Where a finished run keeps its publishing log: in the saved sources (under
// the name PublishingLogName gives for the publication's source files; this
// gives the plain one), or in the data folder when the sources are not saved.
std::string PublishingLogPath(const PublicationFolders& folders, const std::string& fileName, bool saveSources);

// The publishing log's name in the saved sources: "publishing log.txt", or
// when a source file of the publication has that name (in any case), the
// first of "publishing log 2.txt", "… 3.txt" that none has.
std::string PublishingLogName(const std::vector<std::string>& sourceFiles);

// The error log's path for an ebook's file name.
std::string ErrorLogPath(const std::string& documentsFolder, const std::string& fileName);

// Why the ebook cannot be published under `fileName` (the name of a new
// ebook, or an existing package's name), or "" when it can: a name that is
// not a plain file name, and, when the sources are saved, a name whose
// sources folder would be the library folder itself, or would be (or hold,
// or lie in) the folder the ebook's files come from: saving there could
// overwrite the user's own files.
std::string PublicationNameProblem(const std::string& fileName, const PublicationFolders& folders, bool saveSources);

// Why the file at `packagePath` cannot be published as an existing package,
// or "" when it can be tried: its name must end in ".opf" (any case) and the
// rest must be a usable ebook file name. Its sources may be saved onto the
// package's own folder (a package saved with its sources, published again),
// never into a folder that holds it or lies in it.
std::string PackageChoiceProblem(const std::string& packagePath, const PublicationFolders& folders, bool saveSources);

PublicationOutcome Publish(const PublicationRequest& request, CompilerRunner& compiler,
                           const PublicationProgress& progress);

}  // namespace lumevra
