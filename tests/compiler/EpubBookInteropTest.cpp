// epubcheck on each of the small books that show the EPUB's contents,
// cover, reading direction, words and pictures: no error, no warning.
// Skipped where epubcheck is missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler/Compiler.h"
#include "compiler/SmallEpubBooks.h"
#include "support/Commands.h"
#include "support/EpubCheck.h"
#include "support/TestFolders.h"
#include "util/Files.h"

namespace tessarc {
namespace {

using lumevra::testing::Quote;
using lumevra::testing::RunCommand;
using ::testing::HasSubstr;

TEST(SmallEpubBooksInterop, EachPassesEpubCheckWithoutErrorOrWarning) {
  if (!lumevra::testing::HasEpubCheck()) GTEST_SKIP() << "epubcheck is not installed";
  lumevra::testing::TestFolders folders;
  // Each Java start takes seconds: the checks run side by side.
  std::string checks;
  for (const testing::SmallEpubBook& book : testing::SmallEpubBooks()) {
    const std::string package = book.write(folders.work() + book.name + "/");
    CompileLog log;
    CompilePackage(package, log, EbookForm::kFull, true);
    ASSERT_EQ(log.kind(), ErrorKind::kNone) << book.name << "\n" << log.Text();
    checks += lumevra::testing::EpubCheckCommand(EpubPathFor(package)) + " >" +
              Quote(folders.root() + book.name + ".txt") + " 2>&1 & ";
  }
  RunCommand(checks + "wait", folders.root() + "checks.txt");
  for (const testing::SmallEpubBook& book : testing::SmallEpubBooks()) {
    const std::string report = lumevra::ReadFileBytes(folders.root() + book.name + ".txt");
    EXPECT_THAT(report, HasSubstr(lumevra::testing::kEpubCheckClean)) << book.name << "\n" << report;
  }
}

}  // namespace
}  // namespace tessarc
