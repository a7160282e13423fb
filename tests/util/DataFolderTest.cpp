// The one rule for where the programs keep their settings, work folder and
// log: beside them when their folder can be written, else in the user's data
// folder for Lumevra.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "support/Mounts.h"
#include "support/TestFolders.h"
#include "util/DataFolder.h"
#include "util/Files.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

mode_t PermissionsOf(const std::string& folder) {
  struct stat status {};
  EXPECT_EQ(stat(folder.c_str(), &status), 0) << folder;
  return status.st_mode & 07777;
}

TEST(DataFolder, AWritableProgramFolderKeepsEverythingBesideThePrograms) {
  TestFolders world;
  EXPECT_TRUE(FolderWritable(world.app()));
  EXPECT_EQ(DataFolderFor(world.app()), world.app());
  EXPECT_FALSE(fs::exists(world.userData()));
}

TEST(DataFolder, AnInstalledCopyKeepsItsFilesInTheUserDataFolderEvenWhereItCanWrite) {
  // As root can write to /usr: the folder is writable but not a build's.
  TestFolders world;
  const std::string installed = world.root() + "usr/libexec/lumevra/";
  fs::create_directories(installed);
  ASSERT_TRUE(FolderWritable(installed));
  EXPECT_EQ(DataFolderFor(installed), world.userData());
  fs::remove(world.app() + kBuildFolderMarker);
  EXPECT_EQ(DataFolderFor(world.app()), world.userData());
}

TEST(DataFolder, AReadOnlyMountSendsEverythingToTheUserDataFolder) {
  TestFolders world;
  world.Write(world.app() + "lumevra", "the program");
  std::string why;
  const auto readOnly = ScopedMount::ReadOnly(world.app(), &why);
  if (!readOnly) GTEST_SKIP() << why;

  EXPECT_FALSE(FolderWritable(world.app()));
  EXPECT_EQ(DataFolderFor(world.app()), world.userData());
  EXPECT_TRUE(FolderWritable(world.userData()));
  EXPECT_EQ(PermissionsOf(world.userData()), 0700u);
  // Asked again, the existing folder is used as it is.
  WriteFileBytes(world.userData() + "Lumevra.ini", "SourcePath=/books/\r\n");
  EXPECT_EQ(DataFolderFor(world.app()), world.userData());
  EXPECT_EQ(ReadFileBytes(world.userData() + "Lumevra.ini"), "SourcePath=/books/\r\n");
}

TEST(DataFolder, AMissingProgramFolderCountsAsNotWritable) {
  TestFolders world;
  EXPECT_FALSE(FolderWritable(world.root() + "nowhere/"));
  EXPECT_EQ(DataFolderFor(world.root() + "nowhere/"), world.userData());
}

TEST(DataFolder, TheUserDataFolderFollowsXdgDataHome) {
  TestFolders world;  // restores HOME and XDG_DATA_HOME
  struct Case {
    const char* dataHome;  // nullptr: unset
    std::string expected;
  };
  const std::string home = world.home();
  for (const Case& c : {Case{"/srv/data", "/srv/data/lumevra/"}, Case{"/srv/data/", "/srv/data/lumevra/"},
                        Case{nullptr, home + ".local/share/lumevra/"}, Case{"", home + ".local/share/lumevra/"},
                        Case{"relative/data", home + ".local/share/lumevra/"}}) {
    if (c.dataHome)
      setenv("XDG_DATA_HOME", c.dataHome, 1);
    else
      unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(UserDataFolder(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
  }
}

TEST(DataFolder, MissingParentsAreMadeForTheUserAlone) {
  TestFolders world;
  unsetenv("XDG_DATA_HOME");
  const std::string expected = world.home() + ".local/share/lumevra/";
  EXPECT_EQ(DataFolderFor(world.root() + "nowhere/"), expected);
  EXPECT_TRUE(FolderExists(expected));
  EXPECT_EQ(PermissionsOf(world.home() + ".local"), 0700u);
  EXPECT_EQ(PermissionsOf(world.home() + ".local/share"), 0700u);
}

}  // namespace
}  // namespace lumevra::testing
