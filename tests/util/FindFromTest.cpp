#include <gtest/gtest.h>

#include "util/Text.h"

namespace lumevra {
namespace {

struct FindCase {
  const char* pattern;
  const char* text;
  long long start;
  int mode;
  long long expected;
};

class FindFromTable : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindFromTable, FindsTheExpectedPosition) {
  const FindCase& c = GetParam();
  EXPECT_EQ(FindFrom(c.pattern, c.text, c.start, c.mode), c.expected)
      << "pattern '" << c.pattern << "' text '" << c.text << "' start " << c.start << " mode " << c.mode;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindFromTable,
    ::testing::Values(FindCase{"a", "", 1, 0, 0},        // empty text
                      FindCase{"", "abc", 1, 0, 0},      // empty pattern
                      FindCase{"ab", "xxab", 10, 0, 3},  // start pulled back to the last position
                      FindCase{"AB", "xaBy", 1, 0, 2},   // case folded in mode 0
                      FindCase{"AB", "xaBy", 1, 1, 0},   // exact in mode 1
                      FindCase{"aB", "xaBy", 1, 1, 2}, FindCase{"x", "xax", 0, 0, 1},  // start 0 searches from 1
                      FindCase{"x", "xax", -5, 0, 1},                                  // negative start too
                      FindCase{"abcd", "abc", 1, 0, 0},                                // pattern longer than text
                      FindCase{"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", 1, 0, 0},     // accented capitals not folded
                      FindCase{"\xC3\xA9t\xC3\xA9", "x\xC3\xA9T\xC3\xA9", 1, 0, 2},    // bytes compare, ASCII folds
                      FindCase{"ab", "abab", 2, 0, 3},                                 // search from a later start
                      FindCase{"ab", "abab", 4, 0, 3},  // start past last possible: still tested
                      FindCase{"ab", "abab", 1, 2, 0},  // unknown mode finds nothing
                      FindCase{"ab", "abab", 1, -1, 0}, FindCase{"<A NAME=", "x<a name=\"y\">", 1, 0, 2},
                      FindCase{"aab", "aaab", 1, 0, 2},  // partial match then restart
                      FindCase{"[", "A[z]", 1, 0, 2},    // non-letters exact ('[' is not folded to '{')
                      FindCase{"@", "`", 1, 0, 0}));

}  // namespace
}  // namespace lumevra
