// The EPUB's contents, landmarks, cover page, reading direction, words and
// pictures, on the small books that show each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler/Compiler.h"
#include "compiler/SmallEpubBooks.h"
#include "compiler/epub/EpubLanguage.h"
#include "markup/Xml.h"
#include "support/TestFolders.h"
#include "util/Files.h"

namespace tessarc {
namespace {

using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::Not;

// Compiles small sample books and compares the text of the resulting EPUB's files, along with the
// compile log, to what each book should give. A test calls Compile with a sample's name, gets a
// map from path inside the EPUB to contents, and searches those strings. Contents are compared
// differently: NavOutline and NcxOutline parse their two formats into one shared notation, so a
// single expected string serves both. The log belongs to the latest Compile, so a test that reads
// it must do so before compiling another book. Two tests at the end need no book and call the
// language functions directly.
class SmallBookTest : public ::testing::Test {
 protected:
  // The EPUB's files of the small book `name`.
  std::map<std::string, std::string> Compile(const std::string& name) {
    // The folder is named after the book because a test's loop compiles several books under one
    // work folder, and their files must not mix.
    const std::string package = testing::WriteSmallEpubBook(name, folders_.work() + name + "/");
    // Start with an empty log, or the error check and message searches below would also see what
    // an earlier book of the same test left behind.
    log_ = CompileLog();
    CompilePackage(package, log_, EbookForm::kFull, true);
    // This check does not end the function, so a failed compile shows the log's text and the EPUB
    // is still read afterwards.
    EXPECT_EQ(log_.kind(), ErrorKind::kNone) << log_.Text();
    return testing::EpubFiles(EpubPathFor(package));
  }
  lumevra::testing::TestFolders folders_;
  // What the latest Compile reported. It is kept outside the function so that tests can look for
  // warnings after the files are returned.
  CompileLog log_;
};

// Entries as "title[href]{children}", joined by ",".
std::string Outline(const xmlNode* list, std::string_view itemName, std::string_view labelName,
                    std::string_view hrefAttribute, std::string_view linkName) {
  // The list must not be null. The names passed in say what counts as an entry, its label and its
  // link, which lets one walk serve both formats. For example, an entry One with one child gives
  // "One[ch1.xhtml]{One A[ch1.xhtml#s1a]}".
  std::string out;
  for (const xmlNode* item = list->children; item != nullptr; item = item->next) {
    if (!IsElement(item) || !LocalNameIs(item, itemName)) continue;
    std::string title, href, children;
    for (const xmlNode* part = item->children; part != nullptr; part = part->next) {
      if (!IsElement(part)) continue;
      // These are separate tests rather than alternatives, since in the navigation page the same
      // <a> gives both the title and the href.
      if (LocalNameIs(part, labelName)) title = TextContent(part);
      if (LocalNameIs(part, linkName)) href = AttributeValue(part, hrefAttribute);
      // In the navigation page children sit in a nested <ol>, which becomes the list of the next
      // level.
      if (LocalNameIs(part, "ol")) children = Outline(part, itemName, labelName, hrefAttribute, linkName);
      // In the NCX nested points stand directly inside their parent, beside its label and content,
      // so the recursion takes the item itself as the list. It runs again for each nested point,
      // but it assigns rather than appends, so an entry with two children still lists them once.
      if (LocalNameIs(part, "navPoint")) children = Outline(item, itemName, labelName, hrefAttribute, linkName);
    }
    out += (out.empty() ? "" : ",") + title + "[" + href + "]" + (children.empty() ? "" : "{" + children + "}");
  }
  return out;
}

// Depth-first search over the node, its descendants and the siblings after it, giving the first
// match in document order. A null start gives null, so calls can be nested.
const xmlNode* Find(const xmlNode* node, std::string_view name) {
  for (; node != nullptr; node = node->next) {
    if (IsElement(node) && LocalNameIs(node, name)) return node;
    // Children are searched before the next sibling; this is what keeps the result in document
    // order.
    if (const xmlNode* found = Find(node->children, name)) return found;
  }
  return nullptr;
}

// Reads the first <ol> found from the first <nav> on, so the contents must come before other lists
// there. The outline is copied into a string, and nothing points into the tree once it is freed.
std::string NavOutline(const std::string& nav) {
  const XmlDocument tree = ParseXml(nav);
  return Outline(Find(Find(xmlDocGetRootElement(tree.get()), "nav"), "ol"), "li", "a", "href", "a");
}

// In the NCX the title is the text within navLabel, while the address is the src of a separate
// content element.
std::string NcxOutline(const std::string& ncx) {
  const XmlDocument tree = ParseXml(ncx);
  return Outline(Find(xmlDocGetRootElement(tree.get()), "navMap"), "navPoint", "navLabel", "src", "content");
}

// Chapter n's sections, as entries.
std::string Sections(int n) {
  // The shared piece leaves the bracket open and the id without its last letter. For chapter 1 it
  // is "[ch1.xhtml#s1", and the result reads "Section 1.1[ch1.xhtml#s1a]{Subsection
  // 1.1.1[ch1.xhtml#s1x]},Section 1.2[ch1.xhtml#s1b]".
  const std::string c = std::to_string(n);
  const std::string href = "[ch" + c + ".xhtml#s" + c;
  return "Section " + c + ".1" + href + "a]{Subsection " + c + ".1.1" + href + "x]},Section " + c + ".2" + href + "b]";
}

// The three chapters' headings, as entries.
const std::string kHeadings = "Chapter 1[ch1.xhtml]{" + Sections(1) + "},Chapter 2[ch2.xhtml]{" + Sections(2) +
                              "},Chapter 3[ch3.xhtml]{" + Sections(3) + "}";

TEST_F(SmallBookTest, ContentsComeNestedFromTheBestSourceTheBookHasAndAgreeInNavigationAndNcx) {
  const struct {
    const char* book;
    std::string outline;
    int depth;
  } cases[] = {
      // The wizard's page: each anchor under its document; a document
      // without anchors there gets its headings.
      {"wizard-toc",
       "One[ch1.xhtml]{One A[ch1.xhtml#s1a],One B[ch1.xhtml#s1b]},Two[ch2.xhtml]{" + Sections(2) +
           "},Three A[ch3.xhtml#s3a]",
       3},
      // The page's main list, without the navigation bars around it.
      {"toc-page-lists",
       "One[ch1.xhtml]{One A[ch1.xhtml#s1a]{One A x[ch1.xhtml#s1x]}},Two[ch2.xhtml]{" + Sections(2) +
           "},Three[ch3.xhtml]{" + Sections(3) + "}",
       3},
      // A definition list: a <dd>'s list under the <dt> before it.
      {"toc-page-definitions",
       "One[ch1.xhtml]{One A[ch1.xhtml#s1a]},Two[ch2.xhtml]{" + Sections(2) + "},Three[ch3.xhtml]{" + Sections(3) + "}",
       3},
      {"headings", kHeadings, 3},
      {"toc-page-dead-links", kHeadings, 3},
      // One document's anchored headings under its only entry, without
      // the h1 that heads the whole document.
      {"one-document",
       "Bash Reference Manual[manual.xhtml]{1 Introduction[manual.xhtml#intro]{1.1 What is "
       "Bash?[manual.xhtml#what]},2 Definitions[manual.xhtml#defs]}",
       3},
      {"one-document-titled", "The manual[manual.xhtml]{Part A[manual.xhtml#a],Appendix[manual.xhtml#b]}", 2},
      // A document two entries lead into keeps the page's entries.
      {"two-entries",
       "One[ch1.xhtml],One B[ch1.xhtml#s1b],Two[ch2.xhtml]{" + Sections(2) + "},Three[ch3.xhtml]{" + Sections(3) + "}",
       3},
      // A package's own contents stay as they stand.
      {"own-ncx", "First[ch1.xhtml]{First, inside[ch1.xhtml#s1a]},Third[ch3.xhtml]", 2},
      {"own-navigation", "Second[ch2.xhtml]{Second, later[ch2.xhtml#s2b]}", 2},
      // Entries that lead back are left out, so that the contents follow the reading order.
      {"out-of-order", "Two[ch2.xhtml]{" + Sections(2) + "},Three B[ch3.xhtml#s3b]", 3},
  };
  // The depth counts levels of nesting in the outline: "wizard-toc" has Two, Section 2.1 and
  // Subsection 2.1.1, hence 3, while "own-ncx" stops at one level of children, hence 2.
  for (const auto& c : cases) {
    const auto files = Compile(c.book);
    EXPECT_EQ(NavOutline(files.at("OEBPS/nav.xhtml")), c.outline) << c.book << "\n" << files.at("OEBPS/nav.xhtml");
    EXPECT_EQ(NcxOutline(files.at("OEBPS/toc.ncx")), c.outline) << c.book << "\n" << files.at("OEBPS/toc.ncx");
    EXPECT_THAT(files.at("OEBPS/toc.ncx"),
                HasSubstr("<meta name=\"dtb:depth\" content=\"" + std::to_string(c.depth) + "\"/>"))
        << c.book;
  }
}

TEST_F(SmallBookTest, ContentsEntriesLeftOutOfOrderAreNamedByPageAndLine) {
  // The files are not needed here; the call is made for the log it fills.
  Compile("out-of-order");
  EXPECT_THAT(log_.Text(), HasSubstr("contents.htm, line 1: the contents entry \"One\" leads back"));
  EXPECT_THAT(log_.Text(), HasSubstr("the contents entry \"Three A\" leads back"));
}

TEST_F(SmallBookTest, RightToLeftBooksAreReadRightToLeft) {
  const struct {
    const char* book;
    bool rtl;
  } cases[] = {{"arabic", true}, {"pages-rtl", true}, {"headings", false}, {"german", false}};
  for (const auto& c : cases) {
    const auto files = Compile(c.book);
    // Looks for the same text in both kinds of book: it must be there when the book reads right to
    // left and absent when it does not.
    const auto expect = [&](const std::string& text, const std::string& part) {
      if (c.rtl)
        EXPECT_THAT(text, HasSubstr(part)) << c.book;
      else
        EXPECT_THAT(text, Not(HasSubstr(part))) << c.book;
    };
    expect(files.at("OEBPS/content.opf"), "<spine toc=\"ncx\" page-progression-direction=\"rtl\">");
    expect(files.at("OEBPS/nav.xhtml"), " dir=\"rtl\">");
  }
}

TEST_F(SmallBookTest, TheNavigationSpeaksTheBooksLanguageOrSaysItIsEnglish) {
  const struct {
    const char* book;
    const char* heading;
    const char* summaryStart;
  } cases[] = {
      {"headings", "<h1>Contents</h1>", "<meta property=\"schema:accessibilitySummary\">The text can be read aloud"},
      {"german", "<h1>Inhalt</h1>", "<meta property=\"schema:accessibilitySummary\">Der Text kann vorgelesen"},
      {"arabic", "<h1>المحتويات</h1>", "<meta property=\"schema:accessibilitySummary\">يمكن قراءة النص"},
      {"swedish", "<h1 lang=\"en\" xml:lang=\"en\">Contents</h1>",
       "<meta property=\"schema:accessibilitySummary\" xml:lang=\"en\">The text can be read aloud"},
  };
  // Swedish has no words of its own here, so the English ones must be marked as English. The plain
  // "<h1>" of the other cases also proves that no such mark is added when the words fit the book.
  for (const auto& c : cases) {
    const auto files = Compile(c.book);
    EXPECT_THAT(files.at("OEBPS/nav.xhtml"), HasSubstr(c.heading)) << c.book;
    EXPECT_THAT(files.at("OEBPS/content.opf"), HasSubstr(c.summaryStart)) << c.book;
  }
}

TEST_F(SmallBookTest, ABookWithACoverPictureOpensAtItsCoverPage) {
  const struct {
    const char* book;
    const char* picture;  // as the cover page shows it; empty for no cover page
  } cases[] = {{"wizard-toc", "cover_image.jpg"}, {"package-cover", "img/front.png"}, {"no-cover", ""}};
  for (const auto& c : cases) {
    const auto files = Compile(c.book);
    const std::string& opf = files.at("OEBPS/content.opf");
    // Made a string first, because comparing the pointer with "" would compare addresses.
    if (std::string(c.picture).empty()) {
      EXPECT_FALSE(files.contains("OEBPS/cover.xhtml")) << c.book;
      // The word may appear nowhere in the package, which rules out a manifest item, a spine entry
      // and a guide reference at once.
      EXPECT_THAT(opf, Not(HasSubstr("cover"))) << c.book;
      continue;
    }
    EXPECT_THAT(files.at("OEBPS/cover.xhtml"),
                HasSubstr(std::string("<img epub:type=\"cover\" role=\"doc-cover\" src=\"") + c.picture +
                          "\" alt=\"Small Book\"/>"))
        << c.book;
    // Matching the spine's opening tag together with the line after it proves that the cover page
    // comes first in reading order, not merely that it is listed.
    EXPECT_THAT(opf, HasSubstr("<spine toc=\"ncx\">\n    <itemref idref=\"cover-page\"/>")) << c.book;
    EXPECT_THAT(opf, HasSubstr(std::string("href=\"") + c.picture + "\" media-type=")) << c.book;
    // The cover is announced in several ways for different readers: this property marks the
    // picture in EPUB 3, and the guide reference below serves readers that know EPUB 2.
    EXPECT_THAT(opf, HasSubstr("properties=\"cover-image\"")) << c.book;
    EXPECT_THAT(opf, HasSubstr("<reference type=\"cover\" title=\"Cover\" href=\"cover.xhtml\"/>")) << c.book;
    EXPECT_THAT(files.at("OEBPS/nav.xhtml"), HasSubstr("<a epub:type=\"cover\" href=\"cover.xhtml\">Cover</a>"))
        << c.book;
  }
}

TEST_F(SmallBookTest, PicturesAreNamedAndListedByTheirBytesAndUndecodableOnesLeftOut) {
  const auto files = Compile("disguised-pictures");
  const std::string& opf = files.at("OEBPS/content.opf");
  // The PNG named .jpg goes in as the PNG it is.
  EXPECT_TRUE(files.contains("OEBPS/photo.png"));
  // The old name must be gone, so that the picture is not stored twice.
  EXPECT_FALSE(files.contains("OEBPS/photo.jpg"));
  EXPECT_THAT(opf, HasSubstr("href=\"photo.png\" media-type=\"image/png\""));
  // The file that is no picture stays out; its page shows the alternative text.
  EXPECT_FALSE(files.contains("OEBPS/broken.png"));
  EXPECT_THAT(opf, Not(HasSubstr("broken")));
  // The page's link has to follow the picture's new name.
  EXPECT_THAT(files.at("OEBPS/ch1.xhtml"), HasSubstr("<img src=\"photo.png\" alt=\"photo\"/>"));
  EXPECT_THAT(files.at("OEBPS/ch1.xhtml"), Not(HasSubstr("broken.png")));
  EXPECT_THAT(log_.Text(), HasSubstr("\"broken.png\" is no PNG, JPEG or GIF picture, so that no EPUB reader"));
  // A data: URL whose bytes are no GIF is kept out of both editions.
  EXPECT_THAT(log_.Text(), HasSubstr("ch1.htm, line 3: a data: URL"));
}

TEST_F(SmallBookTest, AnSvgFileStaysSvgInTheEpub) {
  const auto files = Compile("svg-file");
  EXPECT_THAT(files.at("OEBPS/drawing.svg"), HasSubstr("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  // The drawing program's own data, which draws nothing, is left out.
  EXPECT_THAT(files.at("OEBPS/drawing.svg"), HasSubstr("<rect width=\"4\" height=\"3\" fill=\"red\"/>"));
  // Fails if either word is found.
  EXPECT_THAT(files.at("OEBPS/drawing.svg"), Not(AnyOf(HasSubstr("sodipodi"), HasSubstr("inkscape"))));
  EXPECT_THAT(files.at("OEBPS/content.opf"), HasSubstr("href=\"drawing.svg\" media-type=\"image/svg+xml\""));
  EXPECT_THAT(files.at("OEBPS/ch1.xhtml"), HasSubstr("<img src=\"drawing.svg\" alt=\"A red box\""));
  // The drawn PNG belongs to the LIT and must not end up in the EPUB as well.
  EXPECT_FALSE(files.contains("OEBPS/drawing.svg.png"));
  // The LIT holds it drawn.
  EXPECT_THAT(log_.Text(), HasSubstr("the ebook holds it drawn as a PNG"));
}

TEST(EpubLanguage, RightToLeftByLanguageOrScript) {
  // A script in the tag decides for a language not otherwise read this way, as in "az-Arab".
  for (const char* rtl : {"ar", "ar-MA", "he", "fa-IR", "ur", "yi", "ps", "sd", "ug", "dv", "ckb", "az-Arab"})
    EXPECT_TRUE(IsRightToLeft(rtl)) << rtl;
  // A script also overrides the language's usual direction: "sd" is right to left, "sd-Deva" is
  // not. "arn" shows that the whole language code is compared, since it merely begins like "ar".
  for (const char* ltr : {"en", "de-DE", "ja", "und", "ku-Latn", "sd-Deva", "tr", "arn"})
    EXPECT_FALSE(IsRightToLeft(ltr)) << ltr;
}

TEST(EpubLanguage, WordsForTheLanguagesWeWriteElseEnglish) {
  const struct {
    const char* tag;
    const char* language;
  } cases[] = {{"en-GB", "en"}, {"de", "de"},    {"fr-CA", "fr"}, {"es", "es"}, {"it", "it"},
               {"pt-BR", "pt"}, {"nl", "nl"},    {"ru", "ru"},    {"ja", "ja"}, {"zh-CN", "zh"},
               {"ko", "ko"},    {"ar-MA", "ar"}, {"zh-TW", "en"}, {"sv", "en"}, {"und", "en"}};
  // The region is normally ignored, so "fr-CA" gets French. Chinese is the exception: "zh-CN" gets
  // Chinese words but "zh-TW" falls back to English, as do languages without words.
  for (const auto& c : cases) EXPECT_EQ(WordsFor(c.tag).language, c.language) << c.tag;
  EXPECT_EQ(AccessibilitySummary(WordsFor("de"), 4, 1).substr(0, 9), "Der Text ");
  // The arguments are the number of pictures, then how many lack alternative text. German names
  // the smaller number first and Japanese the total first, so swapped arguments or a fixed order
  // would show.
  EXPECT_THAT(AccessibilitySummary(WordsFor("de"), 4, 1), HasSubstr("Bilder ohne Textalternative: 1 von 4."));
  EXPECT_THAT(AccessibilitySummary(WordsFor("ja"), 4, 1), HasSubstr("代替テキストのない画像：4点中1点。"));
}

}  // namespace
}  // namespace tessarc
