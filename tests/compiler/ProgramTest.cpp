/*
 * Drives the built Tessarc program from outside, as a process of its own, and judges it by its
 * exit status, its two output streams and the files it leaves. The fixture copies the program into
 * a temporary folder before each test. Run then starts it through a shell and stores what it
 * printed, which ProgressLines and the tests read until the next Run replaces it; Log and HasLog
 * look at the disk instead. Two tests bypass Run: one needs a tiny temporary folder mounted for
 * the child, the other needs the child's process id to send it signals.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "compiler/LitReader.h"
#include "compiler/LzxSamples.h"
#include "compiler/SampleBook.h"
#include "support/Commands.h"
#include "support/TestFolders.h"
#include "util/Files.h"
#include "util/Text.h"

namespace tessarc {
namespace {

using lumevra::testing::Quote;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using testing::SampleBook;
using ::testing::StartsWith;

// Runs the Tessarc program from the temporary program folder, with the
// work folder as its current folder, the way the wizard starts it.
class ProgramTest : public ::testing::Test {
 protected:
  // The default log lands in the program's own folder, so each test runs a private copy and finds
  // that log among its temporary files. The folder values end in a slash, which is why names are
  // joined to them directly.
  void SetUp() override {
    program_ = folders_.app() + "Tessarc";
    std::filesystem::copy_file(TESSARC_PROGRAM, program_);
    lumevra::CreateFolder(folders_.work());
  }

  // Returns the program's exit code, or -1 if the shell did not exit normally. The arguments are
  // pasted in as shell text, so the caller has to quote paths, and a quoted empty string reaches
  // the program as an empty argument. Both streams are caught in the root folder rather than the
  // work folder, because some tests require the work folder to stay empty.
  int Run(const std::string& arguments) {
    const std::string command = "cd '" + folders_.work() + "' && '" + program_ + "' " + arguments + " > '" +
                                folders_.root() + "stdout.txt' 2> '" + folders_.root() + "stderr.txt'";
    const int status = std::system(command.c_str());
    output_ = lumevra::ReadFileBytes(folders_.root() + "stdout.txt");
    errors_ = lumevra::ReadFileBytes(folders_.root() + "stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The lines of the output that report progress.
  std::vector<std::string> ProgressLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : lumevra::SplitLines(output_))
      if (line.starts_with("progress ")) lines.push_back(line);
    return lines;
  }

  // Reads the default log beside the program copy. A log named with --log has to be read by its
  // own path.
  std::string Log() const { return lumevra::ReadFileBytes(folders_.app() + "Tessarc.log"); }
  bool HasLog() const { return lumevra::FileExists(folders_.app() + "Tessarc.log"); }

  lumevra::testing::TestFolders folders_;
  std::string program_;
  // Both strings belong to the latest Run: the shell truncates the two files each time, so nothing
  // carries over from an earlier one.
  std::string output_;
  std::string errors_;
};

TEST_F(ProgramTest, HelpAndVersionOnlyPrint) {
  EXPECT_EQ(Run("--help"), 0);
  EXPECT_THAT(output_, StartsWith("Usage: Tessarc [--plain] [--epub] [--log LOGFILE] PACKAGE\n"));
  EXPECT_EQ(Run("--version"), 0);
  EXPECT_EQ(output_, "Tessarc 1.0 (Lumevra)\n");
  EXPECT_EQ(Run("--plain --help"), 0);
  EXPECT_THAT(output_, StartsWith("Usage: Tessarc [--plain] [--epub] [--log LOGFILE] PACKAGE\n"));
  EXPECT_EQ(errors_, "");
  EXPECT_FALSE(HasLog());
  EXPECT_TRUE(std::filesystem::is_empty(folders_.work()));
}

TEST_F(ProgramTest, CompilesAndLogsBesideItself) {
  SampleBook::Write(folders_.work());
  EXPECT_EQ(Run(Quote(folders_.work() + SampleBook::kPackageName)), 0);
  // Equal counts mean that every line began with "progress ", so a stray message on standard
  // output fails here.
  EXPECT_EQ(ProgressLines().size(), lumevra::SplitLines(output_).size()) << "nothing but progress:\n" << output_;
  // The ebook is called Emma although the sample package's title is "Café & Crème", so its name
  // does not come from the title.
  EXPECT_TRUE(lumevra::FileExists(folders_.work() + "Emma.lit"));
  const std::string log = Log();
  // The outcome and its sentence also reach a shell, with plain line ends.
  const std::vector<std::string> lines = lumevra::SplitLines(log);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(errors_, lines[0] + "\n" + lines[1] + "\n");
  EXPECT_THAT(log, StartsWith("[ERROR_NONE]\r\n"));
  EXPECT_THAT(log, EndsWith("\r\n"));
  // A bare line feed anywhere in the log would make the two counts differ.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), std::count(log.begin(), log.end(), '\r'));
  EXPECT_EQ(lumevra::SplitLines(log).size(), 2u);
}

// Each document as it is read, then the compression up to its total.
TEST_F(ProgramTest, ReportsItsProgressOnStandardOutput) {
  SampleBook::Write(folders_.work());
  ASSERT_EQ(Run(Quote(folders_.work() + SampleBook::kPackageName)), 0);
  const std::vector<std::string> lines = ProgressLines();
  ASSERT_GE(lines.size(), 3u) << output_;
  size_t documents = 0;
  std::string lastCompress;
  for (const std::string& line : lines) {
    if (line.starts_with("progress documents ")) {
      // lastCompress stays empty until the first compression line, so a document line that comes
      // after one fails here.
      EXPECT_TRUE(lastCompress.empty()) << "documents are read before compression";
      // Raised before the comparison, so the lines have to run 1/, 2/, 3/ with no gap or repeat.
      ++documents;
      EXPECT_THAT(line, StartsWith("progress documents " + std::to_string(documents) + "/"));
    } else {
      EXPECT_THAT(line, StartsWith("progress compress "));
      lastCompress = line;
    }
  }
  // Cuts the total out of the first line. "progress documents " is 19 characters long, so the
  // search for a space starts at the numbers: in "progress documents 1/8 a.htm" the slash is at 20
  // and the space at 22, which leaves one character, "8". With no space after the total, find
  // gives npos and the cut runs to the end of the line.
  const std::string count =
      lines.front().substr(lines.front().find('/') + 1, lines.front().find(' ', 19) - lines.front().find('/') - 1);
  EXPECT_EQ(std::to_string(documents), count) << lines.front();
  ASSERT_FALSE(lastCompress.empty());
  const std::string numbers = lastCompress.substr(std::string("progress compress ").size());
  // For "500/500" the slash is at 3, and both halves read "500".
  const size_t slash = numbers.find('/');
  EXPECT_EQ(numbers.substr(0, slash), numbers.substr(slash + 1)) << "the last report is the whole";

  // The plain form compresses nothing.
  ASSERT_EQ(Run("--plain " + Quote(folders_.work() + SampleBook::kPackageName)), 0);
  for (const std::string& line : ProgressLines()) EXPECT_THAT(line, StartsWith("progress documents "));
}

TEST_F(ProgramTest, WritesTheFullFormUnlessAskedForThePlainOne) {
  SampleBook::Write(folders_.work());
  const std::string ebook = folders_.work() + "Emma.lit";
  EXPECT_EQ(Run(Quote(folders_.work() + SampleBook::kPackageName)), 0);
  EXPECT_EQ(testing::ReadLitFile(ebook).SectionNames().size(), 4u);
  // This run replaces the Emma.lit of the first one, so the section names below are those of the
  // plain form.
  EXPECT_EQ(Run("--plain " + Quote(folders_.work() + SampleBook::kPackageName)), 0);
  EXPECT_EQ(testing::ReadLitFile(ebook).SectionNames(), std::vector<std::string>{"Uncompressed"});
  EXPECT_THAT(Log(), StartsWith("[ERROR_NONE]\r\n"));
}

TEST_F(ProgramTest, WritesAnEpubBesideTheEbookWhenAskedTo) {
  SampleBook::Write(folders_.work());
  for (const char* options : {"--epub ", "--plain --epub ", "--epub --plain "}) {
    // Without this, the second and third turns could pass on the EPUB that an earlier turn left.
    // Removing a file that is not there is no error, so the first turn is fine too.
    std::filesystem::remove(folders_.work() + "Emma.epub");
    EXPECT_EQ(Run(options + Quote(folders_.work() + SampleBook::kPackageName)), 0) << options;
    EXPECT_TRUE(lumevra::FileExists(folders_.work() + "Emma.lit"));
    // An EPUB is a ZIP archive, and these four bytes are the signature that begins a ZIP entry.
    EXPECT_THAT(lumevra::ReadFileBytes(folders_.work() + "Emma.epub"), StartsWith("PK\x03\x04")) << options;
    EXPECT_THAT(Log(), HasSubstr("and its EPUB edition: "));
  }
}

TEST_F(ProgramTest, TakesAPackagePathRelativeToItsCurrentFolder) {
  SampleBook::Write(folders_.work());
  // Run changes to the work folder first, so the bare file name is looked up there.
  EXPECT_EQ(Run(SampleBook::kPackageName), 0);
  EXPECT_TRUE(lumevra::FileExists(folders_.work() + "Emma.lit"));
}

TEST_F(ProgramTest, AFailedCompilationExitsOneAndSaysWhyOnStandardError) {
  EXPECT_EQ(Run(Quote(folders_.work() + "none.opf")), 1);
  EXPECT_THAT(Log(), StartsWith("[ERROR_PACKAGE]\r\nNo ebook was made. The package file"));
  EXPECT_THAT(errors_, StartsWith("[ERROR_PACKAGE]\nNo ebook was made. The package file"));
  // Two line ends: one after the error's tag and one after its sentence, with no usage text as
  // there is for wrong arguments.
  EXPECT_EQ(std::count(errors_.begin(), errors_.end(), '\n'), 2) << errors_;
  EXPECT_EQ(output_, "");
}

TEST_F(ProgramTest, WrongArgumentsExitTwoWithTheUsage) {
  const std::string noPackage = "No ebook was made. Tessarc needs the package file to compile.";
  const struct {
    const char* arguments;
    std::string sentence;
  } cases[] = {
      {"", noPackage},
      {"--plain", noPackage},
      {"--bogus", "No ebook was made. Tessarc does not know the option \"--bogus\"."},
      {"--other a.opf", "No ebook was made. Tessarc does not know the option \"--other\"."},
      {"-p a.opf", "No ebook was made. Tessarc does not know the option \"-p\"."},
      {"a.opf b.opf", "No ebook was made. Tessarc compiles one package file at a time."},
      {"-- --plain a.opf", "No ebook was made. Tessarc compiles one package file at a time."},
      {"a.opf --log", "No ebook was made. The option \"--log\" needs the log file's name."},
      {"--log \"\" a.opf", "No ebook was made. The option \"--log\" needs the log file's name."},
  };
  // No a.opf is ever created, so a usage error here, rather than ERROR_PACKAGE with exit code 1,
  // shows that the arguments are judged before the package is opened. In the case "-- --plain
  // a.opf" both words after the dashes count as packages, hence the complaint about more than one.
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.arguments), 2) << c.arguments;
    // The log holds the tag and the sentence; the usage lines go to standard error alone. When
    // --log lacks its name, the default log is still the one written.
    EXPECT_EQ(Log(), "[ERROR_USAGE]\r\n" + c.sentence + "\r\n") << c.arguments;
    EXPECT_EQ(errors_, "[ERROR_USAGE]\n" + c.sentence +
                           "\nUsage: Tessarc [--plain] [--epub] [--log LOGFILE] PACKAGE\nTry \"Tessarc --help\" for "
                           "more information.\n")
        << c.arguments;
    EXPECT_EQ(output_, "") << c.arguments;
  }
  EXPECT_TRUE(std::filesystem::is_empty(folders_.work()));
}

TEST_F(ProgramTest, OptionsMayFollowThePackageAndDashesEndThem) {
  SampleBook::Write(folders_.work());
  EXPECT_EQ(Run(std::string(SampleBook::kPackageName) + " --plain"), 0) << errors_;
  EXPECT_EQ(testing::ReadLitFile(folders_.work() + "Emma.lit").SectionNames(),
            std::vector<std::string>{"Uncompressed"});
  // After "--" a name that starts with a dash is a package.
  EXPECT_EQ(Run("-- -missing.opf"), 1);
  EXPECT_THAT(Log(), StartsWith("[ERROR_PACKAGE]\r\n"));
}

TEST_F(ProgramTest, AFullTemporaryFolderIsReportedAsSuch) {
  if (geteuid() != 0) GTEST_SKIP() << "a small file system for the temporary folder needs root";
  // The temporary folder is a file system of 256 KB, mounted in a mount
  // namespace of the run's own; the book needs more.
  const std::string spool = folders_.root() + "spool";
  std::filesystem::create_directory(spool);
  const std::string package = folders_.work() + "Long.opf";
  // 2 << 20 is 2,097,152, eight times the 262,144 bytes that the mounted file system holds.
  lumevra::WriteFileBytes(folders_.work() + "long.htm",
                          "<html><body><p>" + testing::SampleText(2 << 20) + "</p></body></html>");
  lumevra::WriteFileBytes(package,
                          testing::WizardPackage("Long", {R"(<item id="a" href="long.htm" media-type="text/html" />)"},
                                                 {R"(<itemref idref="a" />)"}, {}));
  // The outer shell passes the double-quoted script on whole, and the single quotes inside it
  // protect the paths in the inner shell. TMPDIR is inherited down to the program, and exec puts
  // the program in the inner shell's place, so its exit code is the one that comes back. The mount
  // vanishes with its namespace, so nothing has to be unmounted.
  const std::string command = "cd '" + folders_.work() + "' && TMPDIR='" + spool +
                              "' unshare -m sh -c \"mount -t tmpfs -o size=256k tmpfs '" + spool + "' && exec '" +
                              program_ + "' Long.opf\" > '" + folders_.root() + "stdout.txt' 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1)
      << status << lumevra::ReadFileBytes(folders_.root() + "stdout.txt");
  // The log can still be written because the program's folder lies outside the small file system.
  EXPECT_THAT(Log(), StartsWith("[ERROR_WRITE]\r\nNo ebook was made. The temporary folder \"" + spool +
                                "\" is full: the ebook's data could not be kept there while it was made (No space "
                                "left on device). Make room there, or set TMPDIR to a folder with room.\r\n"));
  EXPECT_FALSE(lumevra::FileExists(folders_.work() + "Long.lit"));
}

// The temporary ebooks in `folder`.
std::vector<std::string> TemporaryEbooks(const std::string& folder) {
  std::vector<std::string> found;
  // Looks at the folder itself, not below it, and in no particular order; the callers just compare
  // the result with an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("tessarc-")) found.push_back(entry.path());
  return found;
}

TEST_F(ProgramTest, ATerminatingSignalRemovesTheTemporaryEbookAndNoEarlierLogRemains) {
  // One long page keeps the compiler busy compressing for a while.
  const std::string package = folders_.work() + "Long.opf";
  lumevra::WriteFileBytes(folders_.work() + "long.htm",
                          "<html><body><p>" + testing::SampleText(8 << 20) + "</p></body></html>");
  lumevra::WriteFileBytes(package,
                          testing::WizardPackage("Long", {R"(<item id="a" href="long.htm" media-type="text/html" />)"},
                                                 {R"(<itemref idref="a" />)"}, {}));
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    // Plants the log of an earlier success, so that finding no log later proves that this run
    // removed it.
    lumevra::WriteFileBytes(folders_.app() + "Tessarc.log", "[ERROR_NONE]\r\nThe ebook was made.\r\n");
    // A signal that the test's own process ignores, as SIGHUP is under nohup, would stay ignored
    // in the child and not end it. The child therefore starts with the default action for this
    // signal; the set takes effect only together with the SETSIGDEF flag.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // Started without a shell, so that the process id and the wait status are the program's own.
    // The package path is a full one because no folder is changed here.
    char* argv[] = {program_.data(), const_cast<char*>(package.c_str()), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program_.c_str(), nullptr, &attributes, argv, environ), 0);
    posix_spawnattr_destroy(&attributes);

    // Once the temporary ebook is there, the compiler is writing it.
    bool writing = false;
    // Polls every 2 ms and gives up after 120,000 ms of sleep, that is 60,000 looks.
    for (int waited = 0; !writing && waited < 120'000; waited += 2) {
      writing = !TemporaryEbooks(folders_.work()).empty();
      if (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(writing);
    EXPECT_FALSE(HasLog()) << "the log of the earlier run is still there";
    kill(child, signal);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The program has to die of the signal itself; cleaning up and then exiting with a code would
    // fail here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(TemporaryEbooks(folders_.work()), std::vector<std::string>{});
    EXPECT_FALSE(lumevra::FileExists(folders_.work() + "Long.lit"));
    EXPECT_FALSE(HasLog());
  }
}

TEST_F(ProgramTest, WritesTheLogItIsToldTo) {
  SampleBook::Write(folders_.work());
  // The space in the name checks that a quoted log path arrives as one argument.
  const std::string log = folders_.root() + "Tessarc 2.log";
  folders_.Write(log, "[ERROR_NONE]\r\nan old run\r\n");
  EXPECT_EQ(Run("--log " + Quote(log) + " " + Quote(folders_.root() + "missing.opf")), 1);
  EXPECT_THAT(lumevra::ReadFileBytes(log), StartsWith("[ERROR_PACKAGE]")) << "not the old log";
  EXPECT_EQ(Run("--plain --log " + Quote(log) + " " + SampleBook::kPackageName), 0);
  EXPECT_THAT(lumevra::ReadFileBytes(log), StartsWith("[ERROR_NONE]\r\n"));
  EXPECT_FALSE(HasLog()) << "the data folder's log is not written";
}

}  // namespace
}  // namespace tessarc
