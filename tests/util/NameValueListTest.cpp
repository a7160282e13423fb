/*
 * Checks a list kept as name=value lines, where Append adds a line even if the name is taken,
 * Store replaces or deletes by name, and lookups ignore letter case.
 */
#include <gtest/gtest.h>

#include "util/NameValueList.h"

namespace lumevra {
namespace {

TEST(NameValueList, LooksUpByNameIgnoringCaseFirstMatchWins) {
  NameValueList list;
  list.Append("Ch1.htm", "One");
  list.Append("ch1.HTM", "Shadowed");
  EXPECT_EQ(list.Value("CH1.htm"), "One");
  EXPECT_TRUE(list.Contains("ch1.htm"));
  EXPECT_EQ(list.Value("missing"), "");
  EXPECT_FALSE(list.Contains("missing"));
}

TEST(NameValueList, StoreReplacesAppendsAndDeletes) {
  NameValueList list;
  list.Store("a.htm", "A");
  list.Store("b.htm#x", "X");
  list.Store("A.HTM", "A2");  // replaces the text of the matching line
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"A.HTM=A2", "b.htm#x=X"}));
  list.Store("a.htm", "");  // an empty value deletes
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"b.htm#x=X"}));
  list.Store("none", "");  // deleting what is not there changes nothing
  EXPECT_EQ(list.Count(), 1u);
}

TEST(NameValueList, AnEmptyValueStillCountsAsAnEntry) {
  NameValueList list;
  list.Append("a.htm", "");
  // Value returns "" both for a missing name and for an empty value, so Contains is what tells the
  // two apart.
  EXPECT_TRUE(list.Contains("a.htm"));
  EXPECT_EQ(list.Value("a.htm"), "");
}

TEST(NameValueList, NamesAndValuesMayHoldEqualsSigns) {
  NameValueList list;
  list.Store("a.htm", "x=y");
  EXPECT_EQ(list.Value("a.htm"), "x=y");
  list.Append("a=b.htm#x=1", "Default");
  // The name itself holds "=", so matching must compare the whole name. Cutting the line at its
  // first "=" would give the name "a" and add a third entry instead of replacing the second.
  list.Store("A=B.htm#x=1", "Typed");  // replaces, is not appended again
  EXPECT_EQ(list.Value("a=b.htm#x=1"), "Typed");
  EXPECT_EQ(list.Count(), 2u);
}

}  // namespace
}  // namespace lumevra
