#include "util/WorkFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/FolderContents.h"
#include "support/TestFolders.h"
#include "util/Files.h"

namespace fs = std::filesystem;

namespace lumevra {
namespace {

using ::testing::HasSubstr;

class WorkFolderTest : public ::testing::Test {
 protected:
  testing::TestFolders world;
  std::string data = world.root() + "data-folder/";
  void SetUp() override { fs::create_directories(data); }
  std::string Folder(int number) const { return data + WorkFolder::NameOf(number) + "/"; }
};

TEST_F(WorkFolderTest, EachClaimGetsItsOwnFolderUntilItIsRemoved) {
  WorkFolder first = WorkFolder::Claim(data);
  WorkFolder second = WorkFolder::Claim(data);
  EXPECT_EQ(first.path(), data + "Temporary Ebook Files/");
  EXPECT_EQ(second.path(), data + "Temporary Ebook Files 2/");
  EXPECT_EQ(second.number(), 2);
  world.Write(first.path() + "page.htm", "first");
  world.Write(first.path() + "assets/style.css", "css");

  first.Remove();
  EXPECT_FALSE(fs::exists(data + "Temporary Ebook Files")) << "removed at close, sub-folders and all";
  EXPECT_TRUE(fs::is_directory(second.path()));
  const WorkFolder third = WorkFolder::Claim(data);
  EXPECT_EQ(third.number(), 1) << "the first free name is taken again";
}

TEST_F(WorkFolderTest, AFolderLeftByAnEndedProcessIsEmptiedOfOurFilesOnlyAndReused) {
  // A folder from a wizard that was killed: no process holds its lock.
  const std::string outside = world.Write(world.root() + "letters/letter.txt", "keep me");
  world.Write(Folder(1) + "old.htm", "x");
  world.Write(Folder(1) + "Book.lit.part-Ab12Cd", "ITOLITLS");
  world.Write(Folder(1) + ".old.htm.tmp-999999999-7", "partial copy");
  world.Write(Folder(1) + ".keep", "a hidden file of the user's");
  world.Write(Folder(1) + "assets/img/fig.png", "png");
  fs::create_symlink(world.root() + "letters", Folder(1) + "linked-folder");
  fs::create_symlink(outside, Folder(1) + "linked.txt");
  world.Write(Folder(1) + WorkFolder::kLockFile, "");

  const WorkFolder claim = WorkFolder::Claim(data);
  EXPECT_EQ(claim.number(), 1);
  EXPECT_EQ(testing::NamesIn(claim.path()), (std::set<std::string>{".keep", WorkFolder::kLockFile}));
  EXPECT_EQ(ReadFileBytes(outside), "keep me") << "links are removed as links, never followed";
}

TEST_F(WorkFolderTest, ALinkOrAFileInAWorkFoldersPlaceIsNeverFollowedOrDeleted) {
  const std::string letters = world.root() + "letters/";
  world.Write(letters + "one.txt", "1");
  world.Write(letters + "two.txt", "2");
  fs::create_symlink(world.root() + "letters", data + "Temporary Ebook Files");
  world.Write(data + "Temporary Ebook Files 2", "a file of the user's");
  const auto before = testing::Snapshot(world.root());

  WorkFolder claim = WorkFolder::Claim(data);
  EXPECT_EQ(claim.path(), data + "Temporary Ebook Files 3/");
  ASSERT_EQ(claim.notes().size(), 2u);
  EXPECT_THAT(claim.notes()[0], HasSubstr("is a symbolic link, not a work folder"));
  EXPECT_THAT(claim.notes()[1], HasSubstr("is a file, not a work folder"));
  claim.Remove();
  EXPECT_EQ(testing::Snapshot(world.root()), before);
}

TEST_F(WorkFolderTest, StaleTemporaryFilesOfEndedProcessesAreRemovedAndNothingElse) {
  // A process id that no longer runs: a child that has ended and been reaped.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const std::string dead = std::to_string(child);
  const std::string alive = std::to_string(::getpid());
  const std::string folder = world.root() + "library/";
  const std::string outside = world.Write(world.root() + "private.txt", "private");
  world.Write(folder + ".Emma.lit.tmp-" + dead + "-12", "partial");
  world.Write(folder + ".Emma.lit.tmp-" + alive + "-13", "being written");
  world.Write(folder + ".notes.tmp-" + dead + "-x", "not our pattern");
  world.Write(folder + "Emma.lit.tmp-" + dead + "-12", "not hidden: not ours");
  world.Write(folder + "Emma.lit", "the ebook");
  fs::create_symlink(outside, folder + ".link.tmp-" + dead + "-1");

  EXPECT_EQ(RemoveStaleTemporaryFiles(folder), 1);
  EXPECT_EQ(testing::NamesIn(folder),
            (std::set<std::string>{".Emma.lit.tmp-" + alive + "-13", ".notes.tmp-" + dead + "-x",
                                   "Emma.lit.tmp-" + dead + "-12", "Emma.lit", ".link.tmp-" + dead + "-1"}));
  EXPECT_EQ(ReadFileBytes(outside), "private");
}

}  // namespace
}  // namespace lumevra
