/*
 * Pins down the text helpers of util/Text.h with literal inputs and the exact results expected.
 * The cases cut text into lines and join it again, take paths apart, refuse listed names that lead
 * out of a folder, and handle HTML white space. The last test builds its own byte strings and
 * moves one low byte through them, so a search that works in blocks is tried at each offset.
 */
#include <gtest/gtest.h>

#include "util/Text.h"

namespace lumevra {
namespace {

using Lines = std::vector<std::string>;

TEST(SplitLines, SplitsAtEachKindOfLineBreak) {
  EXPECT_EQ(SplitLines(""), Lines{});
  EXPECT_EQ(SplitLines("a"), Lines{"a"});
  EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(SplitLines("a\nb\rc\r\nd"), (Lines{"a", "b", "c", "d"}));
  // A break ends a line rather than starting a new one, so two breaks give two empty lines and no
  // third.
  EXPECT_EQ(SplitLines("\r\n\r\n"), (Lines{"", ""}));
  EXPECT_EQ(SplitLines("a\n\rb"), (Lines{"a", "", "b"}));  // LF CR is two breaks
}

TEST(JoinLinesCrLf, EndsEveryLineWithCrLf) {
  EXPECT_EQ(JoinLinesCrLf({}), "");
  EXPECT_EQ(JoinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(ExtensionOf, TakesTheLastDotUnlessAFolderFollows) {
  EXPECT_EQ(ExtensionOf("a.htm"), ".htm");
  EXPECT_EQ(ExtensionOf("my.chapter.HTML"), ".HTML");
  EXPECT_EQ(ExtensionOf("images/Logo.GIF"), ".GIF");
  EXPECT_EQ(ExtensionOf("noext"), "");
  EXPECT_EQ(ExtensionOf("dir.d/file"), "");
  EXPECT_EQ(ExtensionOf("dir.d\\file"), "");
  // Nothing after the last dot is cut off, so a query stays part of the extension.
  EXPECT_EQ(ExtensionOf("page.htm?x=1"), ".htm?x=1");
}

TEST(IsUnsafeListedName, RefusesNamesThatLeaveTheFolder) {
  for (const char* name : {"", "/etc/passwd", "\\x.htm", "C:x.htm", "c:\\x", "../x.htm", "a/../b", "a\\..\\b", ".."})
    EXPECT_TRUE(IsUnsafeListedName(name)) << name;
  // Two dots count only as a whole part of the path, so ..x.htm and a..b pass. A colon counts
  // after a drive letter: C:x.htm is refused, 1:2.htm is not.
  for (const char* name : {"x.htm", "images/a.png", "..x.htm", "a..b", ".hidden", "1:2.htm"})
    EXPECT_FALSE(IsUnsafeListedName(name)) << name;
}

TEST(PathParts, SplitAtTheLastSeparator) {
  EXPECT_EQ(FileNamePart("/a/b/c.opf"), "c.opf");
  EXPECT_EQ(FolderPart("/a/b/c.opf"), "/a/b/");
  EXPECT_EQ(FileNamePart("c.opf"), "c.opf");
  EXPECT_EQ(FolderPart("c.opf"), "");
  EXPECT_EQ(WithTrailingSeparator("/a"), "/a/");
  EXPECT_EQ(WithTrailingSeparator("/a/"), "/a/");
}

TEST(WhiteSpace, TrimsAndCollapsesHtmlWhiteSpaceOnly) {
  EXPECT_EQ(Trimmed(" \t\f\r\n a \n b \r\n"), "a \n b");
  EXPECT_EQ(Collapsed("\f a \t\n b  c\r\n"), "a b c");
  EXPECT_EQ(Collapsed("a\xC2\xA0 b"), "a\xC2\xA0 b");  // a no-break space is text
  EXPECT_EQ(Trimmed("\v"), "\v");
  EXPECT_TRUE(IsBlank(" \f\r\n"));
  EXPECT_FALSE(IsBlank(" x "));
  EXPECT_TRUE(StartsWithIgnoreCase("Data:image", "data:"));
  EXPECT_FALSE(StartsWithIgnoreCase("dat", "data:"));
}

// Eight bytes are tested at a time: the byte sought is put at every place
// in and across those steps, beside bytes just at the limit and beside
// bytes with their top bit set, which never count.
TEST(FindByteBelow, FindsTheFirstLowByteWhereverItIs) {
  for (const unsigned char limit : {1, 4, 0x20, 0x80}) {
    const std::string filler(1, static_cast<char>(limit == 0x80 ? 0x80 : limit));
    std::string text;
    // Twenty bytes make two whole steps of eight and a rest of four, so the tail is searched too.
    for (int i = 0; i < 20; ++i) text += i % 3 == 0 ? "\xFF" : filler;
    EXPECT_EQ(FindByteBelow(text, 0, limit), text.size()) << int(limit);
    for (size_t at = 0; at < text.size(); ++at) {
      std::string with = text;
      with[at] = static_cast<char>(limit - 1);
      EXPECT_EQ(FindByteBelow(with, 0, limit), at) << int(limit) << " at " << at;
      EXPECT_EQ(FindByteBelow(with, at, limit), at) << int(limit) << " at " << at;
      EXPECT_EQ(FindByteBelow(with, at + 1, limit), with.size()) << int(limit) << " at " << at;
      // Zero is below each limit tried, so a search starting after the first low byte must stop
      // here.
      with[with.size() - 1] = 0;  // a second one, last
      if (at + 1 < with.size()) {
        EXPECT_EQ(FindByteBelow(with, at + 1, limit), with.size() - 1) << int(limit);
      }
    }
  }
}

}  // namespace
}  // namespace lumevra
