/*
 * Checks how style sheets and pages are searched for features that ebook readers ignore. One test
 * gives CSS text to IgnoredStyle and compares the list and first line it reports; the other sends
 * a whole page through EncodeHtmlPage and reads the collected warnings, along with the content,
 * which must keep its script.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler/LiteralLinks.h"
#include "compiler/lit/HtmlEncoder.h"
#include "compiler/lit/StyleCheck.h"

namespace tessarc {
namespace {

using ::testing::HasSubstr;

TEST(StyleCheck, NamesWhatReadersIgnoreOnceEachWithTheFirstLine) {
  struct Case {
    const char* css;
    const char* listed;
    long line;
  };
  const Case cases[] = {
      {"p { margin: 0 }\nh1 { font-size: 2em }", "", 0},
      {"/* @media print { position: fixed } */\np { color: red }", "", 0},  // comments do not count
      {"p {}\n\n@MEDIA print { p { display:none } }\n@media screen {}", "@media", 3},
      {"div {\n  position :\n fixed;\n  top: var(--top);\n}\n.a { width: calc(100% - 2em) }",
       "position: fixed, var() and calc()", 2},
      {".a { display: flex }\n.b { display: inline-grid }\n.c { display: flexible }",
       "display: flex and display: inline-grid", 1},
      {"@font-face { font-family: X; src: url(x.woff) }\n@supports (x: y) {}", "@font-face and @supports", 1},
      {".a { position: fixedly; my-var(x); xcalc(1) }", "", 0},
  };
  for (const Case& c : cases) {
    const Ignored ignored = IgnoredStyle(c.css);
    EXPECT_EQ(ignored.Listed(), c.listed) << c.css;
    EXPECT_EQ(ignored.firstLine, c.line) << c.css;
  }
}

TEST(StyleCheck, WarnsOncePerPageAndKeepsWhatItWarnsAbout) {
  WarningList warnings;
  testing::LiteralLinks links;
  const EncodedHtml page = EncodeHtmlPage(
      "<html><head>\n<style>p { color: red }</style>\n<style>\n@media print { p { display: grid } }</style>\n"
      "<script>var a = 1;</script></head><body>\n<form><input></form><script>b()</script>\n"
      "<iframe src=\"x.htm\"></iframe><video src=\"v.mp4\"></video></body></html>",
      "page.htm", links, warnings);
  ASSERT_EQ(warnings.messages.size(), 2u);
  EXPECT_EQ(warnings.messages[0],
            "page.htm, line 5: the page holds 2 scripts, 1 form, 1 frame and 1 video (the first on this line), which "
            "ebook readers neither run nor show; they were kept as written.");
  EXPECT_EQ(warnings.kinds[1], WarningKind::kStyle);
  EXPECT_EQ(warnings.messages[1],
            "page.htm, line 4: the page's style uses @media and display: grid (the first on this line), which LIT "
            "readers ignore; it was kept as written.");
  EXPECT_THAT(page.content, HasSubstr("var a = 1;"));
}

}  // namespace
}  // namespace tessarc
