#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler/InlineSvg.h"
#include "compiler/MarkupDecoder.h"
#include "compiler/lit/Bytes.h"
#include "compiler/lit/HtmlEncoder.h"
#include "compiler/lit/MarkupWriter.h"
#include "markup/Xml.h"

namespace tessarc {
namespace {

using testing::DecodeMarkup;
using ::testing::HasSubstr;
using testing::MarkupTables;
using ::testing::Not;

// Links to "ch2.htm" (internal id i0002) and to the document itself (i0001);
// everything else stays a literal URL.
class FakeLinks : public LinkResolver {
 public:
  std::string Resolve(std::string_view url, long line) override {
    lines.push_back(line);
    const std::string link(url);
    if (link.starts_with("#")) return "\x02i0001" + link;
    if (link.starts_with("ch2.htm")) return "\x02i0002" + link.substr(7);
    return "\x03" + link;
  }
  std::vector<long> lines;
};

std::string Encode(std::string_view html, WarningList* warnings = nullptr) {
  WarningList ignored;
  FakeLinks links;
  return EncodeHtmlPage(std::string(html), "page.htm", links, warnings ? *warnings : ignored).content;
}

std::string Decoded(std::string_view html) { return DecodeMarkup(Encode(html), MarkupTables::kHtml); }

// The body of a decoded page.
std::string Body(std::string_view html) {
  const std::string all = Decoded(html);
  const size_t start = all.find("<body>");
  const size_t end = all.rfind("</body>");
  if (start == std::string::npos || end == std::string::npos) return all;
  return all.substr(start + 6, end - start - 6);
}

TEST(HtmlEncoder, WritesTheKnownByteForm) {
  const std::string bytes = Encode("<body><h1 id=\"top\" class=\"c4\">Chapter One</h1></body>");
  const std::string expected(
      "\x00\x05\x2A\xE8\x8F\xAB\x04top\xE8\x8F\xAA\x03"
      "c4\x00"
      "Chapter One\x00\x06\x00",
      30);
  EXPECT_THAT(bytes, HasSubstr(expected));
}

TEST(HtmlEncoder, EncodesElementsTextAndNames) {
  const std::pair<const char*, const char*> cases[] = {
      // empty element: CLOSE in its flags, no end
      {"<p>a<br>b</p>", "<p>a<br/>b</p>"},
      // nesting, text and tail
      {"<p>x <b>bold <i>both</i></b> tail</p>", "<p>x <b>bold <i>both</i></b> tail</p>"},
      // unknown tag and attribute get custom names
      {"<p><foo bar=\"baz\">t</foo></p>", "<p><foo bar=\"baz\">t</foo></p>"},
      // tag-specific code (a name) before the global table (a title)
      {"<p><a name=\"n1\" title=\"t\">x</a></p>", "<p><a name=\"n1\" title=\"t\">x</a></p>"},
      // the four table entries with code 0x8000 come out as custom names
      {"<p><select align=\"left\"><option>o</option></select><object usemap=\"#m\"><param type=\"x\"></object></p>",
       "<p><select align=\"left\"><option>o</option></select><object usemap=\"#m\"><param type=\"x\"/></object></p>"},
      // U+1F600 in text and in an attribute value
      {"<p title=\"\xF0\x9F\x98\x80!\">\xF0\x9F\x98\x80</p>", "<p title=\"\xF0\x9F\x98\x80!\">\xF0\x9F\x98\x80</p>"},
      // markup characters in text are literal
      {"<p>a &lt; b &amp; c</p>", "<p>a < b & c</p>"},
  };
  for (const auto& [html, expected] : cases) EXPECT_EQ(Body(html), expected) << html;
}

TEST(HtmlEncoder, FrameAlignIsACustomName) {
  const std::string bytes = Encode("<frameset><frame align=\"left\" name=\"f\"></frameset>");
  EXPECT_THAT(bytes, HasSubstr(std::string("\xE8\x80\x80\x06"
                                           "align",
                                           9)));
  EXPECT_THAT(DecodeMarkup(bytes, MarkupTables::kHtml), HasSubstr("<frame align=\"left\" name=\"f\"/>"));
}

TEST(HtmlEncoder, WritesPlainDecimalsAsNumbers) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "width=0"},       {"60", "width=60"},       {"55294", "width=55294"}, {"55295", "width=\"55295\""},
      {"-1", "width=\"-1\""}, {"007", "width=\"007\""}, {"60%", "width=\"60%\""}, {"", "width=\"\""},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(Body(std::string("<p><img src=\"x\" width=\"") + value + "\"></p>"),
              std::string("<p><img src=\"url:x\" ") + expected + "/></p>")
        << value;
}

// A sized string's limit counts characters, not bytes: a value of many
// bytes fits while it has few enough characters.
TEST(MarkupWriter, FitsSizedStringsByTheirCharacters) {
  const auto repeated = [](std::string_view piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text.append(piece);
    return text;
  };
  for (std::string_view character : {"x", "\xC3\xA9", "\xE2\x82\xAC"}) {
    EXPECT_TRUE(MarkupWriter::FitsSizedString(repeated(character, kMaxSafeMarkupValue - 1))) << character;
    EXPECT_FALSE(MarkupWriter::FitsSizedString(repeated(character, kMaxSafeMarkupValue))) << character;
  }
  MarkupWriter writer;
  writer.StartElement(markup::kOpen, {std::nullopt, "p"});
  writer.StringAttribute({std::nullopt, "t"}, "\xC3\xA9t\xC3\xA9");
  EXPECT_TRUE(writer.Take().ends_with(std::string("\x04\xC3\xA9t\xC3\xA9"))) << "three characters, counted plus one";
}

TEST(HtmlEncoder, TurnsLinksIntoReferences) {
  EXPECT_EQ(Body("<p><a href=\"ch2.htm\">a</a><a href=\"ch2.htm#part2\">b</a><a href=\"#top\">c</a>"
                 "<a href=\"http://example.com/x?y=1\">d</a><img src=\"ch2.htm\"></p>"),
            "<p><a href=\"id:i0002\">a</a><a href=\"id:i0002#part2\">b</a><a href=\"id:i0001#top\">c</a>"
            "<a href=\"url:http://example.com/x?y=1\">d</a><img src=\"id:i0002\"/></p>");
}

TEST(HtmlEncoder, GivesTheResolverTheLineOfTheLink) {
  WarningList warnings;
  FakeLinks links;
  // Every kind of line break counts, and lines far past 65535 too.
  std::string html = "<p>\n\r\n\r<a href=\"x\">x</a>";
  for (int i = 0; i < 70000; ++i) html += "\n";
  html += "<img src=\"y\"></p>";
  EncodeHtmlPage(html, "page.htm", links, warnings);
  EXPECT_EQ(links.lines, (std::vector<long>{4, 70004}));
}

TEST(HtmlEncoder, KeepsTheWhiteSpaceABrowserShows) {
  const std::pair<const char*, const char*> cases[] = {
      // runs collapse to one blank outside preformatted text
      {"<p>a \n\t b</p>", "<p>a b</p>"},
      {"<pre>  two\n  lines </pre>", "<pre>  two\n  lines </pre>"},
      // white space alone between blocks goes
      {"<div>\n  <p>a</p>\n  <p>b</p>\n</div>", "<div><p>a</p><p>b</p></div>"},
      {"<ul> <li>a</li> <li>b</li> </ul>", "<ul><li>a</li><li>b</li></ul>"},
      // between table cells it stays, as a browser keeps cells apart
      {"<table><tr> <th>Alpha</th> <th>Beta</th> </tr>\n<tr><td>1</td>\n\t<td>2</td></tr></table>",
       "<table><tr><th>Alpha</th> <th>Beta</th></tr><tr><td>1</td> <td>2</td></tr></table>"},
      {"<table><tr><td> </td><td>x</td></tr></table>", "<table><tr><td/><td>x</td></tr></table>"},
      // next to inline elements it stays, and none is added
      {"<p><b>one</b> <i>two</i></p>", "<p><b>one</b> <i>two</i></p>"},
      {"<p><b>one</b><i>two</i></p>", "<p><b>one</b><i>two</i></p>"},
      {"<div><b>one</b>\n<i>two</i></div>", "<div><b>one</b> <i>two</i></div>"},
      {"<p>x <img src=\"a\"> <img src=\"b\"> y</p>", "<p>x <img src=\"url:a\"/> <img src=\"url:b\"/> y</p>"},
      {"<p><span> </span>x</p>", "<p><span> </span>x</p>"},
      // even where the parser calls it ignorable: the body of a strict HTML 4.01 page
      {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><body><b>one</b> <i>two</i></body>",
       "<b>one</b> <i>two</i>"},
      // a comment does not split a run
      {"<p>a <!-- c --> <b>b</b></p>", "<p>a <b>b</b></p>"},
  };
  for (const auto& [html, expected] : cases) EXPECT_EQ(Body(html), expected) << html;
}

TEST(HtmlEncoder, ReadsCdataSectionsAsText) {
  const std::pair<const char*, const char*> cases[] = {
      {"<p>x <![CDATA[ if (a <b) & c > d ]]> y</p>", "<p>x if (a <b) & c > d y</p>"},
      {"<p><![CDATA[<b>not bold</b>]]></p>", "<p><b>not bold</b></p>"},
      {"<p>open <![CDATA[ to the end", "<p>open to the end</p>"},
      // where the parser reads no markup, the section is left as written
      {"<p>x<!-- <![CDATA[ y ]]> --></p>", "<p>x</p>"},
  };
  for (const auto& [html, expected] : cases) EXPECT_EQ(Body(html), expected) << html;
  // Text, not a b element: markup holds text as it is.
  EXPECT_THAT(Encode("<p><![CDATA[<b>not bold</b>]]></p>"), HasSubstr("<b>not bold</b>"));
  const std::string raw =
      "<style>/*<![CDATA[*/ p > a { } /*]]>*/</style><script>//<![CDATA[\nif (a<b) x();\n//]]></script>";
  EXPECT_THAT(Decoded("<head>" + raw + "</head>"), HasSubstr(raw));
}

TEST(HtmlEncoder, SetsBlockAndHeadFlags) {
  const std::string decoded =
      DecodeMarkup(Encode("<html><head><title>T</title></head><body><p>x<span>y</span></p></body></html>"),
                   MarkupTables::kHtml, true);
  EXPECT_EQ(decoded,
            "<html+block><head+block+head><title+block+head>T</title></head><body+block><p+block>x<span>y</span></p>"
            "</body></html>");
}

TEST(HtmlEncoder, DropsCommentsDoctypeAndNamespaceDeclarations) {
  EXPECT_EQ(Decoded("<!DOCTYPE html><html xmlns=\"http://www.w3.org/1999/xhtml\"><body><!-- c --><p>x</p></body>"
                    "</html>"),
            "<html><body><p>x</p></body></html>");
}

TEST(HtmlEncoder, ReadsMalformedPagesAsBrowsersDo) {
  EXPECT_EQ(Body("<p>one<p>two <b>bold</p> a < b & c"), "<p>one</p><p>two <b>bold</b></p> a < b & c");
  EXPECT_EQ(Decoded(""), "<html/>");
  EXPECT_NO_THROW(Decoded(std::string("\x00\x01\xFF<p \x00>", 7)));
}

TEST(HtmlEncoder, CutsTooDeepTreesWithAWarning) {
  std::string html = "<body>";
  for (size_t i = 0; i < kMaxElementDepth + 50; ++i) html += "<span>";
  html += "deep</body>";
  WarningList warnings;
  const std::string decoded = DecodeMarkup(Encode(html, &warnings), MarkupTables::kHtml);
  EXPECT_THAT(decoded, Not(HasSubstr("deep")));
  ASSERT_EQ(warnings.messages.size(), 1u);
  EXPECT_EQ(warnings.kinds[0], WarningKind::kMarkup);
  EXPECT_EQ(warnings.messages[0],
            "page.htm, line 1: the elements nest more than 200 levels deep; the deeper parts were cut off.");
}

// `count` attributes "a0=0 a1=1 ...", separated by `gap`.
std::string Attributes(size_t count, const std::string& gap = " ") {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += "a" + std::to_string(i) + "=" + std::to_string(i) + gap;
  return text;
}

TEST(HtmlEncoder, KeepsTheFirstThousandAttributesOfATagWithAWarning) {
  WarningList warnings;
  const std::string decoded = DecodeMarkup(
      Encode("<body>\n<p>x</p>\n<p " + Attributes(1500, "\n") + "id=last>text</p>\n<p id=next>y</p></body>", &warnings),
      MarkupTables::kHtml);
  ASSERT_EQ(warnings.messages.size(), 1u);
  EXPECT_EQ(warnings.messages[0], "page.htm, line 3: a tag has 1501 attributes; only the first 1000 were kept.");
  EXPECT_THAT(decoded, HasSubstr("text"));
  EXPECT_THAT(decoded, Not(HasSubstr("last")));
  // Lines after the tag are where they were.
  EXPECT_THAT(decoded, HasSubstr("next"));
}

TEST(CapHtmlAttributes, FindsTagsAsTheParserDoes) {
  const std::string many = Attributes(1200);
  const std::pair<std::string, std::vector<size_t>> cases[] = {
      {"<p " + many + ">", {1200}},
      {"<p " + many + "/><br " + many, {1200, 1200}},
      {"<P\tx=\"a > b\" " + many + ">", {1201}},  // ">" in a quoted value
      {"<p title='" + many + "'>", {}},           // one value
      {"<p \"a\" b c " + many + ">", {1203}},     // bogus attributes count
      {"<!-- <p " + many + "> -->", {}},
      {"<script>if (a <b " + many + ") {}</script><p " + many + ">", {1200}},
      {"<style>p <x " + many + "</STYLE x>", {}},
      {"</p " + many + "><!DOCTYPE html " + many + "><? " + many + "><1 " + many + ">", {}},
      {"<p " + std::string(250, 'n') + ">", {}},  // a long name is three to the parser
  };
  for (const auto& [html, counts] : cases) {
    std::string text = html;
    std::vector<size_t> found;
    for (const CutTag& tag : CapHtmlAttributes(text)) found.push_back(tag.attributes);
    EXPECT_EQ(found, counts) << html.substr(0, 40);
  }
  std::string text = "<p\n" + Attributes(1001, "\n") + ">";
  ASSERT_EQ(CapHtmlAttributes(text).size(), 1u);
  EXPECT_EQ(text, "<p\n" + Attributes(1000, "\n") + "\n>");
}

TEST(HtmlEncoder, DecodesThePageCharset) {
  EXPECT_EQ(Body("<meta charset=\"windows-1252\"><p>caf\xE9 \x80</p>"), "<p>caf\xC3\xA9 \xE2\x82\xAC</p>");
  EXPECT_EQ(Body("<p>caf\xC3\xA9</p>"), "<p>caf\xC3\xA9</p>");
  EXPECT_EQ(Body("<p>caf\xE9</p>"), "<p>caf\xC3\xA9</p>");  // not UTF-8: Windows-1252
  EXPECT_EQ(Body("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\"><p>\xC1</p>"),
            "<p>\xD0\xB0</p>");
}

EncodedHtml EncodeWhole(std::string_view html, const MarkupSink& sink = nullptr) {
  WarningList warnings;
  FakeLinks links;
  return EncodeHtmlPage(std::string(html), "page.htm", links, warnings, sink);
}

// The tag code of the element whose tag starts at `offset`: 00, flags, code.
int TagAt(const std::string& content, uint64_t offset) {
  EXPECT_EQ(content.at(offset), '\0');
  return static_cast<unsigned char>(content.at(offset + 2));
}

TEST(HtmlEncoder, ListsEachAnchorOnceWithItsTag) {
  const EncodedHtml encoded = EncodeWhole(
      "<body><h1 id=\"top\">T</h1><p><a name=\"n1\">x</a><a name=\"n1\">again</a><input name=\"field\">"
      "<span id=\"s\">y</span></p></body>");
  std::vector<std::string> names;
  for (const Anchor& anchor : encoded.anchors) names.push_back(anchor.name);
  EXPECT_EQ(names, (std::vector<std::string>{"top", "n1", "s"}));
  ASSERT_EQ(encoded.anchors.size(), 3u);
  EXPECT_EQ(TagAt(encoded.content, encoded.anchors[0].offset), 0x2A);  // h1
  EXPECT_EQ(TagAt(encoded.content, encoded.anchors[1].offset), 0x03);  // a
  EXPECT_EQ(TagAt(encoded.content, encoded.anchors[2].offset), 0x57);  // span
  EXPECT_LT(encoded.anchors[1].offset, encoded.anchors[2].offset);
}

TEST(HtmlEncoder, NotesWhereTheDocumentsPageStarts) {
  struct Case {
    const char* html;
    int tag;                     // of the tag the page starts at
    std::vector<int> enclosing;  // tags around it
  };
  const Case cases[] = {
      {"<html><head><title>t</title></head><body>\n<h1>x</h1><p>y</p></body></html>", 0x2A, {0x32, 0x10}},
      {"<body><div><p>deep</p></div></body>", 0x1F, {0x32, 0x10}},
      {"<body>text first<p>y</p></body>", 0x10, {0x32}},
      {"<body><br></body>", 0x11, {0x32, 0x10}},
  };
  for (const Case& c : cases) {
    const EncodedHtml encoded = EncodeWhole(c.html);
    EXPECT_EQ(TagAt(encoded.content, encoded.pageStart.offset), c.tag) << c.html;
    std::vector<int> enclosing;
    for (uint64_t offset : encoded.pageStart.enclosing) enclosing.push_back(TagAt(encoded.content, offset));
    EXPECT_EQ(enclosing, c.enclosing) << c.html;
  }
  const EncodedHtml empty = EncodeWhole("");
  EXPECT_EQ(empty.pageStart.offset, 0u);
  EXPECT_TRUE(empty.pageStart.enclosing.empty());
}

TEST(HtmlEncoder, HandsOverTheSameMarkupInPieces) {
  std::string html = "<body>";
  for (int i = 0; i < 3000; ++i) {
    const std::string n = std::to_string(i);
    html += "<p id=\"p" + n + "\">paragraph <b>" + n + "</b></p>\n";
  }
  const EncodedHtml whole = EncodeWhole(html);
  std::vector<std::string> pieces;
  const EncodedHtml streamed = EncodeWhole(html, [&](std::string_view piece) { pieces.emplace_back(piece); });
  ASSERT_GT(pieces.size(), 1u);
  std::string joined;
  for (const std::string& piece : pieces) joined += piece;
  EXPECT_EQ(joined, whole.content);
  EXPECT_EQ(streamed.content, "");
  EXPECT_EQ(streamed.length, whole.content.size());
  ASSERT_EQ(streamed.anchors.size(), 3000u);
  EXPECT_EQ(TagAt(joined, streamed.anchors[2999].offset), 0x4A);  // p
  EXPECT_EQ(streamed.anchors[2999].offset, whole.anchors[2999].offset);
}

std::string EncodedText(std::string_view text) {
  return DecodeMarkup(EncodeTextDocument(std::string(text), "notes.txt").content, MarkupTables::kHtml);
}

TEST(TextDocument, KeepsItsLayoutAndIsNeverReadAsMarkup) {
  const std::pair<const char*, const char*> cases[] = {
      {"First <three> & line\r\n    indented\r\n\r\n\r\nspaced   out  \n",
       "First <three> & line\n    indented\n\n\nspaced   out  \n"},
      // tabs reach the next multiple of eight columns, counting characters
      {"\tone\nab\tc\n\xC3\xA9\tx", "        one\nab      c\n\xC3\xA9       x"},
      // a line break right after <pre> vanishes in a reader: it is doubled
      {"\nafter a blank line", "\n\nafter a blank line"},
      {"old\rMac\rlines", "old\nMac\nlines"},
  };
  for (const auto& [text, body] : cases)
    EXPECT_EQ(EncodedText(text),
              std::string("<html><head><title>notes.txt</title></head><body><pre>") + body + "</pre></body></html>")
        << text;
  EXPECT_EQ(EncodedText(""), "<html><head><title>notes.txt</title></head><body><pre/></body></html>");
}

TEST(HtmlEncoder, AnObjectThatShowsAPictureIsThePicture) {
  const std::pair<const char*, const char*> cases[] = {
      {"<p><object data=\"pic.png\" type=\"image/png\" width=\"10\">the <b>fallback</b></object> after</p>",
       "<p><img src=\"url:pic.png\" width=10/> after</p>"},
      {"<p><object data=\"a.svg\"><object data=\"b.png\"></object>text</object></p>",
       "<p><img src=\"url:a.svg\"/></p>"},
      {"<p><object data=\"movie.swf\">the fallback</object></p>",
       "<p><object data=\"movie.swf\">the fallback</object></p>"},
      {"<p><object data=\"x.png\" type=\"application/pdf\">f</object></p>",
       "<p><object data=\"x.png\" type=\"application/pdf\">f</object></p>"},
  };
  for (const auto& [html, expected] : cases) EXPECT_EQ(Body(html), expected) << html;
}

// Keeps the markup of each inline SVG picture and stores it as a picture of
// 40 x 30 pixels; "<svg id=refused>" cannot be stored.
class PictureLinks : public FakeLinks {
 public:
  std::optional<StoredPicture> StoreInlineSvg(const SvgMarkup& svg) override {
    markups.push_back(svg.markup());
    lines.push_back(svg.line());
    if (svg.RootAttribute("id") == "refused") return std::nullopt;
    return StoredPicture{"\x02s0001", 40, 30};
  }
  std::vector<std::string> markups;
};

TEST(HtmlEncoder, AnInlineSvgPictureBecomesThePictureStoredForIt) {
  const std::pair<const char*, const char*> cases[] = {
      // the title gives the alternative text, white space collapsed
      {"<p>Before <svg id=\"pic\" width=\"40\"><title> A red\n square </title><rect/></svg> after</p>",
       "<p>Before <img id=\"pic\" src=\"id:s0001\" width=40 height=30 alt=\"A red square\"/> after</p>"},
      // an aria-label before the title, as in browsers
      {"<p><svg aria-label=\"Label\"><title>Title</title></svg></p>",
       "<p><img src=\"id:s0001\" width=40 height=30 alt=\"Label\"/></p>"},
      // no text alternative is made up; a <title> deeper in does not name the picture
      {"<p><svg><g><title>part</title></g></svg></p>", "<p><img src=\"id:s0001\" width=40 height=30 alt=\"\"/></p>"},
      // what cannot be stored is left out, the text around it kept
      {"<p>a <svg id=\"refused\"><rect/></svg> b</p>", "<p>a  b</p>"},
      // a store of symbols for other pictures, which browsers do not show
      {"<p>a <svg width=\"0\" height=\"0\"><symbol id=\"s\"/></svg><svg style=\"DISPLAY: none\"></svg> b</p>",
       "<p>a  b</p>"},
  };
  for (const auto& [html, expected] : cases) {
    WarningList warnings;
    PictureLinks links;
    const std::string body =
        DecodeMarkup(EncodeHtmlPage(html, "page.htm", links, warnings).content, MarkupTables::kHtml);
    EXPECT_THAT(body, HasSubstr(expected)) << html << "\n" << body;
    EXPECT_LE(links.markups.size(), 1u) << html;
  }
}

// The HTML parser reads SVG's names in lower case and without namespaces;
// the picture's markup is SVG again, for drawing on its own.
TEST(HtmlEncoder, WritesAnInlineSvgPictureBackAsSvg) {
  const std::string svgStart = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
  const std::pair<const char*, std::string> cases[] = {
      // SVG's capitals back, self-closed elements, text escaped
      {"<svg viewbox=\"0 0 4 3\" preserveAspectRatio=\"none\"><linearGradient id=g gradientunits=userSpaceOnUse>"
       "<stop offset=0 stop-color=red /></lineargradient><text x=1>a &lt; b &amp; \"c\"</text></svg>",
       svgStart + " viewBox=\"0 0 4 3\" preserveAspectRatio=\"none\"><linearGradient id=\"g\" "
                  "gradientUnits=\"userSpaceOnUse\"><stop offset=\"0\" stop-color=\"red\"/></linearGradient>"
                  "<text x=\"1\">a &lt; b &amp; \"c\"</text></svg>"},
      // the page's namespaces give way to SVG's; XLink's attributes stay,
      // an editor's do not, nor do scripts and event handlers
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:ed=\"urn:ed\" ed:zoom=\"2\" onload=\"go()\">"
       "<ed:view/><use xlink:href=\"#g\" xml:space=\"preserve\"/><script>go()</script>"
       "<foreignObject><p>html</p></foreignObject></svg>",
       svgStart + "><use xlink:href=\"#g\" xml:space=\"preserve\"/></svg>"},
      // a style sheet written as CDATA is the style sheet
      {"<svg><style><![CDATA[ rect > a { fill: red } ]]></style></svg>",
       svgStart + "><style> rect &gt; a { fill: red } </style></svg>"},
  };
  for (const auto& [html, expected] : cases) {
    WarningList warnings;
    PictureLinks links;
    EncodeHtmlPage(std::string("<div>\n") + html + "</div>", "page.htm", links, warnings);
    ASSERT_EQ(links.markups.size(), 1u) << html;
    EXPECT_EQ(links.markups[0], expected) << html;
    EXPECT_EQ(links.lines.back(), 2) << html;
  }
}

}  // namespace
}  // namespace tessarc
