/*
 * Checks the file helpers against a real file system in a temporary world: clearing folders by
 * mask, telling files from folders, reading and writing, and deciding whether a name stays inside
 * a folder. The tests build files, links, pipes or mounts first, call one helper, then look at the
 * disk itself to see what changed and what was left alone. Failures are expected as `FileError`,
 * and several tests check its message too. The full-disk test is skipped where the small file
 * system cannot be mounted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <iterator>

#include <filesystem>

#include "support/Mounts.h"
#include "support/TestFolders.h"
#include "util/ConfinedFolder.h"
#include "util/Files.h"
#include "util/Text.h"

namespace fs = std::filesystem;

namespace lumevra {
namespace {

using ::testing::HasSubstr;

class ClearFolderTest : public ::testing::Test {
 protected:
  testing::TestFolders world;
  // Initialized from `world`, so it must stay declared after it. The folder itself appears with
  // the first file a test writes into it.
  std::string folder = world.root() + "clear/";
};

TEST_F(ClearFolderTest, DeletesOrdinaryFilesKeepsHiddenFilesAndSubfolders) {
  world.Write(folder + "a.htm", "a");
  world.Write(folder + "B.TXT", "b");
  world.Write(folder + ".hidden", "h");
  world.Write(folder + "sub/inner.htm", "i");
  const std::string readOnly = world.Write(folder + "readonly.htm", "r");
  ::chmod(readOnly.c_str(), 0444);
  // Lies outside the cleared folder, so if clearing followed the link, this file would be the one
  // to vanish.
  const std::string target = world.Write(world.root() + "outside.htm", "keep");
  fs::create_symlink(target, folder + "link.htm");

  const std::string before = CurrentFolder();
  ClearFolder(folder, "*.*", /*removeFolder=*/true);

  EXPECT_FALSE(fs::exists(folder + "a.htm"));
  EXPECT_FALSE(fs::exists(folder + "B.TXT"));
  // Mode 0444 does not protect a file from deletion on Linux: removing a name needs write
  // permission on the folder, not on the file.
  EXPECT_FALSE(fs::exists(folder + "readonly.htm"));
  EXPECT_FALSE(fs::is_symlink(folder + "link.htm"));
  EXPECT_TRUE(fs::exists(target)) << "removing a link must not touch its target";
  EXPECT_TRUE(fs::exists(folder + ".hidden"));
  EXPECT_TRUE(fs::exists(folder + "sub/inner.htm"));
  EXPECT_TRUE(fs::is_directory(folder)) << "a folder that still holds things stays";
  EXPECT_EQ(CurrentFolder(), before) << "the process's current folder never changes";
}

TEST_F(ClearFolderTest, EmptyMaskMeansEveryFileAndTheEmptyFolderGoes) {
  world.Write(folder + "a.htm", "a");
  world.Write(folder + "noextension", "n");
  // The trailing slash is cut off here, so the folder must be accepted without it as well.
  ClearFolder(folder.substr(0, folder.size() - 1), "", /*removeFolder=*/true);
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(ClearFolderTest, MaskSelectsFilesAndFlagOffKeepsFolder) {
  world.Write(folder + "a.htm", "a");
  world.Write(folder + "b.JPG", "b");
  ClearFolder(folder, "*.jpg", /*removeFolder=*/false);
  EXPECT_TRUE(fs::exists(folder + "a.htm"));
  // The mask is lower case and the name upper case, so this also shows that case is ignored.
  EXPECT_FALSE(fs::exists(folder + "b.JPG"));
  // This empties the folder, yet it stays, because the flag decides and not only whether anything
  // is left.
  ClearFolder(folder, "*.*", /*removeFolder=*/false);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(ClearFolderTest, MissingFolderIsNoError) {
  // There is no expectation on the call itself: an exception escaping from it would fail the test.
  ClearFolder(world.root() + "nowhere/", "*.*", true);
  EXPECT_FALSE(fs::exists(world.root() + "nowhere"));
}

TEST(MatchesMask, WindowsStyleWildcards) {
  // The name has no dot, yet `*.*` matches it, as on Windows.
  EXPECT_TRUE(MatchesMask("anything", "*.*"));
  EXPECT_TRUE(MatchesMask("a.HTM", "*.htm"));
  // The mask must cover the whole name: the final "l" is left over.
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
  // The length of 5 is needed: built from the bare literal, the string would end at the NUL, and
  // the path would be the existing `f.htm`.
  EXPECT_FALSE(FileExists(file + std::string("\0.png", 5)));
  EXPECT_FALSE(FolderExists(world.root() + std::string("\0", 1)));
}

TEST(ListPlainFiles, ListsRegularFilesOnly) {
  testing::TestFolders world;
  const std::string folder = world.root() + "list/";
  world.Write(folder + "a.htm", "a");
  world.Write(folder + ".hidden", "h");
  world.Write(folder + "sub/x", "x");
  // A link to a regular file is listed under its own name, so "regular" is judged by what the link
  // leads to.
  fs::create_symlink(folder + "a.htm", folder + "alias.htm");
  auto names = ListPlainFiles(folder);
  // A folder's entries come in no fixed order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.htm", "alias.htm"}));
}

TEST(ReadAndWrite, FailuresCarryAReadableMessage) {
  testing::TestFolders world;
  try {
    ReadFileBytes(world.root() + "missing.opf");
    // Reached only if nothing was thrown.
    FAIL() << "expected a FileError";
  } catch (const FileError& error) {
    EXPECT_THAT(error.what(), HasSubstr("missing.opf"));
  }
  // Missing parent folders are an error here; they are not created.
  EXPECT_THROW(WriteFileBytes(world.root() + "no/such/folder/x.opf", "x"), FileError);
  SaveTextLines(world.root() + "lines.txt", {"a", "b"});
  // The last line gets its CR LF too, and reading the file back does not turn that into an extra
  // empty line.
  EXPECT_EQ(ReadFileBytes(world.root() + "lines.txt"), "a\r\nb\r\n");
  EXPECT_EQ(ReadTextLines(world.root() + "lines.txt"), (std::vector<std::string>{"a", "b"}));
}

TEST(ReadAndWrite, TextLinesAreReadWithinTwiceTheFileOrRefused) {
  testing::TestFolders world;
  // Ordinary lines, and a few empty ones, are read.
  std::string text;
  // Each pass adds an item line and an empty one, so 20000 passes give the 40000 lines expected
  // below.
  for (int i = 0; i < 20000; ++i) text += "    <item id=\"p" + std::to_string(i) + "\" href=\"p.htm\" />\r\n\r\n";
  const std::string ordinary = world.Write(world.root() + "ordinary.opf", text);
  EXPECT_EQ(ReadTextLines(ordinary).size(), 40000u);
  // A flood of empty lines would take 32 times the file as strings.
  const std::string flood = world.Write(world.root() + "flood.ini", std::string(4 << 20, '\n'));
  // 4 << 20 is 4194304 line ends. At 32 bytes for each empty string, a 4 MiB file would fill 128
  // MiB.
  try {
    ReadTextLines(flood);
    FAIL() << "a flood of empty lines was taken in";
  } catch (const FileError& error) {
    EXPECT_THAT(error.what(), HasSubstr("too many short lines"));
  }
  // Files are read in pieces of 64 KiB: lines and CR LF pairs that span
  // two pieces, and every way a file can end, split as the whole text does.
  const std::string piece(65535, 'a');
  // `piece` is 65535 bytes, one short of 64 KiB, so the first byte of the tail is the last of the
  // first piece read. With "\r\nb" the CR ends one piece and the LF starts the next.
  for (const std::string& tail : {std::string("\r\nb"), std::string("\r\r\n"), std::string("b\r"), std::string("\n"),
                                  std::string("bc\n\nd"), std::string("")}) {
    // The two pieces and "e" form a final line of 131071 bytes without a line end, longer than a
    // single read.
    const std::string bytes = piece + tail + "\r\n" + piece + piece + "e";
    const std::string spanning = world.Write(world.root() + "spanning.txt", bytes);
    EXPECT_EQ(ReadTextLines(spanning), SplitLines(bytes)) << "tail " << tail.size();
  }
  // Over the limit, a pipe: refused before a byte is read.
  EXPECT_THROW(ReadTextLines(ordinary, 1000), FileError);
  // Asserted, because without the pipe the next line would throw for a missing file and pass for
  // the wrong reason.
  ASSERT_EQ(::mkfifo((world.root() + "pipe.ini").c_str(), 0600), 0);
  EXPECT_THROW(ReadTextLines(world.root() + "pipe.ini"), FileError);
}

// Writes and copies replace their target in one step: a failure leaves the
// old file as it was and no partial file behind.
TEST(SafeWrites, AFullDiskLeavesTheOldFileAndNoLeftovers) {
  testing::TestFolders world;
  const std::string disk = world.root() + "disk/";
  fs::create_directories(disk);
  const auto mount = testing::ScopedMount::TinyFileSystem(disk, 64 * 1024);
  if (!mount) GTEST_SKIP() << "mounting a small file system needs root";
  // Kept outside the small disk. At 200 KiB it cannot fit into 64 KiB, whatever else is there.
  const std::string big = world.Write(world.root() + "big.lit", std::string(200 * 1024, 'x'));

  WriteFileBytes(disk + "book.lit", "old ebook");
  EXPECT_THROW(CopyFileSafely(big, disk + "book.lit"), FileError);
  EXPECT_THROW(WriteFileBytes(disk + "book.lit", std::string(200 * 1024, 'y')), FileError);
  EXPECT_EQ(ReadFileBytes(disk + "book.lit"), "old ebook");
  // The one entry is `book.lit`; a temporary file left by either failed write would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator()), 1) << "no temporary file left";

  // The same failure with no old file to keep: the target must not appear at all, and the system's
  // own reason must reach the message.
  try {
    CopyFileSafely(big, disk + "new.lit");
    FAIL() << "expected a FileError";
  } catch (const FileError& error) {
    EXPECT_THAT(error.what(), HasSubstr("No space left on device"));
  }
  EXPECT_FALSE(fs::exists(disk + "new.lit"));

  // Works only if the failed attempts gave their space back, and shows that an existing file is
  // replaced when the new one fits.
  CopyFileSafely(world.Write(world.root() + "small.lit", "new ebook"), disk + "book.lit");
  EXPECT_EQ(ReadFileBytes(disk + "book.lit"), "new ebook");
}

TEST(ConfinedFolder, HoldsOnlyRegularFilesThatReallyLieInside) {
  testing::TestFolders world;
  const std::string folder = world.source();
  world.Write(folder + "a.htm", "a");
  world.Write(folder + "images/p.png", "p");
  const std::string outside = world.Write(world.root() + "secret.htm", "secret");
  fs::create_symlink(folder + "a.htm", folder + "inside-link.htm");
  // A relative link is resolved from the folder that holds the link, which here is the source
  // folder.
  fs::create_symlink("images/p.png", folder + "relative-link.png");
  fs::create_symlink(outside, folder + "outside-link.htm");
  // Links a whole folder, so `up/secret.htm` leaves by way of a parent although its last part is
  // an ordinary file.
  fs::create_symlink(world.root(), folder + "up");
  fs::create_symlink(folder + "nowhere.htm", folder + "dangling.htm");
  fs::create_symlink(folder + "loop2.htm", folder + "loop1.htm");
  fs::create_symlink(folder + "loop1.htm", folder + "loop2.htm");
  ::mkfifo((folder + "pipe.htm").c_str(), 0600);

  const ConfinedFolder confined(folder);
  for (const char* name : {"a.htm", "images/p.png", "./a.htm", "inside-link.htm", "relative-link.png"})
    EXPECT_TRUE(confined.Holds(name)) << name;
  // These fail for different reasons: some lead outside, some lead nowhere or in a circle, and
  // `pipe.htm` and `images` lie inside but are not regular files.
  for (const char* name :
       {"outside-link.htm", "up/secret.htm", "dangling.htm", "loop1.htm", "pipe.htm", "images", "missing.htm",
        "images/missing.png", "../secret.htm", "images/../../secret.htm", "", "/etc/passwd", "C:a.htm"})
    EXPECT_FALSE(confined.Holds(name)) << name;
  // The explicit length keeps the bytes after the NUL; without it the name would be `a.htm`, which
  // is held.
  EXPECT_FALSE(confined.Holds(std::string("a.htm\0.png", 11)));

  // A source folder reached through a link of its own is still the folder.
  fs::create_symlink(folder, world.root() + "alias");
  EXPECT_TRUE(ConfinedFolder(world.root() + "alias/").Holds("a.htm"));
  // Resolving the folder's own link must not loosen the check on the names within it.
  EXPECT_FALSE(ConfinedFolder(world.root() + "alias/").Holds("outside-link.htm"));
  EXPECT_FALSE(ConfinedFolder(world.root() + "missing/").Holds("a.htm"));
}

TEST(SamePlace, ComparesAsTheFileSystemResolves) {
  testing::TestFolders world;
  const std::string library = world.library();
  // Created first, so that the link and the other spellings have a real folder to resolve to.
  fs::create_directories(library);
  fs::create_symlink(library, world.documents() + "Shelf");
  EXPECT_TRUE(SamePlace(world.documents() + "My Library", library));
  EXPECT_TRUE(SamePlace(world.documents() + "Shelf", library)) << "through a link";
  EXPECT_TRUE(SamePlace(world.documents() + "./My Library/", library));
  EXPECT_FALSE(SamePlace(world.documents() + "my library", library)) << "this file system tells case apart";
  EXPECT_FALSE(SamePlace(world.documents() + "Work", library));
  // With nothing on disk to resolve, the "." and the trailing slash must still make no difference.
  EXPECT_TRUE(SamePlace(world.root() + "new/x", world.root() + "new/./x/")) << "places that do not exist yet";
}

}  // namespace
}  // namespace lumevra
