// The compiler's log words and counts notes apart from warnings.
#include <gmock/gmock.h>

#include "compiler/CompileLog.h"

namespace tessarc {
namespace {

using ::testing::ElementsAre;

TEST(CompileLog, NotesAreWordedCountedAndListedApartFromWarnings) {
  // Notes and warnings are logged in turn, while the expected list has both warnings first, each
  // group keeping its logged order.
  CompileLog log;
  log.Warn(WarningKind::kPictureStored, {"a.htm", 2}, "a picture was stored.");
  log.Warn(WarningKind::kLinkToAnchor, {"a.htm", 3}, "a link leads nowhere.");
  log.Warn(WarningKind::kReadByBytes, {"b.htm", 1}, "the page was read by its bytes.");
  log.Warn(WarningKind::kMarkup, {"b.htm", 4}, "a tag was cut.");
  log.Succeed("The ebook was made.");
  EXPECT_THAT(log.Lines(),
              ElementsAre("[ERROR_NONE]", "The ebook was made.",
                          "2 warnings, 2 notes: 1 link to an anchor that its document does not define, 1 problem in "
                          "a document's markup, 1 picture stored in a form LIT readers show, 1 page read by its bytes "
                          "instead of the encoding it declares.",
                          "Warning: a.htm, line 3: a link leads nowhere.", "Warning: b.htm, line 4: a tag was cut.",
                          "Note: a.htm, line 2: a picture was stored.",
                          "Note: b.htm, line 1: the page was read by its bytes."));

  CompileLog notesOnly;
  notesOnly.Warn(WarningKind::kPictureStored, {"a.htm", 2}, "a picture was stored.");
  notesOnly.Succeed("The ebook was made.");
  EXPECT_EQ(notesOnly.Lines()[2], "1 note: 1 picture stored in a form LIT readers show.");
}

// Past the cap the warnings are listed first, and the line after them
// counts what was not listed, by kind.
TEST(CompileLog, WhatIsNotListedIsCountedByKind) {
  const struct {
    size_t warnings, notes;
    const char* last;
  } cases[] = {
      {CompileLog::kMaxWarnings + 1, 0, "There was 1 more warning, not listed here."},
      {CompileLog::kMaxWarnings + 2, 1, "There were 2 more warnings and 1 more note, not listed here."},
      {CompileLog::kMaxWarnings, 3, "There were 3 more notes, not listed here."},
      {CompileLog::kMaxWarnings - 1, 2, "There was 1 more note, not listed here."},
  };
  for (const auto& c : cases) {
    CompileLog log;
    // The notes go in first, so warnings can lead the list only by the log's own ordering.
    for (size_t i = 0; i < c.notes; ++i) log.Warn(WarningKind::kPictureStored, {"n.htm", long(i + 1)}, "stored.");
    for (size_t i = 0; i < c.warnings; ++i) log.Warn(WarningKind::kMarkup, {"w.htm", long(i + 1)}, "cut.");
    log.Succeed("The ebook was made.");
    const std::vector<std::string> lines = log.Lines();
    // Three lines come before the list, then as many entries as the cap allows, then the closing
    // line.
    ASSERT_EQ(lines.size(), 3 + CompileLog::kMaxWarnings + 1) << c.last;
    EXPECT_EQ(lines.back(), c.last);
    // The last listed place holds a warning only when the warnings fill the cap. With one warning
    // fewer than the cap and 2 notes, one note takes that place and 1 note is left to count.
    EXPECT_EQ(lines[3 + CompileLog::kMaxWarnings - 1].starts_with("Warning: "), c.warnings >= CompileLog::kMaxWarnings)
        << c.last;
  }
}

}  // namespace
}  // namespace tessarc
