/*
 * Covers the path from documents to contents entries: anchors are collected from a file, documents
 * and anchors are merged into one list of destinations, and each destination gets a default title
 * from the markup or, failing that, from its file name. Tests that need files write them into a
 * temporary world, where source() is the package's folder and root() the folder above it. Expected
 * lists are compared whole, so order and omissions count as much as content.
 */
#include <gtest/gtest.h>

#include "publish/TocDestinations.h"
#include "support/TestFolders.h"

namespace lumevra {
namespace {

using Lines = std::vector<std::string>;

TEST(CollectAnchors, AppendsEveryNewDoubleQuotedAnchor) {
  // The listed entries are there before the call and must stay in front, unchanged. In the second
  // case the first two tags have no double quote before their '>', and the other two do not
  // contain <a name= with exactly one blank and none around the equals sign. Names keep their case
  // when added, though duplicates are found ignoring case.
  const struct {
    const char* what;
    std::string text;
    Lines listed;
    Lines expected;
  } cases[] = {
      {"any case, in order", "<a name=\"one\">1</a>\r\n<A NAME=\"Two\">", {}, {"ch1.htm#one", "ch1.htm#Two"}},
      {"single quotes, no quotes, two blanks or blanks around = are not anchors",
       "<a name='single'> <a name=bare> <a  name=\"two\"> <a name = \"spaced\">",
       {},
       {}},
      {"the first quoted value may belong to a later attribute",
       "<a name=part3 title=\"Later\">",
       {},
       {"ch1.htm#Later"}},
      {"an empty name ends in #", "<a name=\"\">", {}, {"ch1.htm#"}},
      {"case twins give the first one found", "<a name=\"Part\"><a name=\"part\">", {}, {"ch1.htm#Part"}},
      {"a destination already listed in another case is not added again",
       "<a name=\"x\"><a name=\"y\">",
       {"ch1.htm", "CH1.HTM#X"},
       {"ch1.htm", "CH1.HTM#X", "ch1.htm#y"}},
      {"quotes after the tag's end do not count", "<a name=x>say \"hi\" and \"bye\"", {}, {}},
      {"a name spanning lines is taken with its line break", "<a name=\"a\nb\">", {}, {"ch1.htm#a\r\nb"}},
      {"an unterminated tag at the end yields nothing", "<a name=\"ok\">\n<a name=\"end\"", {}, {"ch1.htm#ok"}},
  };
  for (const auto& c : cases) {
    testing::TestFolders world;
    Lines destinations = c.listed;
    // The file gets the text as given; the case with a bare line feed in a name expects CR LF in
    // the anchor, so line ends are unified before anchors are cut out.
    world.Write(world.source() + "ch1.htm", c.text);
    CollectAnchors(world.source(), "ch1.htm", destinations);
    EXPECT_EQ(destinations, c.expected) << c.what;
  }
}

// A destination may name a file that does not exist; the list must then stay as it was, without an
// exception.
TEST(CollectAnchors, MissingFileAddsNothing) {
  testing::TestFolders world;
  Lines destinations = {"a.htm"};
  CollectAnchors(world.source(), "missing.htm", destinations);
  EXPECT_EQ(destinations, Lines{"a.htm"});
}

TEST(TocDestinations, ListsDocumentsEachFollowedByItsAnchors) {
  testing::TestFolders world;
  world.Write(world.source() + "chapter1.htm", "<a name=\"part1\"><a name=\"part2\">");
  world.Write(world.source() + "notes.txt", "<a name=\"ignored\">");
  world.Write(world.source() + "more.HTML", "<a name=\"m\">");
  // The anchor makes a wrongly included contents page show up twice in the result.
  world.Write(world.source() + "toc.htm", "<a name=\"own\">");
  world.Write(world.root() + "outside.htm", "<a name=\"far\">");

  // Seven names go in. Both spellings of toc.htm drop out, the other five stay in order, and three
  // anchors join them, which gives eight entries. The text file, the missing file and the file
  // outside the folder are listed, but no anchors are taken from them.
  EXPECT_EQ(
      TocDestinations({"chapter1.htm", "TOC.HTM", "notes.txt", "missing.htm", "more.HTML", "toc.htm", "../outside.htm"},
                      world.source()),
      (Lines{"chapter1.htm", "chapter1.htm#part1", "chapter1.htm#part2", "notes.txt", "missing.htm", "more.HTML",
             "more.HTML#m", "../outside.htm"}));
}

TEST(TocDestinations, DocumentsInSubFoldersKeepTheirPathInTheirAnchors) {
  testing::TestFolders world;
  world.Write(world.source() + "chapters/one.html", "<title>One</title><a name=\"start\">Start</a>");
  world.Write(world.source() + "chapters/toc.htm", "<a name=\"own\">");
  // index.html is never written, so it is listed without anchors and its title below comes from
  // its name.
  const Lines destinations = TocDestinations({"index.html", "chapters/one.html", "chapters/toc.htm"}, world.source());
  EXPECT_EQ(destinations, (Lines{"index.html", "chapters/one.html", "chapters/one.html#start", "chapters/toc.htm",
                                 "chapters/toc.htm#own"}))
      << "only the contents page beside the package is the user's own";
  // chapters/toc.htm has neither a title nor a heading, so its name supplies "toc"; its anchor has
  // no text and takes the same title.
  EXPECT_EQ(DefaultTocTitles(destinations, world.source()), (Lines{"index", "One", "Start", "toc", "toc"}));
}

// Folders are removed before the dot is looked for, so "ch.1/one.html" gives "one" and not "ch". A
// name without a dot gives an empty title, not the whole name.
TEST(DefaultTocTitle, IsTheTextBeforeTheFirstDot) {
  EXPECT_EQ(DefaultTocTitle("chapter1.htm"), "chapter1");
  EXPECT_EQ(DefaultTocTitle("chapter1.htm#part2"), "chapter1");
  EXPECT_EQ(DefaultTocTitle("my.chapter.htm"), "my");
  EXPECT_EQ(DefaultTocTitle("README"), "");
  EXPECT_EQ(DefaultTocTitle("chapters/one.html#a.b"), "one") << "its folders are no part of it";
  EXPECT_EQ(DefaultTocTitle("ch.1/one.html"), "one");
}

// The default titles of a document and its anchors for the shapes of
// markup real documents use.
TEST(ReadDocumentTocTitles, TitlesComeFromTheMarkup) {
  using Anchors = std::vector<std::pair<std::string, std::string>>;
  // Together the cases fix an order of preference. A document takes its <title>, else its first
  // heading by position and not by level (an h3 before an h1 wins), else the fallback. An anchor
  // takes its own text, else the heading around it, else a heading that follows with no text
  // between, else the document's title. Runs of white space shrink to one blank, and titles come
  // out as UTF-8 with markup characters escaped.
  const struct {
    const char* what;
    std::string html;
    std::string title;
    Anchors anchors;
  } cases[] = {
      {"the <title> names the document, an anchor's own text names it",
       "<html><head><title> The\n  Book </title></head><body><h1>Heading</h1><a name=\"a\">First  part</a>",
       "The Book",
       {{"a", "First part"}}},
      {"without a <title>, the first heading",
       "<body><p>x</p><h3>Getting <i>started</i></h3><h1>Later</h1>",
       "Getting started",
       {}},
      {"an empty <title> does not count", "<title> </title><h2>Real</h2>", "Real", {}},
      {"neither: the fallback", "<body><p>Just text</p><a name=\"x\"></a></body>", "fallback", {{"x", "fallback"}}},
      {"an anchor inside a heading takes the heading's text",
       "<title>T</title><h2><a name=\"s1\"></a>1. Syntax</h2><h2>Other <a name=\"s2\"></a>part</h2>",
       "T",
       {{"s1", "1. Syntax"}, {"s2", "Other part"}}},
      {"an empty anchor (or one of no-break spaces) just before a heading takes the heading's text",
       "<title>T</title><A NAME=\"lbAB\">&nbsp;</A>\n<H2>NAME</H2>\n<p>bash</p>"
       "<div class=\"section\"><a name=\"x\"></a>\n  <h3 class=\"s\">Deeper</h3></div>",
       "T",
       {{"lbAB", "NAME"}, {"x", "Deeper"}}},
      {"several empty anchors before one heading all take it",
       "<a name=\"a\"></a><a name=\"b\"></a><h4>Both</h4>",
       "Both",
       {{"a", "Both"}, {"b", "Both"}}},
      {"an empty anchor before plain text takes the document's title",
       "<title>Doc</title><a name=\"n\"></a><p>plain text</p><h2>Too late</h2>",
       "Doc",
       {{"n", "Doc"}}},
      {"text of a script or a comment does not count",
       "<title>Doc</title><a name=\"n\"></a><script>var x = 1;</script><!-- note --><h2>Heading</h2>",
       "Doc",
       {{"n", "Heading"}}},
      {"markup characters stay markup: escaped",
       "<title>Q &amp; A &lt;1&gt;</title><a name=\"m\">a&lt;b</a>",
       "Q &amp; A &lt;1&gt;",
       {{"m", "a&lt;b"}}},
      {"UTF-8 text without a declaration", "<title>Caf\xC3\xA9</title>", "Caf\xC3\xA9", {}},
      {"a Latin-1 page declares its charset",
       "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"
       "<title>Caf\xE9</title></head></html>",
       "Caf\xC3\xA9",
       {}},
      {"unclosed elements end where the parser ends them", "<h2>Open <b>bold<p>after", "Open bold", {}},
      {"an empty document", "", "fallback", {}},
  };
  for (const auto& c : cases) {
    // The word "fallback" occurs in none of the documents, so finding it in a result proves that
    // the markup gave no title.
    const DocumentTocTitles titles = ReadDocumentTocTitles(c.html, "fallback");
    EXPECT_EQ(titles.title, c.title) << c.what;
    EXPECT_EQ(titles.anchors, c.anchors) << c.what;
  }
}

// Titles come back one for each destination, in the same order. "#odd" finds the anchor "Odd"
// ignoring case; "#gone" has no text or heading after it and "#unknown" is not in the document, so
// both take the document's title. The text file and the file outside the folder contain a <title>,
// yet are named after their files.
TEST(DefaultTocTitles, ReadEachDocumentOnceAndMatchTheListedAnchors) {
  testing::TestFolders world;
  world.Write(world.source() + "ch1.htm",
              "<title>Chapter One</title><a name=\"intro\"></a><h2>Introduction</h2>"
              "<a name=\"Odd\">Odd case</a><a name=\"gone\"></a>");
  world.Write(world.source() + "notes.txt", "<title>not read</title>");
  world.Write(world.root() + "outside.htm", "<title>not read either</title>");
  const std::vector<std::string> destinations = {"ch1.htm",         "ch1.htm#intro", "ch1.htm#odd", "ch1.htm#gone",
                                                 "ch1.htm#unknown", "notes.txt",     "missing.htm", "../outside.htm"};
  EXPECT_EQ(
      DefaultTocTitles(destinations, world.source()),
      (Lines{"Chapter One", "Introduction", "Odd case", "Chapter One", "Chapter One", "notes", "missing", "outside"}));
}

}  // namespace
}  // namespace lumevra
