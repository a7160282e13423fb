// The EPUB edition as the compiler writes it beside the ebook: its
// container, pages, style sheets, pictures, package and navigation
// documents, read back with the tests' ZIP reader.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "compiler/Compiler.h"
#include "compiler/ReplacingFile.h"
#include "compiler/SampleBook.h"
#include "compiler/SampleImages.h"
#include "compiler/ZipReader.h"
#include "compiler/epub/EpubBook.h"
#include "support/TestFolders.h"
#include "util/Files.h"

namespace tessarc {
namespace {

using testing::Files;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::ReadZip;
using testing::SampleBook;
using testing::WizardPackage;
using testing::ZipEntry;

// The first argument is the file the link stands in, the second the file it leads to. Folders
// common to both drop out, and each folder left over in the first becomes one "../". From
// d/x/a.xhtml to d/y/b.png the shared d/ goes, x gives "../", and y/b.png follows it.
TEST(RelativeHrefTest, LeadsFromOneFileToAnother) {
  EXPECT_EQ(RelativeHref("a.xhtml", "b.xhtml"), "b.xhtml");
  EXPECT_EQ(RelativeHref("d/a.xhtml", "b.png"), "../b.png");
  EXPECT_EQ(RelativeHref("d/a.xhtml", "d/e/b.png"), "e/b.png");
  EXPECT_EQ(RelativeHref("d/x/a.xhtml", "d/y/b.png"), "../y/b.png");
}

// Each test writes its book into folders_.work(), compiles it there, and then looks at the EPUB's
// files and at the messages the run left in log_.
class EpubCompileTest : public ::testing::Test {
 protected:
  // Compiles the package with its EPUB, which the last argument of CompilePackage asks for, and
  // returns the EPUB's files by name. The map sorts them, so whatever depends on the order of the
  // archive's entries is checked here, before that order is lost.
  std::map<std::string, std::string> CompileEpub(const std::string& package, EbookForm form = EbookForm::kFull) {
    // A test may compile more than once. Starting with an empty log keeps the messages of one run
    // out of the checks on the next.
    log_ = CompileLog();
    CompilePackage(package, log_, form, true);
    // The ASSERT macros return without a value and so cannot stand in a function that returns one.
    // After a failed compile the helper goes on, and the log's text says why it failed.
    EXPECT_EQ(log_.kind(), ErrorKind::kNone) << log_.Text();
    const std::string bytes = lumevra::ReadFileBytes(EpubPathFor(package));
    const std::vector<ZipEntry> entries = ReadZip(bytes);
    // The EPUB container format wants the entry "mimetype" first and uncompressed (method 0), so
    // that a program can tell an EPUB by bytes at a fixed place. Using at() makes an archive with
    // too few entries throw instead of being read past its end.
    EXPECT_EQ(entries.at(0).name, "mimetype");
    EXPECT_EQ(entries.at(0).method, 0u);
    EXPECT_EQ(entries.at(1).name, "META-INF/container.xml");
    return Files(entries);
  }
  lumevra::testing::TestFolders folders_;
  CompileLog log_;
};

// The ebook's bytes less the time it was made, which the ITSF header holds
// to the second.
std::string WithoutMakingTime(std::string lit) {
  // The string is taken by value, so the caller's bytes stay as they were. Bytes 24 to 27 counted
  // from the signature are set to zero, and the length stays the same.
  const size_t itsf = lit.find("ITSF");
  // The test for npos has to come first: npos + 28 wraps round to 27, which would pass the length
  // check for nearly every string without a signature. A header cut off before its 28th byte is
  // left alone.
  if (itsf != std::string::npos && itsf + 28 <= lit.size()) lit.replace(itsf + 24, 4, 4, '\0');
  return lit;
}

// The package is compiled three times in the same folder: plain without an EPUB, plain with one,
// and full with one. Each run writes over the output of the one before, so whatever is to be
// compared is read into a string first.
TEST_F(EpubCompileTest, WritesTheEpubBesideTheEbookAndLeavesTheEbookAsItWas) {
  const std::string package = SampleBook::Write(folders_.work());
  CompileLog plain;
  CompilePackage(package, plain, EbookForm::kPlain);
  const std::string litAlone = lumevra::ReadFileBytes(folders_.work() + "Emma.lit");
  // The call above leaves out the last argument, and then no EPUB may appear.
  EXPECT_FALSE(lumevra::FileExists(folders_.work() + "Emma.epub"));

  // This has to be the plain form again, since the ebook is compared with the plain one made
  // above.
  const auto files = CompileEpub(package, EbookForm::kPlain);
  // Compared whole, the two would differ whenever a second passed between the runs.
  EXPECT_TRUE(WithoutMakingTime(lumevra::ReadFileBytes(folders_.work() + "Emma.lit")) == WithoutMakingTime(litAlone))
      << "the ebook made with its EPUB differs from the ebook made alone";
  // The log is plain text, so the title's "&" stands bare here, while the package document checked
  // further down must hold it as "&amp;".
  EXPECT_EQ(log_.Lines()[1], "The ebook \"Caf\xC3\xA9 & Cr\xC3\xA8me\" was made: \"" + folders_.work() +
                                 "Emma.lit\", and its EPUB edition: \"" + folders_.work() + "Emma.epub\".");
  // The same package gives the same bytes.
  const std::string first = lumevra::ReadFileBytes(folders_.work() + "Emma.epub");
  // This run makes the full form where the one before made the plain one, so the check also holds
  // the EPUB to being the same whichever form of the ebook is asked for.
  CompileEpub(package);
  EXPECT_EQ(lumevra::ReadFileBytes(folders_.work() + "Emma.epub"), first);

  std::vector<std::string> names;
  for (const auto& [name, data] : files) names.push_back(name);
  // The full list is compared, so a file too many fails the test as surely as one that is missing.
  // The map orders names by byte value, with capitals before small letters, which puts "mimetype"
  // last although it is the archive's first entry.
  EXPECT_EQ(names, (std::vector<std::string>{"META-INF/container.xml", "OEBPS/ch1.xhtml", "OEBPS/ch2.xhtml",
                                             "OEBPS/content.opf", "OEBPS/cover.xhtml", "OEBPS/cover_image.jpg",
                                             "OEBPS/images/Logo.GIF", "OEBPS/linked.xhtml", "OEBPS/nav.xhtml",
                                             "OEBPS/notes.xhtml", "OEBPS/pic.png", "OEBPS/style.css", "OEBPS/toc.ncx",
                                             "OEBPS/toc.xhtml", "mimetype"}));
  // Pictures go in byte for byte.
  EXPECT_EQ(files.at("OEBPS/pic.png"), lumevra::ReadFileBytes(folders_.work() + "pic.png"));

  const std::string& ch1 = files.at("OEBPS/ch1.xhtml");
  EXPECT_THAT(ch1, HasSubstr("<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"/>"));
  // Pages change their ending to .xhtml, so links between them must change with it while the part
  // after "#" still finds its anchor.
  EXPECT_THAT(ch1, HasSubstr("<a href=\"ch2.xhtml#part2\">part two</a>"));
  EXPECT_THAT(ch1, HasSubstr("<img src=\"images/Logo.GIF\" alt=\"gif\"/>"));
  // An anchor's name has to come out the same in the link and in the page it leads to, or the link
  // would break. Both ends are therefore checked, here and on the next line.
  EXPECT_THAT(ch1, HasSubstr("<a href=\"linked.xhtml#s__ance\">the extra page</a>"));
  EXPECT_THAT(files.at("OEBPS/linked.xhtml"), HasSubstr("<p id=\"s__ance\">"));
  // A text file becomes a page with its text in <pre>: the line break survives, and the characters
  // that would read as markup are escaped.
  EXPECT_THAT(files.at("OEBPS/notes.xhtml"),
              HasSubstr("<pre>Notes MARKER-TXT with &lt;three&gt; &amp; more\nsecond line"));

  const std::string& opf = files.at("OEBPS/content.opf");
  // Each part is looked for by itself, so their order in the package document is free. Only the
  // spine is one string, which fixes the reading order, cover first, and the linear="no" on i0003.
  for (const char* part :
       {"<dc:identifier id=\"book-id\">123456789012345678901234</dc:identifier>",
        "<dc:title>Caf\xC3\xA9 &amp; Cr\xC3\xA8me</dc:title>", "<dc:language>en-US</dc:language>",
        "<dc:creator id=\"person1\">Jane Austen</dc:creator>",
        "<meta refines=\"#person1\" property=\"file-as\">Austen, Jane</meta>",
        "<meta refines=\"#person1\" property=\"role\" scheme=\"marc:relators\">aut</meta>",
        "<dc:contributor id=\"person2\">Lumevra</dc:contributor>", "<dc:subject>Fantasy</dc:subject>",
        "<dc:date>2026-12-16</dc:date>", "<dc:coverage>England</dc:coverage>",
        "<dc:description>Tea &amp; cake</dc:description>", "property=\"dcterms:modified\">",
        "<meta property=\"schema:accessMode\">visual</meta>",
        "<meta property=\"schema:accessibilityFeature\">alternativeText</meta>",
        "<meta property=\"schema:accessibilityHazard\">none</meta>",
        "href=\"cover_image.jpg\" media-type=\"image/jpeg\" properties=\"cover-image\"/>",
        "<spine toc=\"ncx\">\n    <itemref idref=\"cover-page\"/>\n    <itemref idref=\"i0007\"/>\n    <itemref "
        "idref=\"i0000\"/>\n    <itemref "
        "idref=\"i0001\"/>\n    <itemref idref=\"i0004\"/>\n    <itemref idref=\"i0003\" linear=\"no\"/>\n  </spine>"})
    EXPECT_THAT(opf, HasSubstr(part)) << part << "\n" << opf;
  // The package document numbers its people, and person1 and person2 are already taken by the
  // author and the one contributor. A third number would mean that somebody was listed twice.
  EXPECT_THAT(opf, Not(HasSubstr("person3"))) << "the author again as contributor";

  // The table of contents is the toc page's, with the role assistive
  // technology knows it by; the guide gives the landmarks.
  const std::string& nav = files.at("OEBPS/nav.xhtml");
  EXPECT_THAT(nav, HasSubstr("<nav epub:type=\"toc\" role=\"doc-toc\" id=\"toc\">"));
  EXPECT_THAT(nav,
              HasSubstr("<ol>\n<li><a href=\"ch1.xhtml\">Chapter one</a></li>\n<li><a href=\"ch2.xhtml#part2\">Part "
                        "two</a></li>\n</ol>"));
  EXPECT_THAT(nav, HasSubstr("<a epub:type=\"toc\" href=\"toc.xhtml\">Table of Contents</a>"));
  // The NCX is the older table of contents that EPUB 2 readers use. It must lead to the same place
  // as the navigation document.
  EXPECT_THAT(files.at("OEBPS/toc.ncx"), HasSubstr("<content src=\"ch2.xhtml#part2\"/>"));
}

TEST_F(EpubCompileTest, LinksToWhatTheBookDoesNotHoldKeepTheirTextAndLoseTheirLink) {
  folders_.Write(folders_.work() + "a.htm",
                 "<p><a href=\"b.htm#nowhere\">no anchor</a> <a href=\"gone.htm\">no file</a> "
                 "<a href=\"b.htm#here\">fine</a> <a href=\"http://example.org/\">web</a> "
                 "<a href=\"pic.png\">picture</a></p>\n"
                 "<p><a href=\"MAILTO:a@example.org\">mail</a> <a href=\"tel:+3212\">call</a> "
                 "<a href=\"chrome://net-internals/\">browser page</a> <a href=\"file:///etc/hosts\">local file</a> "
                 "<a href=\"ssh://example.org\">program</a> "
                 "<a href=\"https:/example.org/\">one slash</a> <a href=\"https://\">no host</a> "
                 "<a href=\"http://example.org/man?q=a&amp;\n  s=9\">broken line</a></p>");
  // This id makes "b.htm#here" the one link into the page that holds, beside "#nowhere", which has
  // no anchor. The navigation entry for the page uses the same id, since it stands on the heading.
  folders_.Write(folders_.work() + "b.htm", "<title>B</title><h1 id=here>B</h1>");
  // The picture exists and is in the manifest, so the link to it fails only because a picture is
  // not a page.
  folders_.Write(folders_.work() + "pic.png", std::string(testing::kPng));
  const std::string package = folders_.Write(
      folders_.work() + "Book.opf", WizardPackage("Book",
                                                  {"<item id=\"a\" href=\"a.htm\" media-type=\"text/html\" />",
                                                   "<item id=\"b\" href=\"b.htm\" media-type=\"text/html\" />",
                                                   "<item id=\"p\" href=\"pic.png\" media-type=\"image/png\" />"},
                                                  {"<itemref idref=\"a\" />", "<itemref idref=\"b\" />"}, {}));
  const auto files = CompileEpub(package);
  // The <a> stays and only its href goes, so the words of the sentence are all still there.
  EXPECT_THAT(files.at("OEBPS/a.xhtml"),
              HasSubstr("<p><a>no anchor</a> <a>no file</a> <a href=\"b.xhtml#here\">fine</a> "
                        "<a href=\"http://example.org/\">web</a> <a>picture</a></p>"));
  // Addresses that EPUB readers do not open lose their link too.
  EXPECT_THAT(files.at("OEBPS/a.xhtml"),
              HasSubstr("<p><a href=\"MAILTO:a@example.org\">mail</a> <a href=\"tel:+3212\">call</a> "
                        "<a>browser page</a> <a>local file</a> <a>program</a> <a>one slash</a> <a>no host</a> "
                        // As browsers read it: the line break out, the spaces escaped.
                        "<a href=\"http://example.org/man?q=a&amp;%20%20s=9\">broken line</a></p>"));
  const std::string text = log_.Text();
  for (const char* url : {"chrome://net-internals/", "file:///etc/hosts", "ssh://example.org"})
    EXPECT_THAT(text, HasSubstr(std::string("a.htm, line 2: the link to \"") + url +
                                "\" is of a kind EPUB readers do not open"));
  // A web address checkers cannot read loses its link as well.
  for (const char* url : {"https:/example.org/", "https://"})
    EXPECT_THAT(text, HasSubstr(std::string("a.htm, line 2: the link to \"") + url + "\" is no well-formed address"));
  // The three links within the book are lost for three different reasons, and each has its own
  // message: the anchor is missing, the file is missing, or the file is there but is not a page.
  EXPECT_THAT(text, HasSubstr("a.htm, line 1: the link \"b.htm#nowhere\" leads to an anchor"));
  EXPECT_THAT(text, HasSubstr("a.htm, line 1: the link to \"gone.htm\" leads to a file"));
  EXPECT_THAT(text, HasSubstr("a.htm, line 1: the link \"pic.png\" leads to a file that is not a page"));
  // Without a table of contents page, the documents' headings, else their titles.
  EXPECT_THAT(files.at("OEBPS/nav.xhtml"),
              HasSubstr("<li><a href=\"a.xhtml\">a</a></li>\n<li><a href=\"b.xhtml#here\">B</a></li>"));
}

TEST_F(EpubCompileTest, StyleSheetsLeadToTheBooksFilesAndNestedRulesAreWarnedOf) {
  folders_.Write(folders_.work() + "css/main.css",
                 "/* url(gone.png) in a comment */\n@media screen { p { background: url( '../img/a b.png' ) } }\n"
                 "h1 { background: url(missing.png) no-repeat; }\nli { list-style: url(data:image/png;base64,AA==) }\n"
                 ".x { .y { color: red } }\n");
  folders_.Write(folders_.work() + "img/a b.png", std::string(testing::kPng));
  folders_.Write(folders_.work() + "p.htm", "<link rel=stylesheet href=css/main.css><p>x</p>");
  const std::string package = folders_.Write(
      folders_.work() + "Book.opf", WizardPackage("Book",
                                                  {"<item id=\"p\" href=\"p.htm\" media-type=\"text/html\" />",
                                                   "<item id=\"c\" href=\"css/main.css\" media-type=\"text/css\" />",
                                                   "<item id=\"i\" href=\"img/a b.png\" media-type=\"image/png\" />"},
                                                  {"<itemref idref=\"p\" />"}, {}));
  const auto files = CompileEpub(package);
  // The sheet is compared whole, to show that everything else in it is untouched. The picture's
  // new name a_b.png is followed inside @media. "none" takes the place of the missing picture, so
  // that the rest of the declaration stays valid. The nested rule goes, and the outer one keeps
  // its two spaces.
  EXPECT_EQ(files.at("OEBPS/css/main.css"),
            "/* url(gone.png) in a comment */\n@media screen { p { background: url(\"../img/a_b.png\") } }\n"
            "h1 { background: none no-repeat; }\nli { list-style: url(data:image/png;base64,AA==) }\n"
            ".x {  }\n");
  EXPECT_THAT(files.at("OEBPS/p.xhtml"),
              HasSubstr("<link rel=\"stylesheet\" type=\"text/css\" href=\"css/main.css\"/>"));
  const std::string text = log_.Text();
  EXPECT_THAT(
      text, HasSubstr("css/main.css, line 3: the style sheet refers to \"missing.png\", which the book does not hold"));
  EXPECT_THAT(text, HasSubstr("css/main.css, line 5: the style rule \".y\" stands inside another style rule"));
}

// The test encodes the picture in base64 itself, writes it into the page as a data URL, and
// expects the very same bytes back as a file.
TEST_F(EpubCompileTest, PicturesInDataUrlsGoInAsFiles) {
  std::string base64;
  {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string_view png = testing::kPng;
    // Three bytes make 24 bits, which are four digits of six bits. A PNG's first bytes 89 50 4E
    // give the values 34, 21, 1 and 14, and so "iVBO".
    for (size_t i = 0; i < png.size(); i += 3) {
      // Where char is signed, a byte of 80 or above would be negative, and its sign would spread
      // over the bits of the bytes before it. The cast prevents that.
      uint32_t n = static_cast<uint8_t>(png[i]) << 16;
      if (i + 1 < png.size()) n |= static_cast<uint8_t>(png[i + 1]) << 8;
      if (i + 2 < png.size()) n |= static_cast<uint8_t>(png[i + 2]);
      base64 += kDigits[(n >> 18) & 63];
      base64 += kDigits[(n >> 12) & 63];
      // A last group that is short is padded: one byte left over gives two digits and "==", two
      // bytes give three digits and "=".
      base64 += i + 1 < png.size() ? kDigits[(n >> 6) & 63] : '=';
      base64 += i + 2 < png.size() ? kDigits[n & 63] : '=';
    }
  }
  folders_.Write(folders_.work() + "p.htm", "<p><img src=\"data:image/png;base64," + base64 + "\" alt=\"dot\"></p>");
  // The manifest lists the page alone, so the picture file in the EPUB can only come from the data
  // URL.
  const std::string package = folders_.Write(
      folders_.work() + "Book.opf", WizardPackage("Book", {"<item id=\"p\" href=\"p.htm\" media-type=\"text/html\" />"},
                                                  {"<itemref idref=\"p\" />"}, {}));
  const auto files = CompileEpub(package);
  EXPECT_THAT(files.at("OEBPS/p.xhtml"), HasSubstr("<p><img src=\"data-picture-1.png\" alt=\"dot\"/></p>"));
  EXPECT_EQ(files.at("OEBPS/data-picture-1.png"), std::string(testing::kPng));
}

// Pictures that compress their own data are stored as they are; pages and
// the rest are deflated.
TEST_F(EpubCompileTest, PicturesAreStoredAndPagesDeflated) {
  folders_.Write(folders_.work() + "p.htm", "<p><img src=\"dot.png\" alt=\"dot\"></p>");
  folders_.Write(folders_.work() + "dot.png", std::string(testing::kPng));
  const std::string package = folders_.Write(
      folders_.work() + "Book.opf", WizardPackage("Book",
                                                  {"<item id=\"p\" href=\"p.htm\" media-type=\"text/html\" />",
                                                   "<item id=\"d\" href=\"dot.png\" media-type=\"image/png\" />"},
                                                  {"<itemref idref=\"p\" />"}, {}));
  // The map this returns holds names and contents but no compression methods, so the archive is
  // read again below.
  CompileEpub(package);
  std::map<std::string, uint32_t> methods;
  for (const ZipEntry& entry : ReadZip(lumevra::ReadFileBytes(EpubPathFor(package))))
    methods[entry.name] = entry.method;
  // In a ZIP file method 0 means stored and method 8 means deflated.
  EXPECT_EQ(methods.at("OEBPS/dot.png"), 0u);
  EXPECT_EQ(methods.at("OEBPS/p.xhtml"), 8u);
}

// EPUB readers show SVG: an inline picture stays SVG, its links and
// pictures leading to the EPUB's files and each id given once; a picture
// EPUB does not take as SVG shows the LIT's drawing of it.
TEST_F(EpubCompileTest, InlineSvgPicturesStaySvg) {
  const auto files = CompileEpub(testing::InlineSvgBook::Write(folders_.work()));
  const std::string page = files.at("OEBPS/svg.xhtml");
  // Both namespaces are expected on each <svg>, as XHTML needs the xlink prefix declared before a
  // link inside the picture can use it.
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
  const std::string square =
      " width=\"40\" height=\"30\" viewBox=\"0 0 4 3\"><title>A red square</title><linearGradient";
  // The same square stands in the paragraph twice. The first keeps id="g", which its fill refers
  // to. In the second the gradient's tag ends right after its name, without the id, because an id
  // may occur only once in a page.
  EXPECT_THAT(page, HasSubstr("<p>Before " + svg + square +
                              " id=\"g\"><stop offset=\"0\" stop-color=\"red\"/>"
                              "</linearGradient><rect width=\"4\" height=\"3\" fill=\"url(#g)\"/></svg> after " +
                              svg + square + "><stop"));
  // Inside the picture the link follows the renamed page, more.xhtml, just as a link in the text
  // would.
  EXPECT_THAT(page, HasSubstr("<ul><li>x</li><li style=\"list-style-type:none\">" + svg +
                              " viewBox=\"0 0 20 10\" aria-label=\"To more\"><a xlink:href=\"more.xhtml#m\"><title>More"
                              "</title><image href=\"pic.png\" width=\"20\" height=\"10\"/></a></svg></li></ul>"));
  // This picture cannot stay SVG, so an <img> of the drawing replaces it in the same place and at
  // its size. It has no title, which leaves the alt text empty and brings the last warning below.
  EXPECT_THAT(page, HasSubstr("<p><img src=\"svg-picture-3.png\" width=\"10\" height=\"10\" alt=\"\"/></p>"));
  EXPECT_THAT(page, Not(HasSubstr("script")));
  EXPECT_THAT(page, HasSubstr("<symbol id=\"dot\" viewBox=\"0 0 2 2\">"));
  EXPECT_THAT(page, HasSubstr(" aria-label=\"Dot\"><use href=\"#dot\"/></svg></p>"));
  // EPUB 3 requires the manifest to declare properties="svg" for a page that holds SVG inline.
  EXPECT_THAT(
      files.at("OEBPS/content.opf"),
      HasSubstr("<item id=\"i0000\" href=\"svg.xhtml\" media-type=\"application/xhtml+xml\" properties=\"svg\"/>"));
  // Only the drawing a page shows goes in.
  EXPECT_FALSE(files.contains("OEBPS/svg-picture-1.png"));
  // The drawing in use is number 3, so the numbers are not closed up when the first two are left
  // out.
  EXPECT_FALSE(files.contains("OEBPS/svg-picture-2.png"));
  EXPECT_EQ(files.count("OEBPS/svg-picture-3.png"), 1u);
  const std::string text = log_.Text();
  EXPECT_THAT(text,
              HasSubstr("svg.htm, line 3: the page holds a script inside an SVG picture; it was left out of the EPUB"));
  EXPECT_THAT(text,
              HasSubstr("svg.htm, line 4: an SVG picture written into the page uses the attribute paint-order (of "
                        "<path>); an EPUB cannot hold that as SVG, so it holds the picture drawn as a PNG picture, as "
                        "the ebook does."));
  EXPECT_THAT(text, HasSubstr("svg.htm, line 4: an SVG picture written into the page has no title"));
}

TEST_F(EpubCompileTest, RemovesTheTemporariesOfKilledRunsAndNothingElse) {
  const std::string package = SampleBook::Write(folders_.work());
  // The compiler writes under a temporary name with this prefix, so a killed run can leave such
  // files behind. All three files below have the prefix and six more characters, and only their
  // contents tell them apart.
  const std::string temporary = TemporaryPrefixFor(folders_.work() + "Emma.epub");
  // The length has to be given because the data holds zero bytes: read as a C string it would end
  // after five of its eight bytes. It begins as a ZIP file does.
  folders_.Write(temporary + "a1B2c3", std::string("PK\x03\x04\x14\x00\x00\x08", 8));
  // An empty file stands for a run that was killed before it wrote anything.
  folders_.Write(temporary + "Zz9Yy8", "");
  // This one is neither empty nor the start of a ZIP file, so it may be somebody's own and must
  // survive.
  folders_.Write(temporary + "notes1", "my notes");
  CompileEpub(package);
  EXPECT_FALSE(lumevra::FileExists(temporary + "a1B2c3"));
  EXPECT_FALSE(lumevra::FileExists(temporary + "Zz9Yy8"));
  EXPECT_TRUE(lumevra::FileExists(temporary + "notes1"));
}

TEST_F(EpubCompileTest, AFailedEpubLeavesTheEbookMadeAndSaysWhy) {
  const std::string package = SampleBook::Write(folders_.work());
  // A folder where the EPUB should go: it cannot be replaced by a file.
  lumevra::CreateFolder(folders_.work() + "Emma.epub");
  // CompileEpub cannot serve here, as it goes on to read the EPUB that this run is meant not to
  // make.
  CompileLog log;
  CompilePackage(package, log, EbookForm::kFull, true);
  // The missing EPUB counts as a warning and not as an error of the run, since the ebook itself is
  // there.
  EXPECT_EQ(log.kind(), ErrorKind::kNone);
  EXPECT_TRUE(lumevra::FileExists(folders_.work() + "Emma.lit"));
  EXPECT_THAT(log.Text(), HasSubstr("its EPUB edition was not (see the warning)"));
  EXPECT_THAT(log.Text(), HasSubstr("Warning: Emma.opf: the EPUB could not be made: "));
}

}  // namespace
}  // namespace tessarc
