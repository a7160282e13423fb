/*
 * Checks that a file named by a user's page is opened only when it really lies inside the given
 * folder, and that the opened file, not its name, is what gets read and copied. The fixture builds
 * a source folder with a private file outside it, and the tests add links, pipes and oversized
 * files. Open reports its outcome as a status with a reason, and ReadAll and CopyTo are then tried
 * on the result. The choice of lookup method is a process-wide switch, set before each test and
 * put back after it.
 */
#include "util/UserFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/TestFolders.h"
#include "util/Files.h"

namespace fs = std::filesystem;

namespace lumevra {
namespace {

using Status = UserFile::Status;

// Every case runs twice: through openat2 and through the walk used where
// the kernel lacks it.
class UserFileTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { UserFile::UseFallbackForTesting(GetParam()); }
  // The switch is static and outlives the fixture, so without this reset later tests in the same
  // process would keep using the fallback.
  void TearDown() override { UserFile::UseFallbackForTesting(false); }

  // Must stay the first member: the initialisers of folder and outside use it, and members are
  // initialised in order of declaration.
  testing::TestFolders world;
  std::string folder = world.source();
  std::string outside = world.Write(world.root() + "private/letter.txt", "PRIVATE");
};

TEST_P(UserFileTest, OpensFilesInsideAndRefusesEverythingElseWithAReason) {
  world.Write(folder + "page.htm", "page");
  world.Write(folder + "sub/inner.htm", "inner");
  world.Write(folder + "big.jpg", std::string(101, 'x'));
  fs::create_symlink("sub/inner.htm", folder + "relative-inside.htm");
  fs::create_symlink(folder + "page.htm", folder + "absolute-inside.htm");
  fs::create_symlink("../private/letter.txt", folder + "relative-out.htm");
  fs::create_symlink(outside, folder + "absolute-out.htm");
  // Leads out only at the second hop, so checking just the first link's target would not be
  // enough.
  fs::create_symlink("absolute-out.htm", folder + "chain-out.htm");
  fs::create_symlink(world.root() + "private", folder + "outdir");
  fs::create_symlink("/dev", folder + "dev");
  fs::create_symlink("nothing.htm", folder + "dangling.htm");
  fs::create_symlink("loop.htm", folder + "loop.htm");
  // Opening a pipe for reading normally blocks until a writer appears, and none does here, so an
  // ordinary blocking open would hang the test.
  ASSERT_EQ(::mkfifo((folder + "pipe.htm").c_str(), 0600), 0);
  fs::create_symlink("pipe.htm", folder + "to-pipe.htm");

  struct Case {
    std::string name;
    Status status;
    std::string content;  // for kOpen
  };
  // The name with an explicit length of 10 keeps its embedded zero byte. Cut at that byte, as a C
  // string is, it would read page.htm and open the wrong file instead of giving kNotFound.
  const Case cases[] = {
      {"page.htm", Status::kOpen, "page"},
      {"sub/inner.htm", Status::kOpen, "inner"},
      {"./sub/../page.htm", Status::kOutside, ""},  // ".." parts are refused by their spelling
      {"relative-inside.htm", Status::kOpen, "inner"},
      {"absolute-inside.htm", Status::kOpen, "page"},
      {"relative-out.htm", Status::kOutside, ""},
      {"absolute-out.htm", Status::kOutside, ""},
      {"chain-out.htm", Status::kOutside, ""},
      {"outdir/letter.txt", Status::kOutside, ""},
      {"dev/zero", Status::kOutside, ""},
      {"../private/letter.txt", Status::kOutside, ""},
      {outside, Status::kOutside, ""},
      {"dangling.htm", Status::kBrokenLink, ""},
      {"loop.htm", Status::kBrokenLink, ""},
      {"pipe.htm", Status::kNotAFile, ""},
      {"to-pipe.htm", Status::kNotAFile, ""},
      {"sub", Status::kNotAFile, ""},
      {"big.jpg", Status::kTooLarge, ""},
      {"missing.htm", Status::kNotFound, ""},
      {"", Status::kNotFound, ""},
      {std::string("page.htm\0x", 10), Status::kNotFound, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit is 100 bytes for each case, so big.jpg with 101 is one byte too large.
    const UserFile file = UserFile::Open(folder, c.name, 100);
    EXPECT_EQ(file.status(), c.status) << file.reason();
    if (c.status == Status::kOpen) {
      EXPECT_TRUE(file.reason().empty());
      EXPECT_EQ(file.ReadAll(), c.content);
    } else {
      EXPECT_FALSE(file.reason().empty());
      EXPECT_THROW(file.ReadAll(), FileError);
    }
  }
  EXPECT_EQ(UserFile::Open(folder, "pipe.htm", 100).reason(), "is a named pipe, not a file");
  // The size is reported even though the file was refused.
  EXPECT_EQ(UserFile::Open(folder, "big.jpg", 100).size(), 101u);
}

TEST_P(UserFileTest, ReadsAndCopiesTheFileItOpenedEvenWhenTheNameIsSwappedAfterwards) {
  world.Write(folder + "page.htm", "mine");
  const UserFile file = UserFile::Open(folder, "page.htm", 100);
  ASSERT_TRUE(file.IsOpen());
  // The name now leads out of the folder; the open file is still the page.
  fs::rename(folder + "page.htm", folder + "moved.htm");
  // The rename freed the name for this link. Code that opened the name a second time would now
  // read PRIVATE instead of mine.
  fs::create_symlink(outside, folder + "page.htm");

  EXPECT_EQ(file.ReadAll(), "mine");
  const std::string copy = world.root() + "work/page.htm";
  fs::create_directories(world.root() + "work");
  file.CopyTo(copy, /*flushToDisk=*/false);
  EXPECT_EQ(ReadFileBytes(copy), "mine");
  EXPECT_EQ(std::distance(fs::directory_iterator(world.root() + "work"), fs::directory_iterator()), 1)
      << "no temporary file is left beside the copy";
}

TEST_P(UserFileTest, AFileThatGrowsPastTheLimitAfterOpeningIsNotReadWhole) {
  world.Write(folder + "page.htm", "small");
  const UserFile file = UserFile::Open(folder, "page.htm", 10);
  ASSERT_TRUE(file.IsOpen());
  // The unnamed stream is closed at the end of this statement, so the file already has 105 bytes
  // when it is read below, against a limit of 10. It had 5 when opened, which is why Open accepted
  // it.
  std::ofstream(folder + "page.htm", std::ios::app) << std::string(100, 'x');
  EXPECT_THROW(file.ReadAll(), FileError);
  fs::create_directories(world.root() + "work");
  EXPECT_THROW(file.CopyTo(world.root() + "work/page.htm", false), FileError);
  EXPECT_TRUE(fs::is_empty(world.root() + "work")) << "no partial copy is left";
}

INSTANTIATE_TEST_SUITE_P(Resolution, UserFileTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& fallback) {
                           // Names the two runs in the test output; the names must be unique and
                           // hold only letters, digits and underscores.
                           return fallback.param ? std::string("Fallback") : std::string("Openat2");
                         });

}  // namespace
}  // namespace lumevra
