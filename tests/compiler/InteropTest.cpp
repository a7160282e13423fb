// Checks the compiler's ebooks with an independent reader, calibre's
// ebook-meta and ebook-convert. Their exit status proves little (a reader
// may drop a chapter and still succeed), so the test looks at what they
// produce: the metadata shown, and the text, pictures and links of the
// EPUB converted from the ebook. It also has calibre's LZX decoder read
// the encoder's sample sections. Skipped when calibre is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "compiler/Compiler.h"
#include "compiler/LzxSamples.h"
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

// Decodes every section "NAME.lzx" of a folder with calibre's LZX decoder as
// its LIT reader does (the stream cut at the reset-table entries of the
// window starts, a new decoder for each window) and compares the result
// with "NAME.data"; prints "OK NAME" for each that matches.
constexpr const char* kCalibreLzxCheck = R"(import os, struct, sys
from calibre_extensions import lzx

def decode(stream, table):
    count = struct.unpack_from('<I', table, 4)[0]
    length, encoded = struct.unpack_from('<QQ', table, 16)
    entries = struct.unpack_from('<%dQ' % count, table, 40)
    out = []
    for first in range(0, count, 4):
        end = entries[first + 4] if first + 4 < count else encoded
        lzx.init(17)
        out.append(lzx.decompress(stream[entries[first]:end], min(0x20000, length - 0x8000 * first)))
    return b''.join(out)

folder = sys.argv[1]
for name in sorted(n[:-5] for n in os.listdir(folder) if n.endswith('.data')):
    def read(extension):
        with open(os.path.join(folder, name + extension), 'rb') as f:
            return f.read()
    try:
        print(('OK ' if decode(read('.lzx'), read('.table')) == read('.data') else 'DIFFERENT ') + name)
    except Exception as error:
        print('FAILED %s: %s' % (name, error))
)";

TEST(InteropLzx, CalibresDecoderReadsEverySampleSection) {
  if (!HasProgram("calibre-debug")) GTEST_SKIP() << "calibre is not installed";
  lumevra::testing::TestFolders folders;
  const std::string sections = folders.source();
  for (const testing::LzxSample& sample : testing::LzxSamples()) {
    const testing::EncodedLzx encoded = testing::EncodeSection(sample.data);
    folders.Write(sections + sample.name + ".lzx", encoded.stream);
    folders.Write(sections + sample.name + ".table", encoded.resetTable);
    folders.Write(sections + sample.name + ".data", sample.data);
  }
  const std::string script = folders.Write(folders.root() + "check_lzx.py", kCalibreLzxCheck);
  // One run for all samples: calibre-debug takes about a second to start.
  const std::string output = RunCommand("calibre-debug -e " + Quote(script) + " -- " + Quote(sections),
                                        folders.root() + "check_lzx.txt");
  for (const testing::LzxSample& sample : testing::LzxSamples())
    EXPECT_NE(output.find("OK " + sample.name + "\n"), std::string::npos) << sample.name << ":\n" << output;
}

}  // namespace
}  // namespace tessarc
