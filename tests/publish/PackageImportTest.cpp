/*
 * Checks how an existing package is read for publishing: ReadPackageForImport turns its bytes into
 * a title, a file list and a failure text, and LocatePackage splits the path to it. Package() and
 * Item() build small packages as text, and the fixture fills a source folder with files for them,
 * because listed names are looked up on disk. The file list comes back in the reverse of the
 * manifest's order, so the expected lists read backwards. One test feeds the reader what
 * WritePackageFile wrote, which ties the two halves together.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "publish/PackageFile.h"
#include "publish/PackageImport.h"
#include "support/TestFolders.h"
#include "util/Files.h"
#include "util/Text.h"

namespace lumevra {
namespace {

using Lines = std::vector<std::string>;

// An OEB 1 package with the given title line, manifest lines and guide
// lines, as bytes.
std::string Package(const std::string& titleLine, const Lines& manifest,
                    const Lines& guide = {"    <reference type=\"toc\" title=\"Contents\" href=\"toc.htm\" />"}) {
  Lines lines = {"<package unique-identifier=\"x\">",
                 "  <metadata>",
                 "    <dc-metadata>",
                 titleLine,
                 "    </dc-metadata>",
                 "  </metadata>",
                 "  <manifest>"};
  lines.insert(lines.end(), manifest.begin(), manifest.end());
  lines.insert(lines.end(), {"  </manifest>", "  <spine>", "  </spine>", "  <guide>"});
  lines.insert(lines.end(), guide.begin(), guide.end());
  lines.insert(lines.end(), {"  </guide>", "</package>"});
  return JoinLinesCrLf(lines);
}

std::string Item(const std::string& href) {
  // The name goes in unescaped, so it must not hold characters that XML reserves. Such names are
  // written out by hand in the tests.
  return "    <item id=\"" + href + "\" href=\"" + href + "\" media-type=\"text/html\" />";
}

const std::string kTitle = "      <dc:Title>Emma</dc:Title>";

class PackageImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"toc.htm", "TOC.HTM", "a.htm", "b.htm", "pic.gif", "pic.bmp", "R&D <1>.htm",
                             "chapter one.html", "Text/ch1.xhtml", "toc.ncx", "style.css"})
      world.Write(world.source() + name, "x");
    world.Write(world.root() + "outside.htm", "x");
    // By its name this file is inside the source folder, by its target it is outside, so it must
    // count as missing.
    std::filesystem::create_symlink(world.root() + "outside.htm", world.source() + "escape.htm");
  }
  // "Emma" is the package name, which serves as title when the package has no title element.
  ImportedPackage Read(const std::string& bytes) { return ReadPackageForImport(bytes, "Emma", world.source()); }

  testing::TestFolders world;
};

TEST_F(PackageImportTest, ReportsTheFirstFailedCheckExactly) {
  // The rows also fix the order of the checks. notes.doc and sub/toc.htm do not exist on disk, yet
  // the complaint is about the extension or the contents page, so both of those checks come before
  // the one for missing files.
  const struct {
    const char* what;
    Lines manifest;
    std::string failure;
  } cases[] = {
      {"no items", {}, "The manifest lists no files."},
      {"only web addresses", {Item("https://example.org/a.htm")}, "The manifest lists no files."},
      {"the guide's contents page is not listed; one in a sub-folder does not count",
       {Item("a.htm"), Item("sub/toc.htm")},
       "The Table of Contents page named \"toc.htm\" could not be found."},
      {"other extensions in an OEB 1 package, named in list order (the manifest's reverse)",
       {Item("toc.htm"), Item("pic.bmp"), Item("a.htm"), Item("notes.doc")},
       "\"notes.doc\"\r\n\"pic.bmp\"\r\n\r\nOnly htm, html, txt, css, xml, gif, jpg, jpeg, and "
       "png files may be listed in the manifest."},
      {"missing files in reverse manifest order; names and links leading outside count as missing",
       {Item("toc.htm"), Item("gone1.htm"), Item("a.htm"), Item("gone2.css"), Item("../outside.htm"),
        Item("escape.htm")},
       "\"escape.htm\"\r\n\"../outside.htm\"\r\n\"gone2.css\"\r\n\"gone1.htm\"\r\n\r\nFiles listed in the "
       "manifest could not be found in the source folder."},
      {"an item without href is named with its line",
       {Item("toc.htm"), "    <item id=\"a\" />"},
       "\"<item id=\"a\"> on line 9\"\r\n\r\nThese manifest items do not give their file name (href=\"...\")."},
  };
  for (const auto& c : cases) {
    const ImportedPackage package = Read(Package(kTitle, c.manifest));
    EXPECT_FALSE(package.Passed()) << c.what;
    // The whole text is compared, so the order of the names and the CR LF line ends are part of
    // what callers can rely on.
    EXPECT_EQ(package.failure, c.failure) << c.what;
    EXPECT_EQ(package.title, "Emma") << c.what;
  }
}

TEST_F(PackageImportTest, ReadsItemsAsXmlWhateverTheirLayout) {
  // The items vary in the case of tags and attributes, in quote style, in line breaks, and in how
  // a name is encoded: &amp; and %20 must both be decoded. The guide's "TOC.HTM#top" must lose its
  // fragment before it is matched with the listed TOC.HTM.
  const ImportedPackage package = Read(Package(
      kTitle,
      {Item("TOC.HTM"), "<ITEM ID=\"x\" HREF=\"pic.gif\"/>", "<item  media-type=\"text/html\"",
       "      href='R&amp;D &lt;1&gt;.htm'  id=\"r\"/>", "<item id=\"c\" href=\"chapter%20one.html\"/>", Item("a.htm")},
      {"<reference type=\"TOC\" href=\"TOC.HTM#top\"/>"}));
  EXPECT_TRUE(package.Passed()) << package.failure;
  EXPECT_EQ(package.fileList, (Lines{"a.htm", "chapter one.html", "R&D <1>.htm", "pic.gif", "TOC.HTM"}));
}

TEST_F(PackageImportTest, PublishesAnOpf2PackageWithoutAContentsPage) {
  const std::string opf2 =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">\n"
      " <metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Modern</dc:title></metadata>\n"
      " <manifest>\n"
      "  <item href=\"Text/ch1.xhtml\" id=\"ch1\" media-type=\"application/xhtml+xml\"/>\n"
      "  <item href=\"toc.ncx\" id=\"ncx\" media-type=\"application/x-dtbncx+xml\"/>\n"
      "  <item href=\"style.css\" id=\"css\" media-type=\"text/css\"/>\n"
      " </manifest>\n"
      " <spine toc=\"ncx\"><itemref idref=\"ch1\"/></spine>\n"
      "</package>\n";
  // This package has neither a guide nor a toc.htm, and lists .xhtml and .ncx files. It passes,
  // although an OEB 1 package must list its contents page.
  const ImportedPackage package = Read(opf2);
  EXPECT_TRUE(package.Passed()) << package.failure;
  EXPECT_EQ(package.title, "Modern");
  EXPECT_EQ(package.fileList, (Lines{"style.css", "toc.ncx", "Text/ch1.xhtml"}));

  // The same package in UTF-16, as some tools write it.
  std::string declared = opf2;
  // The declaration has to name the encoding the bytes are really in. 5 is the length of "UTF-8".
  declared.replace(declared.find("UTF-8"), 5, "UTF-16");
  // The little-endian byte-order mark. The text is plain ASCII, so each character becomes its own
  // byte followed by a zero byte.
  std::string utf16 = "\xFF\xFE";
  for (const char c : declared) {
    utf16 += c;
    utf16 += '\0';
  }
  const ImportedPackage wide = Read(utf16);
  EXPECT_TRUE(wide.Passed()) << wide.failure;
  EXPECT_EQ(wide.fileList, package.fileList);
}

TEST_F(PackageImportTest, TitleComesFromTheTitleElementOrThePackageName) {
  // Entities are decoded once only, so "&amp;lt;" gives "&lt;" and not "<". An empty title element
  // stays empty; the package name steps in only when there is no such element.
  const struct {
    const char* line;
    const char* title;
  } cases[] = {
      {"<DC:TITLE>Capitals</DC:TITLE>", "Capitals"},
      {"<dc:Title>Tips &amp; tricks &lt;2&gt; &quot;q&quot; &apos;s&apos; &amp;lt;</dc:Title>",
       "Tips & tricks <2> \"q\" 's' &lt;"},
      {"<dc:Title lang=\"en\"> Attributes and blanks </dc:Title>", "Attributes and blanks"},
      {"<dc:Title></dc:Title>", ""},
      {"<dc:Creator>No title</dc:Creator>", "Emma"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(Package(c.line, {Item("toc.htm")})).title, c.title) << c.line;
}

TEST_F(PackageImportTest, ReadsBackWhatThePackageWriterWrote) {
  EbookDescription ebook;
  ebook.title = "Tips & tricks <2nd ed.>";
  ebook.fileName = "Tips";
  ebook.identifierScheme = "ISBN";
  const std::string work = world.work();
  ASSERT_TRUE(CreateFolder(work));
  const std::string path = WritePackageFile(ebook, {"R&D <1>.htm", "a.htm", "pic.gif"}, {"a.htm"}, work, {2026, 1, 1});

  const ImportedPackage package = ReadPackageForImport(ReadFileBytes(path), "Tips", world.source());
  EXPECT_TRUE(package.Passed()) << package.failure;
  EXPECT_EQ(package.title, ebook.title);
  // toc.htm was not in the list given to the writer. The writer adds its item after the files, and
  // the reversed order brings it to the front.
  EXPECT_EQ(package.fileList, (Lines{"toc.htm", "pic.gif", "a.htm", "R&D <1>.htm"}));
}

TEST(LocatePackage, SplitsFolderAndNameLessItsExtension) {
  // Only the last extension is cut, so "my.book.opf" gives "my.book", while ".opf" and "ab" give
  // an empty name. The folder keeps its final slash, and is empty for a bare file name. A package
  // needs a name before its ".opf", in either case.
  const struct {
    const char* path;
    const char* folder;
    const char* file;
    const char* name;
    bool isPackage;
  } cases[] = {
      {"/home/u/books/Emma.opf", "/home/u/books/", "Emma.opf", "Emma", true},
      {"/home/u/books/Emma.OPF", "/home/u/books/", "Emma.OPF", "Emma", true},
      {"/x/my.book.opf", "/x/", "my.book.opf", "my.book", true},
      {"Emma.opf", "", "Emma.opf", "Emma", true},
      {"/x/Emma.txt", "/x/", "Emma.txt", "Emma", false},
      {"/x/.opf", "/x/", ".opf", "", false},
      {"/x/ab", "/x/", "ab", "", false},
  };
  for (const auto& c : cases) {
    const PackageLocation location = LocatePackage(c.path);
    EXPECT_EQ(location.sourceFolder, c.folder) << c.path;
    EXPECT_EQ(location.packageFile, c.file) << c.path;
    EXPECT_EQ(location.packageName, c.name) << c.path;
    EXPECT_EQ(IsPackageFileName(location.packageFile), c.isPackage) << c.path;
  }
}

}  // namespace
}  // namespace lumevra
