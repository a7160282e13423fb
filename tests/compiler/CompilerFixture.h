// The compiler run on small packages, as its tests drive it: a package
// written into a test folder, compiled, and its log kept.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "compiler/Compiler.h"
#include "compiler/LitReader.h"
#include "compiler/MarkupDecoder.h"
#include "compiler/ReplacingFile.h"
#include "compiler/SampleBook.h"
#include "compiler/SampleImages.h"
#include "compiler/SvgPicture.h"
#include "compiler/lzx/LzxFormat.h"
#include "markup/TextDecoding.h"
#include "support/SwappingThread.h"
#include "support/TestFolders.h"
#include "util/Files.h"
#include "util/Text.h"

namespace tessarc {
namespace compiler_test {

using testing::DecodeMarkup;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using testing::LitFile;
using testing::MarkupTables;
using ::testing::Not;
using testing::SampleBook;
using ::testing::StartsWith;
using testing::WizardPackage;

using testing::ManifestRecord;

// The two leading bytes are checked here and the whole string is still handed on, as a failed
// EXPECT does not stop the test. Tests index the groups by position: 0 for the reading order, 1
// for other documents, 2 for style sheets, 3 for pictures.
inline std::vector<std::vector<ManifestRecord>> ReadManifest(const std::string& bytes) {
  EXPECT_EQ(bytes.substr(0, 2), "\x01\\");
  return testing::ReadManifest(bytes);
}

// Returns the first match, or an empty string when no record has the href; tests use the empty
// result to show that a file was left out.
inline std::string IdOf(const std::vector<std::vector<ManifestRecord>>& groups, const std::string& href) {
  for (const auto& group : groups)
    for (const ManifestRecord& record : group)
      if (record.href == href) return record.id;
  return "";
}

inline std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // A directory is read in no particular order, so the names are sorted to compare equal.
  std::sort(names.begin(), names.end());
  return names;
}

class CompilerTest : public ::testing::Test {
 protected:
  std::string Compile(const std::string& packagePath, EbookForm form = EbookForm::kFull) {
    // A test may compile several times; without a fresh log the lines of one run would show up in
    // the next.
    log_ = CompileLog();
    CompilePackage(packagePath, log_, form);
    return log_.Text();
  }
  std::string WritePackage(const std::vector<std::string>& manifest, const std::vector<std::string>& spine,
                           const std::vector<std::string>& guide = {}) {
    // The name is fixed, so a second call in a test replaces the package, and the ebook is
    // Book.lit in the same folder.
    return folders_.Write(folders_.work() + "Book.opf", WizardPackage("Book", manifest, spine, guide));
  }

  // Compiles a book of the two pages a.htm and b.htm, in that order, and
  // returns its log's lines; the compilation must succeed.
  std::vector<std::string> CompilePagesAAndB() {
    Compile(WritePackage({"<item id=\"a\" href=\"a.htm\" media-type=\"text/html\" />",
                          "<item id=\"b\" href=\"b.htm\" media-type=\"text/html\" />"},
                         {"<itemref idref=\"a\" />", "<itemref idref=\"b\" />"}));
    EXPECT_EQ(log_.kind(), ErrorKind::kNone) << log_.Text();
    return log_.Lines();
  }

  lumevra::testing::TestFolders folders_;
  CompileLog log_;
};

}  // namespace compiler_test
}  // namespace tessarc
