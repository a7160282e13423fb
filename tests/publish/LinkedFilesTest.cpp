#include <gtest/gtest.h>

#include <map>

#include "publish/LinkedFiles.h"
#include "support/TestFolders.h"
#include "util/Files.h"

namespace lumevra {
namespace {

using Lines = std::vector<std::string>;

TEST(CollectLinkedFiles, CollectsWhatTheListedDocumentsLinkTo) {
  const struct {
    const char* what;
    std::map<std::string, std::string> files;  // in the source folder
    Lines list;
    Lines expected;
  } cases[] = {
      {"upper-case markup keeps the value's case",
       {{"a.htm", "<A HREF=\"Ch2.HTM\">two</A>"}},
       {"a.htm"},
       {"a.htm", "Ch2.HTM"}},
      {"the first quoted value counts, whatever attribute holds it",
       {{"a.htm", "<a title=\"Next\" href=\"ch2.htm\">x</a>\n<a title=\"t.htm\" href=\"u.htm\">y</a>"}},
       {"a.htm"},
       {"a.htm", "t.htm"}},
      {"fragments, same-page links and queries",
       {{"a.htm", "<a href=\"page.htm#part2\">\n<a href=\"#top\">\n<a href=\"q.htm?x=1\">\n"
                  "<a href=\"x.txt#a#b\"><a href=\"d.XML\">"}},
       {"a.htm"},
       {"a.htm", "d.XML", "page.htm", "x.txt"}},
      {"images: gif, jpg and png in any case, not jpeg",
       {{"a.htm", "<img src=\"logo.jpeg\"><IMG SRC=\"logo.JPG\"><img src=\"pics/p.png\">"
                  "<img alt=\"x\" src=\"skipped.gif\"><img src=\"s.gif\">"}},
       {"a.htm"},
       {"a.htm", "logo.JPG", "pics/p.png", "s.gif"}},
      {"style sheets need href=\" exactly",
       {{"a.htm", "<link rel=\"stylesheet\" href=\"s.css\">\n<link rel='stylesheet' href='q.css'>\n"
                  "<link href = \"sp.css\">\n<LINK REL=\"stylesheet\" HREF=\"UP.CSS\">\n"
                  "<link href=\"notcss.htm\">"}},
       {"a.htm"},
       {"a.htm", "s.css", "UP.CSS"}},
      {"abbr and area tags start with <a too",
       {{"a.htm", "<abbr title=\"notes.htm\">n</abbr><area shape=\"rect\" href=\"map.html\">"
                  "<area href=\"map.html\">"}},
       {"a.htm"},
       {"a.htm", "map.html", "notes.htm"}},
      {"two documents linking to one page; case twins both stay",
       {{"a.htm", "<a href=\"notes.htm\"><a href=\"Notes.htm\">"}, {"b.htm", "<a href=\"notes.htm\">"}},
       {"b.htm", "a.htm"},
       {"a.htm", "b.htm", "Notes.htm", "notes.htm"}},
      {"a missing document stays and is not scanned; found pages are not scanned",
       {{"a.htm", "<a href=\"notes.htm\">"}, {"notes.htm", "<a href=\"deep.htm\">"}},
       {"missing.htm", "a.htm"},
       {"a.htm", "missing.htm", "notes.htm"}},
      {"unterminated tags at the end of the text yield nothing",
       {{"a.htm", "<a href=\"ok.htm\">\n<a href=\"end.htm\""}, {"b.htm", "<img src=\"x.gif\" <a"}},
       {"a.htm", "b.htm"},
       {"a.htm", "b.htm", "ok.htm"}},
      {"a tag inside an earlier tag's text is visited too",
       {{"a.htm", "<a <img src=\"in.gif\">"}},
       {"a.htm"},
       {"a.htm", "in.gif"}},
      {"a value holding a line break becomes one entry per line",
       {{"a.htm", "<a href=\"first\r\nsecond.htm\">"}, {"b.htm", "<a href=\"third\rfourth.htm\">"}},
       {"a.htm", "b.htm"},
       {"a.htm", "b.htm", "first", "fourth.htm", "second.htm", "third"}},
      {"a document that links to nothing is listed once",
       {{"plain.txt", "no links"}},
       {"plain.txt"},
       {"plain.txt"}},
      {"an empty list stays empty", {}, {}, {}},
  };
  for (const auto& c : cases) {
    testing::TestFolders world;
    for (const auto& [name, text] : c.files) world.Write(world.source() + name, text);
    Lines list = c.list;
    CollectLinkedFiles(list, world.source());
    EXPECT_EQ(list, c.expected) << c.what;
  }
}

TEST(CollectLinkedFiles, DoesNotReadDocumentsOutsideTheSourceFolder) {
  testing::TestFolders world;
  world.Write(world.root() + "outside.htm", "<a href=\"secret.htm\">");
  Lines list = {"../outside.htm"};
  CollectLinkedFiles(list, world.source());
  EXPECT_EQ(list, Lines{"../outside.htm"});
}

TEST(SortFileNames, IgnoresCaseAndKeepsExactDuplicatesTogether) {
  Lines names = {"notes.htm", "b.htm", "Notes.htm", "C.htm", "notes.htm", "a.htm", "B.htm"};
  SortFileNames(names);
  EXPECT_EQ(names, (Lines{"a.htm", "B.htm", "b.htm", "C.htm", "Notes.htm", "notes.htm",
                          "notes.htm"}));
}

TEST(LinkedFilesIn, ScansPagesThenImagesThenStyleSheets) {
  EXPECT_EQ(LinkedFilesIn("<link href=\"s.css\"><img src=\"i.png\"><a href=\"p.htm\">"),
            (Lines{"p.htm", "i.png", "s.css"}));
  EXPECT_EQ(LinkedFilesIn(""), Lines{});
  EXPECT_EQ(LinkedFilesIn("<a"), Lines{});
}

}  // namespace
}  // namespace lumevra
