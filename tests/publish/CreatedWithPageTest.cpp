#include <gtest/gtest.h>

#include <algorithm>

#include "publish/CreatedWithPage01.h"
#include "publish/PackageFile.h"
#include "support/TestFolders.h"
#include "util/Files.h"
#include "util/Product.h"
#include "util/Text.h"

namespace lumevra {
namespace {

using Lines = std::vector<std::string>;

const std::string kFirstItem = "    <item id=\"Lumevra ad\" href=\"Lumevra_ad.htm\" media-type=\"text/html\" />";
const std::string kSecondItem = "    <item id=\"castle\" href=\"Lumevra_ad.jpg\" media-type=\"image/jpeg\" />";
const std::string kItemRef = "    <itemref idref=\"Lumevra ad\" />";

TEST(CreatedWithPage, WritesTheTwentySevenLinesWithCrLf) {
  testing::TestFolders world;
  WriteCreatedWithPage(world.root());
  const std::string bytes = ReadFileBytes(world.root() + "Lumevra_ad.htm");
  const Lines lines = CreatedWithPageLines();

  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(bytes, JoinLinesCrLf(lines));
  EXPECT_EQ(lines[0], "<html>");
  EXPECT_EQ(lines[8], "    <td align=\"left\"><img src=\"Lumevra_ad.jpg\" alt=\"\" border=\"0\" hspace=\"4\" /></td>");
  EXPECT_EQ(lines[11], "      <a href=\"" + ProductWebPage() + "\"><span");
  EXPECT_NE(lines[11].find("/view.php?software=Lumevra\"><span"), std::string::npos);
  EXPECT_EQ(lines[16], "      The easy way for anyone to create Reader ebooks.<br />");
  EXPECT_EQ(lines[20].rfind("      Copyright", 0), 0u) << lines[20];
  EXPECT_EQ(lines[26], "</html>");
}

TEST(WithCreatedWithLines, PlacesTheLinesByTheMarkers) {
  const struct {
    const char* what;
    Lines package;
    Lines expected;
  } cases[] = {
      {"spine end as next-to-last line, two spine ends",
       {"<package>", "<MANIFEST>", "</manifest>", "<spine>", "x </SPINE> y", "</spine>", "</package>"},
       {"<package>", "<MANIFEST>", kFirstItem + "\r\n" + kSecondItem, "</manifest>", "<spine>", kItemRef,
        "x </SPINE> y", "</spine>", "</package>"}},
      {"one-line spine",
       {"<manifest></manifest>", "  <spine><itemref idref=\"a\" /></spine>"},
       {"<manifest></manifest>", kFirstItem + "\r\n" + kSecondItem, kItemRef,
        "  <spine><itemref idref=\"a\" /></spine>"}},
      {"no manifest", {"<package>", "<spine>", "</spine>"}, {"<package>", "<spine>", kItemRef, "</spine>"}},
      {"both markers on one line",
       {"<package><manifest></manifest><spine></spine></package>"},
       {kItemRef, "<package><manifest></manifest><spine></spine></package>", kFirstItem + "\r\n" + kSecondItem}},
      {"neither marker", {"<package>", "</package>"}, {"<package>", "</package>"}},
  };
  for (const auto& c : cases) EXPECT_EQ(WithCreatedWithLines(c.package), c.expected) << c.what;
}

class CreatedWithAdditionsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(CreateFolder(work)); }

  testing::TestFolders world;
  std::string work = world.work();
  std::string picture = std::string("\xFF\xD8\xFF\xE0 JFIF\0\r\n\x1A body \xFF\xD9", 20);
};

TEST_F(CreatedWithAdditionsTest, InsertsIntoAWrittenPackageAndRestoresItByteForByte) {
  EbookDescription ebook;
  ebook.fileName = "Emma";
  ebook.identifierScheme = "ISBN";
  const std::string package =
      WritePackageFile(ebook, {"a.htm", "b.htm"}, {"a.htm", "b.htm"}, work, PackageDate{2026, 2, 3});
  const std::string original = ReadFileBytes(package);
  const Lines originalLines = SplitLines(original);

  CreatedWithAdditions additions;
  additions.Insert(package, work, picture);

  Lines expected = originalLines;
  const auto at = [&](const std::string& line) { return std::find(expected.begin(), expected.end(), line); };
  expected.insert(at("  </spine>"), kItemRef);
  expected.insert(at("  <manifest>") + 1, {kFirstItem, kSecondItem});
  EXPECT_EQ(SplitLines(ReadFileBytes(package)), expected);
  EXPECT_EQ(*(at("  </spine>") - 2), "    <itemref idref=\"b.htm\" />");
  EXPECT_EQ(ReadFileBytes(work + "Lumevra_ad.jpg"), picture) << "the picture is saved unchanged";
  EXPECT_EQ(ReadFileBytes(work + "Lumevra_ad.htm"), JoinLinesCrLf(CreatedWithPageLines()));

  additions.Remove();
  EXPECT_EQ(ReadFileBytes(package), original);
  EXPECT_FALSE(FileExists(work + "Lumevra_ad.jpg"));
  EXPECT_FALSE(FileExists(work + "Lumevra_ad.htm"));
}

TEST_F(CreatedWithAdditionsTest, TheUsersOwnFilesAndIdsOfThePagesNamesAreKept) {
  world.Write(work + "Lumevra_ad.htm", "the user's page");
  world.Write(work + "lumevra_ad.JPG", "the user's picture");
  const std::string package =
      world.Write(work + "book.opf",
                  "<package>\n<manifest>\n<item id=\"castle 2\" href=\"c.htm\" />\n</manifest>\n"
                  "<spine>\n</spine>\n</package>");
  CreatedWithAdditions additions;
  additions.Insert(package, work, picture);
  const std::string inserted = ReadFileBytes(package);
  EXPECT_NE(inserted.find("<item id=\"Lumevra ad 3\" href=\"Lumevra_ad_3.htm\""), std::string::npos) << inserted;
  EXPECT_NE(inserted.find("<item id=\"castle 3\" href=\"Lumevra_ad_3.jpg\""), std::string::npos);
  EXPECT_NE(inserted.find("<itemref idref=\"Lumevra ad 3\" />"), std::string::npos);
  EXPECT_NE(ReadFileBytes(work + "Lumevra_ad_3.htm").find("<img src=\"Lumevra_ad_3.jpg\""), std::string::npos);
  EXPECT_EQ(ReadFileBytes(work + "Lumevra_ad.htm"), "the user's page");

  additions.Remove();
  EXPECT_EQ(ReadFileBytes(work + "Lumevra_ad.htm"), "the user's page");
  EXPECT_EQ(ReadFileBytes(work + "lumevra_ad.JPG"), "the user's picture");
  EXPECT_FALSE(FileExists(work + "Lumevra_ad_3.htm"));
  EXPECT_FALSE(FileExists(work + "Lumevra_ad_3.jpg"));
}

TEST_F(CreatedWithAdditionsTest, RestoredPackageKeepsItsOwnLineEnds) {
  const std::string original = "<package>\n<manifest>\n</manifest>\r\n<spine>\n</spine>\n</package>";
  const std::string package = world.Write(work + "book.opf", original);
  CreatedWithAdditions additions;
  additions.Insert(package, work, picture);
  EXPECT_NE(ReadFileBytes(package), original);
  additions.Remove();
  EXPECT_EQ(ReadFileBytes(package), original);
}

TEST_F(CreatedWithAdditionsTest, MissingPackageFailsWithoutWritingAnything) {
  CreatedWithAdditions additions;
  EXPECT_THROW(additions.Insert(work + "missing.opf", work, picture), FileError);
  additions.Remove();
  EXPECT_TRUE(ListPlainFiles(work).empty());
}

TEST_F(CreatedWithAdditionsTest, RemoveWithoutInsertDoesNothing) {
  CreatedWithAdditions additions;
  additions.Remove();
  EXPECT_TRUE(ListPlainFiles(work).empty());
}

}  // namespace
}  // namespace lumevra
