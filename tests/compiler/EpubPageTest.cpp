// The EPUB edition's content documents made from pages: well-formed XHTML
// with language and title, presentation as CSS, every element in a place
// EPUB allows, unique ids, and what EPUB cannot hold left out with a warning.
#include "compiler/LiteralLinks.h"
#include "compiler/epub/EpubPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <tuple>

#include "compiler/epub/EpubPagePresentation.h"
#include "compiler/lit/HtmlEncoder.h"

namespace tessarc {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

TEST(LanguageTagTest, WritesTagsInTheirUsualCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"en-us", "en-US"}, {"EN", "en"},         {"zh-hant-tw", "zh-Hant-TW"},
      {"de_DE", "de-DE"}, {" fr-ca ", "fr-CA"}, {"english language", ""},
      {"", ""},           {"1en", ""},          {"sr-latn", "sr-Latn"}};
  for (const auto& [text, tag] : cases) EXPECT_EQ(LanguageTag(text), tag) << text;
}

// Links of a page whose book holds "ch2.htm" and "pic.png".
class SampleLinks : public LinkResolver {
 public:
  std::string Resolve(std::string_view url, long) override {
    const std::string link(url);
    if (link.starts_with("ch2.htm")) return "\x02i0001" + link.substr(7);
    if (link.starts_with("#")) return "\x02i0000" + link;
    if (link == "pic.png") return "\x02i0002";
    return "\x03" + link;
  }
};

class PageTest : public ::testing::Test {
 protected:
  PageTest() {
    for (const auto& [id, href, kind] :
         {std::tuple{"i0000", "ch1.htm", ItemKind::kDocument}, std::tuple{"i0001", "ch2.htm", ItemKind::kDocument},
          std::tuple{"i0002", "pic.png", ItemKind::kImage}}) {
      BookItem item;
      item.internalId = id;
      item.href = href;
      item.lookupHref = LookupForm(href);
      item.kind = kind;
      book_.Add(item);
    }
  }

  // The page's document with every link written as "[target#anchor]".
  std::string Convert(const std::string& html, bool text = false, MarkupSpill* spill = nullptr) {
    warnings_ = WarningList();
    EpubPage page(book_, *book_.FindByInternalId("i0000"), links_, warnings_, "en-US", spill);
    WarningList litWarnings;
    if (text)
      EncodeTextDocument(html, "notes.txt", nullptr, {}, &page);
    else
      EncodeHtmlPage(html, "ch1.htm", links_, litWarnings, nullptr, {}, &page);
    page.Finish();
    facts_ = page.facts();
    std::string ids;
    return page.Resolved([&](const PageLink& link) { return "[" + link.targetId + "#" + link.anchor + "]"; });
  }

  // A page fragment, the XHTML its body must hold, and the start of the one
  // warning it gives (or none).
  struct ConversionCase {
    const char* html;
    const char* xhtml;
    const char* warning;
  };

  // Converts each case's fragment as a page's body and checks what it holds
  // and what it warns of.
  void ExpectConverted(std::span<const ConversionCase> cases) {
    for (const ConversionCase& c : cases) {
      const std::string page = Convert(std::string("<body>") + c.html);
      EXPECT_THAT(page, HasSubstr(c.xhtml)) << c.html;
      if (c.warning == nullptr) {
        EXPECT_THAT(warnings_.messages, IsEmpty()) << c.html;
      } else {
        ASSERT_FALSE(warnings_.messages.empty()) << c.html;
        EXPECT_THAT(warnings_.messages.front(), StartsWith(c.warning)) << c.html;
      }
    }
  }

  Book book_;
  SampleLinks links_;
  WarningList warnings_;
  PageFacts facts_;
};

TEST_F(PageTest, WritesAWellFormedDocumentWithLanguageAndTitle) {
  const std::string page = Convert("<p>Hello & <b>bye");
  EXPECT_EQ(page,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" lang=\"en-US\" "
            "xml:lang=\"en-US\"><head><title>ch1"
            "</title></head><body><p>Hello &amp; <b>bye</b></p></body></html>");
  EXPECT_THAT(Convert("<html lang=fr_ca><title> Le  titre </title><h1>Un</h1>"),
              HasSubstr("<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" "
                        "lang=\"fr-CA\" xml:lang=\"fr-CA\"><head><title>Le titre"
                        "</title></head>"));
  EXPECT_THAT(Convert("<body><h2>First <i>heading</i></h2><h2>Second</h2>"), HasSubstr("<title>First heading</title>"));
  EXPECT_EQ(facts_.firstHeading, "First heading");
  EXPECT_TRUE(facts_.hasHeadings);
}

// Without a <title> or a heading, a page is titled by its file name as
// people read it.
TEST(TitleFromFileNameTest, DecodesTheNameAndLeavesOutItsExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"chapter%20one.html", "chapter one"}, {"sub/dir/caf%C3%A9.htm", "caf\xC3\xA9"}, {"notes", "notes"},
      {"archive.tar.gz", "archive.tar"},     {"bad%FFbyte.htm", "bad%FFbyte"},  // no UTF-8 text: the escape stays
      {"%20%20.htm", "%20%20.htm"},                                             // nothing but blanks: the name as it is
  };
  for (const auto& [href, title] : cases) EXPECT_EQ(TitleFromFileName(href), title) << href;
}

TEST_F(PageTest, EveryPageGetsOneRootWithOneBody) {
  const std::string empty =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" lang=\"en-US\" "
      "xml:lang=\"en-US\"><head><title>ch1"
      "</title></head><body></body></html>";
  EXPECT_EQ(Convert(""), empty);
  EXPECT_EQ(Convert("<html></html>"), empty);
  EXPECT_EQ(Convert("   \n"), empty);
  // What follows the end of the html element, or of the body, still goes
  // into the body.
  EXPECT_THAT(Convert("<html><head><title>T</title></head></html><p>after</p>"),
              HasSubstr("<head><title>T</title></head><body><p>after</p></body></html>"));
  EXPECT_THAT(Convert("<body><p>a</p></body></html><p>b</p>c"),
              HasSubstr("<body><p>a</p><p>b</p><p>c</p></body></html>"));
  // Elements of the head written after </head> still go into the head, and
  // the page's content stays.
  EXPECT_THAT(
      Convert("<html><head><title>T</title></head><style>p{}</style><script>x()</script><body><p>kept</p>"),
      HasSubstr("<head><style type=\"text/css\">p{}</style><title>T</title></head><body><p>kept</p></body></html>"));
  EXPECT_THAT(Convert("<head><title>T</title></head><meta name=a content=b><p>kept</p>"),
              HasSubstr("<head><meta name=\"a\" content=\"b\"/><title>T</title></head><body><p>kept</p></body>"));
}

TEST_F(PageTest, MapsPresentationToStyleAndDropsWhatEpubDoesNotAllow) {
  const std::pair<const char*, const char*> cases[] = {
      {"<center>c</center>", "<div style=\"text-align:center\">c</div>"},
      {"<font color=red face=\"Times New Roman, serif\" size=5>f</font>",
       "<span style=\"color:red;font-family:'Times New Roman',serif;font-size:x-large\">f</span>"},
      {"<font size=+4 color=chucknorris>f</font>",
       "<span style=\"font-size:xx-large;font-size:xxx-large;color:#c00000\">f</span>"},
      {"<p align=RIGHT style=\"margin:0\">p</p>", "<p style=\"text-align:right;margin:0\">p</p>"},
      {"<table border=2 bgcolor=ffcc00 cellpadding=3 width=50%><tr><td valign=top nowrap>x</td></tr></table>",
       "<table border=\"1\" style=\"background-color:#ffcc00;width:50%\"><tr><td "
       "style=\"vertical-align:top;white-space:nowrap\">x</td></tr></table>"},
      {"<tt>t</tt><big>b</big><strike>s</strike><acronym title=T>a</acronym>",
       "<span style=\"font-family:monospace\">t</span><span style=\"font-size:larger\">b</span><s>s</s><abbr "
       "title=\"T\">a</abbr>"},
      {"<p onclick=\"x()\" accesskey=k class=c>p</p>", "<p class=\"c\">p</p>"},
      {"<ul type=square><li>a</li></ul>", "<ul style=\"list-style-type:square\"><li>a</li></ul>"},
      {"<br clear=all>", "<br style=\"clear:both\"/>"},
      {"<img src=pic.png alt=\"A cat\" width=20 height=50% align=left>",
       "<img src=\"[i0002#]\" alt=\"A cat\" width=\"20\" style=\"height:50%;float:left\"/>"},
      {"<listing>a &amp;&lt; b</listing>", "<pre>a &amp;&lt; b</pre>"},
      {"<o:p>word</o:p>", "word"},
  };
  for (const auto& [html, xhtml] : cases) {
    const std::string page = Convert(std::string("<body>") + html);
    EXPECT_THAT(page, HasSubstr(xhtml)) << html << "\n" << page;
  }
  EXPECT_TRUE(warnings_.messages.empty());
}

// <font size> and colours as browsers draw them, by HTML's legacy rules.
TEST(PresentationTest, FontSizesAndColoursFollowHtmlsLegacyRules) {
  const std::pair<const char*, const char*> sizes[] = {{"1", "x-small"},
                                                       {"3", "medium"},
                                                       {"5", "x-large"},
                                                       {"7", "xxx-large"},
                                                       {"9", "xxx-large"},
                                                       {"0", "x-small"},
                                                       {"+2", "x-large"},
                                                       {"+1", "large"},
                                                       {"+9", "xxx-large"},
                                                       {"-1", "small"},
                                                       {"-5", "x-small"},
                                                       {" 4pt", "large"},
                                                       {"+0", "medium"},
                                                       {"", ""},
                                                       {"big", ""},
                                                       {"+", ""},
                                                       {"99999999999999999999", "xxx-large"}};
  for (const auto& [size, css] : sizes) EXPECT_EQ(epub_page::CssFontSize(size), css) << size;
  const std::pair<const char*, const char*> colors[] = {{"red", "red"},
                                                        {"Navy", "navy"},
                                                        {"#FF0000", "#ff0000"},
                                                        {"ff0000", "#ff0000"},
                                                        {"#abc", "#abc"},
                                                        {"abc", "#0a0b0c"},
                                                        {"chucknorris", "#c00000"},
                                                        {"#12345", "#123450"},
                                                        {"transparent", ""},
                                                        {"", ""},
                                                        {"123456789abc", "#12569a"},
                                                        {"#1234567890123456789abcde", "#129078"},
                                                        {"fe\xC3\xA9", "#0f0e00"},
                                                        {"\xF0\x9F\x98\x80", "#000000"}};
  for (const auto& [color, css] : colors) EXPECT_EQ(epub_page::CssColor(color), css) << color;
}

TEST_F(PageTest, LeavesOutScriptsWithAWarningAndKeepsWhatReadersWithoutThemShow) {
  const std::string page = Convert(
      "<head><script>var a = 1 < 2;</script></head><body><p>Kept</p>\n"
      "<script>more()</script><noscript>No script</noscript>");
  EXPECT_THAT(page, HasSubstr("<p>Kept</p>"));
  EXPECT_THAT(page, Not(HasSubstr("var a")));
  EXPECT_THAT(page, Not(HasSubstr("more()")));
  EXPECT_THAT(page, HasSubstr("No script"));  // what readers without scripts show
  ASSERT_EQ(warnings_.messages.size(), 1u);
  EXPECT_THAT(warnings_.messages[0], StartsWith("ch1.htm, line 1: the page holds a script"));
}

// Nothing of a page is deleted: forms and their controls stay as EPUB 3
// allows them, without where the form sends itself and without scripts; a
// frame or object stays when it shows a file of the book, and otherwise,
// like a video or canvas, leaves the text it holds for readers that cannot
// show it in its place, with a warning.
TEST_F(PageTest, KeepsFormsFramesAndObjectsOrTheirText) {
  const ConversionCase cases[] = {
      {"<form action=\"/cgi-bin/q\" method=post onsubmit=\"check()\"><p>Form text</p>"
       "<input name=q type=TEXT size=20 onclick=\"x()\"><input type=bogus checked disabled></form>",
       "<form><p>Form text</p><input name=\"q\" type=\"text\" size=\"20\"/>"
       "<input checked=\"checked\" disabled=\"disabled\"/></form>",
       nullptr},
      // A page whose whole body stands in one form keeps it.
      {"<form id=form1 runat=server><div><h1>Title</h1><p>Body</p></div></form>",
       "<form id=\"form1\"><div><h1>Title</h1><p>Body</p></div></form>", nullptr},
      {"<select name=s multiple><option value=1 selected>One</option>stray<optgroup label=G><option>Two"
       "</option></optgroup></select>",
       "<select name=\"s\" multiple=\"multiple\"><option value=\"1\" selected=\"selected\">One</option><optgroup "
       "label=\"G\"><option>Two</option></optgroup></select>",
       nullptr},
      {"<option>Alone</option>", "<div>Alone</div>", nullptr},
      {"<textarea name=t rows=3 cols=wide placeholder=\"Say\">Some text</textarea>",
       "<textarea name=\"t\" rows=\"3\" placeholder=\"Say\">Some text</textarea>", nullptr},
      {"<label for=q>Search</label> <input id=q name=q><button type=SUBMIT onclick=\"go()\">Go <a "
       "href=\"ch2.htm\">on</a></button>",
       "<label for=\"q\">Search</label> <input id=\"q\" name=\"q\"/><button type=\"submit\">Go <span>on</span>"
       "</button>",
       nullptr},
      {"<label for=nowhere>Name</label>", "<label>Name</label>", nullptr},
      {"<p><a href=\"ch2.htm\">Next <input name=n> page</a></p>", "<p><a href=\"[i0001#]\">Next  page</a></p>",
       "ch1.htm, line 1: the page holds a form field inside a link"},
      {"<input type=image src=pic.png alt=Go><input type=image src=none.png alt=\"Look up\" value=x>",
       "<input src=\"[i0002#]\" type=\"image\" alt=\"Go\"/><input type=\"submit\" value=\"Look up\"/>", nullptr},
      {"<iframe src=\"ch2.htm#part\" title=\"Chapter two\">No frames</iframe>",
       "<iframe src=\"[i0001#part]\" title=\"Chapter two\"/>", nullptr},
      {"<iframe src=\"http://example.com/\">See <b>example.com</b></iframe>", "See <b>example.com</b>",
       "ch1.htm, line 1: the frame's page \"http://example.com/\" is not a page of the book"},
      {"<object data=pic.png type=image/png>A picture</object>", "<object data=\"[i0002#]\">A picture</object>",
       nullptr},
      {"<object data=movie.swf><param name=a value=b><p>Fallback</p></object>", "<p>Fallback</p>",
       "ch1.htm, line 1: the embedded object's file \"movie.swf\" is not a picture of the book"},
      // Video and audio stay, with the sources on the web; the files the
      // book does not hold, and text tracks, go.
      {"<video src=film.mp4 controls><p>Your reader shows no video.</p></video>",
       "<video controls=\"controls\"><p>Your reader shows no video.</p></video>",
       "ch1.htm, line 1: the video's source \"film.mp4\" is neither in the book nor a sound or video on the web"},
      {"<video src=\"https://example.org/film.mp4\" controls width=320 poster=pic.png onplay=\"x()\"><track "
       "src=subs.vtt kind=subtitles>No video.</video>",
       "<video src=\"https://example.org/film.mp4\" poster=\"[i0002#]\" controls=\"controls\" width=\"320\">No "
       "video.</video>",
       "ch1.htm, line 1: the page holds a text track"},
      {"<audio controls preload=AUTO><source src=\"https://example.org/a.ogg\" type=\"audio/ogg; codecs=vorbis\">"
       "<source src=local.mp3>No audio.</audio>",
       "<audio controls=\"controls\" preload=\"auto\"><source src=\"https://example.org/a.ogg\" type=\"audio/ogg\"/>No "
       "audio.</audio>",
       "ch1.htm, line 1: the audio's source \"local.mp3\" is neither in the book"},
      {"<video><source src=\"https://example.org/v.webm\"><video src=\"https://example.org/x.mp4\">Inner</video>"
       "</video><picture><source srcset=a.png><img src=pic.png alt=P></picture>",
       "<video><source src=\"https://example.org/v.webm\" type=\"video/webm\"/>Inner</video><img src=\"[i0002#]\" "
       "alt=\"P\"/>",
       nullptr},
      {"<canvas width=9>Canvas text</canvas><applet code=a.class>Applet text</applet>", "Canvas text",
       "ch1.htm, line 1: the page holds a canvas"},
      {"<map name=m><a href=\"ch2.htm\">Two</a><area href=ch2.htm alt=A></map>", "<a href=\"[i0001#]\">Two</a>",
       "ch1.htm, line 1: the page holds an image map"},
  };
  ExpectConverted(cases);
}

// Roles, aria-* attributes and epub:type stay where HTML's ARIA rules allow
// them; the rest goes with a warning, and references follow the ids the
// page's elements were given.
TEST_F(PageTest, KeepsValidRolesAndAriaAttributes) {
  const ConversionCase cases[] = {
      {"<div role=navigation aria-label=\"main navigation\">n</div><form role=search><input aria-label=\"Quick "
       "search\" name=q></form>",
       "<div role=\"navigation\" aria-label=\"main navigation\">n</div><form role=\"search\"><input name=\"q\" "
       "aria-label=\"Quick search\"/></form>",
       nullptr},
      // The first role the element may take; states a role brings with it.
      {"<a href=ch2.htm role=\"bogus doc-noteref\">1</a><button aria-pressed=FALSE aria-expanded=true>b</button>",
       "<a role=\"doc-noteref\" href=\"[i0001#]\">1</a><button aria-pressed=\"false\" "
       "aria-expanded=\"true\">b</button>",
       nullptr},
      {"<span role=button aria-pressed=mixed>s</span><h2 aria-level=2>h</h2><span role=heading aria-level=3>t</span>",
       "<span role=\"button\" aria-pressed=\"mixed\">s</span><h2 aria-level=\"2\">h</h2><span role=\"heading\" "
       "aria-level=\"3\">t</span>",
       nullptr},
      {"<p class=caption role=heading>Contents</p>", "<p class=\"caption\">Contents</p>",
       "ch1.htm, line 1: the role \"heading\" is not one a <p> may take"},
      {"<nav role=main>n</nav>", "<nav>n</nav>", "ch1.htm, line 1: the role \"main\" is not one a <nav> may take"},
      {"<div aria-pressed=true>d</div>", "<div>d</div>", "ch1.htm, line 1: the attribute aria-pressed=\"true\""},
      {"<div aria-hidden=maybe aria-bogus=1>d</div>", "<div>d</div>",
       "ch1.htm, line 1: the attribute aria-hidden=\"maybe\""},
      // References name the ids the page's elements were given, and only
      // those it has.
      {"<h2 id=\"a/b\">T</h2><input aria-labelledby=\"a/b gone\" aria-describedby=gone name=q>",
       "<h2 id=\"a_b\">T</h2><input name=\"q\" aria-labelledby=\"a_b\"/>",
       "ch1.htm, line 1: the attribute aria-labelledby names \"gone\""},
      {"<section epub:type=\"chapter my:own\">s</section>", "<section epub:type=\"chapter\">s</section>", nullptr},
  };
  ExpectConverted(cases);
}

TEST_F(PageTest, GivesEveryElementAParentEpubAllows) {
  const std::pair<const char*, const char*> cases[] = {
      // Blocks inside inline elements become blocks of text.
      {"<span>a<div align=center>b</div></span>",
       "<span>a<span style=\"display:block;text-align:center\">b</span></span>"},
      {"<b><ul><li>x</li></ul></b>",
       "<b><span style=\"display:block\"><span style=\"display:block\">x</span></span></b>"},
      // Lists, definition lists and tables hold only their own parts.
      {"<ul><p>para</p><li>item</li></ul>",
       "<ul><li style=\"list-style-type:none\"><p>para</p></li><li>item</li></ul>"},
      {"<dl><dt>term</dt><dt>other</dt></dl>", "<dl><dt>term</dt><dt>other</dt><dd></dd></dl>"},
      {"<dl><dd>alone</dd></dl>", "<dl><dt></dt><dd>alone</dd></dl>"},
      {"<table><col width=10><tr><td>x</td></tr></table>",
       "<table><colgroup><col style=\"width:10px\"/></colgroup><tr><td>x</td></tr></table>"},
      {"<li>stray</li>", "<div>stray</div>"},
      // A caption and columns come first in a table.
      {"<table><tr><td>x</td></tr><caption>Late</caption><colgroup><col></colgroup></table>",
       "<table><tr><td>x</td></tr><tr><td><div>Late</div></td></tr></table>"},
      {"<table><colgroup><b>bold</b><col></colgroup></table>", "<table><colgroup><col/></colgroup></table>"},
      {"<a href=\"ch2.htm\">one <a href=\"#x\">two</a></a>",
       "<a href=\"[i0001#]\">one </a><a href=\"[i0000#x]\">two</a>"},
  };
  for (const auto& [html, xhtml] : cases) {
    const std::string page = Convert(std::string("<body>") + html);
    EXPECT_THAT(page, HasSubstr(xhtml)) << html << "\n" << page;
  }
}

TEST(EpubPageIds, NamesBecomeIdsAndDuplicatesBecomeUnique) {
  Book book;
  BookItem item;
  item.internalId = "i0000";
  item.href = "a.htm";
  book.Add(item);
  testing::LiteralLinks links;
  WarningList warnings;
  EpubPage page(book, *book.FindByInternalId("i0000"), links, warnings, "en");
  EncodeHtmlPage(
      "<a name=top>T</a><p id=top>dup</p><p id=\"2 b\">n</p><a id=x name=y>both</a><p id=#s>s</p><p id=-m>m</p>",
      "a.htm", links, warnings, nullptr, {}, &page);
  page.Finish();
  const std::string xhtml = page.Resolved([](const PageLink&) { return ""; });
  EXPECT_THAT(xhtml, HasSubstr("<a id=\"top\">T</a><p id=\"top_2\">dup</p><p id=\"id_2_b\">n</p><a id=\"x\">both</a>"));
  // A first character that becomes "_" needs no prefix; one that stays and may not start an id does.
  EXPECT_THAT(xhtml, HasSubstr("<p id=\"_s\">s</p><p id=\"id_-m\">m</p>"));
  // Links lead to the first element of a name, as in browsers.
  EXPECT_EQ(page.IdFor("top"), "top");
  EXPECT_EQ(page.IdFor("2 b"), "id_2_b");
  EXPECT_EQ(page.IdFor("y"), "x");
  EXPECT_EQ(page.IdFor("none"), "");
}

// A page that repeats one id, as generated pages do, gets a unique id for
// each repeat without its work growing with the square of their number (it
// took minutes at this size), and its links still lead to the first.
TEST_F(PageTest, ManyRepeatsOfAnIdEachBecomeUnique) {
  constexpr int kRepeats = 100000;
  std::string html = "<body><p id=same_3>written</p>";
  for (int i = 0; i < kRepeats; ++i) html += "<p id=same><a href=\"#same\">x</a></p>\n";
  const std::string page = Convert(html);
  EXPECT_THAT(page, HasSubstr("<p id=\"same_3\">written</p><p id=\"same\">"));
  EXPECT_THAT(page, HasSubstr("<p id=\"same_2\"><a href=\"[i0000#same]\">x</a></p>\n<p id=\"same_4\">"));
  EXPECT_THAT(page, HasSubstr("<p id=\"same_" + std::to_string(kRepeats + 1) + "\">"));
  EXPECT_THAT(page, Not(HasSubstr("<p id=\"same_" + std::to_string(kRepeats + 2) + "\">")));
}

// A large page keeps its markup in the book's temporary file as it is read,
// and is written the same: its title, links and label targets, known only
// at its end, filled in everywhere.
TEST_F(PageTest, ALargePageSpilledAsItIsReadIsWrittenTheSame) {
  std::string html = "<body>";
  for (int i = 0; html.size() < 3 * MarkupSpill::kPieceBytes; ++i)
    html += "<p id=p" + std::to_string(i) + "><a href=\"#p" + std::to_string(i + 1) + "\">next</a> <label for=q>" +
            std::string(200, 'x') + "</label></p>\n";
  html += "<h1>The heading</h1><input id=q>";
  const std::string inMemory = Convert(html);
  MarkupSpill spill;
  EXPECT_EQ(Convert(html, false, &spill), inMemory);
  EXPECT_THAT(inMemory, HasSubstr("<title>The heading</title>"));
  EXPECT_THAT(inMemory, HasSubstr("<label for=\"q\">"));
}

TEST_F(PageTest, KeepsTheLayoutOfATextFile) {
  const std::string page = Convert("\nline\tone < two\n\n  indented\n", true);
  EXPECT_THAT(page,
              HasSubstr("<title>notes.txt</title></head><body><pre>\n\nline    one &lt; two\n\n  indented\n</pre>"));
}

TEST_F(PageTest, CountsPicturesAndWarnsOfOnesWithoutAlternativeText) {
  Convert("<body><img src=pic.png alt=\"\">\n<img src=pic.png>\n<img src=missing.png alt=\"Gone\">");
  EXPECT_EQ(facts_.pictures, 2u);
  EXPECT_EQ(facts_.picturesWithoutAlt, 1u);
  ASSERT_EQ(warnings_.messages.size(), 1u);
  EXPECT_EQ(warnings_.messages[0],
            "ch1.htm, line 2: the picture \"pic.png\" has no alternative text (alt), so readers that speak the book "
            "cannot tell what it shows.");
  // A picture the book does not hold leaves its alternative text.
  EXPECT_THAT(Convert("<body><p><img src=missing.png alt=\"Gone\"></p>"), HasSubstr("<p>Gone</p>"));
}

TEST_F(PageTest, StyleElementsAndAttributesLeadToTheBooksFiles) {
  const std::string page = Convert(
      "<html><head><style>p > b { background: url(pic.png) }\nh1 { background: url('gone.png') }</style></head>"
      "<body><p style=\"background: URL( pic.png ); color: red\">x</p><i style='list-style: url(data:,x)'>y</i>");
  EXPECT_THAT(page, HasSubstr("<style type=\"text/css\">p &gt; b { background: url([i0002#]) }\nh1 { background: "
                              "none }</style>"));
  EXPECT_THAT(page, HasSubstr("<p style=\"background: url([i0002#]); color: red\">"));
  EXPECT_THAT(page, HasSubstr("<i style=\"list-style: url(data:,x)\">"));
  ASSERT_EQ(warnings_.messages.size(), 1u);
  EXPECT_EQ(warnings_.messages[0],
            "ch1.htm, line 2: the page's style refers to \"gone.png\", which the book does not hold; in the EPUB the "
            "reference was left out.");
}

// A <style> element is checked as a sheet is: what EPUB checkers reject
// goes, a fixed box stands in the flow.
TEST_F(PageTest, StyleElementsLeaveOutWhatCheckersReject) {
  const std::string page = Convert(
      "<html><head><link rel=\"alternate stylesheet\" href=x.css><style>\np { color: red }\n:is(h1, h2) { color: "
      "blue }\n#top { position: fixed }</style></head><body><p>x</p>");
  EXPECT_THAT(page, HasSubstr("<style type=\"text/css\">\np { color: red }\n\n#top { position: static }</style>"));
  ASSERT_EQ(warnings_.messages.size(), 3u);
  // An alternate sheet without a title is one no reader offers.
  EXPECT_THAT(warnings_.messages[0], StartsWith("ch1.htm, line 1: the page links an alternate style sheet without"));
  EXPECT_THAT(warnings_.messages[1], StartsWith("ch1.htm, line 3: the style rule \":is(h1, h2)\" has a selector"));
  EXPECT_THAT(warnings_.messages[2], StartsWith("ch1.htm, line 4: the page's style fixes a box on the screen"));
}

}  // namespace
}  // namespace tessarc
