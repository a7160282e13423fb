#include "publish/Publication.h"

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <unordered_set>

#include "publish/CreatedWithPage01.h"
#include "publish/LibraryCommit.h"
#include "publish/LinkedFiles.h"
#include "publish/PackageImport.h"
#include "publish/Pipeline.h"
#include "publish/PublishingLog.h"
#include "util/ConfinedFolder.h"
#include "util/Files.h"
#include "util/Text.h"
#include "util/UserFile.h"
#include "util/WorkFolder.h"

namespace lumevra {

namespace {

constexpr std::chrono::milliseconds kEbookPollInterval{100};

std::string SourcesFolderProblem(const std::string& fileName, const PublicationFolders& folders,
                                 const std::string& sourceFolder, bool ownFolderAllowed);

// The file name a request publishes under: a new ebook's, or its package's.
std::string PublishedName(const PublicationRequest& request) {
  if (request.newEbook) return request.newEbook->description.fileName;
  return LocatePackage(request.packagePath).packageName;
}

// One run from start to end; the steps share its state.
class Run {
 public:
  Run(const PublicationRequest& request, CompilerRunner& compiler, const PublicationProgress& progress)
      : request_(request),
        folders_(request.folders),
        compiler_(compiler),
        progress_(progress),
        commit_(request.folders.library, PublishedName(request)) {}

  PublicationOutcome Go() {
    Idle();
    Tick(ProgressItem::kScanning);
    outcome_.sourceFolder = folders_.source;
    try {
      if (!Prepare()) {
        outcome_.result = PublicationResult::kRefused;
        return outcome_;
      }
      Compile();
      if (cancelled_) return Cancelled();
      ReadCompilerLog();
      // The last moment to stop: nothing in the library, the sources or the
      // documents folder has changed yet.
      if (progress_.mayChange && !progress_.mayChange()) return Cancelled();
      if (Succeeded()) FileResults();
    } catch (const PublicationStopped&) {
      commit_.Abandon();
      try {
        additions_.Remove();
      } catch (const std::exception&) {
        // The work folder goes as a whole when the window closes.
      }
      outcome_.result = PublicationResult::kStopped;
      return outcome_;
    } catch (const std::exception& failure) {
      commit_.Abandon();
      try {
        additions_.Remove();
      } catch (const std::exception& alsoFailed) {
        report_.push_back(alsoFailed.what());
      }
      report_.insert(report_.begin(), std::string("Publishing stopped: ") + failure.what());
    }
    Judge();
    Tick(ProgressItem::kCleaningUp);
    return outcome_;
  }

 private:
  void Tick(ProgressItem item) {
    if (progress_.ticked) progress_.ticked(item);
  }
  void Idle() {
    if (progress_.idle) progress_.idle();
  }

  // The package file and the file list; false when an existing package was
  // refused or the name cannot be published now (the outcome says why).
  bool Prepare() {
    if (!request_.newEbook) return ImportPackage();
    const NewEbook& ebook = *request_.newEbook;
    outcome_.title = ebook.description.title;
    outcome_.fileName = ebook.description.fileName;
    if (const std::string problem = FileNameProblem(outcome_.fileName); !problem.empty())
      throw std::runtime_error("The ebook cannot be published under the file name \"" + outcome_.fileName + "\". " +
                               problem);
    if (!TakeName(folders_.source, /*ownFolderAllowed=*/false)) return false;
    fileList_ = ebook.documents;
    CollectLinkedFiles(fileList_, folders_.source, &leftOut_);
    Idle();
    // The package lists only what the book holds: the files copied.
    CopyFiles();
    const std::unordered_set<std::string> copied(fileList_.begin(), fileList_.end());
    std::vector<std::string> readingOrder;
    for (const auto& document : ebook.documents)
      if (copied.contains(document)) readingOrder.push_back(document);
    // A document the user listed and the book cannot hold fails the run: the
    // reading order would silently lose a chapter.
    for (auto file = leftOut_.begin(); file != leftOut_.end();) {
      if (file->document.empty() &&
          std::find(ebook.documents.begin(), ebook.documents.end(), file->name) != ebook.documents.end()) {
        report_.push_back("The document \"" + file->name + "\" " + file->reason + ".");
        file = leftOut_.erase(file);
      } else {
        ++file;
      }
    }
    packagePath_ = WritePackageFile(ebook.description, fileList_, readingOrder, folders_.work, request_.date);
    return true;
  }

  // Refuses a name whose sources would be saved onto the files they come
  // from (a package saved with its sources may go onto its own folder), or
  // that another run is publishing now; false with the refusal.
  // Otherwise holds the name until the run ends and finishes what a run of
  // it that died midway left.
  bool TakeName(const std::string& sourceFolder, bool ownFolderAllowed) {
    if (request_.saveSources) {
      if (const std::string problem = SourcesFolderProblem(outcome_.fileName, folders_, sourceFolder, ownFolderAllowed);
          !problem.empty()) {
        outcome_.refusal =
            "The ebook cannot be published under the file name \"" + outcome_.fileName + "\". " + problem;
        return false;
      }
    }
    lock_ = PublicationLock::Take(folders_.library, outcome_.fileName);
    if (lock_.state() == PublicationLock::State::kBusy) {
      outcome_.refusal = kNameBeingPublished;
      return false;
    }
    // Without a lock file (a library that cannot be made) nothing can be
    // filed either; the filing step reports that.
    if (lock_.state() == PublicationLock::State::kHeld)
      RecoverInterruptedCommit(folders_.library, outcome_.fileName, {SourcesFolder()});
    return true;
  }

  void CopyFiles() {
    Idle();
    CopyFilesToWorkFolder(fileList_, ConfinedFolder(outcome_.sourceFolder), folders_.work, &leftOut_);
    Tick(ProgressItem::kCopying);
    Tick(ProgressItem::kOrganizing);
    Idle();
  }

  bool ImportPackage() {
    const PackageLocation location = LocatePackage(request_.packagePath);
    outcome_.sourceFolder = location.sourceFolder;
    auto refuse = [this](std::string message) {
      outcome_.refusal = std::move(message);
      return false;
    };
    packagePath_ = folders_.work + location.packageFile;
    if (!IsPackageFileName(location.packageFile) || !FileNameProblem(location.packageName).empty())
      return refuse("The package file \"" + request_.packagePath + "\" could not be found.");
    // Opened once (the user chose it: links followed), its size checked and
    // copied from that descriptor: a pipe, a device or an oversized file in
    // its place is refused, never read.
    const UserFile packageFile = UserFile::OpenNamed(location.sourceFolder + location.packageFile, kLargestPackageFile);
    if (packageFile.status() == UserFile::Status::kTooLarge)
      return refuse("The package file \"" + request_.packagePath + "\" is larger than a package can be (" +
                    std::to_string(kLargestPackageFile >> 20) + " MB).");
    if (!packageFile.IsOpen())
      return refuse(
          "The package file \"" + request_.packagePath + "\" " +
          (packageFile.status() == UserFile::Status::kNotFound ? "could not be found" : packageFile.reason()) + ".");
    try {
      packageFile.CopyTo(packagePath_, /*flushToDisk=*/false);
    } catch (const FileError& failure) {
      return refuse("The package file \"" + request_.packagePath + "\" could not be read: " + failure.what());
    }
    const ImportedPackage package =
        ReadPackageForImport(ReadFileBytes(packagePath_), location.packageName, location.sourceFolder);
    outcome_.title = package.title;
    outcome_.fileName = location.packageName;
    if (!package.Passed()) return refuse(package.failure);
    if (!TakeName(location.sourceFolder, /*ownFolderAllowed=*/true)) return false;
    fileList_ = package.fileList;
    CopyFiles();
    return true;
  }

  void Compile() {
    if (request_.newEbook && request_.newEbook->createTocPage) {
      const NewEbook& ebook = *request_.newEbook;
      WriteTocPage(ebook.tocEntries, ebook.tocTitles, ebook.tocDescriptions, folders_.work);
      tocPageWritten_ = true;
    }

    additions_.Insert(packagePath_, folders_.work, request_.createdWithPicture);
    Idle();
    Tick(ProgressItem::kCompiling);

    // Neither a log nor an ebook or EPUB left from an earlier run may decide
    // this run's outcome.
    DeleteFileQuiet(folders_.compilerLog);
    DeleteFileQuiet(EbookInWorkFolder());
    DeleteFileQuiet(EpubInWorkFolder());
    const std::string program = folders_.program + kCompilerProgram;
    const CompilerOutcome compiled =
        compiler_.Run(program, packagePath_, folders_.work, folders_.compilerLog, request_.makeEpub);
    additions_.Remove();
    if (compiled.stopped) {
      cancelled_ = true;
      return;
    }

    // The compiler has ended; give the file system a moment for the ebook.
    for (auto waited = std::chrono::milliseconds::zero();
         !FileExists(EbookInWorkFolder()) && waited < request_.ebookGracePeriod; waited += kEbookPollInterval) {
      std::this_thread::sleep_for(kEbookPollInterval);
      Idle();
    }
    Idle();
    ebookMade_ = FileExists(EbookInWorkFolder());
    // The compiler writes the EPUB before it ends, or not at all.
    epubWritten_ = request_.makeEpub && FileExists(EpubInWorkFolder());
    if (!compiled.started)
      report_.push_back("The ebook compiler \"" + program + "\" could not be started: " + compiled.error);
    else if (compiled.crashed)
      report_.push_back("The ebook compiler stopped unexpectedly (" + compiled.error + ").");
    if (compiled.started && !ebookMade_)
      report_.push_back("The ebook compiler ended with exit code " + std::to_string(compiled.exitCode) +
                        " without writing the ebook \"" + EbookInWorkFolder() + "\".");
  }

  // The compiler's log, which decides the outcome with what the run saw.
  void ReadCompilerLog() {
    try {
      if (FileExists(folders_.compilerLog)) compilerLog_ = ReadTextLines(folders_.compilerLog);
    } catch (const std::exception& failure) {
      report_.push_back(failure.what());
    }
  }

  // The ebook was made, and nothing went wrong on the way to it.
  bool Succeeded() const { return report_.empty() && ebookMade_ && CompilerReportedSuccess(compilerLog_); }

  // The saved sources, the ebook and its EPUB, and the publishing log when it
  // goes with the sources, are staged beside their places and then put there
  // at once. When any of them cannot be staged (each problem is reported),
  // the library and the sources stay as they were; only the EPUB may fail
  // alone, and the library then keeps any older EPUB of that name.
  void FileResults() {
    // Partial copies of a run that was killed go before new ones are made.
    if (request_.saveSources) RemoveStaleTemporaryFiles(SourcesFolder());
    RemoveStaleTemporaryFiles(folders_.library);
    auto stage = [this](const auto& step) {
      try {
        step();
      } catch (const FileError& failure) {
        report_.push_back(failure.what());
      }
    };
    if (request_.saveSources)
      stage([this] {
        savedSources_ = SaveSources(commit_, folders_.work, folders_.documents, outcome_.fileName, SourceFiles());
        sourcesSaved_ = true;
      });
    stage([this] { CopyEbookToLibrary(commit_, folders_.work, folders_.library, outcome_.fileName); });
    if (report_.empty() && epubWritten_) {
      try {
        CopyEpubToLibrary(commit_, folders_.work, folders_.library, outcome_.fileName);
        outcome_.epubMade = true;
      } catch (const FileError& failure) {
        epubProblem_ = failure.what();
      }
    }
    outcome_.epubFailed = request_.makeEpub && !outcome_.epubMade;
    if (report_.empty() && request_.saveSources)
      stage([this] { commit_.StageBytes(JoinLinesCrLf(PublishingLogLines()), SourcesFolder() + PublishingLogName()); });
    if (!report_.empty()) {
      commit_.Abandon();
      outcome_.epubMade = outcome_.epubFailed = false;
      return;
    }
    stage([this] { commit_.Commit(); });
    filed_ = report_.empty();
    if (filed_) outcome_.publishingLog = request_.saveSources ? SourcesFolder() + PublishingLogName() : "";
  }

  // The user stopped the compiler: nothing was saved or filed yet. What the
  // run put together in the work folder goes: the copies of the ebook's
  // files, and the package, contents page and any partial ebook beside it.
  PublicationOutcome Cancelled() {
    for (const std::string& name : fileList_) {
      if (IsUnsafeListedName(name)) continue;
      DeleteFileQuiet(folders_.work + name);
      // The sub-folders the copies made go too, once empty.
      std::error_code ignored;
      for (size_t slash = name.rfind('/'); slash != std::string::npos && slash > 0; slash = name.rfind('/', slash - 1))
        if (!std::filesystem::remove(folders_.work + name.substr(0, slash), ignored)) break;
    }
    ClearFolder(folders_.work, "*.*", /*removeFolder=*/false);
    outcome_.result = PublicationResult::kCancelled;
    return outcome_;
  }

  // Finished when the ebook was filed; otherwise the error log tells what
  // happened.
  void Judge() {
    if (filed_ && report_.empty()) {
      outcome_.result = PublicationResult::kFinished;
      const LogCounts counts = CountListed(PublishingLogLines());
      outcome_.warningCount = counts.warnings;
      outcome_.noteCount = counts.notes;
      if (!request_.saveSources) WritePublishingLogToDataFolder();
      return;
    }
    outcome_.result = PublicationResult::kErrors;
    WriteErrorLog(compilerLog_);
  }

  // The files of this publication, as the saved sources hold them: the
  // package, the files copied, the table-of-contents page and the covers.
  std::vector<std::string> SourceFiles() const {
    std::vector<std::string> files{FileNamePart(packagePath_)};
    files.insert(files.end(), fileList_.begin(), fileList_.end());
    if (tocPageWritten_) files.emplace_back(kTocPageFile);
    if (request_.newEbook) {
      for (const char* cover : {kStandardCoverFile, kPocketPcCoverFile})
        if (FileExists(folders_.work + cover)) files.emplace_back(cover);
    }
    SortFileNames(files);
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
  }

  // The run's own lines about the files it left out, for the logs.
  std::vector<std::string> LeftOutLines() const {
    std::vector<std::string> lines;
    if (leftOut_.empty()) return lines;
    lines.emplace_back("");
    lines.emplace_back(leftOut_.size() == 1
                           ? "1 file the wizard left out of the ebook:"
                           : std::to_string(leftOut_.size()) + " files the wizard left out of the ebook:");
    for (const auto& file : leftOut_) lines.push_back(file.LogLine());
    return lines;
  }

  // The run's own line about an EPUB asked for and not filed, for the
  // publishing log.
  std::vector<std::string> EpubLines() const {
    if (!outcome_.epubFailed) return {};
    if (!epubProblem_.empty()) return {"", epubProblem_};
    return {"", "The EPUB edition \"" + outcome_.fileName + kEpubExtension +
                    "\" was not made; the compiler's log above says why."};
  }

  // The run's own line about sources that were already saved as they are.
  std::vector<std::string> SavedSourcesLines() const {
    if (!sourcesSaved_ || savedSources_.unchanged == 0) return {};
    const std::string folder = folders_.documents + outcome_.fileName + "/";
    if (savedSources_.saved == 0)
      return {"", "Nothing to save: the sources in \"" + folder + "\" are already as this ebook was made of them."};
    return {"", "Saved " + std::to_string(savedSources_.saved) + " of the sources in \"" + folder + "\"; the other " +
                    std::to_string(savedSources_.unchanged) + " were already there as they are."};
  }

  // The compiler's log, naming the ebook where it is filed, followed by the
  // run's own lines.
  std::vector<std::string> PublishingLogLines() const {
    OwnLogLines own{LeftOutLines(), SavedSourcesLines()};
    const std::vector<std::string> epub = EpubLines();
    own.other.insert(own.other.end(), epub.begin(), epub.end());
    const FiledEbook filed{outcome_.title, folders_.library + outcome_.fileName + kEbookExtension,
                           outcome_.epubMade ? folders_.library + outcome_.fileName + kEpubExtension : "",
                           request_.makeEpub};
    return PublishingLog(compilerLog_, filed, own);
  }

  // The publishing log's name in the saved sources: one no source file of
  // this publication has.
  std::string PublishingLogName() const { return lumevra::PublishingLogName(SourceFiles()); }

  void WritePublishingLogToDataFolder() {
    const std::string path = PublishingLogPath(folders_, outcome_.fileName, false);
    try {
      std::error_code ec;
      std::filesystem::create_directories(std::filesystem::path(FolderPart(path)), ec);
      SaveTextLines(path, PublishingLogLines());
      outcome_.publishingLog = path;
    } catch (const std::exception&) {
      // The finished page then offers no log to open; the ebook is made.
    }
  }

  void WriteErrorLog(const std::vector<std::string>& compilerLog) {
    const std::string errorLog = ErrorLogPath(folders_.documents, outcome_.fileName);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(folders_.documents), ec);
    // The compiler's own report of a failed compilation is copied as it is.
    if (report_.empty() && !compilerLog.empty() && leftOut_.empty()) {
      try {
        CopyFileSafely(folders_.compilerLog, errorLog);
        return;
      } catch (const FileError&) {
        // Written line by line below, or shown when that fails too.
      }
    }
    std::vector<std::string> lines = report_;
    if (compilerLog.empty()) {
      lines.push_back("The ebook compiler left no log.");
    } else {
      if (!report_.empty()) {
        lines.push_back("");
        lines.push_back("The ebook compiler's log:");
      }
      const std::vector<std::string> quoted = UnfiledCompilerLog(compilerLog, outcome_.title);
      lines.insert(lines.end(), quoted.begin(), quoted.end());
    }
    const std::vector<std::string> own = LeftOutLines();
    lines.insert(lines.end(), own.begin(), own.end());
    try {
      SaveTextLines(errorLog, lines);
    } catch (const std::exception& failure) {
      outcome_.unwrittenErrorLog = std::move(lines);
      outcome_.unwrittenErrorLog.insert(outcome_.unwrittenErrorLog.begin(), failure.what());
    }
  }

  // The compiler writes the ebook and the EPUB beside the package, named
  // like it.
  std::string EbookInWorkFolder() const { return packagePath_.substr(0, packagePath_.rfind('.')) + kEbookExtension; }
  std::string EpubInWorkFolder() const { return packagePath_.substr(0, packagePath_.rfind('.')) + kEpubExtension; }
  std::string SourcesFolder() const { return folders_.documents + outcome_.fileName + "/"; }

  const PublicationRequest& request_;
  const PublicationFolders& folders_;
  CompilerRunner& compiler_;
  const PublicationProgress& progress_;

  PublicationOutcome outcome_;
  std::vector<std::string> fileList_;
  std::string packagePath_;
  CreatedWithAdditions additions_;
  std::vector<LeftOutFile> leftOut_;  // what the run itself left out
  PublicationLock lock_;              // the file name, held for the whole run
  LibraryCommit commit_;              // what goes into the library and the sources
  std::vector<std::string> compilerLog_;
  bool filed_ = false;  // the ebook and the sources are in their places
  bool tocPageWritten_ = false;
  bool sourcesSaved_ = false;  // the sources are staged (and saved once filed)
  SavedSources savedSources_;
  bool ebookMade_ = false;
  bool epubWritten_ = false;  // the compiler wrote the EPUB asked for
  std::string epubProblem_;   // why the EPUB written could not be filed
  bool cancelled_ = false;
  std::vector<std::string> report_;  // our own words, above the compiler's log
};

}  // namespace

std::string ErrorLogPath(const std::string& documentsFolder, const std::string& fileName) {
  return documentsFolder + "error log - " + fileName + ".txt";
}

std::string PublishingLogPath(const PublicationFolders& folders, const std::string& fileName, bool saveSources) {
  if (saveSources) return folders.documents + fileName + "/" + PublishingLogName({});
  return folders.data + "publishing log - " + fileName + ".txt";
}

std::string PublishingLogName(const std::vector<std::string>& sourceFiles) {
  auto taken = [&](const std::string& name) {
    return std::any_of(sourceFiles.begin(), sourceFiles.end(),
                       [&](const std::string& file) { return AsciiLower(file) == AsciiLower(name); });
  };
  std::string name = "publishing log.txt";
  for (int number = 2; taken(name); ++number) name = "publishing log " + std::to_string(number) + ".txt";
  return name;
}

namespace {

// The longest name a folder of the file system takes (NAME_MAX there).
size_t LongestNameIn(const std::string& folder) {
  std::string existing = folder;
  while (!existing.empty() && !FolderExists(existing)) existing = FolderPart(existing.substr(0, existing.size() - 1));
  const long longest = existing.empty() ? -1 : ::pathconf(existing.c_str(), _PC_NAME_MAX);
  return longest > 0 ? static_cast<size_t>(longest) : NAME_MAX;
}

// Why the names and paths made from `fileName` would be too long for the
// file system, their temporary names included, or "".
std::string LengthProblem(const std::string& fileName, const PublicationFolders& folders, bool saveSources) {
  // Every name made from the file name, in the folder it is made in; their
  // temporary files take short names of their own (kLongestTemporaryName).
  std::vector<std::pair<std::string, std::string>> made = {
      {folders.work, fileName + ".opf"},
      {folders.work, fileName + kEbookExtension},
      {folders.work, fileName + kEpubExtension},
      {folders.library, fileName + kEbookExtension},
      {folders.library, fileName + kEpubExtension},
      {folders.documents, ErrorLogPath("", fileName)},
      {folders.data, FileNamePart(PublishingLogPath(folders, fileName, false))},
  };
  if (saveSources) {
    made.push_back({folders.documents, fileName});
    made.push_back({folders.documents + fileName + "/", fileName + ".opf"});
  }
  size_t longestAllowed = std::string::npos;
  size_t nameLimit = 0;
  for (const auto& [folder, name] : made) {
    const size_t limit = LongestNameIn(folder);
    if (name.size() > limit && fileName.size() - std::min(fileName.size(), name.size() - limit) < longestAllowed) {
      longestAllowed = fileName.size() - std::min(fileName.size(), name.size() - limit);
      nameLimit = limit;
    }
    if (folder.size() + name.size() >= PATH_MAX)
      return "The file name is too long: the path \"" + folder + name.substr(0, fileName.size()) +
             "…\" would be longer than the " + std::to_string(PATH_MAX) + " bytes a path may have.";
  }
  if (longestAllowed == std::string::npos) return {};
  return "The file name is too long: it has " + std::to_string(fileName.size()) +
         " bytes, and the files made from it may have names of at most " + std::to_string(nameLimit) +
         " bytes, so it may have at most " + std::to_string(longestAllowed) + " bytes.";
}

// Why the sources of `fileName` cannot be saved beside the files they come
// from (`sourceFolder`), or "". With `ownFolderAllowed` (a package saved with
// its sources, published again) the sources folder may be the source folder
// itself: each file saved there is the file read from there, and saving keeps
// those already there as they are.
std::string SourcesFolderProblem(const std::string& fileName, const PublicationFolders& folders,
                                 const std::string& sourceFolder, bool ownFolderAllowed) {
  const std::string sources = folders.documents + fileName + "/";
  if (SamePlace(sources, folders.library))
    return "Its sources would be saved in \"" + sources + "\", which is your ebook library folder.";
  if (ownFolderAllowed && !sourceFolder.empty() && SamePlace(sources, sourceFolder)) return {};
  if (!sourceFolder.empty() && FoldersOverlap(sources, sourceFolder))
    return "Its sources would be saved in \"" + sources + "\", where the ebook's own files are (\"" + sourceFolder +
           "\"): saving could overwrite them. Uncheck \"Save all source files in My Documents.\", or choose "
           "another file name.";
  return {};
}

}  // namespace

std::string PublicationNameProblem(const std::string& fileName, const PublicationFolders& folders, bool saveSources) {
  if (std::string problem = FileNameProblem(fileName); !problem.empty()) return problem;
  if (std::string problem = LengthProblem(fileName, folders, saveSources); !problem.empty()) return problem;
  if (saveSources) return SourcesFolderProblem(fileName, folders, folders.source, /*ownFolderAllowed=*/false);
  return {};
}

std::string PackageChoiceProblem(const std::string& packagePath, const PublicationFolders& folders, bool saveSources) {
  const PackageLocation location = LocatePackage(packagePath);
  if (!IsPackageFileName(location.packageFile))
    return "\"" + packagePath + "\" is not an OEB package file: its name must end in \".opf\".";
  std::string problem = FileNameProblem(location.packageName);
  if (problem.empty() && saveSources)
    problem = SourcesFolderProblem(location.packageName, folders, location.sourceFolder, /*ownFolderAllowed=*/true);
  if (!problem.empty())
    return "The ebook cannot be published under the file name \"" + location.packageName + "\". " + problem;
  return {};
}

PublicationOutcome Publish(const PublicationRequest& request, CompilerRunner& compiler,
                           const PublicationProgress& progress) {
  return Run(request, compiler, progress).Go();
}

}  // namespace lumevra
