// The publishing run without a window, as the tests of publish/ drive it: a
// compiler stand-in in the same process records what it saw and writes what
// the real one would.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <thread>

#include "publish/CreatedWithPage01.h"
#include "publish/LibraryCommit.h"
#include "publish/LinkedFiles.h"
#include "publish/Pipeline.h"
#include "publish/Publication.h"
#include "support/FolderContents.h"
#include "support/Mounts.h"
#include "support/SwappingThread.h"
#include "support/TestBook.h"
#include "support/TestFolders.h"
#include "util/ConfinedFolder.h"
#include "util/Files.h"
#include "util/Text.h"

namespace fs = std::filesystem;

namespace lumevra {
namespace publication_test {

using testing::BookErrorLog;
using ::testing::HasSubstr;
using testing::kBookName;
using testing::NamesIn;
using ::testing::Not;
using testing::Snapshot;
using ::testing::StartsWith;
using testing::WriteSmallBook;

// Does what the compiler does with the files (the ebook beside the package,
// and the EPUB when asked for; the log where the run expects it) and
// records what it saw.
class FakeCompiler : public CompilerRunner {
 public:
  explicit FakeCompiler(std::string logPath) : logPath_(std::move(logPath)) {}

  // In order: started, crashed, exit code, error text. Tests change these members before they call
  // Publish().
  CompilerOutcome outcome{true, false, 0, ""};
  bool writesEbook = true;
  bool writesEpub = true;  // when asked for
  // The first line must be exactly "[ERROR_NONE]" for a run to count as good. An empty string here
  // means that no log is written.
  std::string log = "[ERROR_NONE]\r\nThe ebook was made.\r\n";
  std::string ebook = "ITOLITLS a new ebook";
  std::string epub = "PK an EPUB";

  // What it saw.
  int runs = 0;
  bool askedForEpub = false;
  std::string program, package, workingFolder, packageText, picture;
  std::set<std::string> filesBesidePackage;

  CompilerOutcome Run(const std::string& programPath, const std::string& packagePath, const std::string& folder,
                      const std::string& logPath, bool epubToo) override {
    EXPECT_EQ(logPath, logPath_);
    ++runs;
    askedForEpub = epubToo;
    program = programPath;
    package = packagePath;
    workingFolder = folder;
    // Read before anything is written, so the text and the names show the work folder as the run
    // handed it over.
    packageText = ReadFileBytes(packagePath);
    filesBesidePackage = NamesIn(FolderPart(packagePath));
    // When there is no picture, the member keeps what an earlier run stored.
    if (FileExists(folder + kCreatedWithPictureFile)) picture = ReadFileBytes(folder + kCreatedWithPictureFile);
    // A compiler that did not start leaves no files, but the call is still counted in runs.
    if (!outcome.started) return outcome;
    // The extension is swapped at the last dot: "Jane Austen - Emma.opf" becomes "Jane Austen -
    // Emma.lit".
    if (writesEbook) WriteFileBytes(packagePath.substr(0, packagePath.rfind('.')) + ".lit", ebook);
    if (writesEbook && epubToo && writesEpub)
      WriteFileBytes(packagePath.substr(0, packagePath.rfind('.')) + ".epub", epub);
    if (!log.empty()) WriteFileBytes(logPath_, log);
    return outcome;
  }

 private:
  std::string logPath_;
};

class PublicationTest : public ::testing::Test {
 protected:
  // Must stay the first member, because the compiler's log path below is built from it.
  testing::TestFolders world;
  PublicationRequest request;
  FakeCompiler compiler{world.app() + "Tessarc.log"};
  std::vector<ProgressItem> ticks;

  void SetUp() override {
    fs::create_directories(world.work());
    // The log path must be the one given to the compiler member, since FakeCompiler::Run compares
    // the two.
    request.folders = {world.app(),       world.work(),    world.source(),
                       world.documents(), world.library(), world.app() + "Tessarc.log",
                       world.app()};
    request.createdWithPicture = "JPEG bytes of the welcome picture";
    request.date = {2026, 12, 16};
    // No waiting, so cases whose compiler writes no ebook end quickly.
    request.ebookGracePeriod = std::chrono::milliseconds(0);
  }

  void DescribeNewEbook(std::vector<std::string> documents = {"ch1.htm", "ch2.txt"}) {
    // Built anew on each call, so changes a test made to an earlier description do not carry over.
    NewEbook ebook;
    ebook.description.title = "Emma";
    ebook.description.authorFirstName = "Jane";
    ebook.description.authorLastName = "Austen";
    ebook.description.fileName = kBookName;
    ebook.description.identifierScheme = "I don't have one.";
    ebook.documents = std::move(documents);
    ebook.createTocPage = true;
    ebook.tocEntries = {{"ch1.htm", true}, {"ch1.htm#start", false}, {"ch2.txt", true}};
    ebook.tocTitles.Store("ch1.htm", "Chapter one");
    request.newEbook = std::move(ebook);
  }

  PublicationOutcome Publish() {
    PublicationProgress progress;
    progress.ticked = [this](ProgressItem item) { ticks.push_back(item); };
    // The qualified name is needed, as the member function hides the free one. ticks is not
    // cleared here, so it grows over several runs.
    return lumevra::Publish(request, compiler, progress);
  }

  // Where a run saves its sources. The folder need not exist before a run has saved any.
  std::string sources() const { return world.documents() + kBookName + "/"; }
};

}  // namespace publication_test
}  // namespace lumevra
