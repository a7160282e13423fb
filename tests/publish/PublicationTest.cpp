// The publishing run without a window: a compiler stand-in in the same
// process records what it saw and writes what the real one would.
#include "PublicationFixture.h"

namespace lumevra {
namespace {

using namespace publication_test;

// Looks at the files at two moments: while the compiler runs, through what FakeCompiler recorded,
// and after the run in the work, sources and library folders.
TEST_F(PublicationTest, ANewEbookFromStartToFinish) {
  WriteSmallBook(world, world.source());
  DescribeNewEbook();
  const PublicationOutcome outcome = Publish();

  ASSERT_EQ(outcome.result, PublicationResult::kFinished);
  EXPECT_EQ(outcome.fileName, kBookName);
  // The whole list is compared, so a step that is skipped, repeated or out of order fails here.
  EXPECT_EQ(ticks,
            (std::vector<ProgressItem>{ProgressItem::kScanning, ProgressItem::kCopying, ProgressItem::kOrganizing,
                                       ProgressItem::kCompiling, ProgressItem::kCleaningUp}));

  // What the compiler was given.
  const std::string package = world.work() + kBookName + ".opf";
  EXPECT_EQ(compiler.program, world.app() + "Tessarc");
  EXPECT_EQ(compiler.package, package);
  EXPECT_EQ(compiler.workingFolder, world.work());
  EXPECT_TRUE(compiler.askedForEpub);
  // The names that every stage has in common. The sets below are copies with the extras of their
  // stage added.
  const std::set<std::string> files = {kBookName + ".opf", "ch1.htm", "ch2.txt", "notes.htm", "style.css", "toc.htm"};
  std::set<std::string> duringCompile = files;
  duringCompile.insert({kCreatedWithPageFile, kCreatedWithPictureFile, "images"});
  EXPECT_EQ(compiler.filesBesidePackage, duringCompile) << "the picture's sub-folder made, nothing missing copied";
  EXPECT_EQ(compiler.picture, request.createdWithPicture);
  const std::string saved = ReadFileBytes(package);
  // The package on disk has lost its created-with entries by now. Adding them again must give
  // exactly the text the compiler read, which shows that nothing else was changed on the way back.
  EXPECT_EQ(compiler.packageText, WithCreatedWithEntries(saved));
  EXPECT_THAT(saved, Not(HasSubstr("Lumevra_ad"))) << "the created-with lines are gone again";
  EXPECT_THAT(saved, HasSubstr("href=\"images/pic.png\""));
  EXPECT_THAT(saved, Not(HasSubstr("missing.png"))) << "only what the book holds is listed";
  EXPECT_THAT(ReadFileBytes(world.work() + "toc.htm"), HasSubstr("Chapter one"));

  // Where the results went.
  std::set<std::string> afterwards = files;
  // The ebook and the EPUB stay in the work folder after they are filed, while the created-with
  // page and picture are gone.
  afterwards.insert({kBookName + ".lit", kBookName + ".epub", "images"});
  EXPECT_EQ(NamesIn(world.work()), afterwards);
  std::set<std::string> savedSources = files;
  savedSources.insert({"images", "publishing log.txt"});
  EXPECT_EQ(NamesIn(sources()), savedSources) << "no .lit, no .epub and no created-with files";
  EXPECT_EQ(ReadFileBytes(sources() + "images/pic.png"), "PNG");
  EXPECT_EQ(ReadFileBytes(sources() + kBookName + ".opf"), saved);
  EXPECT_EQ(NamesIn(world.library()), (std::set<std::string>{kBookName + ".lit", kBookName + ".epub"}));
  EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".lit"), compiler.ebook);
  EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".epub"), compiler.epub);
  EXPECT_TRUE(outcome.epubMade);
  EXPECT_FALSE(outcome.epubFailed);
  EXPECT_FALSE(fs::exists(BookErrorLog(world)));

  // The two files the book asked for and cannot hold are in the log, with
  // the document and line that asked.
  EXPECT_EQ(outcome.warningCount, 2u);
  EXPECT_EQ(outcome.publishingLog, sources() + "publishing log.txt");
  const std::string log = ReadFileBytes(outcome.publishingLog);
  EXPECT_THAT(log, HasSubstr("Warning: ch1.htm, line 2: \"missing.png\" does not exist in the source folder"));
  EXPECT_THAT(log, HasSubstr("Warning: ch1.htm, line 2: \"../up.htm\" leads out of the source folder"));
}

// The EPUB goes into the library beside the ebook when it is asked for and
// made. Without it the ebook is still finished: the run says why in the
// publishing log, and an older EPUB in the library stays as it was.
TEST_F(PublicationTest, TheEpubIsFiledBesideTheEbookAndItsFailureAloneStillFinishes) {
  // The report still begins with "[ERROR_NONE]", so the ebook counts as made. Its one "Warning:"
  // line is what the expected count of 1 comes from.
  const std::string compilerWarned =
      "[ERROR_NONE]\r\nThe ebook was made; its EPUB edition was not (see the warning).\r\n"
      "1 warning: 1 problem in the EPUB edition.\r\n"
      "Warning: Jane Austen - Emma.opf: the EPUB could not be made: No space left on device.\r\n";
  const struct {
    const char* what;
    bool makeEpub;
    bool compilerWritesIt;
    bool libraryRefusesIt;  // a folder in the EPUB's place in the library
    const char* log;
    bool made, failed;
    size_t warnings;
    const char* logSays;  // words of the publishing log
  } cases[] = {
      {"made and filed", true, true, false, "[ERROR_NONE]\r\nThe ebook was made.\r\n", true, false, 0, ""},
      {"not asked for", false, true, false, "[ERROR_NONE]\r\nThe ebook was made.\r\n", false, false, 0, ""},
      {"the compiler could not make it", true, false, false, compilerWarned.c_str(), false, true, 1,
       "the EPUB could not be made: No space left on device."},
      {"the compiler wrote none and said nothing", true, false, false, "[ERROR_NONE]\r\nThe ebook was made.\r\n", false,
       true, 0, "The EPUB edition \"Jane Austen - Emma.epub\" was not made"},
      {"the library cannot take it", true, true, true, "[ERROR_NONE]\r\nThe ebook was made.\r\n", false, true, 0,
       "The EPUB edition could not be copied into the library folder"},
  };
  for (const auto& c : cases) {
    // All rows share one fixture, so library and work folder are emptied to give each row the same
    // start.
    fs::remove_all(world.library());
    fs::remove_all(world.work());
    fs::create_directories(world.work());
    // An EPUB an earlier run left in the work folder is never filed as this run's.
    world.Write(world.work() + kBookName + ".epub", "PK an earlier run's EPUB");
    // A file cannot replace a folder, so this blocks the EPUB alone, while the .lit beside it can
    // still be filed.
    if (c.libraryRefusesIt)
      fs::create_directories(world.library() + kBookName + ".epub/");
    else
      world.Write(world.library() + kBookName + ".epub", "PK the older EPUB");
    WriteSmallBook(world, world.source());
    world.Write(world.source() + "ch1.htm", "<html>one</html>");  // no warnings of the run's own
    DescribeNewEbook({"ch1.htm"});
    request.saveSources = false;
    request.makeEpub = c.makeEpub;
    compiler.writesEpub = c.compilerWritesIt;
    compiler.log = c.log;

    const PublicationOutcome outcome = Publish();
    ASSERT_EQ(outcome.result, PublicationResult::kFinished) << c.what;
    EXPECT_EQ(compiler.askedForEpub, c.makeEpub) << c.what;
    EXPECT_EQ(outcome.epubMade, c.made) << c.what;
    EXPECT_EQ(outcome.epubFailed, c.failed) << c.what;
    // A failed EPUB does not always add to the count. In the last two rows the publishing log
    // explains the failure, yet the number of warnings is 0.
    EXPECT_EQ(outcome.warningCount, c.warnings) << c.what;
    EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".lit"), compiler.ebook) << c.what;
    if (c.libraryRefusesIt)
      EXPECT_TRUE(fs::is_directory(world.library() + kBookName + ".epub")) << c.what;
    else
      EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".epub"), c.made ? compiler.epub : "PK the older EPUB")
          << c.what;
    EXPECT_EQ(NamesIn(world.library()), (std::set<std::string>{kBookName + ".lit", kBookName + ".epub"}))
        << c.what << ": no partial copy left";
    // The earlier run's EPUB must be gone even when none was asked for. Otherwise it would still
    // be here in the "not asked for" row, where false is expected.
    EXPECT_EQ(fs::exists(world.work() + kBookName + ".epub"), c.makeEpub && c.compilerWritesIt) << c.what;
    const std::string log = ReadFileBytes(outcome.publishingLog);
    // The log names the ebook, and the EPUB when there is one, where they
    // are filed, not in the work folder.
    const std::string filed = "[ERROR_NONE]\r\nThe ebook \"Emma\" was made and filed in the library: \"" +
                              world.library() + kBookName + ".lit\"";
    // The compiler's own sentence is replaced by one that gives the title "Emma" and the library
    // path. Its ending depends on the EPUB: made, failed, or not asked for.
    EXPECT_THAT(
        log, StartsWith(filed + (c.made ? ", with its EPUB edition: \"" + world.library() + kBookName + ".epub\".\r\n"
                                 : c.failed ? "; its EPUB edition was not (see below).\r\n"
                                            : ".\r\n")))
        << c.what << "\n"
        << log;
    EXPECT_THAT(log, HasSubstr(c.logSays)) << c.what << "\n" << log;
    EXPECT_FALSE(fs::exists(BookErrorLog(world))) << c.what;
  }

  // When the ebook itself cannot be filed the run fails as before, and the
  // EPUB is not filed without it.
  fs::remove_all(world.library());
  // The same block as before, now in the ebook's place. The run has an EPUB it could file, and
  // must not.
  fs::create_directories(world.library() + kBookName + ".lit/");
  request.makeEpub = true;
  compiler.writesEpub = true;
  ASSERT_EQ(Publish().result, PublicationResult::kErrors);
  EXPECT_EQ(NamesIn(world.library()), (std::set<std::string>{kBookName + ".lit"}));
}

TEST_F(PublicationTest, SourcesAreNeverSavedWhereTheyCameFrom) {
  WriteSmallBook(world, world.documents() + kBookName + "/");
  const std::string before = ReadFileBytes(world.documents() + kBookName + "/ch1.htm");
  // Source folder and target folder are now the same: sources are saved in the documents folder
  // under the book's name.
  request.folders.source = world.documents() + kBookName + "/";
  // A reference, so the checks below see each later change to request.folders.source.
  const PublicationFolders& folders = request.folders;
  EXPECT_THAT(PublicationNameProblem(kBookName, folders, true), HasSubstr("could overwrite"));
  // Nothing is written there when the sources are not saved, so the same name is accepted.
  EXPECT_EQ(PublicationNameProblem(kBookName, folders, false), "");
  // A sources folder inside the source folder, or holding it, is refused too.
  request.folders.source = world.documents();
  EXPECT_NE(PublicationNameProblem(kBookName, folders, true), "");
  request.folders.source = world.documents() + kBookName + "/sub/";
  EXPECT_NE(PublicationNameProblem(kBookName, folders, true), "");
  // A package saved with its sources may be published onto its own folder
  // again; one in a folder below it, or above it, may not.
  EXPECT_EQ(PackageChoiceProblem(world.documents() + kBookName + "/" + kBookName + ".opf", folders, true), "");
  world.Write(world.documents() + kBookName + "/sub/" + kBookName + ".opf", "<package/>");
  EXPECT_THAT(PackageChoiceProblem(world.documents() + kBookName + "/sub/" + kBookName + ".opf", folders, true),
              HasSubstr("could overwrite"));
  // The source folder here is the documents folder itself, and the target would be a sub-folder of
  // it.
  EXPECT_THAT(PackageChoiceProblem(world.documents() + kBookName + ".opf", folders, true),
              HasSubstr("could overwrite"));
  EXPECT_EQ(ReadFileBytes(world.documents() + kBookName + "/ch1.htm"), before);
}

TEST_F(PublicationTest, TheSavedPackagePublishedAgainOntoItsOwnFolderKeepsItsFiles) {
  WriteSmallBook(world, world.source());
  DescribeNewEbook();
  ASSERT_EQ(Publish().result, PublicationResult::kFinished);
  // The saved package, published again with its sources saved: every file
  // saved is the one read from there.
  request.newEbook.reset();
  request.packagePath = sources() + kBookName + ".opf";
  // The run has to work out the source folder from the package's path; outcome.sourceFolder shows
  // that it did.
  request.folders.source.clear();
  ASSERT_EQ(PackageChoiceProblem(request.packagePath, request.folders, true), "");
  auto before = Snapshot(sources());
  // The same bytes could also come from a rewrite. A file replaced by a new one would normally get
  // another inode number, so the number is noted here and compared after the run.
  struct stat chapter {};
  ASSERT_EQ(::stat((sources() + "ch1.htm").c_str(), &chapter), 0);
  const PublicationOutcome outcome = Publish();
  ASSERT_EQ(outcome.result, PublicationResult::kFinished) << outcome.refusal;
  EXPECT_EQ(outcome.sourceFolder, sources());
  auto after = Snapshot(sources());
  // The publishing log differs from run to run, so it is left out of the comparison.
  for (auto* files : {&before, &after}) files->erase(sources() + "publishing log.txt");
  EXPECT_EQ(after, before);
  struct stat again {};
  ASSERT_EQ(::stat((sources() + "ch1.htm").c_str(), &again), 0);
  EXPECT_EQ(again.st_ino, chapter.st_ino) << "kept, not written again";
  EXPECT_THAT(ReadFileBytes(sources() + "publishing log.txt"),
              HasSubstr("Nothing to save: the sources in \"" + sources()));

  // A source changed since is saved; the others stay.
  WriteFileBytes(sources() + "style.css", "p { color: teal }");
  // The edited style.css is source and target at once, so the edit must survive the run. ch1.htm
  // must still keep its inode.
  ASSERT_EQ(Publish().result, PublicationResult::kFinished);
  EXPECT_EQ(ReadFileBytes(sources() + "style.css"), "p { color: teal }");
  ASSERT_EQ(::stat((sources() + "ch1.htm").c_str(), &again), 0);
  EXPECT_EQ(again.st_ino, chapter.st_ino);
}

TEST_F(PublicationTest, SavingTheSourcesReplacesOnlyThisPublicationsFiles) {
  WriteSmallBook(world, world.source());
  // The folder already holds files of the user's own, one of them named
  // like a file of the ebook.
  world.Write(sources() + "diary.txt", "the user's own");
  world.Write(sources() + "ch1.htm", "an older chapter one");
  // Even an ebook stays, because only names that belong to this publication may be replaced.
  world.Write(sources() + "Old.lit", "an ebook");
  DescribeNewEbook();
  ASSERT_EQ(Publish().result, PublicationResult::kFinished);
  EXPECT_EQ(ReadFileBytes(sources() + "diary.txt"), "the user's own");
  EXPECT_EQ(ReadFileBytes(sources() + "Old.lit"), "an ebook");
  EXPECT_EQ(ReadFileBytes(sources() + "ch1.htm"), ReadFileBytes(world.source() + "ch1.htm")) << "replaced";
  // With the box off nothing is written under the documents folder.
  fs::remove_all(sources());
  request.saveSources = false;
  ASSERT_EQ(Publish().result, PublicationResult::kFinished);
  // The library lies inside the documents folder, so its folder is the one name to expect there.
  EXPECT_EQ(NamesIn(world.documents()), (std::set<std::string>{"My Library"}));
}

TEST_F(PublicationTest, NothingInTheProgramFolderIsTouchedEvenWhenItHoldsTheSources) {
  // In the second round the program folder is the source folder as well, so the run reads from the
  // very place it must leave alone.
  for (const std::string& folder : {world.source(), world.app()}) {
    WriteSmallBook(world, folder);
    world.Write(world.app() + "notes.htm", "the user's own notes");
    world.Write(world.app() + kCreatedWithPageFile, "a file of the user's own");
    world.Write(world.app() + kCreatedWithPictureFile, "a file of the user's own");
    request.folders.source = folder;
    DescribeNewEbook();
    // Taken after all the test's own files are in place, so any difference later comes from the
    // run.
    const auto before = Snapshot(world.app());
    ASSERT_EQ(Publish().result, PublicationResult::kFinished) << folder;
    auto after = Snapshot(world.app());
    after.erase(world.app() + "Tessarc.log");  // the log the run asked for
    // The work folder lies inside the program folder and does change, so its entries are dropped.
    // rfind with position 0 tests whether the path starts with that folder.
    std::erase_if(after, [&](const auto& entry) { return entry.first.rfind(world.work(), 0) == 0; });
    auto expected = before;
    expected.erase(world.app() + "Tessarc.log");
    std::erase_if(expected, [&](const auto& entry) { return entry.first.rfind(world.work(), 0) == 0; });
    EXPECT_EQ(after, expected) << folder;
  }
}

TEST_F(PublicationTest, FilesLinkedOutsideTheSourceFolderAreLeftOut) {
  const std::string secret = world.Write(world.root() + "secret.htm", "<html>SECRET</html>");
  world.Write(world.root() + "secret.png", "SECRET");
  world.Write(world.source() + "ch1.htm",
              "<html><a href=\"notes.htm\">n</a> <a href=\"inside.htm\">i</a> <img src=\"picture.png\"></html>");
  world.Write(world.source() + "real.htm", "<html>inside</html>");
  fs::create_symlink(secret, world.source() + "notes.htm");
  fs::create_symlink(world.root() + "secret.png", world.source() + "picture.png");
  // A relative link whose target stays inside the source folder. The two links above lead out of
  // it.
  fs::create_symlink("real.htm", world.source() + "inside.htm");
  DescribeNewEbook({"ch1.htm"});
  ASSERT_EQ(Publish().result, PublicationResult::kFinished);
  // The copy holds the bytes of real.htm, so links that stay inside are followed.
  EXPECT_EQ(ReadFileBytes(world.work() + "inside.htm"), "<html>inside</html>") << "a link inside still works";
  for (const std::string& folder : {world.work(), sources()}) {
    EXPECT_FALSE(fs::exists(folder + "notes.htm")) << folder;
    EXPECT_FALSE(fs::exists(folder + "picture.png")) << folder;
  }
  // Searches every entry under the documents folder, which holds the library too, in case the
  // bytes arrived under some other name.
  for (const auto& [path, entry] : Snapshot(world.documents())) EXPECT_THAT(entry, Not(HasSubstr("SECRET"))) << path;
}

TEST_F(PublicationTest, FilesSwappedWhileTheyAreCopiedNeverBringOutsideBytesOrHang) {
  const std::string secret = "OUTSIDE-SECRET-BYTES";
  const std::string outside = world.Write(world.root() + "private/letter.txt", secret);
  world.Write(world.source() + "ch1.htm", "<html>chapter one</html>");
  world.Write(world.source() + "pic.png", "PNG-OF-THE-BOOK");
  // Opened once, before the swapping starts, and used for all rounds.
  const ConfinedFolder source(world.source());
  int rounds = 0;
  int leftOut = 0;
  {
    testing::SwappingThread page(world.source() + "ch1.htm", outside, 3000);
    testing::SwappingThread picture(world.source() + "pic.png", outside, 3000);
    // The check for round 0 ensures at least one copy, even if both threads are done before the
    // loop begins.
    while (!page.Done() || !picture.Done() || rounds == 0) {
      // Built again in each round, because CopyFilesToWorkFolder takes the names it leaves out off
      // the list.
      std::vector<std::string> files = {"ch1.htm", "pic.png"};
      std::vector<LeftOutFile> dropped;
      CopyFilesToWorkFolder(files, source, world.work(), &dropped);
      leftOut += static_cast<int>(dropped.size());
      ++rounds;
      // Looked at after every round, since a later copy could overwrite the outside bytes and hide
      // them.
      for (const auto& [path, content] : Snapshot(world.work()))
        ASSERT_THAT(content, Not(HasSubstr(secret))) << path << " in round " << rounds;
    }
  }
  EXPECT_GT(rounds, 0);
  EXPECT_EQ(ReadFileBytes(outside), secret);
}

TEST_F(PublicationTest, FilesLeftOutOfTheCopyAreNamedWithTheReason) {
  world.Write(world.root() + "secret.htm", "SECRET");
  world.Write(world.source() + "ch1.htm", "<html>one</html>");
  fs::create_symlink(world.root() + "secret.htm", world.source() + "out.htm");
  // Opening a named pipe for reading normally waits until someone writes to it. A copy that opened
  // this one like a file would hang.
  ASSERT_EQ(::mkfifo((world.source() + "pipe.htm").c_str(), 0600), 0);
  std::vector<std::string> files = {"ch1.htm", "out.htm", "pipe.htm", "gone.htm"};
  std::vector<LeftOutFile> dropped;
  CopyFilesToWorkFolder(files, ConfinedFolder(world.source()), world.work(), &dropped);
  // The list is cut down in place to what was really copied, so a caller that builds the manifest
  // from it lists no missing file.
  EXPECT_EQ(files, (std::vector<std::string>{"ch1.htm"}));
  std::vector<std::string> reasons;
  for (const LeftOutFile& file : dropped) reasons.push_back(file.name + ": " + file.reason);
  // Sorted, so the test does not depend on the order in which the files are left out.
  std::sort(reasons.begin(), reasons.end());
  EXPECT_EQ(reasons, (std::vector<std::string>{
                         "gone.htm: could not be found in the source folder",
                         "out.htm: is a link that leads out of the folder",
                         "pipe.htm: is a named pipe, not a file",
                     }));
  EXPECT_EQ(NamesIn(world.work()), (std::set<std::string>{"ch1.htm"}));
}

TEST_F(PublicationTest, TheUsersOwnFilesNamedLikeTheCreatedWithPageAreKept) {
  // The user's page and picture are linked from a chapter, so they belong to the book and are
  // copied like its other files.
  world.Write(world.source() + "ch1.htm", "<html><a href=\"Lumevra_ad.htm\">ad</a><img src=\"Lumevra_ad.jpg\"></html>");
  world.Write(world.source() + kCreatedWithPageFile, "<html><img src=\"Lumevra_ad.jpg\"> my own page</html>");
  world.Write(world.source() + kCreatedWithPictureFile, "my own picture");
  DescribeNewEbook({"ch1.htm"});
  // The work folder then holds the user's Lumevra_ad.htm already, so the run's own page has to
  // take another name.
  ASSERT_EQ(Publish().result, PublicationResult::kFinished);
  // The compiler saw the user's page and the created-with page, each once.
  const auto count = [&](const std::string& text) {
    // Counts overlapping hits as well, as the search goes on one character after the last one
    // found.
    size_t n = 0;
    for (size_t at = compiler.packageText.find(text); at != std::string::npos;
         at = compiler.packageText.find(text, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count("href=\"Lumevra_ad.htm\""), 1u) << compiler.packageText;
  // The run's page gets "_2" in its file name, and its id gets the same number, so file name and
  // id clash with nothing of the user's.
  EXPECT_EQ(count("href=\"Lumevra_ad_2.htm\""), 1u) << compiler.packageText;
  EXPECT_EQ(count("<itemref idref=\"Lumevra ad 2\""), 1u) << compiler.packageText;
  // Only the run's own page is cleaned up afterwards. Removing the plain name would delete the
  // user's file from the saved sources.
  for (const std::string& folder : {world.work(), sources()}) {
    EXPECT_EQ(ReadFileBytes(folder + kCreatedWithPageFile), ReadFileBytes(world.source() + kCreatedWithPageFile));
    EXPECT_EQ(ReadFileBytes(folder + kCreatedWithPictureFile), "my own picture");
    EXPECT_FALSE(fs::exists(folder + "Lumevra_ad_2.htm"));
  }
}

TEST_F(PublicationTest, PartialCopiesOfAKilledRunAreRemovedFromTheLibraryAndTheSources) {
  WriteSmallBook(world, world.source());
  // The child ends at once. After waitpid its number belongs to no running process, just like that
  // of a run that was killed.
  const pid_t child = ::fork();
  // _exit skips the parent's exit handlers and buffered output, which the child would otherwise
  // run and write a second time.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);  // a process id that no longer runs
  // The temporary name carries the process id of the run that made it. For process 4711 it would
  // be ".lumevra-4711-3.tmp".
  const std::string stale = ".lumevra-" + std::to_string(child) + "-3.tmp";
  world.Write(world.library() + stale, "87 MB of a private document");
  world.Write(sources() + ".lumevra-" + std::to_string(child) + "-4.tmp", "partial");
  world.Write(sources() + "images/.lumevra-" + std::to_string(child) + "-5.tmp", "partial, in a sub-folder");
  // It starts with a dot as well, but does not have the form of a temporary name, so it must stay.
  world.Write(sources() + ".diary.txt", "a hidden file of the user's");
  DescribeNewEbook();
  ASSERT_EQ(Publish().result, PublicationResult::kFinished);
  EXPECT_EQ(NamesIn(world.library()), (std::set<std::string>{kBookName + ".lit", kBookName + ".epub"}));
  EXPECT_TRUE(fs::exists(sources() + ".diary.txt"));
  EXPECT_FALSE(fs::exists(sources() + ".lumevra-" + std::to_string(child) + "-4.tmp"));
  EXPECT_FALSE(fs::exists(sources() + "images/.lumevra-" + std::to_string(child) + "-5.tmp"));
}

TEST_F(PublicationTest, FilesTooLargeOrFailingToCopyAreLeftOutWhole) {
  world.Write(world.source() + "ch1.htm",
              "<html><img src=\"huge.png\"> <img src=\"big.jpg\"> <img src=\"small.gif\"></html>");
  // A sparse picture larger than an ebook takes: never copied.
  world.Write(world.source() + "huge.png", "");
  // One byte over the limit. Setting the size makes a sparse file, so the test takes up hardly any
  // disk space.
  fs::resize_file(world.source() + "huge.png", kLargestOtherFile + 1);
  // 200 KB is far below the limit for one file, but more than the 128 KB file system mounted
  // further down can hold.
  world.Write(world.source() + "big.jpg", std::string(200 * 1024, 'j'));
  world.Write(world.source() + "small.gif", "GIF");
  DescribeNewEbook({"ch1.htm"});
  request.saveSources = false;
  const PublicationOutcome outcome = Publish();
  ASSERT_EQ(outcome.result, PublicationResult::kFinished);
  EXPECT_THAT(ReadFileBytes(outcome.publishingLog),
              HasSubstr("Warning: ch1.htm, line 1: \"huge.png\" is larger than 64 MB, more than an ebook takes for "
                        "one picture, style sheet or other file"));
  EXPECT_FALSE(fs::exists(world.work() + "huge.png"));
  EXPECT_TRUE(fs::exists(world.work() + "big.jpg"));

  // A work folder that fills up: the copy that fails leaves no partial file.
  fs::remove_all(world.work());
  fs::create_directories(world.work());
  const auto mount = testing::ScopedMount::TinyFileSystem(world.work(), 128 * 1024);
  // By now the first half has been checked. Only the part with the full disk is skipped.
  if (!mount) GTEST_SKIP() << "mounting a small file system needs root";
  // The result does not matter here, only which files the run leaves behind.
  Publish();
  EXPECT_FALSE(fs::exists(world.work() + "big.jpg")) << "no truncated picture to compile";
  // It comes after big.jpg in the chapter and is still copied, so one failed copy does not stop
  // the others.
  EXPECT_TRUE(fs::exists(world.work() + "small.gif"));
  EXPECT_FALSE(fs::exists(world.work() + "huge.png"));
}

TEST_F(PublicationTest, AFullLibraryKeepsTheOldEbookAndSaysWhy) {
  fs::create_directories(world.library());
  // Mounted before any file is written, because files put there earlier would be hidden by the
  // mount.
  const auto mount = testing::ScopedMount::TinyFileSystem(world.library(), 64 * 1024);
  if (!mount) GTEST_SKIP() << "mounting a small file system needs root";
  world.Write(world.library() + kBookName + ".lit", "the old ebook");
  world.Write(world.library() + "Other.lit", "another ebook");
  WriteSmallBook(world, world.source());
  DescribeNewEbook();
  // 200 KB cannot fit into a library of 64 KB, so the copy is sure to fail partway.
  compiler.ebook = std::string(200 * 1024, 'x');

  ASSERT_EQ(Publish().result, PublicationResult::kErrors);
  // This holds only if the new bytes are not written straight into the old ebook.
  EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".lit"), "the old ebook");
  EXPECT_EQ(NamesIn(world.library()), (std::set<std::string>{kBookName + ".lit", "Other.lit"})) << "no partial file";
  const std::string log = ReadFileBytes(BookErrorLog(world));
  EXPECT_THAT(log, HasSubstr("could not be copied into the library folder"));
  EXPECT_THAT(log, HasSubstr("No space left on device"));
  EXPECT_FALSE(fs::exists(sources())) << "nothing is saved without the ebook";
}

TEST_F(PublicationTest, CompilerFailuresEndWithAPlainReport) {
  // An ebook on disk is not enough: the last three rows write one and still fail, because the log
  // reports an error, is missing, or has a blank after "[ERROR_NONE]".
  const struct {
    const char* what;
    bool started, crashed;
    int exitCode;
    const char* error;
    bool writesEbook;
    const char* log;
    const char* report;  // words the error log must hold
  } cases[] = {
      {"not started", false, false, 0, "No such file or directory", false, "", "could not be started"},
      {"crashed", true, true, 0, "Process crashed", false, "", "stopped unexpectedly (Process crashed)"},
      {"no ebook", true, false, 0, "", false, "[ERROR_NONE]\r\n", "exit code 0 without writing the ebook"},
      {"its own report", true, false, 1, "", true, "[ERROR_PACKAGE]\r\nThe package could not be read.\r\n",
       "The package could not be read."},
      {"no log", true, false, 0, "", true, "", "The ebook compiler left no log."},
      {"a near miss", true, false, 0, "", true, "[ERROR_NONE] \r\n", "[ERROR_NONE] "},
  };
  for (const auto& c : cases) {
    WriteSmallBook(world, world.source());
    DescribeNewEbook();
    // A log left from an earlier run never decides this one.
    world.Write(request.folders.compilerLog, "[ERROR_NONE]\r\n");
    compiler.outcome = {c.started, c.crashed, c.exitCode, c.error};
    compiler.writesEbook = c.writesEbook;
    compiler.log = c.log;
    // Keeps the check at the end of the loop about this row alone.
    fs::remove(world.library() + kBookName + ".lit");

    ASSERT_EQ(Publish().result, PublicationResult::kErrors) << c.what;
    const std::string log = ReadFileBytes(BookErrorLog(world));
    EXPECT_THAT(log, HasSubstr(c.report)) << c.what << "\n" << log;
    EXPECT_FALSE(fs::exists(world.library() + kBookName + ".lit")) << c.what << ": a failed run files nothing";
    EXPECT_FALSE(fs::exists(sources())) << c.what;
    // The created-with page is taken out of the work folder on failure too, not just after a good
    // run.
    EXPECT_FALSE(fs::exists(world.work() + kCreatedWithPageFile)) << c.what;
  }
}

// A run that fails after the compiler made the ebook (here a listed
// document too large to copy) files nothing: its error log never names the
// ebook in the work folder, which goes when the window closes.
TEST_F(PublicationTest, TheErrorLogOfARunThatFailedAfterTheCompileNamesNoEbookInTheWorkFolder) {
  WriteSmallBook(world, world.source());
  world.Write(world.source() + "ch2.txt", "");
  // One byte over the limit for a document. A picture that is too large is left out with a
  // warning, but a listed document that cannot be copied makes the run fail.
  fs::resize_file(world.source() + "ch2.txt", kLargestDocument + 1);
  DescribeNewEbook();
  // The compiler's report names the path in the work folder, which is exactly what the error log
  // must not repeat.
  compiler.log = "[ERROR_NONE]\r\nThe ebook \"Emma\" was made: \"" + world.work() + kBookName + ".lit\".\r\n";
  ASSERT_EQ(Publish().result, PublicationResult::kErrors);
  const std::vector<std::string> log = SplitLines(ReadFileBytes(BookErrorLog(world)));
  const auto compilers = std::find(log.begin(), log.end(), "The ebook compiler's log:");
  ASSERT_NE(compilers, log.end()) << JoinLinesCrLf(log);
  // The heading and two lines after it, so the indexes 1 and 2 below are in range.
  ASSERT_GE(log.end() - compilers, 3);
  EXPECT_EQ(compilers[1], "[ERROR_NONE]");
  // The compiler's sentence about the path has been replaced, while its first line is kept as it
  // was.
  EXPECT_EQ(compilers[2], "The ebook \"Emma\" is not in the library; the lines above say why.");
  EXPECT_THAT(log.front(), HasSubstr("ch2.txt")) << "the reason comes first";
  for (const std::string& line : log) EXPECT_THAT(line, Not(HasSubstr(world.work()))) << line;
}

TEST_F(PublicationTest, AFailureInsideTheRunIsReportedAndAnUnwritableLogIsHandedBack) {
  WriteSmallBook(world, world.source());
  DescribeNewEbook();
  fs::remove_all(world.work());
  // With a file in its place the work folder cannot be made again, so the run fails before the
  // compiler is called.
  world.Write(world.app() + "Temporary Ebook Files", "a file where the work folder was");
  PublicationOutcome outcome = Publish();
  ASSERT_EQ(outcome.result, PublicationResult::kErrors);
  EXPECT_EQ(compiler.runs, 0);
  EXPECT_THAT(ReadFileBytes(BookErrorLog(world)), HasSubstr("Publishing stopped: Cannot create file"));
  // The log could be written this time, so there is nothing to hand back.
  EXPECT_TRUE(outcome.unwrittenErrorLog.empty());

  // Now the error log cannot be written either. The work folder is still blocked, so the run fails
  // for the same reason as before.
  fs::remove_all(world.documents());
  world.Write(world.home() + "Documents", "a file where the documents folder should be");
  outcome = Publish();
  ASSERT_EQ(outcome.result, PublicationResult::kErrors);
  // The first line says which log could not be written, and the report itself follows. The check
  // protects the two indexes below.
  ASSERT_GE(outcome.unwrittenErrorLog.size(), 2u);
  EXPECT_THAT(outcome.unwrittenErrorLog[0], HasSubstr("error log - " + kBookName));
  EXPECT_EQ(outcome.unwrittenErrorLog[1].rfind("Publishing stopped", 0), 0u);
  EXPECT_EQ(ReadFileBytes(world.home() + "Documents"), "a file where the documents folder should be");
}

TEST_F(PublicationTest, AnExistingPackageIsFoundUnderItsOwnName) {
  const std::string package =
      "<package>\r\n<metadata><dc:Title>Emma &amp; Friends</dc:Title></metadata>\r\n<manifest>\r\n"
      "    <item id=\"toc\" href=\"toc.htm\" media-type=\"text/html\" />\r\n"
      "    <item id=\"ch1\" href=\"ch1.htm\" media-type=\"text/html\" />\r\n"
      "</manifest>\r\n<spine>\r\n<itemref idref=\"toc\" />\r\n</spine>\r\n</package>\r\n";
  // The two names differ only in case, so the file system must keep them apart. The path has to be
  // used exactly as it was given.
  world.Write(world.source() + "Book.OPF", package);
  world.Write(world.source() + "Book.opf", "a neighbouring package that must not be read");
  world.Write(world.source() + "toc.htm", "<html>contents</html>");
  world.Write(world.source() + "ch1.htm", "<html>one</html>");
  request.packagePath = world.source() + "Book.OPF";
  // Points to the wrong folder at first. The run must replace it with the folder of the package.
  request.folders.source = world.app();

  const PublicationOutcome outcome = Publish();
  ASSERT_EQ(outcome.result, PublicationResult::kFinished) << outcome.refusal;
  EXPECT_EQ(outcome.title, "Emma & Friends");
  EXPECT_EQ(outcome.fileName, "Book");
  EXPECT_EQ(outcome.sourceFolder, world.source());
  EXPECT_EQ(compiler.package, world.work() + "Book.OPF");
  // The created-with entries are out again, and nothing else in the user's package was
  // reformatted.
  EXPECT_EQ(ReadFileBytes(world.work() + "Book.OPF"), package);
  EXPECT_TRUE(fs::exists(world.library() + "Book.lit"));
  EXPECT_TRUE(fs::exists(world.documents() + "Book/ch1.htm"));
}

TEST_F(PublicationTest, AnExistingPackageThatFailsACheckIsRefused) {
  world.Write(world.source() + "Book.opf",
              "<manifest>\r\n    <item id=\"toc\" href=\"toc.htm\" />\r\n"
              "    <item id=\"x\" href=\"escape.htm\" />\r\n</manifest>\r\n");
  world.Write(world.source() + "toc.htm", "<html>contents</html>");
  // Write returns the path of the file it made, which becomes the target of the link.
  fs::create_symlink(world.Write(world.root() + "secret.htm", "secret"), world.source() + "escape.htm");
  world.Write(world.source() + "Book.txt", "not a package");
  ASSERT_EQ(::mkfifo((world.source() + "Pipe.opf").c_str(), 0600), 0);

  // Book.txt does exist, but a name that does not end in ".opf" is refused in the same words as a
  // missing file. The pipe gets a text of its own and must not block the run.
  const struct {
    std::string path;
    std::string refusal;
  } cases[] = {
      {world.source() + "Book.opf",
       "\"escape.htm\"\r\n\r\nFiles listed in the manifest could not be found in the source folder."},
      {world.source() + "Book.txt", "The package file \"" + world.source() + "Book.txt\" could not be found."},
      {world.source() + "Gone.opf", "The package file \"" + world.source() + "Gone.opf\" could not be found."},
      {world.source() + "Pipe.opf", "The package file \"" + world.source() + "Pipe.opf\" is a named pipe, not a file."},
  };
  for (const auto& c : cases) {
    request.packagePath = c.path;
    const PublicationOutcome outcome = Publish();
    EXPECT_EQ(outcome.result, PublicationResult::kRefused) << c.path;
    EXPECT_EQ(outcome.refusal, c.refusal) << c.path;
    // The source folder is filled in even when the package is refused.
    EXPECT_EQ(outcome.sourceFolder, world.source()) << c.path;
  }
  // Counted over all four rows: each refusal comes before the compiler is started.
  EXPECT_EQ(compiler.runs, 0);
  EXPECT_FALSE(fs::exists(world.work() + "Book.txt"));
}

TEST_F(PublicationTest, NamesTooLongForTheFileSystemAreRefusedBeforehandWithTheLimit) {
  const PublicationFolders& folders = request.folders;
  // The longest name the publishing log's name leaves room for; temporary
  // files take short names of their own.
  const size_t longest = 255 - std::string("publishing log - .txt").size();
  EXPECT_EQ(PublicationNameProblem(std::string(longest, 'n'), folders, true), "");
  const std::string problem = PublicationNameProblem(std::string(longest + 1, 'n'), folders, true);
  EXPECT_EQ(problem,
            "The file name is too long: it has " + std::to_string(longest + 1) +
                " bytes, and the files made from it may have names of at most 255 bytes, so it may have at most " +
                std::to_string(longest) + " bytes.");
  // And the name that passes publishes: none of its files' names is too long.
  WriteSmallBook(world, world.source());
  DescribeNewEbook();
  request.newEbook->description.fileName = std::string(longest, 'n');
  EXPECT_EQ(Publish().result, PublicationResult::kFinished);
  EXPECT_TRUE(fs::exists(world.library() + std::string(longest, 'n') + ".lit"));
  // A path longer than the system takes.
  PublicationFolders deep = folders;
  // Adds 40 times 101 bytes, 4040 in all, to the library's path. Each folder name has only 100
  // bytes, so the total length alone can be the problem.
  for (int i = 0; i < 40; ++i) deep.library += std::string(100, 'd') + "/";
  EXPECT_THAT(PublicationNameProblem("Emma", deep, true), HasSubstr("longer than the 4096 bytes a path may have"));
}

TEST_F(PublicationTest, NamesThatCannotBePublishedAreRefusedBeforehand) {
  fs::create_directories(world.library());
  // Saving under the name "Shelf" would write into the library through this link, so comparing the
  // paths as text would not be enough.
  fs::create_symlink(world.library(), world.documents() + "Shelf");
  const PublicationFolders& folders = request.folders;
  for (const char* name : {"", "..", "a/b", "My Library", "Shelf"})
    EXPECT_NE(PublicationNameProblem(name, folders, true), "") << name;
  EXPECT_THAT(PublicationNameProblem("My Library", folders, true), HasSubstr("library folder"));
  EXPECT_EQ(PublicationNameProblem("My Library", folders, false), "") << "nothing is saved there";
  // An ordinary name passes, which shows that the refusals above depend on the names.
  EXPECT_EQ(PublicationNameProblem("Work", folders, true), "");

  // No such file was written, so this check looks only at the name and the folders. The upper-case
  // extension is accepted.
  EXPECT_EQ(PackageChoiceProblem(world.source() + "Book.OPF", folders, true), "");
  EXPECT_THAT(PackageChoiceProblem(world.source() + "Book.txt", folders, true), HasSubstr("must end in \".opf\""));
  // The package's name without its extension is the folder its sources would go to, so the rule
  // for "My Library" applies here too.
  EXPECT_THAT(PackageChoiceProblem(world.source() + "My Library.opf", folders, true), HasSubstr("library folder"));
}

}  // namespace
}  // namespace lumevra
