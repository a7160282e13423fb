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

// A package with the given title line and manifest lines.
Lines Package(const std::string& titleLine, const Lines& manifest) {
  Lines lines = {"<package unique-identifier=\"x\">", "  <metadata>", "    <dc-metadata>",
                 titleLine,   "    </dc-metadata>", "  </metadata>", "  <manifest>"};
  lines.insert(lines.end(), manifest.begin(), manifest.end());
  lines.insert(lines.end(), {"  </manifest>", "  <spine>", "  </spine>", "</package>"});
  return lines;
}

std::string Item(const std::string& href) {
  return "    <item id=\"" + href + "\" href=\"" + href + "\" media-type=\"text/html\" />";
}

const std::string kTitle = "      <dc:Title>Emma</dc:Title>";

class PackageImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"toc.htm", "TOC.HTM", "a.htm", "b.htm", "pic.gif", "pic.bmp",
                             "R&D <1>.htm"})
      world.Write(world.source() + name, "x");
    world.Write(world.root() + "outside.htm", "x");
    std::filesystem::create_symlink(world.root() + "outside.htm", world.source() + "escape.htm");
  }
  ImportedPackage Read(const Lines& lines) {
    return ReadPackageForImport(lines, "Emma", world.source());
  }

  testing::TestFolders world;
};

TEST_F(PackageImportTest, ReportsTheFirstFailedCheckExactly) {
  const struct {
    const char* what;
    Lines manifest;
    std::string failure;
  } cases[] = {
      {"no item lines: two blanks, capitals, split over two lines",
       {"    <item  id=\"a\" href=\"toc.htm\" />", "    <ITEM ID=\"b\" href=\"toc.htm\" />",
        "    <item", "      id=\"c\" href=\"toc.htm\" />"},
       "The manifest lists no files. Click OK to exit."},
      {"no toc.htm; one in a sub-folder does not count",
       {Item("a.htm"), Item("sub/toc.htm")},
       "The Table of Contents page named \"toc.htm\" could not be found. Click OK to exit."},
      {"other extensions, named in list order (the manifest's reverse)",
       {Item("toc.htm"), Item("pic.bmp"), Item("a.htm"), Item("notes.doc")},
       "\"notes.doc\"\r\n\"pic.bmp\"\r\n\r\nOnly htm, html, txt, css, xml, gif, jpg, jpeg, and "
       "png files may be listed in the manifest. Click OK to exit."},
      {"missing files in reverse manifest order; names and links leading outside count as missing",
       {Item("toc.htm"), Item("gone1.htm"), Item("a.htm"), Item("gone2.css"),
        Item("../outside.htm"), Item("escape.htm")},
       "\"escape.htm\"\r\n\"../outside.htm\"\r\n\"gone2.css\"\r\n\"gone1.htm\"\r\n\r\nFiles listed in the manifest "
       "could not be found in the source folder. Click OK to exit."},
      {"an item whose href is not in double quotes is named",
       {Item("toc.htm"), "    <item id=\"a\" href='a.htm' />", "    <item id=\"b\"",
        "          href=\"b.htm\" />"},
       "\"<item id=\"b\"\"\r\n\"<item id=\"a\" href='a.htm' />\"\r\n\r\nThese manifest items do "
       "not give their file name in double quotes (href=\"...\"). Click OK to exit."},
  };
  for (const auto& c : cases) {
    const ImportedPackage package = Read(Package(kTitle, c.manifest));
    EXPECT_FALSE(package.Passed()) << c.what;
    EXPECT_EQ(package.failure, c.failure) << c.what;
    EXPECT_EQ(package.title, "Emma") << c.what;
  }
}

TEST_F(PackageImportTest, PassingPackageGivesItsFilesLastFirst) {
  const ImportedPackage package =
      Read(Package(kTitle, {Item("TOC.HTM"), "<item id=\"x\" HREF=\"pic.gif\">",
                            Item("R&amp;D &lt;1&gt;.htm"), Item("a.htm")}));
  EXPECT_TRUE(package.Passed()) << package.failure;
  EXPECT_EQ(package.fileList, (Lines{"a.htm", "R&D <1>.htm", "pic.gif", "TOC.HTM"}));
}

TEST_F(PackageImportTest, TitleComesFromTheTitleElementOrThePackageName) {
  const struct {
    const char* line;
    const char* title;
  } cases[] = {
      {"<DC:TITLE>Capitals</DC:TITLE>", "Capitals"},
      {"<dc:Title>Tips &amp; tricks &lt;2&gt; &quot;q&quot; &apos;s&apos; &amp;lt;</dc:Title>",
       "Tips & tricks <2> \"q\" 's' &lt;"},
      {"<dc:Title></dc:Title>", ""},
      {"<dc:Creator>No title</dc:Creator>", "Emma"},
      {"<dc:Title lang=\"en\">Attributes</dc:Title>", "Emma"},
      {"<dc:Title>Never closed", "Emma"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Read(Package(c.line, {Item("toc.htm")})).title, c.title) << c.line;
}

TEST_F(PackageImportTest, ReadsBackWhatThePackageWriterWrote) {
  EbookDescription ebook;
  ebook.title = "Tips & tricks <2nd ed.>";
  ebook.fileName = "Tips";
  ebook.identifierScheme = "ISBN";
  const std::string work = world.work();
  ASSERT_TRUE(CreateFolder(work));
  const std::string path =
      WritePackageFile(ebook, {"R&D <1>.htm", "a.htm", "pic.gif"}, {"a.htm"}, work, {2026, 1, 1});

  const ImportedPackage package = ReadPackageForImport(ReadTextLines(path), "Tips", world.source());
  EXPECT_TRUE(package.Passed()) << package.failure;
  EXPECT_EQ(package.title, ebook.title);
  EXPECT_EQ(package.fileList, (Lines{"toc.htm", "pic.gif", "a.htm", "R&D <1>.htm"}));
}

TEST(LocatePackage, SplitsFolderAndNameLessItsExtension) {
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
