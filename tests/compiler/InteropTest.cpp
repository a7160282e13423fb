// Checks the compiler's ebooks with an independent reader, calibre's
// ebook-meta and ebook-convert. Their exit status proves little (a reader
// may drop a chapter and still succeed), so the tests look at what they
// produce: the metadata shown, the text, pictures and links of the EPUB
// converted from the ebook, and the text calibre reads, word by word, from
// small documents and from a real book. They also have calibre's LZX
// decoder read the encoder's sample sections. Skipped when calibre is not
// installed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "compiler/Compiler.h"
#include "compiler/LitReader.h"
#include "compiler/LzxSamples.h"
#include "compiler/MarkupDecoder.h"
#include "compiler/SampleBook.h"
#include "compiler/SampleImages.h"
#include "support/Commands.h"
#include "support/TestFolders.h"
#include "util/Files.h"
#include "util/Text.h"

namespace tessarc {
namespace {

using ::testing::HasSubstr;
using testing::SampleBook;

using lumevra::testing::HasProgram;
using lumevra::testing::Quote;
using lumevra::testing::RunCommand;

// The value of a "Name : value" line of ebook-meta's output.
std::string MetaField(const std::string& output, const std::string& name) {
  for (const std::string& line : lumevra::SplitLines(output)) {
    if (!line.starts_with(name)) continue;
    const size_t colon = line.find(':');
    if (colon != std::string::npos &&
        line.substr(name.size(), colon - name.size()).find_first_not_of(' ') == std::string::npos)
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
  EXPECT_THAT(pages[pageWith("MARKER-TXT")], HasSubstr("&lt;three&gt; &amp; more"));

  for (const std::string_view picture : {testing::kPng, testing::kGif, testing::kJpeg})
    EXPECT_NE(std::find(files.begin(), files.end(), picture), files.end()) << "a picture is missing";

  // calibre may split a chapter; the link must lead to the part with the anchor.
  const std::string anchorPage = pageWith("id=\"part2\"");
  EXPECT_NE(anchorPage, "");
  EXPECT_THAT(pages[pageWith("MARKER-CH1")], HasSubstr("href=\"" + anchorPage + "#part2\""));
  // A percent-encoded fragment reaches its anchor: "s%C3%A9ance" names "séance".
  const std::string linkedPage = pageWith("MARKER-LINKED");
  EXPECT_THAT(pages[linkedPage], HasSubstr("id=\"s\xC3\xA9"
                                           "ance\""));
  EXPECT_THAT(pages[pageWith("MARKER-CH1")], HasSubstr("href=\"" + linkedPage +
                                                       "#s\xC3\xA9"
                                                       "ance\""));
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::string Joined(const std::vector<std::string>& words, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < std::min(to, words.size()); ++i) text += (text.empty() ? "" : " ") + words[i];
  return text;
}

// Where two texts first differ, word by word, with the words around it.
std::string FirstDifference(const std::vector<std::string>& ours, const std::vector<std::string>& theirs) {
  size_t at = 0;
  while (at < ours.size() && at < theirs.size() && ours[at] == theirs[at]) ++at;
  if (at == ours.size() && at == theirs.size()) return "no difference";
  const size_t from = at < 8 ? 0 : at - 8;
  return "first difference at word " + std::to_string(at) + " of " + std::to_string(ours.size()) + " and " +
         std::to_string(theirs.size()) + ":\n  ours:     " + Joined(ours, from, at + 8) +
         "\n  original: " + Joined(theirs, from, at + 8);
}

// A small document of the read-back table. Its first word is its marker,
// which finds its part of calibre's text again.
struct ReadBackCase {
  const char* file;
  std::string source;
  std::string markup;  // part of its decoded markup; "{id}" stands for its internal id
  std::string words;   // what calibre reads after the marker
};

TEST(ReadBack, SmallDocumentsKeepWhatTheySayInMarkupAndInCalibre) {
  const ReadBackCase cases[] = {
      {"cells.htm",
       "<html><body><h1>case-cells</h1>\n<table><tr> <th>Alpha</th> <th>Beta</th> </tr>\n<tr><td>one</td>\n"
       "    <td>two</td></tr>\n<tr><td>x</td><td>y</td></tr></table></body></html>",
       "<table><tr><th>Alpha</th> <th>Beta</th></tr><tr><td>one</td> <td>two</td></tr><tr><td>x</td><td>y</td></tr>"
       "</table>",
       "Alpha Beta one two x y"},
      {"inline.htm",
       "<html><body><h1>case-inline</h1>\n<p><b>one</b> <i>two</i> <b>three</b><i>four</i> <span>five</span>\n"
       "<em>six</em></p></body></html>",
       "<p><b>one</b> <i>two</i> <b>three</b><i>four</i> <span>five</span> <em>six</em></p>",
       "one two threefour five six"},
      {"layout.txt",
       "case-layout\n    indented by four\n\tand by a tab\ncolumns   in   line\n\n\nafter two blank lines: "
       "<b> & </b>\n",
       "<pre>case-layout\n    indented by four\n        and by a tab\ncolumns   in   line\n\n\nafter two blank "
       "lines: <b> & </b>\n</pre>",
       "indented by four and by a tab columns in line after two blank lines: <b> & </b>"},
      {"anchors.htm",
       "<html><body><h1>case-anchors</h1>\n<p><a href=\"#named%20anchor\">to named</a> "
       "<a href=\"#s%C3%A9c\">to section</a></p>\n<p><a href=\"#gone\">to nowhere</a></p>\n"
       "<p><a name=\"named anchor\">Named</a> <span id=\"s\xC3\xA9"
       "c\">Section</span></p></body></html>",
       "<p><a href=\"id:{id}#named anchor\">to named</a> <a href=\"id:{id}#s\xC3\xA9"
       "c\">to section</a></p>",
       "to named to section to nowhere Named Section"},
      {"cdata.htm",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
       "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
       "<style type=\"text/css\">/*<![CDATA[*/ p > b { color: red } /*]]>*/</style></head>\n<body><h1>case-cdata</h1>"
       "<p>Test: <![CDATA[ if (a <b) && c > d ]]> done</p></body></html>",
       "<p>Test: if (a <b) && c > d done</p>", "Test: if (a <b) && c > d done"},
  };
  lumevra::testing::TestFolders folders;
  std::vector<std::string> manifest, spine;
  for (const ReadBackCase& c : cases) {
    folders.Write(folders.work() + c.file, c.source);
    manifest.push_back("<item id=\"" + std::string(c.file) + "\" href=\"" + c.file + "\" media-type=\"" +
                       (std::string(c.file).ends_with(".txt") ? "text/plain" : "text/html") + "\" />");
    spine.push_back("<itemref idref=\"" + std::string(c.file) + "\" />");
  }
  const std::string package =
      folders.Write(folders.work() + "Cases.opf", testing::WizardPackage("Cases", manifest, spine, {}));
  CompileLog log;
  CompilePackage(package, log);
  ASSERT_EQ(log.kind(), ErrorKind::kNone) << log.Text();
  EXPECT_EQ(log.Lines().back(),
            "Warning: anchors.htm, line 3: the link \"#gone\" leads to an anchor that no document defines.");
  EXPECT_EQ(log.Count(WarningKind::kLinkToAnchor), 1u) << log.Text();

  const std::string ebook = folders.work() + "Cases.lit";
  const testing::LitFile lit = testing::ReadLitFile(ebook);
  const auto groups = testing::ReadManifest(lit.Stream("/manifest"));
  ASSERT_EQ(groups[0].size(), std::size(cases));
  for (const testing::ManifestRecord& record : groups[0]) {
    const ReadBackCase& c =
        *std::find_if(std::begin(cases), std::end(cases), [&](const ReadBackCase& k) { return k.file == record.href; });
    const std::string markup = std::regex_replace(c.markup, std::regex("\\{id\\}"), record.id);
    EXPECT_THAT(testing::DecodeMarkup(lit.Stream("/data/" + record.id + "/content"), testing::MarkupTables::kHtml),
                HasSubstr(markup))
        << c.file;
  }

  if (!HasProgram("ebook-convert")) GTEST_SKIP() << "calibre is not installed";
  const std::string text = folders.root() + "Cases.txt";
  const std::string output =
      RunCommand("ebook-convert " + Quote(ebook) + " " + Quote(text), folders.root() + "convert.txt");
  ASSERT_TRUE(lumevra::FileExists(text)) << output;
  const std::vector<std::string> words = Words(lumevra::ReadFileBytes(text));
  auto isMarker = [](const std::string& word) { return word.starts_with("case-"); };
  for (const ReadBackCase& c : cases) {
    std::smatch marker;
    ASSERT_TRUE(std::regex_search(c.source, marker, std::regex("case-[a-z]+")));
    const auto start = std::find(words.begin(), words.end(), marker.str());
    ASSERT_NE(start, words.end()) << marker.str() << " is missing from calibre's text";
    const auto end = std::find_if(start + 1, words.end(), isMarker);
    EXPECT_EQ(Joined(words, static_cast<size_t>(start + 1 - words.begin()), static_cast<size_t>(end - words.begin())),
              c.words)
        << c.file;
  }
}

// A real book, the Debian New Maintainers' Guide in English (Debian package
// maint-guide, which scripts/setup installs): calibre must read from our
// ebook, word for word, what it reads from the book's own HTML.
TEST(ReadBack, ARealBookReadsAsCalibreReadsTheOriginal) {
  if (!HasProgram("ebook-convert")) GTEST_SKIP() << "calibre is not installed";
  if (!testing::MaintGuideBook::Installed()) GTEST_SKIP() << "maint-guide is not installed";
  lumevra::testing::TestFolders folders;
  const std::string book = folders.work();
  size_t pages = 0;
  const std::string package = testing::MaintGuideBook::Write(book, pages);
  ASSERT_GT(pages, 5u);
  CompileLog log;
  CompilePackage(package, log);
  ASSERT_EQ(log.kind(), ErrorKind::kNone) << log.Text();

  const std::string ours = folders.root() + "ours.txt", theirs = folders.root() + "original.txt";
  RunCommand("ebook-convert " + Quote(book + "Guide.lit") + " " + Quote(ours), folders.root() + "ours.log");
  RunCommand("ebook-convert " + Quote(package) + " " + Quote(theirs), folders.root() + "original.log");
  ASSERT_TRUE(lumevra::FileExists(ours) && lumevra::FileExists(theirs));
  // calibre's reader of LIT files shows ">>" outside preformatted text as
  // ">", in the LIT files calibre writes itself too.
  auto read = [](const std::string& path) {
    std::vector<std::string> words = Words(lumevra::ReadFileBytes(path));
    for (std::string& word : words) word = std::regex_replace(word, std::regex(">>"), ">");
    return words;
  };
  const std::vector<std::string> ourWords = read(ours), originalWords = read(theirs);
  EXPECT_GT(originalWords.size(), 20000u);
  EXPECT_TRUE(ourWords == originalWords) << FirstDifference(ourWords, originalWords);
}

// The full form is sealed and keeps the documents in the LZX section; a
// reader that cannot unseal it or decode the section stops or drops text.
INSTANTIATE_TEST_SUITE_P(BothForms, Interop, ::testing::Values(EbookForm::kFull, EbookForm::kPlain),
                         [](const ::testing::TestParamInfo<EbookForm>& form) {
                           return form.param == EbookForm::kFull ? "Full" : "Plain";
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
  const std::string output =
      RunCommand("calibre-debug -e " + Quote(script) + " -- " + Quote(sections), folders.root() + "check_lzx.txt");
  for (const testing::LzxSample& sample : testing::LzxSamples())
    EXPECT_THAT(output, HasSubstr("OK " + sample.name + "\n")) << sample.name << ":\n" << output;
}

}  // namespace
}  // namespace tessarc
