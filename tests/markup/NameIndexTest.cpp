#include "markup/NameIndex.h"

#include <gtest/gtest.h>

#include <string>

namespace lumevra {
namespace {

struct Row {
  std::string_view name;
  int value = 0;
};

// More rows than a few slots, names that differ in one byte or only in
// length, and a repeated name.
constexpr Row kRows[] = {{"a", 1},        {"ab", 2}, {"abc", 3}, {"b", 4},   {"ba", 5},  {"col", 6},
                         {"colgroup", 7}, {"td", 8}, {"th", 9},  {"tr", 10}, {"td", 11}, {"aria-label", 12}};
constexpr NameIndex kIndex(kRows);

TEST(NameIndex, FindsEveryRowAndTheFirstOfARepeatedName) {
  for (const Row& row : kRows) {
    const Row* found = kIndex.Find(kRows, row.name);
    ASSERT_NE(found, nullptr) << row.name;
    EXPECT_EQ(found->name, row.name);
  }
  EXPECT_EQ(kIndex.Find(kRows, "td")->value, 8);
  static_assert(kIndex.Find(kRows, "colgroup")->value == 7, "the index works while compiling too");
}

TEST(NameIndex, AnyOtherNameFindsNothing) {
  using namespace std::string_view_literals;
  for (std::string_view name :
       {""sv, "A"sv, "abcd"sv, "c"sv, "co"sv, "colgroups"sv, "TD"sv, "t"sv, "aria-labe"sv, "a\0"sv})
    EXPECT_EQ(kIndex.Find(kRows, name), nullptr) << name;
}

}  // namespace
}  // namespace lumevra
