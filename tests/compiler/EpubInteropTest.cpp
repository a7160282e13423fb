// Checks the compiler's EPUB editions with independent tools: epubcheck
// must find no error and no warning in them, and calibre must read the same
// text from a book's EPUB as from its LIT. Skipped where the tools are
// missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "compiler/Compiler.h"
#include "compiler/SampleBook.h"
#include "compiler/SampleImages.h"
#include "support/Commands.h"
#include "support/EpubCheck.h"
#include "support/TestFolders.h"
#include "util/Files.h"
#include "util/Text.h"

namespace tessarc {
namespace {

using lumevra::testing::HasProgram;
using lumevra::testing::Quote;
using lumevra::testing::RunCommand;
using ::testing::HasSubstr;
using testing::SampleBook;
using testing::WizardPackage;

using lumevra::testing::EpubCheck;
using lumevra::testing::HasEpubCheck;

// The report passes only if it holds epubcheck's line for a clean result, so an empty report, or
// one from a run that broke off, fails as well.
void ExpectClean(const std::string& report) { EXPECT_THAT(report, HasSubstr(lumevra::testing::kEpubCheckClean)); }

// Compiles `package` with its EPUB edition and checks it.
void CompileAndCheck(const std::string& package, const std::string& scratch) {
  // The ASSERT macros below leave only this function, so a test that calls it carries on after a
  // failure. `scratch` is a file for the checker's own use, which the callers keep out of the
  // book's folder.
  CompileLog log;
  CompilePackage(package, log, EbookForm::kFull, true);
  ASSERT_EQ(log.kind(), ErrorKind::kNone) << log.Text();
  // A failed EPUB does not set an error kind, so the log has to say that the edition was made
  // before there is any point in checking the file.
  ASSERT_THAT(log.Text(), HasSubstr("and its EPUB edition"));
  ExpectClean(EpubCheck(EpubPathFor(package), scratch));
}

// The words calibre reads from an ebook. Its reader of LIT files shows ">>"
// outside preformatted text as ">", so both sides read it so.
std::vector<std::string> CalibreWords(const std::string& ebook, const std::string& scratch) {
  // ebook-convert chooses the output format by the file's ending, hence ".txt". `scratch` is only
  // the start of a name, and the two books of a test need different ones, or the second text would
  // overwrite the first.
  const std::string text = scratch + ".txt";
  RunCommand("ebook-convert " + Quote(ebook) + " " + Quote(text), scratch + ".log");
  EXPECT_TRUE(lumevra::FileExists(text)) << ebook;
  std::vector<std::string> words;
  // If the conversion wrote nothing, the failure is already recorded above, and the function
  // returns no words instead of trying to read a missing file.
  const std::string all = lumevra::FileExists(text) ? lumevra::ReadFileBytes(text) : "";
  // Splitting at white space leaves line breaks and indents out of the comparison, since these may
  // differ between the two formats without the text being different.
  const std::regex word("\\S+");
  for (auto it = std::sregex_iterator(all.begin(), all.end(), word); it != std::sregex_iterator(); ++it)
    words.push_back(std::regex_replace(it->str(), std::regex(">>"), ">"));
  return words;
}

// Gives a short message in place of two whole books: the place of the first differing word, the
// length of both lists, and up to eight words from there on each side. For {"a", "b"} and {"a",
// "c"} it gives "word 1 of 2/2: b | c ". If one list is the beginning of the other, the place is
// the shorter one's length and its side is empty.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  std::string around;
  for (size_t k = i; k < i + 8 && k < a.size(); ++k) around += a[k] + " ";
  around += "| ";
  for (size_t k = i; k < i + 8 && k < b.size(); ++k) around += b[k] + " ";
  return "word " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size()) + ": " +
         around;
}

TEST(EpubInterop, TheWizardsBookPassesEpubCheckAndReadsAsItsLit) {
  // GTEST_SKIP returns from the test, so nothing is written or compiled where the checker is
  // missing.
  if (!HasEpubCheck()) GTEST_SKIP() << "epubcheck is not installed";
  lumevra::testing::TestFolders folders;
  const std::string package = SampleBook::Write(folders.work());
  // The report goes into root(), outside the folder that holds the book.
  CompileAndCheck(package, folders.root() + "check.txt");
  // By now the EPUB has been checked. Without calibre only the comparison with the LIT is left
  // out.
  if (!HasProgram("ebook-convert")) GTEST_SKIP() << "calibre is not installed";
  const std::vector<std::string> fromEpub = CalibreWords(folders.work() + "Emma.epub", folders.root() + "epub");
  const std::vector<std::string> fromLit = CalibreWords(folders.work() + "Emma.lit", folders.root() + "lit");
  // Two empty lists would be equal, so a conversion that yields nothing on both sides must fail
  // here.
  EXPECT_GT(fromEpub.size(), 30u);
  EXPECT_TRUE(fromEpub == fromLit) << FirstDifference(fromEpub, fromLit);
}

// Pages in legacy encodings, tag soup of old tools, scripts, forms and
// frames, a text file: the EPUB holds only what EPUB allows.
TEST(EpubInterop, LegacyPagesBecomeCleanContentDocuments) {
  if (!HasEpubCheck()) GTEST_SKIP() << "epubcheck is not installed";
  lumevra::testing::TestFolders folders;
  const std::string work = folders.work();
  // This page names no encoding. The bytes 93, 94 and 80 are quotation marks and the euro sign in
  // Windows-1252 but control characters in ISO 8859-1, so the compiler's choice of a default
  // matters here.
  folders.Write(work + "cp1252.htm", "<html><body><p>Caf\xE9 cr\xE8me \x93quoted\x94 \x80 5</p></body></html>");
  // Here the encoding is named in the old http-equiv form; the two pages after the next use the
  // short charset attribute, with and without quotes.
  folders.Write(work + "latin2.htm",
                "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">"
                "<title>Polski</title></head><body><p>Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1</p></body></html>");
  // In Shift_JIS the second byte of a character can fall in the ASCII range, as 7B does here,
  // which alone would be a brace. The page must be decoded by characters before its markup can be
  // relied on.
  folders.Write(work + "sjis.htm",
                "<html><head><meta charset=\"Shift_JIS\"></head><body><h1>\x93\xFA\x96\x7B\x8C\xEA</h1></body></html>");
  folders.Write(work + "koi8.htm",
                "<html lang=ru><head><meta charset=koi8-r></head><body><p>\xF0\xD2\xC9\xD7\xC5\xD4</p></body></html>");
  // Nearly every line breaks a rule of XHTML: open paragraphs, a cell without a row, a term
  // without a definition, blocks within inline elements. The anchor "two" is given twice, though
  // an id may occur only once in a page. The file missing.gif, the page nowhere.htm and the anchor
  // "#nothing" do not exist.
  folders.Write(
      work + "soup.htm",
      "<HTML><HEAD><TITLE>Soup</TITLE><SCRIPT>go()</SCRIPT></HEAD>\n"
      "<BODY BGCOLOR=white TEXT=#000000 onload=go()><CENTER><FONT SIZE=+2 COLOR=navy><B>Big</B></FONT></CENTER>\n"
      "<P ALIGN=justify>One<P>Two <A NAME=two>anchor</A><A NAME=two>again</A>\n"
      "<UL><P>para in list<LI>item<LI>item <A HREF=\"#two\">two</A></UL>\n"
      "<TABLE BORDER=1 CELLSPACING=0 WIDTH=100%><CAPTION>C</CAPTION><TD>cell<TR><TH ALIGN=LEFT>h</TABLE>\n"
      "<DL><DT>term<DT>term2<DD>def<DT>orphan</DL>\n"
      "<FORM ACTION=x><INPUT NAME=q><SELECT><OPTION>o</SELECT></FORM>\n"
      "<IFRAME SRC=other.htm></IFRAME><NOSCRIPT>No scripts here</NOSCRIPT>\n"
      "<FONT FACE=Arial><P>block in font</P></FONT><SPAN><DIV>div in span</DIV></SPAN>\n"
      "<IMG SRC=pic.gif ALT=\"A dot\" BORDER=0 ALIGN=middle HSPACE=4><IMG SRC=missing.gif>\n"
      "<A HREF=\"nowhere.htm\">gone</A> <A HREF=\"latin2.htm#nothing\">no anchor</A>\n"
      "<A HREF=\"mailto:a@b.c\">mail</A><BASEFONT SIZE=3><BLINK>blink</BLINK><MARQUEE>m</MARQUEE>\n"
      "<ADDRESS>addr<BR CLEAR=ALL></ADDRESS><HR NOSHADE SIZE=1 WIDTH=50%><XMP>x</XMP>\n");
  // The tab, the indent and the bare "<" and "&" are what a text file may hold and a page must
  // have escaped or preserved.
  folders.Write(work + "notes.txt", "Plain\ttext <with> & marks\n\n  indented\n");
  folders.Write(work + "pic.gif", std::string(testing::kGif));
  // This is the reading order too, since the loop fills the manifest and the spine from it
  // together.
  const std::vector<std::string> names = {"cp1252.htm", "latin2.htm", "sjis.htm", "koi8.htm", "soup.htm", "notes.txt"};
  std::vector<std::string> manifest, spine;
  for (const std::string& name : names) {
    // The text file is declared as text/html like the others, so the media type in the manifest
    // does not tell it from a page.
    manifest.push_back("<item id=\"" + name + "\" href=\"" + name + "\" media-type=\"text/html\" />");
    spine.push_back("<itemref idref=\"" + name + "\" />");
  }
  // The picture belongs in the manifest only; the spine lists pages.
  manifest.push_back("<item id=\"pic\" href=\"pic.gif\" media-type=\"image/gif\" />");
  const std::string package = folders.Write(work + "Old.opf", WizardPackage("Old", manifest, spine, {}));
  CompileAndCheck(package, folders.root() + "check.txt");
}

// Forms, frames, objects and embedded media kept or standing as their text,
// legacy font sizes and colours, and a page titled by its file name.
TEST(EpubInterop, FormsFramesAndObjectsPassEpubCheck) {
  if (!HasEpubCheck()) GTEST_SKIP() << "epubcheck is not installed";
  lumevra::testing::TestFolders folders;
  const std::string work = folders.work();
  // Each piece breaks a rule or needs something the book lacks: a form within a form, controls and
  // a button inside a link, stray text in a <select>, scripts in attributes. The files no.gif,
  // movie.swf, film.mp4 and a.ogg are never written, so for these the text inside or beside the
  // element is all there is to show.
  folders.Write(
      work + "form.htm",
      "<html><head><title>Form</title></head><body><form id=f1 action=\"/cgi-bin/q\" method=post onsubmit=\"go()\">\n"
      "<h1>Search</h1><p><label for=q>Words</label> <input id=q name=q type=text size=30 required>\n"
      "<input type=checkbox name=c checked> <input type=image src=pic.gif alt=Go> <input type=image src=no.gif "
      "alt=No>\n"
      "<select name=s multiple size=2><option value=1 selected>One</option>x<optgroup label=G><option>Two</option>"
      "</optgroup></select> <textarea name=t rows=3 cols=20>Text</textarea>\n"
      "<button type=submit onclick=\"go()\">Go <a href=\"other.htm\">on</a></button>"
      "<a href=\"other.htm\">link <input name=in> <button>b</button></a></p>\n"
      "<form><p>nested form</p></form><fieldset><legend>Set</legend><output name=o>5</output></fieldset></form>\n"
      "<iframe src=\"other.htm\" title=\"Other\" width=300 height=200>No frames</iframe>\n"
      "<iframe src=\"http://example.com/\">Web frame</iframe><object data=pic.gif type=image/gif>Dot</object>\n"
      "<object data=movie.swf><param name=q value=1><p>Flash fallback</p></object>\n"
      "<video src=film.mp4 controls><p>No video</p></video><audio src=a.ogg>No audio</audio>\n"
      "<canvas>Canvas</canvas><math><mi>x</mi></math><map name=m><area href=other.htm alt=A></map>\n"
      "<p><font size=7 color=chucknorris face=\"Times New Roman, serif\">big</font><font size=-2>small</font></p>\n"
      "<table><tr><td><select><option>in a cell</option></select></td></tr></table></body></html>");
  // The name is written with the characters "%20" in it, and the manifest's href has the same
  // ones, which read as a URL would mean a space. With no title and no heading, the page has only
  // this name to be called by.
  folders.Write(work + "chapter%20one.htm", "<html><body><p>No title, no heading.</p></body></html>");
  folders.Write(work + "other.htm", "<html><head><title>Other</title></head><body><p>Other</p></body></html>");
  folders.Write(work + "pic.gif", std::string(testing::kGif));
  std::vector<std::string> manifest, spine;
  // The list holds C strings. Each is copied into a std::string so that the "+" below joins text
  // instead of adding pointers.
  for (const std::string name : {"form.htm", "chapter%20one.htm", "other.htm"}) {
    manifest.push_back("<item id=\"" + name + "\" href=\"" + name + "\" media-type=\"text/html\" />");
    spine.push_back("<itemref idref=\"" + name + "\" />");
  }
  manifest.push_back("<item id=\"pic\" href=\"pic.gif\" media-type=\"image/gif\" />");
  const std::string package = folders.Write(work + "Forms.opf", WizardPackage("Forms", manifest, spine, {}));
  CompileAndCheck(package, folders.root() + "check.txt");
}

// Inline SVG pictures: kept as SVG, or drawn where EPUB does not take them.
TEST(EpubInterop, InlineSvgPicturesPassEpubCheck) {
  if (!HasEpubCheck()) GTEST_SKIP() << "epubcheck is not installed";
  lumevra::testing::TestFolders folders;
  // The book is the one whose pages EpubBookTest.cpp looks at in detail; here epubcheck judges the
  // result as a whole.
  CompileAndCheck(testing::InlineSvgBook::Write(folders.work()), folders.root() + "check.txt");
}

// Style sheets the EPUB reads: an @import of a file it renames, a rule CSS
// does not allow, a print sheet and an alternate one, and the page's own
// style naming a picture it renames.
TEST(EpubInterop, StyleSheetsPassEpubCheck) {
  if (!HasEpubCheck()) GTEST_SKIP() << "epubcheck is not installed";
  lumevra::testing::TestFolders folders;
  const std::string work = folders.work();
  // Two selectors here are not valid CSS: a class name may not begin with a digit, as in "ol.1",
  // and "h1, " has nothing after its comma. The second stands inside @media, so rules within a
  // block have to be checked too.
  folders.Write(work + "main.css",
                "@import \"my style.css\";\np { color: navy }\nol.1 { list-style: none }\n"
                "@media print { h1, { color: red } }\nli { margin: 0 }\n");
  // The space in the name makes the EPUB call it my_style.css, and the @import and both links must
  // follow.
  folders.Write(work + "my style.css", "h1 { color: maroon }\n");
  // The page reaches one sheet as a print sheet and as an alternate, and a third time through the
  // @import. It names its picture once with a space in quotes and once with %20, and both must
  // lead to the same renamed file.
  folders.Write(
      work + "p.htm",
      "<html><head><title>P</title><link rel=stylesheet href=main.css>"
      "<link rel=stylesheet href=\"my style.css\" media=print>"
      "<link rel=\"alternate stylesheet\" title=\"Plain\" href=\"my style.css\">"
      "<style>h1 { background: url(\"pic one.png\") }</style></head>"
      "<body><h1>Heading</h1><ol><li style=\"list-style-image: url(pic%20one.png)\">one</li></ol></body></html>");
  folders.Write(work + "pic one.png", std::string(testing::kPng));
  const std::string package = folders.Write(
      work + "Styled.opf", WizardPackage("Styled",
                                         {"<item id=\"p\" href=\"p.htm\" media-type=\"text/html\" />",
                                          "<item id=\"c\" href=\"main.css\" media-type=\"text/css\" />",
                                          "<item id=\"m\" href=\"my style.css\" media-type=\"text/css\" />",
                                          "<item id=\"i\" href=\"pic one.png\" media-type=\"image/png\" />"},
                                         {"<itemref idref=\"p\" />"}, {}));
  CompileAndCheck(package, folders.root() + "check.txt");
  // unzip -p prints the one entry, and the page's text is then searched. A valid EPUB could still
  // have lost these attributes, which epubcheck alone would not show.
  const std::string page =
      RunCommand("unzip -p " + Quote(EpubPathFor(package)) + " OEBPS/p.xhtml", folders.root() + "page.txt");
  // Without media="print" the sheet would apply on the screen as well.
  EXPECT_THAT(page, HasSubstr("href=\"my_style.css\" media=\"print\"/>"));
  EXPECT_THAT(
      page, HasSubstr("<link rel=\"alternate stylesheet\" type=\"text/css\" href=\"my_style.css\" title=\"Plain\"/>"));
}

// A real book, the Debian New Maintainers' Guide (Debian package
// maint-guide): clean for epubcheck, and the same words from the EPUB as
// from the LIT.
TEST(EpubInterop, ARealBookPassesEpubCheckAndReadsAsItsLit) {
  if (!HasEpubCheck()) GTEST_SKIP() << "epubcheck is not installed";
  // The book's source comes from an installed package, so this test needs that package as well as
  // the tools.
  if (!testing::MaintGuideBook::Installed()) GTEST_SKIP() << "maint-guide is not installed";
  lumevra::testing::TestFolders folders;
  const std::string book = folders.work();
  size_t pages = 0;
  const std::string package = testing::MaintGuideBook::Write(book, pages);
  CompileAndCheck(package, folders.root() + "check.txt");
  if (!HasProgram("ebook-convert")) GTEST_SKIP() << "calibre is not installed";
  const std::vector<std::string> fromEpub = CalibreWords(book + "Guide.epub", folders.root() + "epub");
  const std::vector<std::string> fromLit = CalibreWords(book + "Guide.lit", folders.root() + "lit");
  // The high bound shows that the book really was read through: two texts cut short at the same
  // place would also be equal.
  EXPECT_GT(fromEpub.size(), 20000u);
  EXPECT_TRUE(fromEpub == fromLit) << FirstDifference(fromEpub, fromLit);
}

}  // namespace
}  // namespace tessarc
