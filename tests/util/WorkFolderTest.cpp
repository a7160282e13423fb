/*
 * Tests how work folders are claimed, reused and removed, and how temporary files of ended
 * processes are cleared from a library folder. Claim takes the first usable numbered name in the
 * data folder, and Remove gives the name back. The tests put leftovers, links and a user's own
 * files in the way, then compare what remains on disk. What runs through them is that links are
 * not followed and files that are not the program's own survive.
 */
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
  // Built from world, so it must be declared after it.
  std::string data = world.root() + "data-folder/";
  void SetUp() override { fs::create_directories(data); }
  // Only spells out the path and claims nothing, so a test can put leftovers there before Claim
  // runs.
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
  // Number 2 is still held while 1 is free again, so the lowest free number is taken, not the next
  // one up.
  const WorkFolder third = WorkFolder::Claim(data);
  EXPECT_EQ(third.number(), 1) << "the first free name is taken again";
}

TEST_F(WorkFolderTest, AFolderLeftByAnEndedProcessIsEmptiedOfOurFilesOnlyAndReused) {
  // A folder from a wizard that was killed: no process holds its lock.
  const std::string outside = world.Write(world.root() + "letters/letter.txt", "keep me");
  world.Write(Folder(1) + "old.htm", "x");
  world.Write(Folder(1) + "tessarc-0123456789abcdef.part-Ab12Cd", "ITOLITLS");
  // Hidden like .keep below, but removed because its name has the form of the program's own
  // temporary files.
  world.Write(Folder(1) + ".lumevra-999999999-7.tmp", "partial copy");
  world.Write(Folder(1) + ".keep", "a hidden file of the user's");
  world.Write(Folder(1) + "assets/img/fig.png", "png");
  fs::create_symlink(world.root() + "letters", Folder(1) + "linked-folder");
  fs::create_symlink(outside, Folder(1) + "linked.txt");
  // The lock file exists but nobody holds a lock on it, so its mere presence must not make the
  // folder count as taken.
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
  // Taken before the claim, so the comparison at the end also shows that claiming and removing
  // folder 3 leaves nothing behind.
  const auto before = testing::Snapshot(world.root());

  WorkFolder claim = WorkFolder::Claim(data);
  EXPECT_EQ(claim.path(), data + "Temporary Ebook Files 3/");
  // One note for each name passed over, in order of number. This has to be an ASSERT because the
  // next lines index into the list.
  ASSERT_EQ(claim.notes().size(), 2u);
  EXPECT_THAT(claim.notes()[0], HasSubstr("is a symbolic link, not a work folder"));
  EXPECT_THAT(claim.notes()[1], HasSubstr("is a file, not a work folder"));
  claim.Remove();
  EXPECT_EQ(testing::Snapshot(world.root()), before);
}

TEST_F(WorkFolderTest, StaleTemporaryFilesOfEndedProcessesAreRemovedAndNothingElse) {
  // A process id that no longer runs: a child that has ended and been reaped.
  const pid_t child = ::fork();
  // _exit ends the child at once, without running the exit handlers or flushing the output buffers
  // it copied from the test process.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const std::string dead = std::to_string(child);
  // The test's own process id, certain to be running, so the file named after it must be left
  // alone.
  const std::string alive = std::to_string(::getpid());
  const std::string folder = world.root() + "library/";
  const std::string outside = world.Write(world.root() + "private.txt", "private");
  // The name holds the process id and then a number: a child with id 4321 gives
  // .lumevra-4321-12.tmp.
  const std::string stale = ".lumevra-" + dead + "-12.tmp";
  world.Write(folder + stale, "partial");
  world.Write(folder + "images/maps/" + stale, "partial, in a sub-folder");
  world.Write(folder + ".lumevra-" + alive + "-13.tmp", "being written");
  world.Write(folder + ".lumevra-" + dead + "-x.tmp", "not our pattern");
  world.Write(folder + ".lumevra-staged-" + dead + "-1", "not our pattern");
  world.Write(folder + "lumevra-" + dead + "-12.tmp", "not hidden: not ours");
  world.Write(folder + "Emma.lit", "the ebook");
  // The name fits the pattern and the process is dead, yet the entry stays because it is a link.
  fs::create_symlink(outside, folder + ".lumevra-" + dead + "-1.tmp");
  world.Write(world.root() + "elsewhere/" + stale, "behind a link to a folder");
  fs::create_directory_symlink(world.root() + "elsewhere", folder + "linked");

  // The two are the stale file in the folder itself and the one in images/maps. The copy behind
  // the linked folder is not counted.
  EXPECT_EQ(RemoveStaleTemporaryFiles(folder), 2);
  EXPECT_EQ(testing::NamesIn(folder),
            (std::set<std::string>{".lumevra-" + alive + "-13.tmp", ".lumevra-" + dead + "-x.tmp",
                                   ".lumevra-staged-" + dead + "-1", "lumevra-" + dead + "-12.tmp", "Emma.lit",
                                   ".lumevra-" + dead + "-1.tmp", "images", "linked"}));
  // Only the file goes; the sub-folder that held it stays, now empty.
  EXPECT_TRUE(testing::NamesIn(folder + "images/maps").empty());
  EXPECT_TRUE(fs::exists(world.root() + "elsewhere/" + stale)) << "links are not followed";
  EXPECT_EQ(ReadFileBytes(outside), "private");
}

}  // namespace
}  // namespace lumevra
