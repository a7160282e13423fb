/*
 * Tests the text work and the file work behind a page that is added to an ebook's package.
 * WithCreatedWithEntries is checked as a plain function from package text to package text.
 * CreatedWithAdditions is checked on files in a temporary work folder: Insert writes the page and
 * picture and changes the package, and Remove has to take all that back. The package is compared
 * byte for byte with its earlier state, so a changed line end fails too.
 */
#include <gmock/gmock.h>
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

using ::testing::HasSubstr;
using Lines = std::vector<std::string>;

const std::string kFirstItem = "    <item id=\"Lumevra ad\" href=\"Lumevra_ad.htm\" media-type=\"text/html\" />";
const std::string kSecondItem = "    <item id=\"castle\" href=\"Lumevra_ad.jpg\" media-type=\"image/jpeg\" />";
const std::string kItemRef = "    <itemref idref=\"Lumevra ad\" />";

TEST(CreatedWithPage, WritesTheTwentySevenLinesWithCrLf) {
  testing::TestFolders world;
  WriteCreatedWithPage(world.root());
  const std::string bytes = ReadFileBytes(world.root() + "Lumevra_ad.htm");
  const Lines lines = CreatedWithPageLines();

  // ASSERT ends the test here on a shorter list; the indexes below reach up to 26 and would read
  // past its end.
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(bytes, JoinLinesCrLf(lines));
  EXPECT_EQ(lines[0], "<html>");
  EXPECT_EQ(lines[8], "    <td align=\"left\"><img src=\"Lumevra_ad.jpg\" alt=\"\" border=\"0\" hspace=\"4\" /></td>");
  EXPECT_EQ(lines[11], "      <a href=\"" + ProductWebPage() + "\"><span");
  EXPECT_THAT(lines[11], HasSubstr("/view.php?software=Lumevra\"><span"));
  EXPECT_EQ(lines[16], "      The easy way for anyone to create Reader ebooks.<br />");
  EXPECT_EQ(lines[20].rfind("      Copyright", 0), 0u) << lines[20];
  EXPECT_EQ(lines[26], "</html>");
}

// The items go directly behind the manifest's start tag and the itemref before the first spine end
// tag. A package that lacks one of these places goes without that entry, and everything else must
// come through unchanged.
TEST(WithCreatedWithEntries, GoesInAtThePackagesElementsWhateverItsLineBreaks) {
  // The break stands before each item and not after the last, so whatever followed the start tag
  // now follows the second item. It is CR LF even where the package uses bare LF.
  const std::string items = "\r\n" + kFirstItem + "\r\n" + kSecondItem;
  // The form for a spine end that shares its line with other text. Where only blanks stand before
  // the end tag, as in the first row, kItemRef gets a line of its own above it.
  const std::string itemref = "<itemref idref=\"Lumevra ad\" />";
  const struct {
    const char* what;
    std::string package;
    std::string expected;
  } cases[] = {
      {"lines of their own, indented spine end",
       "<package>\r\n<MANIFEST>\r\n</manifest>\r\n<spine>\r\n  </spine>\r\n</package>\r\n",
       "<package>\r\n<MANIFEST>" + items + "\r\n</manifest>\r\n<spine>\r\n" + kItemRef +
           "\r\n  </spine>\r\n</package>\r\n"},
      {"one line (OPF 2), a prefix and attributes",
       "<opf:package><opf:manifest id=\"m\"><item id=\"a\"/></opf:manifest><opf:spine toc=\"ncx\"><itemref "
       "idref=\"a\"/></opf:spine></opf:package>",
       "<opf:package><opf:manifest id=\"m\">" + items +
           "<item id=\"a\"/></opf:manifest><opf:spine toc=\"ncx\"><itemref idref=\"a\"/>" + itemref +
           "</opf:spine></opf:package>"},
      {"a spine end after text on its line, only the first spine end",
       "<manifest>\n</manifest>\n<spine>x </SPINE>\n</spine>",
       "<manifest>" + items + "\n</manifest>\n<spine>x " + itemref + "</SPINE>\n</spine>"},
      {"tags in comments, CDATA and instructions are not elements",
       "<?x <manifest>?><!-- </spine> --><![CDATA[<manifest>]]><manifest></manifest><spine></spine>",
       "<?x <manifest>?><!-- </spine> --><![CDATA[<manifest>]]><manifest>" + items + "</manifest><spine>" + itemref +
           "</spine>"},
      {"names that only begin like the elements", "<manifests><spine></spineless>", "<manifests><spine></spineless>"},
      {"an empty manifest element takes no items", "<manifest/><spine></spine>",
       "<manifest/><spine>" + itemref + "</spine>"},
      {"neither element", "<package>\n</package>", "<package>\n</package>"},
      {"an unclosed comment hides the rest", "<!-- <manifest>", "<!-- <manifest>"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithCreatedWithEntries(c.package), c.expected) << c.what;
}

class CreatedWithAdditionsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(CreateFolder(work)); }

  testing::TestFolders world;
  // Needs world to be built first: members are initialised in the order of their declaration.
  std::string work = world.work();
  // The length is given because the text holds a NUL; built from the literal alone, the string
  // would end after JFIF.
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
  // Searches anew at each call, because an insert into the vector can invalidate iterators found
  // before it.
  const auto at = [&](const std::string& line) { return std::find(expected.begin(), expected.end(), line); };
  expected.insert(at("  </spine>"), kItemRef);
  expected.insert(at("  <manifest>") + 1, {kFirstItem, kSecondItem});
  EXPECT_EQ(SplitLines(ReadFileBytes(package)), expected);
  // One line above the spine end is the added itemref, two lines above is the package's own last
  // one, so the page comes after b.htm in reading order.
  EXPECT_EQ(*(at("  </spine>") - 2), "    <itemref idref=\"b.htm\" />");
  EXPECT_EQ(ReadFileBytes(work + "Lumevra_ad.jpg"), picture) << "the picture is saved unchanged";
  EXPECT_EQ(ReadFileBytes(work + "Lumevra_ad.htm"), JoinLinesCrLf(CreatedWithPageLines()));

  additions.Remove();
  EXPECT_EQ(ReadFileBytes(package), original);
  EXPECT_FALSE(FileExists(work + "Lumevra_ad.jpg"));
  EXPECT_FALSE(FileExists(work + "Lumevra_ad.htm"));
}

// The added names and ids share one number that is free for all of them. The plain page name is
// taken by a file, and 2 is ruled out by the id "castle 2" although no file has that number, so
// all four get 3.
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
  EXPECT_THAT(inserted, HasSubstr("<item id=\"Lumevra ad 3\" href=\"Lumevra_ad_3.htm\""));
  EXPECT_THAT(inserted, HasSubstr("<item id=\"castle 3\" href=\"Lumevra_ad_3.jpg\""));
  EXPECT_THAT(inserted, HasSubstr("<itemref idref=\"Lumevra ad 3\" />"));
  // The page has to point at the picture under its numbered name, so its text depends on the
  // number chosen.
  EXPECT_THAT(ReadFileBytes(work + "Lumevra_ad_3.htm"), HasSubstr("<img src=\"Lumevra_ad_3.jpg\""));
  EXPECT_EQ(ReadFileBytes(work + "Lumevra_ad.htm"), "the user's page");

  additions.Remove();
  EXPECT_EQ(ReadFileBytes(work + "Lumevra_ad.htm"), "the user's page");
  EXPECT_EQ(ReadFileBytes(work + "lumevra_ad.JPG"), "the user's picture");
  EXPECT_FALSE(FileExists(work + "Lumevra_ad_3.htm"));
  EXPECT_FALSE(FileExists(work + "Lumevra_ad_3.jpg"));
}

TEST_F(CreatedWithAdditionsTest, AOneLinePackageComesOutByteForByte) {
  const std::string original =
      "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\"><manifest><item "
      "id=\"a\" href=\"a.htm\" media-type=\"application/xhtml+xml\"/></manifest><spine><itemref idref=\"a\"/>"
      "</spine></package>";
  const std::string package = world.Write(work + "book.opf", original);
  CreatedWithAdditions additions;
  additions.Insert(package, work, picture);
  // Ties the file work to the text function tested above: with the plain names free, Insert writes
  // exactly its result.
  EXPECT_EQ(ReadFileBytes(package), WithCreatedWithEntries(original));
  additions.Remove();
  EXPECT_EQ(ReadFileBytes(package), original);
}

// The package mixes LF with one CR LF. A restore that split the text into lines and joined them
// with one kind of line end would change it.
TEST_F(CreatedWithAdditionsTest, RestoredPackageKeepsItsOwnLineEnds) {
  const std::string original = "<package>\n<manifest>\n</manifest>\r\n<spine>\n</spine>\n</package>";
  const std::string package = world.Write(work + "book.opf", original);
  CreatedWithAdditions additions;
  additions.Insert(package, work, picture);
  // Shows that Insert did change the file, so the comparison after Remove cannot pass merely
  // because nothing happened.
  EXPECT_NE(ReadFileBytes(package), original);
  additions.Remove();
  EXPECT_EQ(ReadFileBytes(package), original);
}

// Insert has to fail on the package before it writes the page or picture. Remove must also be
// harmless after the failed Insert, and the empty folder shows that no missing.opf was created
// either.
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
