#include <gtest/gtest.h>

#include "compiler/HtmlEncoder.h"
#include "compiler/MarkupDecoder.h"
#include "compiler/MarkupWriter.h"

namespace tessarc {
namespace {

using testing::DecodeMarkup;
using testing::MarkupTables;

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
  Warnings& sink = warnings ? *warnings : ignored;
  const XmlDocument tree = ReadHtmlDocument(html, "page.htm", sink);
  return EncodeHtml(tree.get(), "page.htm", links, sink).content;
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
  const std::string expected("\x00\x05\x2A\xE8\x8F\xAB\x04top\xE8\x8F\xAA\x03" "c4\x00" "Chapter One\x00\x06\x00", 30);
  EXPECT_NE(bytes.find(expected), std::string::npos);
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
  EXPECT_NE(bytes.find(std::string("\xE8\x80\x80\x06" "align", 9)), std::string::npos);
  EXPECT_NE(DecodeMarkup(bytes, MarkupTables::kHtml).find("<frame align=\"left\" name=\"f\"/>"), std::string::npos);
}

TEST(HtmlEncoder, WritesPlainDecimalsAsNumbers) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "width=0"},         {"60", "width=60"},         {"55294", "width=55294"},
      {"55295", "width=\"55295\""}, {"-1", "width=\"-1\""}, {"007", "width=\"007\""},
      {"60%", "width=\"60%\""}, {"", "width=\"\""},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(Body(std::string("<p><img src=\"x\" width=\"") + value + "\"></p>"),
              std::string("<p><img src=\"url:x\" ") + expected + "/></p>")
        << value;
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
  const XmlDocument tree = ReadHtmlDocument("<p>\n\n<a href=\"x\">x</a></p>", "page.htm", warnings);
  EncodeHtml(tree.get(), "page.htm", links, warnings);
  EXPECT_EQ(links.lines, std::vector<long>{3});
}

TEST(HtmlEncoder, CollapsesWhiteSpaceOutsidePreformattedText) {
  EXPECT_EQ(Body("<div>\n  <p>a \n\t b</p>\n  <p>c <b>d</b> <i>e</i></p>\n</div>"),
            "<div><p>a b</p><p>c <b>d</b> <i>e</i></p></div>");
  EXPECT_EQ(Body("<pre>  two\n  lines </pre>"), "<pre>  two\n  lines </pre>");
}

TEST(HtmlEncoder, SetsBlockAndHeadFlags) {
  const std::string decoded = DecodeMarkup(
      Encode("<html><head><title>T</title></head><body><p>x<span>y</span></p></body></html>"), MarkupTables::kHtml,
      true);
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
  EXPECT_EQ(decoded.find("deep"), std::string::npos);
  ASSERT_EQ(warnings.messages.size(), 1u);
  EXPECT_EQ(warnings.messages[0], "page.htm nests its elements more than 200 levels deep; the deeper parts were cut off.");
}

TEST(HtmlEncoder, DecodesThePageCharset) {
  EXPECT_EQ(Body("<meta charset=\"windows-1252\"><p>caf\xE9 \x80</p>"), "<p>caf\xC3\xA9 \xE2\x82\xAC</p>");
  EXPECT_EQ(Body("<p>caf\xC3\xA9</p>"), "<p>caf\xC3\xA9</p>");
  EXPECT_EQ(Body("<p>caf\xE9</p>"), "<p>caf\xC3\xA9</p>");  // not UTF-8: Windows-1252
  EXPECT_EQ(Body("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\"><p>\xC1</p>"),
            "<p>\xD0\xB0</p>");
}

EncodedHtml EncodeWhole(std::string_view html) {
  WarningList warnings;
  FakeLinks links;
  const XmlDocument tree = ReadHtmlDocument(html, "page.htm", warnings);
  return EncodeHtml(tree.get(), "page.htm", links, warnings);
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
    int tag;                      // of the tag the page starts at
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

TEST(TextDocument, IsWrappedNotParsed) {
  const XmlDocument tree = WrapTextDocument("First <three> & line\r\nsecond line\r\n\r\n\r\nNext paragraph\n", "notes.txt");
  WarningList warnings;
  FakeLinks links;
  EXPECT_EQ(DecodeMarkup(EncodeHtml(tree.get(), "notes.txt", links, warnings).content, MarkupTables::kHtml),
            "<html><head><title>notes.txt</title></head><body><p>First <three> & line<br/>second line</p>"
            "<p>Next paragraph</p></body></html>");
}

}  // namespace
}  // namespace tessarc
