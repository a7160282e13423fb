#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
                                folders_.root() + "stdout.txt' 2>&1";
    const int status = std::system(command.c_str());
    output_ = lumevra::ReadFileBytes(folders_.root() + "stdout.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The lines of the output that report progress.
  std::vector<std::string> ProgressLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : lumevra::SplitLines(output_))
      if (line.starts_with("progress ")) lines.push_back(line);
    return lines;
  }

  std::string Log() const { return lumevra::ReadFileBytes(folders_.app() + "Tessarc.log"); }
  bool HasLog() const { return lumevra::FileExists(folders_.app() + "Tessarc.log"); }

  lumevra::testing::TestFolders folders_;
  std::string program_;
  std::string output_;
};

TEST_F(ProgramTest, HelpAndVersionOnlyPrint) {
  EXPECT_EQ(Run("--help"), 0);
  EXPECT_TRUE(output_.starts_with("Usage: Tessarc [--plain] PACKAGE\n")) << output_;
  EXPECT_EQ(Run("--version"), 0);
  EXPECT_EQ(output_, "Tessarc 1.0 (Lumevra)\n");
  EXPECT_FALSE(HasLog());
  EXPECT_TRUE(std::filesystem::is_empty(folders_.work()));
}

TEST_F(ProgramTest, CompilesAndLogsBesideItself) {
  SampleBook::Write(folders_.work());
  EXPECT_EQ(Run(Quote(folders_.work() + SampleBook::kPackageName)), 0);
  EXPECT_EQ(ProgressLines().size(), lumevra::SplitLines(output_).size()) << "nothing but progress:\n" << output_;
  EXPECT_TRUE(lumevra::FileExists(folders_.work() + "Emma.lit"));
  const std::string log = Log();
  EXPECT_TRUE(log.starts_with("[ERROR_NONE]\r\n")) << log;
  EXPECT_TRUE(log.ends_with("\r\n"));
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
      EXPECT_TRUE(lastCompress.empty()) << "documents are read before compression";
      ++documents;
      EXPECT_TRUE(line.starts_with("progress documents " + std::to_string(documents) + "/")) << line;
    } else {
      EXPECT_TRUE(line.starts_with("progress compress ")) << line;
      lastCompress = line;
    }
  }
  const std::string count = lines.front().substr(lines.front().find('/') + 1, lines.front().find(' ', 19) - lines.front().find('/') - 1);
  EXPECT_EQ(std::to_string(documents), count) << lines.front();
  ASSERT_FALSE(lastCompress.empty());
  const std::string numbers = lastCompress.substr(std::string("progress compress ").size());
  const size_t slash = numbers.find('/');
  EXPECT_EQ(numbers.substr(0, slash), numbers.substr(slash + 1)) << "the last report is the whole";

  // The plain form compresses nothing.
  ASSERT_EQ(Run("--plain " + Quote(folders_.work() + SampleBook::kPackageName)), 0);
  for (const std::string& line : ProgressLines()) EXPECT_TRUE(line.starts_with("progress documents ")) << line;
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

TEST_F(ProgramTest, FailuresAreLoggedAndExitNonZero) {
  EXPECT_EQ(Run(Quote(folders_.work() + "none.opf")), 1);
  EXPECT_TRUE(Log().starts_with("[ERROR_PACKAGE]\r\nNo ebook was made. The package file")) << Log();
  for (const char* arguments : {"", "a.opf b.opf", "--plain", "--other a.opf", "a.opf --plain"}) {
    EXPECT_EQ(Run(arguments), 2) << arguments;
    EXPECT_EQ(Log(),
              "[ERROR_USAGE]\r\nNo ebook was made. Tessarc needs one argument, the package file, optionally after "
              "--plain.\r\n")
        << arguments;
  }
}

}  // namespace
}  // namespace tessarc
