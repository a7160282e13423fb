#include <gtest/gtest.h>

#include "publish/TocDestinations.h"
#include "support/TestFolders.h"

namespace lumevra {
namespace {

using Lines = std::vector<std::string>;

TEST(CollectAnchors, AppendsEveryNewDoubleQuotedAnchor) {
  const struct {
    const char* what;
    std::string text;
    Lines listed;
    Lines expected;
  } cases[] = {
      {"any case, in order", "<a name=\"one\">1</a>\r\n<A NAME=\"Two\">", {}, {"ch1.htm#one", "ch1.htm#Two"}},
      {"single quotes, no quotes, two blanks or blanks around = are not anchors",
       "<a name='single'> <a name=bare> <a  name=\"two\"> <a name = \"spaced\">", {}, {}},
      {"the first quoted value may belong to a later attribute",
       "<a name=part3 title=\"Later\">", {}, {"ch1.htm#Later"}},
      {"an empty name ends in #", "<a name=\"\">", {}, {"ch1.htm#"}},
      {"case twins give the first one found", "<a name=\"Part\"><a name=\"part\">", {}, {"ch1.htm#Part"}},
      {"a destination already listed in another case is not added again",
       "<a name=\"x\"><a name=\"y\">", {"ch1.htm", "CH1.HTM#X"}, {"ch1.htm", "CH1.HTM#X", "ch1.htm#y"}},
      {"quotes after the tag's end do not count", "<a name=x>say \"hi\" and \"bye\"", {}, {}},
      {"a name spanning lines is taken with its line break", "<a name=\"a\nb\">", {}, {"ch1.htm#a\r\nb"}},
      {"an unterminated tag at the end yields nothing", "<a name=\"ok\">\n<a name=\"end\"", {}, {"ch1.htm#ok"}},
  };
  for (const auto& c : cases) {
    testing::TestFolders world;
    Lines destinations = c.listed;
    CollectAnchors(world.Write(world.source() + "ch1.htm", c.text), destinations);
    EXPECT_EQ(destinations, c.expected) << c.what;
  }
}

TEST(CollectAnchors, MissingFileAddsNothing) {
  testing::TestFolders world;
  Lines destinations = {"a.htm"};
  CollectAnchors(world.source() + "missing.htm", destinations);
  EXPECT_EQ(destinations, Lines{"a.htm"});
}

TEST(TocDestinations, ListsDocumentsEachFollowedByItsAnchors) {
  testing::TestFolders world;
  world.Write(world.source() + "chapter1.htm", "<a name=\"part1\"><a name=\"part2\">");
  world.Write(world.source() + "notes.txt", "<a name=\"ignored\">");
  world.Write(world.source() + "more.HTML", "<a name=\"m\">");
  world.Write(world.source() + "toc.htm", "<a name=\"own\">");
  world.Write(world.root() + "outside.htm", "<a name=\"far\">");

  EXPECT_EQ(TocDestinations({"chapter1.htm", "TOC.HTM", "notes.txt", "missing.htm", "more.HTML",
                             "toc.htm", "../outside.htm"},
                            world.source()),
            (Lines{"chapter1.htm", "chapter1.htm#part1", "chapter1.htm#part2", "notes.txt",
                   "missing.htm", "more.HTML", "more.HTML#m", "../outside.htm"}));
}

TEST(DefaultTocTitle, IsTheTextBeforeTheFirstDot) {
  EXPECT_EQ(DefaultTocTitle("chapter1.htm"), "chapter1");
  EXPECT_EQ(DefaultTocTitle("chapter1.htm#part2"), "chapter1");
  EXPECT_EQ(DefaultTocTitle("my.chapter.htm"), "my");
  EXPECT_EQ(DefaultTocTitle("README"), "");
}

}  // namespace
}  // namespace lumevra
