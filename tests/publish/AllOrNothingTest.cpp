// A publishing run is all or nothing: one that fails or is stopped leaves the
// library and the saved sources as they were, one cut short is finished at
// the next start, and two runs of one name never mix.
#include "PublicationFixture.h"

namespace lumevra {
namespace {

using namespace publication_test;

class AllOrNothing : public PublicationTest {};

// Whatever ends a run before its end (a document the book cannot hold, a
// failed compile, the user's stop once the ebook was made), the library's
// older ebook and EPUB and the saved sources stay byte for byte.
TEST_F(AllOrNothing, ARunThatDoesNotFinishLeavesTheLibraryAndTheSourcesAsTheyWere) {
  const struct {
    const char* what;
    bool documentTooLarge;
    const char* log;
    bool stop;  // the user stops once the ebook is made
    PublicationResult result;
  } cases[] = {
      {"a document past its size limit", true, "[ERROR_NONE]\r\nThe ebook was made.\r\n", false,
       PublicationResult::kErrors},
      {"a failed compile", false, "[ERROR_PACKAGE]\r\nThe package could not be read.\r\n", false,
       PublicationResult::kErrors},
      {"stopped after the compile", false, "[ERROR_NONE]\r\nThe ebook was made.\r\n", true,
       PublicationResult::kCancelled},
  };
  for (const auto& c : cases) {
    WriteSmallBook(world, world.source());
    world.Write(world.library() + kBookName + ".lit", "ITOLITLS the older ebook");
    world.Write(world.library() + kBookName + ".epub", "PK the older EPUB");
    world.Write(sources() + "ch1.htm", "the older chapter one");
    world.Write(sources() + "publishing log.txt", "the older log");
    fs::remove(world.source() + "ch2.txt");
    world.Write(world.source() + "ch2.txt", "");
    if (c.documentTooLarge) fs::resize_file(world.source() + "ch2.txt", kLargestDocument + 1);
    DescribeNewEbook();
    compiler.log = c.log;
    const auto library = Snapshot(world.library());
    const auto saved = Snapshot(sources());

    PublicationProgress progress;
    bool asked = false;
    progress.mayChange = [&] {
      asked = true;
      return !c.stop;
    };
    const PublicationOutcome outcome = lumevra::Publish(request, compiler, progress);
    EXPECT_EQ(outcome.result, c.result) << c.what;
    EXPECT_TRUE(asked) << c.what << ": asked once the compiler has ended";
    EXPECT_EQ(Snapshot(world.library()), library) << c.what;
    EXPECT_EQ(Snapshot(sources()), saved) << c.what;
  }
}

// A commit that a crash cut short between its renames is finished at the
// next start: never a new ebook beside an old EPUB. Staged files of a run
// that died before its journal are removed by the next run of that name.
TEST_F(AllOrNothing, ACommitCutShortIsFinishedAtTheNextStart) {
  world.Write(world.library() + kBookName + ".lit", "old ebook");
  world.Write(world.library() + kBookName + ".epub", "old EPUB");
  world.Write(world.work() + kBookName + ".lit", "new ebook");
  world.Write(world.work() + kBookName + ".epub", "new EPUB");
  {
    LibraryCommit commit(world.library(), kBookName);
    commit.Stage(world.work() + kBookName + ".lit", world.library() + kBookName + ".lit");
    commit.Stage(world.work() + kBookName + ".epub", world.library() + kBookName + ".epub");
    // The EPUB's rename fails, as if the process had died before it.
    fs::remove(world.library() + kBookName + ".epub");
    fs::create_directories(world.library() + kBookName + ".epub/");
    EXPECT_THROW(commit.Commit(), FileError);
  }
  EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".lit"), "new ebook");
  fs::remove(world.library() + kBookName + ".epub");
  EXPECT_EQ(RecoverInterruptedCommits(world.library()), 1);
  EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".epub"), "new EPUB");
  EXPECT_EQ(NamesIn(world.library()), (std::set<std::string>{kBookName + ".lit", kBookName + ".epub"}))
      << "journal gone";

  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);  // a process id that no longer runs
  const std::string orphan = std::string(kStagedFilePrefix) + std::to_string(child) + "-1";
  world.Write(world.library() + orphan, "staged by a run that died");
  world.Write(sources() + "images/" + orphan, "staged by a run that died");
  world.Write(sources() + ".lumevra-staged-notes", "a hidden file of the user's");
  WriteSmallBook(world, world.source());
  DescribeNewEbook();
  ASSERT_EQ(Publish().result, PublicationResult::kFinished);
  EXPECT_FALSE(fs::exists(world.library() + orphan));
  EXPECT_FALSE(fs::exists(sources() + "images/" + orphan));
  EXPECT_TRUE(fs::exists(sources() + ".lumevra-staged-notes"));
}

TEST_F(AllOrNothing, ANameAnotherRunIsPublishingIsRefusedUntilItEnds) {
  WriteSmallBook(world, world.source());
  world.Write(world.library() + kBookName + ".lit", "the older ebook");
  DescribeNewEbook();
  {
    const PublicationLock other = PublicationLock::Take(world.library(), kBookName);
    ASSERT_EQ(other.state(), PublicationLock::State::kHeld);
    const PublicationOutcome outcome = Publish();
    EXPECT_EQ(outcome.result, PublicationResult::kRefused);
    EXPECT_EQ(outcome.refusal, kNameBeingPublished);
    EXPECT_EQ(compiler.runs, 0);
    EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".lit"), "the older ebook");
    request.newEbook->description.fileName = "Another Name";
    EXPECT_EQ(Publish().result, PublicationResult::kFinished) << "other names publish meanwhile";
    request.newEbook->description.fileName = kBookName;
  }
  EXPECT_EQ(Publish().result, PublicationResult::kFinished);
  EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".lit"), compiler.ebook);
}

// Two runs of one name at once, 20 rounds: the library and the sources
// always end with one run's ebook, EPUB and chapter, never a mix.
TEST_F(AllOrNothing, TwoRunsOfOneNameAtOnceNeverMixTheirFiles) {
  struct Side {
    std::string letter;
    PublicationRequest request;
    std::unique_ptr<FakeCompiler> compiler;
    PublicationOutcome outcome;
  };
  std::vector<Side> sides(2);
  for (size_t i = 0; i < sides.size(); ++i) {
    Side& side = sides[i];
    side.letter = i == 0 ? "A" : "B";
    const std::string folder = world.root() + side.letter + "/";
    WriteSmallBook(world, folder + "source/");
    world.Write(folder + "source/ch1.htm", "<html>chapter of " + side.letter + "</html>");
    fs::create_directories(folder + "work/");
    DescribeNewEbook({"ch1.htm"});
    side.request = request;
    side.request.folders.source = folder + "source/";
    side.request.folders.work = folder + "work/";
    side.request.folders.compilerLog = folder + "Tessarc.log";
    side.compiler = std::make_unique<FakeCompiler>(side.request.folders.compilerLog);
    side.compiler->ebook = "ITOLITLS ebook of " + side.letter;
    side.compiler->epub = "PK EPUB of " + side.letter;
  }
  for (int round = 0; round < 20; ++round) {
    std::vector<std::thread> runs;
    for (Side& side : sides)
      runs.emplace_back([&side] { side.outcome = lumevra::Publish(side.request, *side.compiler, {}); });
    for (std::thread& run : runs) run.join();
    const std::string lit = ReadFileBytes(world.library() + kBookName + ".lit");
    ASSERT_GE(lit.size(), 1u);
    const std::string letter = lit.substr(lit.size() - 1);
    EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".epub"), "PK EPUB of " + letter) << "round " << round;
    EXPECT_EQ(ReadFileBytes(sources() + "ch1.htm"), "<html>chapter of " + letter + "</html>") << "round " << round;
    for (const Side& side : sides) {
      const PublicationResult result = side.outcome.result;
      EXPECT_TRUE(result == PublicationResult::kFinished ||
                  (result == PublicationResult::kRefused && side.outcome.refusal == kNameBeingPublished))
          << "round " << round << ", " << side.letter;
      if (side.letter == letter) {
        EXPECT_EQ(result, PublicationResult::kFinished) << "round " << round;
      }
    }
    EXPECT_EQ(NamesIn(world.library()), (std::set<std::string>{kBookName + ".lit", kBookName + ".epub"})) << round;
  }
}

}  // namespace
}  // namespace lumevra
