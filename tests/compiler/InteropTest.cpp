// Checks the compiler's ebooks with an independent reader, calibre's
// ebook-meta and ebook-convert. Their exit status proves little (a reader
// may drop a chapter and still succeed), so the test looks at what they
// produce: the metadata shown, and the text, pictures and links of the
// EPUB converted from the ebook. Skipped when calibre is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "compiler/Compiler.h"
#include "compiler/SampleBook.h"
#include "compiler/SampleImages.h"
#include "support/Commands.h"
#include "support/TestFolders.h"
#include "util/Files.h"
#include "util/Text.h"

namespace tessarc {
namespace {

using testing::SampleBook;

using lumevra::testing::HasProgram;
using lumevra::testing::Quote;
using lumevra::testing::RunCommand;

// The value of a "Name : value" line of ebook-meta's output.
std::string MetaField(const std::string& output, const std::string& name) {
  for (const std::string& line : lumevra::SplitLines(output)) {
    if (!line.starts_with(name)) continue;
    const size_t colon = line.find(':');
    if (colon != std::string::npos && line.substr(name.size(), colon - name.size()).find_first_not_of(' ') ==
                                          std::string::npos)
      return line.substr(line.find_first_not_of(' ', colon + 1));
  }
  return "";
}

class Interop : public ::testing::TestWithParam<EbookForm> {};

TEST_P(Interop, CalibreReadsTheCompiledBook) {
  if (!HasProgram("ebook-convert") || !HasProgram("ebook-meta")) GTEST_SKIP() << "calibre is not installed";
  lumevra::testing::TestFolders folders;
  const std::string package = SampleBook::Write(folders.work());
  CompileLog log;
  CompilePackage(package, log, GetParam());
  ASSERT_EQ(log.kind(), ErrorKind::kNone) << log.Text();
  const std::string ebook = folders.work() + "Emma.lit";

  const std::string meta = RunCommand("ebook-meta " + Quote(ebook), folders.root() + "meta.txt");
  EXPECT_EQ(MetaField(meta, "Title"), SampleBook::kTitle) << meta;
  EXPECT_EQ(MetaField(meta, "Author(s)"), std::string(SampleBook::kAuthor) + " [Austen, Jane]") << meta;
  EXPECT_EQ(MetaField(meta, "Publisher"), SampleBook::kPublisher) << meta;

  const std::string epub = folders.root() + "Emma.epub";
  const std::string converted =
      RunCommand("ebook-convert " + Quote(ebook) + " " + Quote(epub), folders.root() + "convert.txt");
  ASSERT_TRUE(lumevra::FileExists(epub)) << converted;
  const std::string unpacked = folders.root() + "epub/";
  RunCommand("python3 -m zipfile -e " + Quote(epub) + " " + Quote(unpacked), folders.root() + "unzip.txt");

  // Pages by file name, and every file's bytes.
  std::map<std::string, std::string> pages;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(unpacked)) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = lumevra::ReadFileBytes(entry.path());
    files.push_back(bytes);
    // calibre keeps the names, so the text file's page is still "notes.txt".
    if (bytes.find("<html") != std::string::npos) pages[entry.path().filename()] = bytes;
  }
  auto pageWith = [&](const std::string& marker) -> std::string {
    for (const auto& [name, text] : pages)
      if (text.find(marker) != std::string::npos) return name;
    return "";
  };
  for (const std::string& marker : SampleBook::Markers()) EXPECT_NE(pageWith(marker), "") << marker << converted;
  EXPECT_NE(pages[pageWith("MARKER-TXT")].find("&lt;three&gt; &amp; more"), std::string::npos);

  for (const std::string_view picture : {testing::kPng, testing::kGif, testing::kJpeg})
    EXPECT_NE(std::find(files.begin(), files.end(), picture), files.end()) << "a picture is missing";

  // calibre may split a chapter; the link must lead to the part with the anchor.
  const std::string anchorPage = pageWith("id=\"part2\"");
  EXPECT_NE(anchorPage, "");
  EXPECT_NE(pages[pageWith("MARKER-CH1")].find("href=\"" + anchorPage + "#part2\""), std::string::npos);
}

// The full form is sealed and keeps the documents in the LZX section; a
// reader that cannot unseal it or decode the section stops or drops text.
INSTANTIATE_TEST_SUITE_P(BothForms, Interop, ::testing::Values(EbookForm::kFull, EbookForm::kPlain),
                         [](const ::testing::TestParamInfo<EbookForm>& info) {
                           return info.param == EbookForm::kFull ? "Full" : "Plain";
                         });

}  // namespace
}  // namespace tessarc
