// The same package makes the same ebook and EPUB, byte for byte, when
// SOURCE_DATE_EPOCH fixes the time: nothing random goes into either.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>

#include "compiler/BuildTime.h"
#include "compiler/Compiler.h"
#include "compiler/LitSha1.h"
#include "compiler/SampleBook.h"
#include "compiler/lit/Sealing.h"
#include "support/TestFolders.h"
#include "util/Files.h"

namespace tessarc {
namespace {

using testing::SampleBook;

// Sets an environment variable for one test and puts back what was there.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Makes the sample book in `folder` with every file dated `mtime`.
std::string SampleBookDated(const std::string& folder, time_t mtime) {
  std::filesystem::create_directories(folder);
  const std::string package = SampleBook::Write(folder);
  const utimbuf times{mtime, mtime};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) utime(entry.path().c_str(), &times);
  return package;
}

void CompileBoth(const std::string& package) {
  CompileLog log;
  CompilePackage(package, log, EbookForm::kFull, true);
  ASSERT_EQ(log.kind(), ErrorKind::kNone) << log.Text();
}

TEST(Reproducible, TheSamePackageGivesTheSameLitAndEpubBytes) {
  const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", "1600000000");
  lumevra::testing::TestFolders folders;
  // Two copies made at different times, so that only the fixed time can
  // make their books agree.
  const std::string first = SampleBookDated(folders.work() + "one/", 1000000000);
  const std::string second = SampleBookDated(folders.work() + "two/", 1300000000);
  CompileBoth(first);
  CompileBoth(second);
  EXPECT_EQ(lumevra::ReadFileBytes(EbookPathFor(first)), lumevra::ReadFileBytes(EbookPathFor(second)));
  EXPECT_EQ(lumevra::ReadFileBytes(EpubPathFor(first)), lumevra::ReadFileBytes(EpubPathFor(second)));
}

TEST(Reproducible, AnotherBookGetsAnotherKeyAndGuid) {
  LitSha1Digest content{};
  LitSha1Digest otherContent{};
  otherContent[0] = 1;
  EXPECT_NE(BookKeyFor("urn:isbn:1", content), BookKeyFor("urn:isbn:2", content));
  EXPECT_NE(BookKeyFor("urn:isbn:1", content), BookKeyFor("urn:isbn:1", otherContent));
  EXPECT_NE(PackageGuidFor("urn:isbn:1", content), PackageGuidFor("urn:isbn:1", otherContent));
  EXPECT_EQ(PackageGuidFor("urn:isbn:1", content), PackageGuidFor("urn:isbn:1", content));
  const std::string guid = PackageGuidFor("urn:isbn:1", content);
  ASSERT_EQ(guid.size(), 38u) << guid;
  EXPECT_EQ(guid[15], '8') << guid;  // a version 8 GUID: made by rule
}

TEST(Reproducible, TheContentDigestDoesNotDependOnHowTheBytesArePieced) {
  std::string data;
  for (int i = 0; i < 300; ++i) data.push_back(static_cast<char>(i * 7));
  for (size_t piece : {1u, 63u, 64u, 65u, 200u}) {
    LitSha1Hasher hasher;
    for (size_t at = 0; at < data.size(); at += piece) hasher.Add(std::string_view(data).substr(at, piece));
    EXPECT_EQ(hasher.Digest(), LitSha1(data)) << piece;
  }
}

TEST(Reproducible, SourceDateEpochIsReadOnlyWhenItIsANumber) {
  const struct {
    const char* value;
    std::optional<time_t> read;
  } cases[] = {{nullptr, std::nullopt}, {"1600000000", 1600000000}, {"0", 0}, {"", std::nullopt}, {"-5", std::nullopt},
               {"12abc", std::nullopt}, {" 1", std::nullopt}};
  for (const auto& c : cases) {
    const ScopedEnvironment epoch("SOURCE_DATE_EPOCH", c.value);
    EXPECT_EQ(SourceDateEpoch(), c.read) << (c.value ? c.value : "(unset)");
  }
}

}  // namespace
}  // namespace tessarc
