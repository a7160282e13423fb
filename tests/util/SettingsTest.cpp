#include <gtest/gtest.h>

#include "util/Settings.h"

namespace lumevra {
namespace {

TEST(Settings, FirstRunAndClosingLines) {
  EXPECT_EQ(FirstRunSettings("/opt/lumevra/"),
            (std::vector<std::string>{"ProductName=Lumevra 1.0", "SourcePath=/opt/lumevra/"}));
  EXPECT_EQ(ClosingSettings("/books/"), (std::vector<std::string>{"SourcePath=/books/"}));
}

struct SourcePathCase {
  std::vector<std::string> lines;
  std::optional<std::string> expected;
};

class ReadSourcePathTable : public ::testing::TestWithParam<SourcePathCase> {};

TEST_P(ReadSourcePathTable, ReadsTheFirstMatchingLineUntrimmed) {
  EXPECT_EQ(ReadSourcePath(GetParam().lines), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSourcePathTable,
    ::testing::Values(
        SourcePathCase{{"ProductName=Lumevra 1.0", "SourcePath=/a/"}, "/a/"},
        SourcePathCase{{"sourcepath=/books/"}, "/books/"},               // any case
        SourcePathCase{{"SourcePath= /books/ "}, " /books/ "},            // blanks kept
        SourcePathCase{{"SourcePath =/books/"}, std::nullopt},           // blank before "="
        SourcePathCase{{"ProductName=Lumevra 1.0"}, std::nullopt},       // no SourcePath line
        SourcePathCase{{}, std::nullopt},
        SourcePathCase{{"SourcePath=/a/", "SourcePath=/b/"}, "/a/"},     // first wins
        SourcePathCase{{"SourcePath=/a=b/"}, "/a=b/"},
        SourcePathCase{{"SourcePath="}, ""}));

}  // namespace
}  // namespace lumevra
