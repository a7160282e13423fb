/*
 * Tests how the files an ebook needs are found from the pages it starts with. The first tests work
 * on text alone: a page or style sheet gives references with their line numbers, and a reference
 * together with the file it stands in gives a name inside the source folder or a reason to refuse
 * it. The fixture's tests run the whole search over files in a temporary folder, where Collect
 * returns the completed list and leaves the reports on left-out files in leftOut. The last test
 * covers the sorting of names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "publish/LinkedFiles.h"
#include "support/SwappingThread.h"
#include "support/TestFolders.h"
#include "util/Files.h"

namespace lumevra {
namespace {

using Lines = std::vector<std::string>;

std::vector<std::string> Urls(const std::vector<Reference>& references) {
  std::vector<std::string> urls;
  for (const auto& reference : references) urls.push_back(reference.url);
  return urls;
}

// References must come out in the order of the page, since the lists are compared as they stand.
// Entities are decoded, but Ch2.HTM keeps its case.
TEST(ReferencesInPage, FindsWhatABrowserWouldLoadInEveryMarkupShape) {
  const struct {
    const char* what;
    const char* html;
    Lines expected;
  } cases[] = {
      {"any case, double, single and no quotes",
       "<A HREF=\"Ch2.HTM\">a</A><a href='b.htm'>b</a><a href=c.htm>c</a><IMG SRC=logo.jpeg>",
       {"Ch2.HTM", "b.htm", "c.htm", "logo.jpeg"}},
      {"the href is taken whatever attribute stands first",
       "<a title=\"t.htm\" href=\"u.htm\">u</a><area shape=rect href=\"map.html\"><abbr title=\"no.htm\">x</abbr>",
       {"u.htm", "map.html"}},
      {"style sheets by rel, blanks around = and single quotes; other links are not loaded",
       "<link rel = 'stylesheet' href = 's.css'><link REL=\"alternate stylesheet\" HREF=\"alt.css\">"
       "<link rel=\"next\" href=\"next.htm\"><link rel=\"icon\" href=\"favicon.png\">",
       {"s.css", "alt.css"}},
      {"entities in values are decoded",
       "<a href=\"R&amp;D.htm\">x</a><img src=\"a&#32;b.png\">",
       {"R&D.htm", "a b.png"}},
      {"style elements, style attributes and backgrounds",
       "<style>/* url(no.png) */ body { background: url( 'bg.png' ) } @import \"more.css\";</style>"
       "<body background=\"tile.gif\"><p style=\"list-style-image:url(dot.gif)\">x</p>",
       {"bg.png", "more.css", "tile.gif", "dot.gif"}},
      {"markup that is not a tag is not scanned",
       "<!-- <a href=\"commented.htm\"> --><script>var s='<img src=\"script.png\">';</script>"
       "<p>&lt;a href=\"text.htm\"&gt;</p>",
       {}},
      {"a tag cut off at the end of the page still counts",
       "<a href=\"ok.htm\">\n<img src=\"end.gif\"",
       {"ok.htm", "end.gif"}},
      {"an empty page", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Urls(ReferencesInPage(c.html)), c.expected) << c.what;
}

TEST(ReferencesInPage, GivesTheLineOfEachReference) {
  const std::vector<Reference> found = ReferencesInPage("<html>\n<body>\n<a href=\"x.htm\">\n\n<img\nsrc=\"y.png\">");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].line, 3);
  EXPECT_EQ(found[1].line, 6);
}

TEST(ReferencesInPage, KeepsTheFirstThousandAttributesOfATagInLinearTime) {
  // Unbounded, the parser's duplicate check makes 200,000 attributes take
  // minutes; capped, the page reads at once and the early links still count.
  std::string page = "<p>\n<img src=\"first.png\"";
  // The names a0 to a199999 all differ, so none can be dropped as a duplicate; only the cap
  // shortens the tag.
  for (int i = 0; i < 200000; ++i) page += " a" + std::to_string(i) + "=x";
  // The background lies past the cap and must be missing, while the link after the tag shows that
  // scanning goes on behind the dropped attributes.
  page += " background=\"late.png\"><a href=\"after.htm\">";
  const std::vector<Reference> found = ReferencesInPage(page);
  EXPECT_EQ(Urls(found), (Lines{"first.png", "after.htm"}));
  EXPECT_EQ(found[1].line, 2);
}

// CSS escapes are resolved, so the backslash before the quote goes away, but %20 stays as written.
// The name unurl only ends like url and is no reference.
TEST(ReferencesInStyleSheet, ReadsUrlAndImportAndSkipsCommentsAndStrings) {
  const char* css =
      "@import url(\"base.css\");\n@IMPORT 'print.css' print;\n"
      "/* url(commented.png) */\n.a { content: \"url(not.png)\"; background: URL(img/fig%201.png) }\n"
      ".b { background-image: url( \"q\\\"uote.png\" ) }\n.c{font:x}unurl(no.png)";
  const std::vector<Reference> found = ReferencesInStyleSheet(css);
  EXPECT_EQ(Urls(found), (Lines{"base.css", "print.css", "img/fig%201.png", "q\"uote.png"}));
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[2].line, 4);
}

// Query and fragment are cut off, blanks around the URL are dropped and a backslash counts as a
// slash. Dots are worked out from the referrer's folder: from doc/a.htm, ../img/x.png gives
// img/x.png, while ../../outside.htm climbs above the source folder and is refused. Percent codes
// stay in the name, yet %2e%2e still counts as a step up. A drive letter must be noticed behind
// such steps too, since ../C:x.htm from doc/ comes down to C:x.htm.
TEST(ResolveReference, ResolvesAgainstTheReferringFileAndRefusesWhatLeadsOut) {
  using Kind = ResolvedReference::Kind;
  const struct {
    const char* referrer;
    const char* url;
    Kind kind;
    const char* name;
  } cases[] = {
      {"a.htm", "b.htm", Kind::kFile, "b.htm"},
      {"a.htm", " b.htm#part?x ", Kind::kFile, "b.htm"},
      {"a.htm", "b.htm?v=3#top", Kind::kFile, "b.htm"},
      {"doc/a.htm", "../img/x.png", Kind::kFile, "img/x.png"},
      {"doc/a.htm", "./x.png", Kind::kFile, "doc/x.png"},
      {"doc/a.htm", "sub\\x.png", Kind::kFile, "doc/sub/x.png"},
      {"a.htm", "img/fig%201.png", Kind::kFile, "img/fig%201.png"},
      {"a.htm", "#top", Kind::kNotAFile, ""},
      {"a.htm", "", Kind::kNotAFile, ""},
      {"a.htm", "http://example.org/x.htm", Kind::kNotAFile, ""},
      {"a.htm", "HTTPS://example.org/", Kind::kNotAFile, ""},
      {"a.htm", "mailto:someone@example.org", Kind::kNotAFile, ""},
      {"a.htm", "data:image/png;base64,AAAA", Kind::kNotAFile, ""},
      {"a.htm", "javascript:void(0)", Kind::kNotAFile, ""},
      {"a.htm", "folder/", Kind::kNotAFile, ""},
      {"a.htm", "../outside.htm", Kind::kOutside, ""},
      {"doc/a.htm", "../../outside.htm", Kind::kOutside, ""},
      {"a.htm", "%2e%2e/outside.htm", Kind::kOutside, ""},
      {"a.htm", "/etc/passwd", Kind::kOutside, ""},
      {"a.htm", "//host/share/x.htm", Kind::kOutside, ""},
      {"a.htm", "C:\\books\\x.htm", Kind::kOutside, ""},
      {"doc/a.htm", "../C:x.htm", Kind::kOutside, ""},
  };
  for (const auto& c : cases) {
    const ResolvedReference resolved = ResolveReference(c.referrer, c.url);
    EXPECT_EQ(resolved.kind, c.kind) << c.referrer << " -> " << c.url;
    EXPECT_EQ(resolved.name, c.name) << c.referrer << " -> " << c.url;
  }
}

class CollectLinkedFilesTest : public ::testing::Test {
 protected:
  void Files(const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) world.Write(world.source() + name, text);
  }
  // Takes the list by value because CollectLinkedFiles extends it in place; the caller's own list
  // stays as it is.
  Lines Collect(Lines list) {
    leftOut.clear();
    CollectLinkedFiles(list, world.source(), &leftOut);
    return list;
  }
  testing::TestFolders world;
  std::vector<LeftOutFile> leftOut;
};

// Each link is relative to the file that holds it: index.htm leads to assets/style.css, that to
// assets/print.css, and its ../img/logo.gif to img/logo.gif. The link from ch/one.htm back to
// index.htm must not make the search run in circles. "fig%201.png" in ch/two.htm and "fig 1.png"
// in index.htm are one file on disk and give one entry.
TEST_F(CollectLinkedFilesTest, FollowsPagesAndStyleSheetsIntoSubFolders) {
  Files({{"index.htm",
          "<link rel=stylesheet href=\"assets/style.css\"><a href=\"ch/one.htm#s1\">1</a>"
          "<img src=\"img/fig 1.png\"><a href=\"notes.txt\">n</a><img src=\"img/plan.svg\">"},
         {"assets/style.css", "@import 'print.css';\nbody { background: url(../img/bg.png) }"},
         {"assets/print.css", "h1 { background: url(\"../img/logo.gif\") }"},
         {"ch/one.htm", "<a href=\"../index.htm\">up</a><a href=\"two.htm\">next</a>"},
         {"ch/two.htm", "<img src=\"../img/fig%201.png\"><a href=\"three.htm\">"},
         {"ch/three.htm", "the end"},
         {"img/fig 1.png", "p"},
         {"img/bg.png", "p"},
         {"img/plan.svg", "<svg/>"},
         {"img/logo.gif", "g"},
         {"notes.txt", "<a href=\"not-scanned.htm\">"},
         {"unlinked.htm", "x"}});
  EXPECT_EQ(Collect({"index.htm"}),
            (Lines{"assets/print.css", "assets/style.css", "ch/one.htm", "ch/three.htm", "ch/two.htm", "img/bg.png",
                   "img/fig 1.png", "img/logo.gif", "img/plan.svg", "index.htm", "notes.txt"}));
  // Also shows that notes.txt is taken along but not scanned: its link names a file that does not
  // exist and would be reported here.
  EXPECT_TRUE(leftOut.empty());
}

TEST_F(CollectLinkedFilesTest, ReportsEveryFileLeftOutOnceWithItsFirstPlace) {
  Files({{"a.htm", "<p>\n<img src=\"gone.png\">\n<a href=\"../outside.htm\">x</a>\n<a href=\"manual.pdf\">m</a>"},
         {"b.htm", "<img src=\"gone.png\"><img src=\"gone.png\">"},
         {"manual.pdf", "%PDF"}});
  // The file exists, so its report comes from where it lies and not from its absence.
  world.Write(world.root() + "outside.htm", "secret");
  // missing.htm was in the list from the start: it stays there and gets no report, although it
  // does not exist.
  EXPECT_EQ(Collect({"a.htm", "b.htm", "missing.htm"}), (Lines{"a.htm", "b.htm", "missing.htm"}));
  ASSERT_EQ(leftOut.size(), 3u);
  EXPECT_EQ(leftOut[0].LogLine(),
            "Warning: a.htm, line 2: \"gone.png\" does not exist in the source folder, so the ebook leaves it "
            "out (3 references).");
  EXPECT_EQ(leftOut[1].LogLine(),
            "Warning: a.htm, line 3: \"../outside.htm\" leads out of the source folder, so the ebook leaves it "
            "out.");
  EXPECT_EQ(leftOut[2].LogLine(),
            "Warning: a.htm, line 4: \"manual.pdf\" is of a kind an ebook cannot hold, so the ebook leaves it "
            "out.");
}

TEST_F(CollectLinkedFilesTest, NeverReadsThroughLinksLeadingOutOfTheFolder) {
  // Reading this page would show through its link, as one more listed file or one more report; the
  // checks below allow neither.
  world.Write(world.root() + "outside.htm", "<img src=\"books/secret.png\">");
  world.Write(world.source() + "secret.png", "p");
  std::filesystem::create_symlink(world.root() + "outside.htm", world.source() + "escape.htm");
  Files({{"a.htm", "<a href=\"escape.htm\">"}});
  const Lines list = Collect({"a.htm", "../outside.htm"});
  // An outside name that the caller put in the list stays there, but its links are not followed.
  EXPECT_EQ(std::set<std::string>(list.begin(), list.end()), (std::set<std::string>{"../outside.htm", "a.htm"}));
  ASSERT_EQ(leftOut.size(), 1u);
  EXPECT_EQ(leftOut[0].name, "escape.htm");
}

TEST_F(CollectLinkedFilesTest, PagesSwappedWhileTheyAreScannedNeverBringInWhatAnOutsidePageLinks) {
  // The outside page links a picture that does lie in the source folder: if
  // the scanner ever read the page through the swapped name, the picture
  // would join the book. Pipes swapped in must not block it either.
  const std::string outside = world.Write(world.root() + "private/outside.htm", "<img src=\"books/leak.png\">");
  world.Write(world.source() + "leak.png", "p");
  Files({{"index.htm", "<a href=\"ch1.htm\">1</a>"}, {"ch1.htm", "<img src=\"fig.png\">"}, {"fig.png", "p"}});
  int rounds = 0;
  {
    testing::SwappingThread page(world.source() + "ch1.htm", outside, 3000);
    // The second condition gives at least one round even if the swapping is over before the loop
    // starts.
    while (!page.Done() || rounds == 0) {
      const Lines list = Collect({"index.htm"});
      ++rounds;
      // Only leak.png is checked, since the rest of the list can depend on what ch1.htm is at that
      // moment.
      ASSERT_EQ(std::count(list.begin(), list.end(), "leak.png"), 0) << "round " << rounds;
    }
  }
  EXPECT_GT(rounds, 0);
  EXPECT_EQ(Collect({"index.htm"}), (Lines{"ch1.htm", "fig.png", "index.htm"}));
}

TEST_F(CollectLinkedFilesTest, WebAddressesAndFragmentsAreNeverFiles) {
  Files({{"a.htm",
          "<a href=\"#top\">t</a><a href=\"https://example.org/dir.html\">w</a><a href=\"mailto:x@y.z\">m</a>"
          "<img src=\"data:image/png;base64,AAAA\"><a href=\"a.htm#x\">self</a>"}});
  EXPECT_EQ(Collect({"a.htm"}), Lines{"a.htm"});
  // Such links are passed over without a report, unlike those that lead out of the folder.
  EXPECT_TRUE(leftOut.empty());
}

// Needs a file system that tells case apart, as notes.htm and Notes.htm are two files here.
TEST_F(CollectLinkedFilesTest, KeepsCaseTwinsAndListsEachFileOnce) {
  Files({{"a.htm", "<a href=\"notes.htm\"><a href=\"Notes.htm\">"},
         {"b.htm", "<a href=\"notes.htm\">"},
         {"notes.htm", "n"},
         {"Notes.htm", "N"}});
  EXPECT_EQ(Collect({"b.htm", "a.htm"}), (Lines{"a.htm", "b.htm", "Notes.htm", "notes.htm"}));
  EXPECT_EQ(Collect({}), Lines{});
}

TEST(SortFileNames, IgnoresCaseAndKeepsExactDuplicatesTogether) {
  Lines names = {"notes.htm", "b.htm", "Notes.htm", "C.htm", "notes.htm", "a.htm", "B.htm"};
  SortFileNames(names);
  EXPECT_EQ(names, (Lines{"a.htm", "B.htm", "b.htm", "C.htm", "Notes.htm", "notes.htm", "notes.htm"}));
}

}  // namespace
}  // namespace lumevra
