#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/TestFolders.h"
#include "util/Files.h"

namespace fs = std::filesystem;

namespace lumevra {
namespace {

class ClearFolderTest : public ::testing::Test {
 protected:
  testing::TestFolders world;
  std::string folder = world.root() + "clear/";
};

TEST_F(ClearFolderTest, DeletesOrdinaryFilesKeepsHiddenFilesAndSubfolders) {
  world.Write(folder + "a.htm", "a");
  world.Write(folder + "B.TXT", "b");
  world.Write(folder + ".hidden", "h");
  world.Write(folder + "sub/inner.htm", "i");
  const std::string readOnly = world.Write(folder + "readonly.htm", "r");
  ::chmod(readOnly.c_str(), 0444);
  const std::string target = world.Write(world.root() + "outside.htm", "keep");
  fs::create_symlink(target, folder + "link.htm");

  ClearFolder(folder, "*.*", /*removeFolder=*/true, world.app());

  EXPECT_FALSE(fs::exists(folder + "a.htm"));
  EXPECT_FALSE(fs::exists(folder + "B.TXT"));
  EXPECT_FALSE(fs::exists(folder + "readonly.htm"));
  EXPECT_FALSE(fs::is_symlink(folder + "link.htm"));
  EXPECT_TRUE(fs::exists(target)) << "removing a link must not touch its target";
  EXPECT_TRUE(fs::exists(folder + ".hidden"));
  EXPECT_TRUE(fs::exists(folder + "sub/inner.htm"));
  EXPECT_TRUE(fs::is_directory(folder)) << "a folder that still holds things stays";
  EXPECT_EQ(CurrentFolder(), world.app());
}

TEST_F(ClearFolderTest, EmptyMaskMeansEveryFileAndTheEmptyFolderGoes) {
  world.Write(folder + "a.htm", "a");
  world.Write(folder + "noextension", "n");
  ClearFolder(folder.substr(0, folder.size() - 1), "", /*removeFolder=*/true, world.app());
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(CurrentFolder(), world.app());
}

TEST_F(ClearFolderTest, MaskSelectsFilesAndFlagOffKeepsFolder) {
  world.Write(folder + "a.htm", "a");
  world.Write(folder + "b.JPG", "b");
  ClearFolder(folder, "*.jpg", /*removeFolder=*/false, world.app());
  EXPECT_TRUE(fs::exists(folder + "a.htm"));
  EXPECT_FALSE(fs::exists(folder + "b.JPG"));
  ClearFolder(folder, "*.*", /*removeFolder=*/false, world.app());
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(ClearFolderTest, MissingFolderIsNoError) {
  ClearFolder(world.root() + "nowhere/", "*.*", true, world.app());
  EXPECT_EQ(CurrentFolder(), world.app());
}

TEST(MatchesMask, WindowsStyleWildcards) {
  EXPECT_TRUE(MatchesMask("anything", "*.*"));
  EXPECT_TRUE(MatchesMask("a.HTM", "*.htm"));
  EXPECT_FALSE(MatchesMask("a.html", "*.htm"));
  EXPECT_TRUE(MatchesMask("ab.x", "a?.x"));
  EXPECT_TRUE(MatchesMask("abc", "a*c"));
  EXPECT_FALSE(MatchesMask("abd", "a*c"));
}

TEST(FolderAndFileExists, TellFoldersFromFiles) {
  testing::TestFolders world;
  const std::string file = world.Write(world.root() + "f.txt", "x");
  EXPECT_TRUE(FolderExists(world.root()));
  EXPECT_FALSE(FolderExists(file));
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(world.root()));
  EXPECT_FALSE(FolderExists(world.root() + "missing"));
  EXPECT_FALSE(FolderExists(""));
}

// The system would read such a path only up to the NUL byte.
TEST(FolderAndFileExists, APathHoldingANulByteNamesNothing) {
  testing::TestFolders world;
  const std::string file = world.Write(world.root() + "f.htm", "x");
  EXPECT_FALSE(FileExists(file + std::string("\0.png", 5)));
  EXPECT_FALSE(FolderExists(world.root() + std::string("\0", 1)));
}

TEST(ListPlainFiles, ListsRegularFilesOnly) {
  testing::TestFolders world;
  const std::string folder = world.root() + "list/";
  world.Write(folder + "a.htm", "a");
  world.Write(folder + ".hidden", "h");
  world.Write(folder + "sub/x", "x");
  fs::create_symlink(folder + "a.htm", folder + "alias.htm");
  auto names = ListPlainFiles(folder);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.htm", "alias.htm"}));
}

TEST(ReadAndWrite, FailuresCarryAReadableMessage) {
  testing::TestFolders world;
  try {
    ReadFileBytes(world.root() + "missing.opf");
    FAIL() << "expected a FileError";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("missing.opf"), std::string::npos);
  }
  EXPECT_THROW(WriteFileBytes(world.root() + "no/such/folder/x.opf", "x"), FileError);
  SaveTextLines(world.root() + "lines.txt", {"a", "b"});
  EXPECT_EQ(ReadFileBytes(world.root() + "lines.txt"), "a\r\nb\r\n");
  EXPECT_EQ(ReadTextLines(world.root() + "lines.txt"), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace lumevra
