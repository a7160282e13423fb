/*
 * Checks the package file that is built from an EbookDescription, both as the list of lines from
 * PackageFileLines and as the bytes WritePackageFile puts on disk. Emma() gives the base
 * description, EmmaLines runs it through ResolveIdentifier and PackageFileLines with default
 * lists, and the tests change the part they are about. Tests that touch the disk use a fixture
 * whose work folder must exist, and hold its cover pictures, before WritePackageFile runs.
 * ParsedPackage reads the result back with libxml2, so escaping is judged by a real parser as well
 * as by comparing text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <memory>
#include <regex>

#include "publish/PackageFile.h"
#include "support/TestFolders.h"
#include "util/Files.h"
#include "util/Text.h"

namespace lumevra {
namespace {

using ::testing::HasSubstr;
using Lines = std::vector<std::string>;

// Returned by value, so a test can alter its own copy. Values that reach the package must agree
// with full_package.opf, which is compared byte for byte.
EbookDescription Emma() {
  EbookDescription ebook;
  ebook.title = "Emma";
  ebook.authorFirstName = "Jane";
  ebook.authorLastName = "Austen";
  ebook.fileName = "Emma";
  ebook.docType = "Manuscript.Novel";
  ebook.language = "English - United States  [en-us]";
  ebook.identifierScheme = "ISBN";
  ebook.identifierValue = "0123456789";
  ebook.subjects = {"Ficion", "Literature"};
  ebook.description = "A novel about youthful hubris.";
  ebook.coverage = "Regency England";
  return ebook;
}

// The list feeds the manifest. It mixes a name with a blank, an upper-case extension, a sub-folder
// and toc.htm, which is missing from kEmmaDocuments because the writer puts the contents page into
// the spine by itself.
const Lines kEmmaFiles = {"chapter 1.htm", "chapter2.html", "images/Logo.GIF", "notes.txt", "style.css", "toc.htm"};
const Lines kEmmaDocuments = {"chapter 1.htm", "chapter2.html", "notes.txt"};
// Month and day have one digit each, so the written date needs its leading zeros.
constexpr PackageDate kDate{2026, 1, 9};

// Takes the way from description to lines without the disk. With a scheme that asks for a fresh
// identifier, two calls give different lines.
Lines EmmaLines(const EbookDescription& ebook = Emma(), const Lines& files = kEmmaFiles,
                const Lines& documents = kEmmaDocuments, CoverFiles covers = {}) {
  return PackageFileLines(ebook, ResolveIdentifier(ebook.identifierScheme, ebook.identifierValue), files, documents,
                          covers, kDate);
}

// Index of the first line equal to `line`, or -1.
long IndexOf(const Lines& lines, const std::string& line) {
  const auto it = std::find(lines.begin(), lines.end(), line);
  // Signed, so that -1 can stand for absence. Callers must rule it out before they use the result
  // as an index.
  return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
}

bool Contains(const Lines& lines, const std::string& line) { return IndexOf(lines, line) >= 0; }

// Lines that hold `part` anywhere.
Lines LinesHolding(const Lines& lines, const std::string& part) {
  // Matches keep their order, so comparing the result with a list checks the order too. A line
  // with several hits is taken once.
  Lines found;
  for (const auto& line : lines)
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

// A package parsed by libxml2, with small look-ups by local element name.
class ParsedPackage {
 public:
  // xmlReadMemory returns null for malformed input, which leaves doc_ empty. The options keep
  // libxml2 off the network and stop it from printing its own messages.
  explicit ParsedPackage(const std::string& bytes)
      : doc_(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "package.opf", nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
             xmlFreeDoc) {}
  // Assert this before indexing what Elements() returns: after a failed parse that list is empty.
  bool WellFormed() const { return doc_ != nullptr; }

  // The elements named `name` (without prefix), in document order.
  std::vector<xmlNodePtr> Elements(const char* name) const {
    // The nodes still belong to doc_, so they are valid only as long as this ParsedPackage lives.
    std::vector<xmlNodePtr> found;
    Collect(xmlDocGetRootElement(doc_.get()), name, found);
    return found;
  }
  static std::string Content(xmlNodePtr node) { return Owned(xmlNodeGetContent(node)); }
  // A missing attribute and an empty one both come back as "".
  static std::string Attribute(xmlNodePtr node, const char* name) {
    return Owned(xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)));
  }

 private:
  // Siblings are walked by the loop and children by recursion. A node is added before its
  // descendants, which gives document order.
  static void Collect(xmlNodePtr node, const char* name, std::vector<xmlNodePtr>& found) {
    for (; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      // For a declared prefix libxml2 keeps only the local part in node->name, so "Title" finds
      // dc:Title. The comparison minds case.
      if (xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name))) found.push_back(node);
      Collect(node->children, name, found);
    }
  }
  // Takes over a string libxml2 allocated and frees it after copying. Null becomes an empty
  // string.
  static std::string Owned(xmlChar* text) {
    std::string out = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return out;
  }
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc_;
};

class PackageFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(CreateFolder(work)); }
  // WritePackageFile has no parameter for covers. It learns of them from the files in the work
  // folder, so this must come first.
  void AddCover(const char* name) { world.Write(work + name, "jpeg"); }

  testing::TestFolders world;
  // Initialised from world, so it must stay declared after it.
  std::string work = world.work();
};

TEST_F(PackageFileTest, FullDescriptionMatchesTheGoldenFileAndParses) {
  AddCover(kStandardCoverFile);
  AddCover(kPocketPcCoverFile);
  const std::string path = WritePackageFile(Emma(), kEmmaFiles, kEmmaDocuments, work, kDate);

  EXPECT_EQ(path, work + "Emma.opf");
  const std::string written = ReadFileBytes(path);
  // The macro must be a string literal, because the compiler joins it to the file name.
  EXPECT_EQ(written, ReadFileBytes(LUMEVRA_PUBLISH_TEST_DATA "full_package.opf"));
  EXPECT_TRUE(ParsedPackage(written).WellFormed());
}

TEST_F(PackageFileTest, ReplacesAnEarlierPackageOfTheSameName) {
  // Bytes left over from a longer old file would follow the last new line, so the comparison below
  // also shows that nothing of the old file survives.
  world.Write(work + "Emma.opf", std::string(10000, 'x'));
  WritePackageFile(Emma(), kEmmaFiles, kEmmaDocuments, work, kDate);
  EXPECT_EQ(SplitLines(ReadFileBytes(work + "Emma.opf")), EmmaLines());
}

TEST_F(PackageFileTest, UnwritablePackageRaisesAReadableError) {
  EbookDescription ebook = Emma();
  ebook.fileName = "no such folder/Emma";
  try {
    WritePackageFile(ebook, kEmmaFiles, kEmmaDocuments, work, kDate);
    // Reached only when nothing was thrown; without it a silent success would pass.
    FAIL() << "expected a FileError";
  } catch (const FileError& error) {
    EXPECT_THAT(error.what(), HasSubstr(work + "no such folder/Emma.opf"));
  }
}

TEST(PackageFileLines, WithoutSubjectsRightsFollowPublisher) {
  EbookDescription ebook = Emma();
  ebook.subjects.clear();
  const Lines lines = EmmaLines(ebook);
  const long publisher = IndexOf(lines, "      <dc:Publisher>Jane Austen</dc:Publisher>");
  ASSERT_GE(publisher, 0);
  EXPECT_EQ(lines[static_cast<size_t>(publisher) + 1], "      <dc:Rights>Copyright 2026, Jane Austen.</dc:Rights>");
  EXPECT_TRUE(LinesHolding(lines, "dc:Subject").empty());
  // Each cover has one item line and one reference line, so two covers make the four, and the
  // golden file has 46 + 2 + 4 = 52 lines.
  EXPECT_EQ(lines.size(), 46u);  // the golden file less two subjects and four cover lines
}

TEST_F(PackageFileTest, WithoutIdentifierAFreshLumevraIdentifierIsWritten) {
  EbookDescription ebook = Emma();
  ebook.identifierScheme = "I don't have one.";
  ebook.identifierValue = "";

  // Both calls write the same file, so the first result is read in full before the second call
  // replaces it.
  const Lines first = SplitLines(ReadFileBytes(WritePackageFile(ebook, {}, {}, work, kDate)));
  const Lines second = SplitLines(ReadFileBytes(WritePackageFile(ebook, {}, {}, work, kDate)));

  std::smatch match;
  ASSERT_TRUE(std::regex_match(first[0], match, std::regex("<package unique-identifier=\"Lumevra([0-9]{24})\">")));
  const std::string digits = match[1];
  // The digits must be the same in all three places: unique-identifier on the first line names the
  // id of this element.
  EXPECT_EQ(first[11],
            "      <dc:Identifier id=\"Lumevra" + digits + "\" scheme=\"Lumevra\">" + digits + "</dc:Identifier>");
  EXPECT_NE(first[0], second[0]) << "two publications get different identifiers";
  EXPECT_NE(first[11], second[11]);

  ebook.identifierValue = "978";  // typed before going back to "no identifier"
  // The leftover value is not dropped. It stands before 24 fresh digits, which makes 27 digits in
  // all.
  const Lines kept = EmmaLines(ebook);
  EXPECT_TRUE(std::regex_match(kept[11], std::regex("      <dc:Identifier id=\"Lumevra978[0-9]{24}\" "
                                                    "scheme=\"Lumevra\">978[0-9]{24}</dc:Identifier>")))
      << kept[11];
}

TEST(PackageFileLines, DateHasTwoDigitMonthAndDayAndTheYearInTheRights) {
  EbookDescription ebook = Emma();
  const Lines lines = PackageFileLines(ebook, ResolveIdentifier("ISBN", "1"), {}, {}, {}, PackageDate{2004, 3, 5});
  EXPECT_EQ(lines[7], "      <dc:Date event=\"publication\">2004-03-05</dc:Date>");
  EXPECT_TRUE(Contains(lines, "      <dc:Rights>Copyright 2004, Jane Austen.</dc:Rights>"));
}

TEST(PackageFileLines, ManifestAndSpineFollowTheFileAndDocumentLists) {
  // report.doc has no known media type and gets no item. TOC.HTM and toc.htm get none under their
  // own names, since the "Table of Contents" item stands for the contents page.
  const Lines files = {"NOTES.TXT", "TOC.HTM", "cover_image.jpg", "images/Logo.GIF", "report.doc", "toc.htm"};
  const Lines documents = {"TOC.HTM", "report.doc", "NOTES.TXT", "toc.htm"};
  const Lines lines = EmmaLines(Emma(), files, documents, CoverFiles{true, false});

  // The blank after "<item" keeps the "<itemref" lines out.
  EXPECT_EQ(LinesHolding(lines, "<item "),
            (Lines{
                "    <item id=\"NOTES.TXT\" href=\"NOTES.TXT\" media-type=\"text/html\" />",
                // a picture of the user's own under the cover's name keeps its item
                "    <item id=\"cover_image.jpg\" href=\"cover_image.jpg\" media-type=\"image/jpeg\" />",
                "    <item id=\"images/Logo.GIF\" href=\"images/Logo.GIF\" media-type=\"image/gif\" />",
                "    <item id=\"Table of Contents\" href=\"toc.htm\" media-type=\"text/html\" />",
                "    <item id=\"Lumevra cover image\" href=\"cover_image.jpg\" "
                "media-type=\"image/jpeg\" />",
            }));
  // The spine follows the order of the document list, with the contents page put first and its two
  // spellings taken out of the list.
  EXPECT_EQ(LinesHolding(lines, "<itemref "), (Lines{
                                                  "    <itemref idref=\"Table of Contents\" />",
                                                  "    <itemref idref=\"report.doc\" />",
                                                  "    <itemref idref=\"NOTES.TXT\" />",
                                              }));
}

// The extension is what follows the last dot of the last path part, up to the very end. So
// "a.htm/b" has none and "page.htm?x=1" has an unknown one. An unknown extension gives an empty
// type.
TEST(MediaTypeOf, KnowsItsExtensionsInAnyCase) {
  const struct {
    const char* name;
    const char* type;
  } cases[] = {
      {"a.bmp", "image/x-bmp"},
      {"a.CSS", "text/css"},
      {"a.Gif", "image/gif"},
      {"a.htm", "text/html"},
      {"a.HTML", "text/html"},
      {"a.jpg", "image/jpeg"},
      {"a.jpeg", "image/jpeg"},
      {"a.png", "image/png"},
      {"a.TXT", "text/html"},
      {"a.xml", "text/xml"},
      {"a.SVG", "image/svg+xml"},
      {"a.doc", ""},
      {"a", ""},
      {"a.htm/b", ""},
      {"page.htm?x=1", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(MediaTypeOf(c.name), c.type) << c.name;
}

TEST_F(PackageFileTest, CoversDecideTheirManifestAndGuideLines) {
  const auto guideOf = [&](const Lines& lines) { return LinesHolding(lines, "<reference "); };
  const std::string tocReference = "    <reference type=\"toc\" title=\"Table of Contents\" href=\"toc.htm\" />";

  Lines lines = SplitLines(ReadFileBytes(WritePackageFile(Emma(), {}, {}, work, kDate)));
  EXPECT_TRUE(LinesHolding(lines, "cover").empty());
  EXPECT_EQ(guideOf(lines), Lines{tocReference});

  AddCover(kPocketPcCoverFile);
  lines = SplitLines(ReadFileBytes(WritePackageFile(Emma(), {}, {}, work, kDate)));
  // The quotes matter: without them the search would also hit the end of PocketPC_cover_image.jpg.
  EXPECT_TRUE(LinesHolding(lines, "\"cover_image.jpg\"").empty());
  // One manifest item and one guide reference.
  EXPECT_EQ(LinesHolding(lines, "PocketPC_cover_image.jpg").size(), 2u);
  EXPECT_EQ(guideOf(lines).size(), 2u);
  EXPECT_EQ(guideOf(lines).back(), tocReference);
}

TEST(PackageFileLines, SpecialCharactersAreEscapedAndTheResultParses) {
  EbookDescription ebook = Emma();
  ebook.title = "Tips & tricks <2nd ed.>";
  ebook.authorFirstName = "Jo \"JJ\"";
  ebook.authorLastName = "O'Neil & Co";
  ebook.subjects = {"<b>injected</b>"};
  ebook.description = "</dc:Description><dc:Title>fake</dc:Title>";
  // Unescaped, the quote would end the scheme attribute early and add an attribute named bad.
  ebook.identifierScheme = "ISBN\" bad=\"1";
  const Lines files = {"R&D \"notes\".htm", "a<b>.png"};
  const Lines lines = EmmaLines(ebook, files, {"R&D \"notes\".htm"});

  EXPECT_TRUE(Contains(lines, "      <dc:Title>Tips &amp; tricks &lt;2nd ed.&gt;</dc:Title>"));
  // Quotes are escaped inside the attribute but stay as they are in the element's text. The
  // apostrophe is left alone in both.
  EXPECT_TRUE(Contains(lines,
                       "      <dc:Creator file-as=\"O'Neil &amp; Co, Jo &quot;JJ&quot;\" "
                       "role=\"aut\">Jo \"JJ\" O'Neil &amp; Co</dc:Creator>"));
  EXPECT_TRUE(Contains(lines,
                       "    <item id=\"R&amp;D &quot;notes&quot;.htm\" "
                       "href=\"R&amp;D &quot;notes&quot;.htm\" media-type=\"text/html\" />"));

  const ParsedPackage parsed(JoinLinesCrLf(lines));
  ASSERT_TRUE(parsed.WellFormed());
  const auto titles = parsed.Elements("Title");
  ASSERT_EQ(titles.size(), 1u) << "a value must not inject elements";
  EXPECT_EQ(ParsedPackage::Content(titles[0]), ebook.title);
  EXPECT_EQ(ParsedPackage::Content(parsed.Elements("Description")[0]), ebook.description);
  EXPECT_EQ(ParsedPackage::Content(parsed.Elements("Subject")[0]), "<b>injected</b>");
  EXPECT_EQ(ParsedPackage::Attribute(parsed.Elements("Creator")[0], "file-as"), "O'Neil & Co, Jo \"JJ\"");
  EXPECT_EQ(ParsedPackage::Attribute(parsed.Elements("Identifier")[0], "scheme"), "ISBN\" bad=\"1");
  const auto items = parsed.Elements("item");
  // The two files and the contents page. The contents page also leads the spine, so the document's
  // itemref is at index 1.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(ParsedPackage::Attribute(items[0], "href"), files[0]);
  EXPECT_EQ(ParsedPackage::Attribute(items[1], "href"), files[1]);
  EXPECT_EQ(ParsedPackage::Attribute(parsed.Elements("itemref")[1], "idref"), files[0]);
}

}  // namespace
}  // namespace lumevra
