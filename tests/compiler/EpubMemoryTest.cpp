// The memory the EPUB edition takes, measured in a child process: a page's
// links and anchors cost disk rather than memory until the book is written,
// so that the run peaks below three times its largest page plus what any
// book takes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/Compiler.h"
#include "compiler/SampleBook.h"
#include "compiler/ZipReader.h"
#include "support/PeakMemory.h"
#include "support/TestFolders.h"
#include "util/Files.h"

namespace tessarc {
namespace {

using ::testing::HasSubstr;

// What any book takes whatever its size: the compressors' tables and
// buffers, the pieces a page is spilled and deflated in.
constexpr long kConstantKb = 24 * 1024;

struct LinkPage {
  const char* what;
  size_t links;
  size_t sections;  // the anchors the links lead to
};

class EpubMemoryTest : public ::testing::TestWithParam<LinkPage> {
 protected:
  // A page of `links` paragraphs, each a link to one of `sections`
  // headings spread over it; returns the package.
  std::string WriteBook(const LinkPage& page) {
    std::string html = "<html><head><title>Links</title></head><body>\n";
    const size_t perSection = page.links / page.sections;
    for (size_t i = 0; i < page.links; ++i) {
      if (i % perSection == 0)
        html +=
            "<h2 id=\"s" + std::to_string(i / perSection) + "\">Section " + std::to_string(i / perSection) + "</h2>\n";
      html += "<p><a href=\"#s" + std::to_string(i * 7 % page.sections) + "\">link " + std::to_string(i) + "</a></p>\n";
    }
    html += "</body></html>\n";
    pageBytes_ = html.size();
    folders_.Write(folders_.work() + "page.html", html);
    return folders_.Write(
        folders_.work() + "Links.opf",
        testing::WizardPackage("Links", {"<item id=\"p\" href=\"page.html\" media-type=\"text/html\" />"},
                               {"<itemref idref=\"p\" />"}, {}));
  }

  lumevra::testing::TestFolders folders_;
  size_t pageBytes_ = 0;
};

TEST_P(EpubMemoryTest, APageOfManyLinksPeaksBelowThreeTimesItsSizeWithItsEpub) {
  if (!lumevra::testing::kPeaksAreThePrograms) GTEST_SKIP() << "peaks under AddressSanitizer are not the program's";
  const std::string package = WriteBook(GetParam());
  const long grownKb = lumevra::testing::PeakGrowthKilobytes([&] {
    CompileLog log;
    CompilePackage(package, log, EbookForm::kFull, true);
    return log.kind() == ErrorKind::kNone && log.Text().find("EPUB edition") != std::string::npos;
  });
  ASSERT_GE(grownKb, 0) << "the book and its EPUB were not made";
  EXPECT_LT(grownKb, static_cast<long>(3 * pageBytes_ / 1024) + kConstantKb)
      << "peak kB for a page of " << pageBytes_ / 1024 << " kB";

  // Every link still leads where it did.
  const auto files = testing::Files(testing::ReadZip(lumevra::ReadFileBytes(EpubPathFor(package))));
  const std::string& page = files.at("OEBPS/page.xhtml");
  EXPECT_THAT(page, HasSubstr("<a href=\"#s7\">link 1</a>"));
  EXPECT_THAT(page, HasSubstr("<h2 id=\"s0\">Section 0</h2>"));
}

INSTANTIATE_TEST_SUITE_P(Pages, EpubMemoryTest, ::testing::Values(LinkPage{"ToSections", 300000, 1000}),
                         [](const ::testing::TestParamInfo<LinkPage>& shown) { return std::string(shown.param.what); });

// A book of many pages of moderate size: what the EPUB holds of them
// until the book is written does not grow with the book.
TEST(EpubBookMemoryTest, ABookOfManyPagesPeaksBelowThreeTimesItsLargestPageWithItsEpub) {
  if (!lumevra::testing::kPeaksAreThePrograms) GTEST_SKIP() << "peaks under AddressSanitizer are not the program's";
  lumevra::testing::TestFolders folders;
  constexpr size_t kPages = 200;
  std::string page = "<html><head><title>Page</title></head><body>\n";
  while (page.size() < 100'000) page += "<p>Words of a page of the book, <em>one</em> after another.</p>\n";
  page += "</body></html>\n";
  std::vector<std::string> manifest, spine;
  for (size_t n = 0; n < kPages; ++n) {
    const std::string name = "page" + std::to_string(n) + ".html";
    folders.Write(folders.work() + name, page);
    manifest.push_back("<item id=\"p" + std::to_string(n) + "\" href=\"" + name + "\" media-type=\"text/html\" />");
    spine.push_back("<itemref idref=\"p" + std::to_string(n) + "\" />");
  }
  const std::string package =
      folders.Write(folders.work() + "Pages.opf", testing::WizardPackage("Pages", manifest, spine, {}));
  const long grownKb = lumevra::testing::PeakGrowthKilobytes([&] {
    CompileLog log;
    CompilePackage(package, log, EbookForm::kFull, true);
    return log.kind() == ErrorKind::kNone && log.Text().find("EPUB edition") != std::string::npos;
  });
  ASSERT_GE(grownKb, 0) << "the book and its EPUB were not made";
  EXPECT_LT(grownKb, static_cast<long>(3 * page.size() / 1024) + kConstantKb)
      << "peak kB for " << kPages << " pages of " << page.size() / 1024 << " kB";
  const auto files = testing::Files(testing::ReadZip(lumevra::ReadFileBytes(EpubPathFor(package))));
  EXPECT_THAT(files.at("OEBPS/page199.xhtml"), HasSubstr("<p>Words of a page"));
}

}  // namespace
}  // namespace tessarc
