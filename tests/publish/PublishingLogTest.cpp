// The publishing log names the ebook in the library and counts, in one
// line, every warning and note it lists.
#include "publish/PublishingLog.h"

#include <gmock/gmock.h>

namespace lumevra {
namespace {

using ::testing::ElementsAre;

TEST(PublishingLog, CountsWhatTheLinesList) {
  const struct {
    std::vector<std::string> lines;
    LogCounts counts;
  } cases[] = {
      {{"[ERROR_NONE]", "The ebook was made.", "Warning: a.htm, line 1: x.", "Note: a.htm, line 2: y."}, {1, 1}},
      {{"Warning: a.", "Warning: b.", "There were 7 more warnings and 2 more notes, not listed here."}, {9, 2}},
      {{"There was 1 more warning, not listed here."}, {1, 0}},
      {{"There were 3 more notes, not listed here."}, {0, 3}},
      // Only lines that begin so count: a sentence that speaks of warnings does not.
      {{"1 warning: 1 problem in the package.", "The Warning: page.", " Note: indented."}, {0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(CountListed(c.lines), c.counts) << c.lines.front();
  EXPECT_EQ(WarningsAndNotes({4, 2}), "4 warnings, 2 notes");
  EXPECT_EQ(WarningsAndNotes({1, 0}), "1 warning");
  EXPECT_EQ(WarningsAndNotes({0, 1}), "1 note");
}

TEST(PublishingLog, NamesTheFiledEbookAndCountsTheWizardsOwnLinesToo) {
  const std::vector<std::string> compiler = {
      "[ERROR_NONE]",
      "The ebook \"Emma\" was made: \"/work/Temporary Ebook Files/Emma.lit\", and its EPUB edition: "
      "\"/work/Emma.epub\".",
      "1 warning, 1 note: 1 link to an anchor that its document does not define, 1 picture stored in a form LIT "
      "readers show.",
      "Warning: a.htm, line 3: the link \"#gone\" leads to an anchor that no document defines.",
      "Note: a.htm, line 4: \"pic.svg\" is an SVG picture."};
  const OwnLogLines own{{"", "1 file the wizard left out of the ebook:", "Warning: a.htm, line 5: \"gone.png\" ..."},
                        {"", "Nothing to save."}};
  EXPECT_THAT(PublishingLog(compiler, {"Emma", "/lib/Emma.lit", "/lib/Emma.epub", true}, own),
              ElementsAre("[ERROR_NONE]",
                          "The ebook \"Emma\" was made and filed in the library: \"/lib/Emma.lit\", with its EPUB "
                          "edition: \"/lib/Emma.epub\".",
                          "2 warnings, 1 note: 1 link to an anchor that its document does not define, 1 picture "
                          "stored in a form LIT readers show, 1 file the wizard left out of the ebook.",
                          compiler[3], compiler[4], "", "1 file the wizard left out of the ebook:",
                          "Warning: a.htm, line 5: \"gone.png\" ...", "", "Nothing to save."));

  // Without warnings of the compiler's, the count line is the wizard's alone;
  // without any, there is none. A title on two lines stays on one.
  const std::vector<std::string> clean = {"[ERROR_NONE]", "The ebook was made: \"/work/E.lit\"."};
  EXPECT_THAT(PublishingLog(clean, {"E\nmma", "/lib/E.lit", "", false}, {{"", "Warning: x."}, {}}),
              ElementsAre("[ERROR_NONE]", "The ebook \"E mma\" was made and filed in the library: \"/lib/E.lit\".",
                          "1 warning: 1 file the wizard left out of the ebook.", "", "Warning: x."));
  EXPECT_THAT(PublishingLog(clean, {"", "/lib/E.lit", "", true}, {}),
              ElementsAre("[ERROR_NONE]",
                          "The ebook was made and filed in the library: \"/lib/E.lit\"; its EPUB edition was not (see "
                          "below)."));
}

}  // namespace
}  // namespace lumevra
