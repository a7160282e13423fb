/*
 * Compares the tag reader with a plain restatement of its rules on random markup, then pins the
 * edge cases of the search that ignores case and of the line-ending conversion. The naive
 * functions search each tag afresh from its opening, so they serve as the reference for a reader
 * that carries positions from one call to the next.
 */
#include <gtest/gtest.h>

#include <random>

#include "publish/TagText.h"
#include "util/Text.h"

namespace lumevra {
namespace {

constexpr size_t npos = std::string_view::npos;

// The tag rules read literally, without the reader's remembered positions.
std::optional<std::string> NaiveFirstQuoted(std::string_view text, size_t open) {
  const size_t end = text.find('>', open + 1);
  if (end == npos) return std::nullopt;
  // The length end - open keeps the '>' in the piece, and quotes after it fall outside.
  const std::string_view tag = text.substr(open + 1, end - open);
  const size_t first = tag.find('"');
  if (first == npos) return std::nullopt;
  const size_t second = tag.find('"', first + 1);
  if (second == npos) return std::nullopt;
  return std::string(tag.substr(first + 1, second - first - 1));
}

std::optional<std::string> NaiveHref(std::string_view text, size_t open) {
  const size_t end = text.find('>', open + 1);
  if (end == npos) return std::nullopt;
  const std::string tag = AsciiLower(text.substr(open + 1, end - open));
  // The search runs on a lowered copy, but the value is cut from the original and keeps its case.
  // In <a href="x"> with open 0, href is 2 and close is 9, so one character is taken from offset
  // 9: x.
  const size_t href = tag.find("href=\"");
  if (href == npos) return std::nullopt;
  const size_t close = tag.find('"', href + 6);
  if (close == npos) return std::nullopt;
  return std::string(text.substr(open + 1 + href + 6, close - href - 6));
}

TEST(TagReader, AgreesWithTheLiteralRulesOnRandomMarkup) {
  std::mt19937 random(20260101);
  const std::string alphabet = "<<aA>\"\" hrefHREF=x";
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 300; ++round) {
    std::string text(400, ' ');
    for (char& c : text) c = alphabet[pick(random)];
    // Each reader serves all openings of one text in rising order, which puts its remembered
    // positions to the test.
    TagReader quoted(text);
    TagReader hrefs(text);
    for (size_t open = FindForward(text, "<a", 0); open != npos; open = FindForward(text, "<a", open + 1)) {
      const auto value = quoted.FirstQuotedValue(open);
      const auto href = hrefs.HrefValue(open);
      ASSERT_EQ(value ? std::optional<std::string>(std::string(*value)) : std::nullopt, NaiveFirstQuoted(text, open))
          << "round " << round << " at " << open << ": " << text;
      ASSERT_EQ(href ? std::optional<std::string>(std::string(*href)) : std::nullopt, NaiveHref(text, open))
          << "round " << round << " at " << open << ": " << text;
    }
  }
}

TEST(FindForward, NeverFindsBeforeItsStart) {
  EXPECT_EQ(FindForward("xxab", "AB", 0), 2u);
  EXPECT_EQ(FindForward("xxab", "ab", 3), npos);  // a pulled-back search would find 2
  EXPECT_EQ(FindForward("ab", "abc", 0), npos);
  EXPECT_EQ(FindForward("", "a", 0), npos);
}

TEST(DocumentText, EndsEveryLineWithCrLf) {
  EXPECT_EQ(DocumentText(""), "");
  EXPECT_EQ(DocumentText("a"), "a\r\n");
  EXPECT_EQ(DocumentText("a\nb\rc\r\nd\r\n"), "a\r\nb\r\nc\r\nd\r\n");
}

}  // namespace
}  // namespace lumevra
