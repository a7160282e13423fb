#include <gtest/gtest.h>

#include "util/Settings.h"

namespace lumevra {
namespace {

TEST(Settings, FirstRunAndClosingLines) {
  EXPECT_EQ(FirstRunSettings("/opt/lumevra/"),
            (std::vector<std::string>{"ProductName=Lumevra 1.0", "SourcePath=/opt/lumevra/"}));
  EXPECT_EQ(ClosingSettings("/books/", true), (std::vector<std::string>{"SourcePath=/books/", "MakeEpub=1"}));
  EXPECT_EQ(ClosingSettings("/books/", false), (std::vector<std::string>{"SourcePath=/books/", "MakeEpub=0"}));
  EXPECT_EQ(ClosingSettings("/books/", true, "/pictures/"),
            (std::vector<std::string>{"SourcePath=/books/", "MakeEpub=1", "PicturePath=/pictures/"}));
  EXPECT_EQ(ReadPicturePath({"SourcePath=/books/", "picturepath=/pictures/"}), "/pictures/");
  EXPECT_EQ(ReadPicturePath({"SourcePath=/books/"}), std::nullopt);
}

// A build starts its dialogs in its own folder; an installed copy's folder
// holds nothing of the user's, so it starts in the documents folder.
TEST(Settings, TheFirstDialogsStartWhereTheUsersFilesAre) {
  const std::string documents = ::testing::TempDir();
  EXPECT_EQ(FirstSourceFolder("/build/bin/", false, documents, "/home/jane/"), "/build/bin/");
  EXPECT_EQ(FirstSourceFolder("/usr/libexec/lumevra/", true, documents, "/home/jane/"), documents);
  EXPECT_EQ(FirstSourceFolder("/usr/libexec/lumevra/", true, "/nonexistent/Documents/", "/home/jane/"), "/home/jane/");
}

TEST(Settings, TheEpubIsMadeUnlessTheFileSaysMakeEpubIsZero) {
  const struct {
    std::vector<std::string> lines;
    bool expected;
  } cases[] = {
      {{}, true},  // a first run, or a file from before the setting
      {{"SourcePath=/a/", "MakeEpub=0"}, false},
      {{"SourcePath=/a/", "MakeEpub=1"}, true},
      {{"makeepub=0"}, false},                // any case
      {{"MakeEpub=0", "MakeEpub=1"}, false},  // first wins
      {{"MakeEpub= 0"}, true},                // not a value written: the default
      {{"MakeEpub=no"}, true},
      {{"MakeEpub =0"}, true},  // a blank before "=" is another name
      {{"SourcePath=/MakeEpub=0/"}, true},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& line : c.lines) shown += line + "|";
    EXPECT_EQ(ReadMakeEpub(c.lines), c.expected) << shown;
  }
}

struct SourcePathCase {
  std::vector<std::string> lines;
  // nullopt means no line has the name, while an empty string means the line is there with nothing
  // after "=".
  std::optional<std::string> expected;
};

class ReadSourcePathTable : public ::testing::TestWithParam<SourcePathCase> {};

TEST_P(ReadSourcePathTable, ReadsTheFirstMatchingLineUntrimmed) {
  EXPECT_EQ(ReadSourcePath(GetParam().lines), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSourcePathTable,
    ::testing::Values(SourcePathCase{{"ProductName=Lumevra 1.0", "SourcePath=/a/"}, "/a/"},
                      SourcePathCase{{"sourcepath=/books/"}, "/books/"},          // any case
                      SourcePathCase{{"SourcePath= /books/ "}, " /books/ "},      // blanks kept
                      SourcePathCase{{"SourcePath =/books/"}, std::nullopt},      // blank before "="
                      SourcePathCase{{"ProductName=Lumevra 1.0"}, std::nullopt},  // no SourcePath line
                      SourcePathCase{{}, std::nullopt},
                      SourcePathCase{{"SourcePath=/a/", "SourcePath=/b/"}, "/a/"},  // first wins
                      SourcePathCase{{"SourcePath=/a=b/"}, "/a=b/"}, SourcePathCase{{"SourcePath="}, ""}));

}  // namespace
}  // namespace lumevra
