/*
 * Holds the generated contents page to its exact lines. The helpers build the expected page from a
 * fixed opening, the lines of the entries and a fixed closing, so each test spells out only what
 * its entries add. Titles and descriptions are kept in two separate lists, looked up by
 * destination, and the last test carries the same lines through to the file on disk.
 */
#include <gtest/gtest.h>

#include "publish/TOCPage01.h"
#include "support/TestFolders.h"
#include "util/Files.h"
#include "util/Text.h"

namespace lumevra {
namespace {

using Lines = std::vector<std::string>;

const Lines kOpening = {
    "<html>",
    "<head>",
    "<title>Table of Contents</title>",
    "</head>",
    "<body>",
    "<a name=\"Table of Contents\" />",
    "<div style=\"text-align:center;\"><span style=\"font-size:large;",
    "font-family:'sans-serif';\">Contents</span></div>",
    "<span style=\"font-size:small;font-family:'sans-serif';\"><br />",
    "<br />",
};
const Lines kClosing = {"</span>", "</body>", "</html>"};

Lines Page(const Lines& entryLines) {
  Lines page = kOpening;
  page.insert(page.end(), entryLines.begin(), entryLines.end());
  page.insert(page.end(), kClosing.begin(), kClosing.end());
  return page;
}

// Destination and title go in unescaped, so a title with <i> or & is expected in the page just as
// it was stored.
std::string Link(const std::string& destination, const std::string& title) {
  return "<a href=\"" + destination + "\"><span style=\"font-size:small;font-family:'sans-serif';\">" + title +
         "</span></a><br />";
}

std::string Description(const std::string& text) {
  return "<span style=\"font-size:small;font-family:'sans-serif';\">" + text + "</span><br />";
}

// GoogleTest makes a new fixture object for each test, so both lists start empty every time.
class TocPageTest : public ::testing::Test {
 protected:
  NameValueList titles;
  NameValueList descriptions;
};

TEST_F(TocPageTest, WithoutCheckedEntriesOnlyTheFixedLinesAreWritten) {
  titles.Store("a.htm", "A");
  EXPECT_EQ(TocPageLines({}, titles, descriptions), Page({}));
  // A stored title alone does not bring an entry onto the page; it must be checked too.
  EXPECT_EQ(TocPageLines({{"a.htm", false}}, titles, descriptions), Page({}));
}

// A title gives a link, a description gives a line below it, and a break closes an entry that
// wrote either. "notes.txt" therefore has a description and a break without a link, "empty.htm"
// leaves nothing, not even the break, and "skipped.htm" is left out although it has both texts.
TEST_F(TocPageTest, EntriesFollowTheListOrderAndTheThreeRules) {
  titles.Store("ch1.htm", "Chapter 1");
  titles.Store("CH1.HTM#part2", "Part <i>two</i> & more");  // looked up ignoring case
  descriptions.Store("ch1.htm#part2", "The second part");
  descriptions.Store("notes.txt", "Only a description");
  titles.Store("skipped.htm", "Unchecked");
  descriptions.Store("skipped.htm", "Unchecked too");
  const std::vector<TocEntry> entries = {
      {"ch1.htm", true}, {"ch1.htm#part2", true}, {"skipped.htm", false}, {"notes.txt", true}, {"empty.htm", true},
  };

  EXPECT_EQ(TocPageLines(entries, titles, descriptions), Page({
                                                             Link("ch1.htm", "Chapter 1"),
                                                             "<br />",
                                                             Link("ch1.htm#part2", "Part <i>two</i> & more"),
                                                             Description("The second part"),
                                                             "<br />",
                                                             Description("Only a description"),
                                                             "<br />",
                                                         }));
}

TEST_F(TocPageTest, WritesTocHtmWithCrLfReplacingAnOldOne) {
  testing::TestFolders world;
  // The old file is longer than the new page, so the comparison of bytes below would show any tail
  // left behind.
  world.Write(world.root() + "toc.htm", std::string(5000, 'x'));
  titles.Store("a.htm", "A");
  const std::string path = WriteTocPage({{"a.htm", true}}, titles, descriptions, world.root());
  EXPECT_EQ(path, world.root() + "toc.htm");
  EXPECT_EQ(ReadFileBytes(path), JoinLinesCrLf(Page({Link("a.htm", "A"), "<br />"})));
  // The folder is not created on demand: a failed write must reach the caller as an exception.
  EXPECT_THROW(WriteTocPage({}, titles, descriptions, world.root() + "missing/"), FileError);
}

}  // namespace
}  // namespace lumevra
