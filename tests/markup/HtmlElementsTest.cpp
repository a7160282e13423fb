/*
 * Samples the element table through its lookups by name, then walks the whole table to prove that
 * each row can be reached.
 */
#include <gtest/gtest.h>

#include "markup/HtmlElements.h"

namespace lumevra {
namespace {

TEST(HtmlElements, RowsSayWhatEachWriterNeeds) {
  const HtmlElement& td = HtmlElementNamed("td");
  EXPECT_TRUE(td.Has(kTableCell) && td.Has(kBlockLayout) && td.Has(kFlow));
  EXPECT_TRUE(HtmlElementHas("script", kRawText) && HtmlElementHas("script", kPreformatted));
  // Character references still count inside a textarea, unlike in a script, so it must not be raw
  // text.
  EXPECT_FALSE(HtmlElementHas("textarea", kRawText));
  EXPECT_TRUE(HtmlElementHas("br", kVoidElement) && HtmlElementHas("br", kEpubVoid));
  EXPECT_TRUE(HtmlElementHas("input", kVoidElement));
  EXPECT_TRUE(HtmlElementHas("span", kPhrasing) && !HtmlElementHas("span", kBlockLayout));

  const HtmlElement& center = HtmlElementNamed("center");
  EXPECT_TRUE(center.Has(kPresentational));
  EXPECT_EQ(center.epubAction, EpubAction::kWrite);
  EXPECT_EQ(center.epubName, "div");
  EXPECT_EQ(center.epubStyle, "text-align:center");
  EXPECT_EQ(HtmlElementNamed("audio").ignoredByReadersAs, "sound");
  EXPECT_EQ(HtmlElementNamed("iframe").epubLeftOutAs, "a frame, which an EPUB cannot hold");
  EXPECT_EQ(HtmlElementNamed("meta").epubAction, EpubAction::kSkip);
}

// The lookup returns a row even for a name it does not know, so callers need no null test. It is
// case-sensitive: "TD" is unknown though "td" has a row.
TEST(HtmlElements, AnUnknownNameHasNoTraitsAndIsUnwrapped) {
  for (std::string_view name : {"o:p", "", "TD", "zzz"}) {
    const HtmlElement& row = HtmlElementNamed(name);
    EXPECT_EQ(row.traits, 0u) << name;
    EXPECT_EQ(row.epubAction, EpubAction::kUnwrap) << name;
  }
}

TEST(HtmlElements, EveryRowIsFoundByItsName) {
  // Comparing addresses also catches a repeated name, since one of its two rows would not be
  // found.
  for (const HtmlElement& row : HtmlElements()) EXPECT_EQ(&HtmlElementNamed(row.name), &row) << row.name;
}

}  // namespace
}  // namespace lumevra
