#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "compiler/LitReader.h"
#include "compiler/SampleBook.h"
#include "support/Commands.h"
#include "support/TestFolders.h"
#include "util/Files.h"
#include "util/Text.h"

namespace tessarc {
namespace {

using lumevra::testing::Quote;
using testing::SampleBook;

// Runs the Tessarc program from the temporary program folder, with the
// work folder as its current folder, the way the wizard starts it.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = folders_.app() + "Tessarc";
    std::filesystem::copy_file(TESSARC_PROGRAM, program_);
    lumevra::CreateFolder(folders_.work());
  }

  int Run(const std::string& arguments) {
    const std::string command = "cd '" + folders_.work() + "' && '" + program_ + "' " + arguments + " > '" +
                                folders_.root() + "stdout.txt' 2> '" + folders_.root() + "stderr.txt'";
    const int status = std::system(command.c_str());
    output_ = lumevra::ReadFileBytes(folders_.root() + "stdout.txt");
    errors_ = lumevra::ReadFileBytes(folders_.root() + "stderr.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Log() const { return lumevra::ReadFileBytes(folders_.app() + "Tessarc.log"); }
  bool HasLog() const { return lumevra::FileExists(folders_.app() + "Tessarc.log"); }

  lumevra::testing::TestFolders folders_;
  std::string program_;
  std::string output_;
  std::string errors_;
};

TEST_F(ProgramTest, HelpAndVersionOnlyPrint) {
  EXPECT_EQ(Run("--help"), 0);
  EXPECT_TRUE(output_.starts_with("Usage: Tessarc [--plain] [--log LOGFILE] PACKAGE\n")) << output_;
  EXPECT_EQ(Run("--version"), 0);
  EXPECT_EQ(output_, "Tessarc 1.0 (Lumevra)\n");
  EXPECT_EQ(Run("--plain --help"), 0);
  EXPECT_TRUE(output_.starts_with("Usage: Tessarc [--plain] [--log LOGFILE] PACKAGE\n")) << output_;
  EXPECT_EQ(errors_, "");
  EXPECT_FALSE(HasLog());
  EXPECT_TRUE(std::filesystem::is_empty(folders_.work()));
}

TEST_F(ProgramTest, CompilesAndLogsBesideItself) {
  SampleBook::Write(folders_.work());
  EXPECT_EQ(Run(Quote(folders_.work() + SampleBook::kPackageName)), 0);
  EXPECT_EQ(output_, "");
  EXPECT_TRUE(lumevra::FileExists(folders_.work() + "Emma.lit"));
  const std::string log = Log();
  // The outcome and its sentence also reach a shell, with plain line ends.
  const std::vector<std::string> lines = lumevra::SplitLines(log);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(errors_, lines[0] + "\n" + lines[1] + "\n");
  EXPECT_TRUE(log.starts_with("[ERROR_NONE]\r\n")) << log;
  EXPECT_TRUE(log.ends_with("\r\n"));
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), std::count(log.begin(), log.end(), '\r'));
  EXPECT_EQ(lumevra::SplitLines(log).size(), 2u);
}

TEST_F(ProgramTest, WritesTheFullFormUnlessAskedForThePlainOne) {
  SampleBook::Write(folders_.work());
  const std::string ebook = folders_.work() + "Emma.lit";
  EXPECT_EQ(Run(Quote(folders_.work() + SampleBook::kPackageName)), 0);
  EXPECT_EQ(testing::ReadLitFile(ebook).SectionNames().size(), 4u);
  EXPECT_EQ(Run("--plain " + Quote(folders_.work() + SampleBook::kPackageName)), 0);
  EXPECT_EQ(testing::ReadLitFile(ebook).SectionNames(), std::vector<std::string>{"Uncompressed"});
  EXPECT_TRUE(Log().starts_with("[ERROR_NONE]\r\n"));
}

TEST_F(ProgramTest, TakesAPackagePathRelativeToItsCurrentFolder) {
  SampleBook::Write(folders_.work());
  EXPECT_EQ(Run(SampleBook::kPackageName), 0);
  EXPECT_TRUE(lumevra::FileExists(folders_.work() + "Emma.lit"));
}

TEST_F(ProgramTest, AFailedCompilationExitsOneAndSaysWhyOnStandardError) {
  EXPECT_EQ(Run(Quote(folders_.work() + "none.opf")), 1);
  EXPECT_TRUE(Log().starts_with("[ERROR_PACKAGE]\r\nNo ebook was made. The package file")) << Log();
  EXPECT_TRUE(errors_.starts_with("[ERROR_PACKAGE]\nNo ebook was made. The package file")) << errors_;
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
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.arguments), 2) << c.arguments;
    EXPECT_EQ(Log(), "[ERROR_USAGE]\r\n" + c.sentence + "\r\n") << c.arguments;
    EXPECT_EQ(errors_, "[ERROR_USAGE]\n" + c.sentence +
                           "\nUsage: Tessarc [--plain] [--log LOGFILE] PACKAGE\nTry \"Tessarc --help\" for more information.\n")
        << c.arguments;
    EXPECT_EQ(output_, "") << c.arguments;
  }
  EXPECT_TRUE(std::filesystem::is_empty(folders_.work()));
}

TEST_F(ProgramTest, OptionsMayFollowThePackageAndDashesEndThem) {
  SampleBook::Write(folders_.work());
  EXPECT_EQ(Run(std::string(SampleBook::kPackageName) + " --plain"), 0) << errors_;
  EXPECT_EQ(testing::ReadLitFile(folders_.work() + "Emma.lit").SectionNames(), std::vector<std::string>{"Uncompressed"});
  // After "--" a name that starts with a dash is a package.
  EXPECT_EQ(Run("-- -missing.opf"), 1);
  EXPECT_TRUE(Log().starts_with("[ERROR_PACKAGE]\r\n")) << Log();
}

TEST_F(ProgramTest, WritesTheLogItIsToldTo) {
  SampleBook::Write(folders_.work());
  const std::string log = folders_.root() + "Tessarc 2.log";
  folders_.Write(log, "[ERROR_NONE]\r\nan old run\r\n");
  EXPECT_EQ(Run("--log " + Quote(log) + " " + Quote(folders_.root() + "missing.opf")), 1);
  EXPECT_TRUE(lumevra::ReadFileBytes(log).starts_with("[ERROR_PACKAGE]")) << "not the old log";
  EXPECT_EQ(Run("--plain --log " + Quote(log) + " " + SampleBook::kPackageName), 0);
  EXPECT_TRUE(lumevra::ReadFileBytes(log).starts_with("[ERROR_NONE]\r\n"));
  EXPECT_FALSE(HasLog()) << "the data folder's log is not written";
}

}  // namespace
}  // namespace tessarc
