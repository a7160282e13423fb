// A user's publication from start to finish with the real compiler, read
// back by an independent reader (calibre's ebook-meta and ebook-convert).
// Skipped when calibre is not installed.
#include <gmock/gmock.h>
#include <QCoreApplication>
#include <filesystem>

#include "support/Commands.h"
#include "support/EpubCheck.h"
#include "support/FolderContents.h"
#include "util/Bitmap.h"
#include "util/Files.h"
#include "util/Jpeg.h"
#include "util/Text.h"
#include "wizard/WizardFixture.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

using ::testing::HasSubstr;

// Each test first asks for the outside programs it needs and skips without them, then publishes
// through the wizard's own controls and checks what came out. The compiler is the Tessarc program
// that lies beside the test executable, copied into world.app(), so it has to be built before
// these tests can run.
class Interop : public WizardTest {
 protected:
  // Publishes a small book with the real compiler, with a chosen cover
  // picture or without one.
  void Publish(bool chooseCover) {
    // The ASSERT lines below return from this helper only, not from the test that called it.
    // Callers therefore wrap the call in ASSERT_NO_FATAL_FAILURE; without it a test would go on
    // and look for an ebook that was not made.
    const std::string source = world.source();
    // The link points forward to an anchor inside the second chapter, and each passage carries its
    // own MARKER word, so a text search after conversion shows which passages came through.
    world.Write(source + "ch1.htm",
                "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head><body>\n"
                "<h1>Chapter One</h1><p>MARKER-ONE <a href=\"ch2.htm#later\">on</a></p>\n"
                "</body></html>\n");
    world.Write(source + "ch2.htm",
                "<html><body><h1>Chapter Two</h1><p>MARKER-TWO</p><a name=\"later\"></a><p>MARKER-LATER</p>"
                "</body></html>\n");
    // This is plain text, so the ampersand and the angle brackets are literal characters. They
    // have to be escaped on the way into the ebook: the first test looks for "MARKER-NOTES &amp;
    // &lt;more&gt;" in the converted pages.
    world.Write(source + "notes.txt", "MARKER-NOTES & <more>\n");
    world.Write(source + "style.css", "h1 { color: navy }\n");
    Bitmap coverPicture(300, 400, Rgb{200, 30, 30});
    world.Write(source + "cover.jpg", EncodeJpeg(coverPicture, 90));
    // Without copy options copy_file throws when the target already exists, so this can run only
    // once for a given world.app(). It also throws when the program is missing from the test
    // directory.
    fs::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/Tessarc", world.app() + "Tessarc");

    Open();
    FillRequiredEntries();
    form->SetSourceFolder(source);
    // The names are relative to the source folder set just above and go straight into the list,
    // with no file dialog. The style sheet is deliberately absent from the list: only the link in
    // ch1.htm leads to it.
    for (const char* document : {"ch1.htm", "ch2.htm", "notes.txt"}) ui().lbAddDocs->addItem(document);
    GoTo("cover");
    if (chooseCover) {
      // The answer is queued before the click, because the click is what asks for a file and takes
      // it.
      dialogs.fileChoices.push_back({QString::fromStdString(source + "cover.jpg")});
      Click(ui().ImageStandardCoverImage);
    }
    Next();
    ASSERT_EQ(form->CurrentPage(), "publish");
    Next();
    ASSERT_EQ(form->CurrentPage(), "finished") << ReadFileBytes(world.app() + "Tessarc.log");
  }
};

TEST_F(Interop, AnEbookPublishedWithTheWizardOpensInAnIndependentReader) {
  if (!HasProgram("ebook-convert") || !HasProgram("ebook-meta")) GTEST_SKIP() << "calibre is not installed";
  ASSERT_NO_FATAL_FAILURE(Publish(/*chooseCover=*/true));
  const std::string ebook = world.library() + "Jane Austen - Emma.lit";
  const std::string meta = RunCommand("ebook-meta " + Quote(ebook), world.root() + "meta.txt");
  EXPECT_THAT(meta, HasSubstr("Emma"));
  EXPECT_THAT(meta, HasSubstr("Jane Austen"));

  const std::string epub = world.root() + "book.epub";
  // The command's output is not examined. The file check on the next line is the proof of success,
  // and it is fatal because the unpacking below needs the file.
  RunCommand("ebook-convert " + Quote(ebook) + " " + Quote(epub), world.root() + "convert.txt");
  ASSERT_TRUE(FileExists(epub));
  const std::string unpacked = world.root() + "epub/";
  // An EPUB is a zip archive, so Python's zipfile module can unpack it and no further tool is
  // needed.
  RunCommand("python3 -m zipfile -e " + Quote(epub) + " " + Quote(unpacked), world.root() + "unzip.txt");
  std::string text;
  // The directory iterator gives files in no specified order, so the joined text can show that a
  // passage exists but not where it stands in the book.
  for (const auto& entry : fs::recursive_directory_iterator(unpacked))
    if (entry.is_regular_file() && entry.path().extension() != ".jpg" && entry.path().extension() != ".png")
      text += ReadFileBytes(entry.path().string());
  for (const char* marker : {"MARKER-ONE", "MARKER-TWO", "MARKER-LATER", "MARKER-NOTES &amp; &lt;more&gt;",
                             "Created with the", "Table of Contents"})
    EXPECT_THAT(text, HasSubstr(marker)) << marker;
}

// The EPUB edition the window asks for lands in the library beside the
// ebook, and epubcheck finds nothing wrong in it.
TEST_F(Interop, TheEpubPublishedWithTheWizardPassesEpubCheck) {
  if (!HasEpubCheck()) GTEST_SKIP() << "epubcheck is not installed";
  ASSERT_NO_FATAL_FAILURE(Publish(/*chooseCover=*/true));
  // Nothing in this test or in Publish touches the check box, so this also pins down that an EPUB
  // is asked for by default.
  EXPECT_TRUE(ui().chkMakeEpub->isChecked());
  // The whole set of names is compared, so a file left over in the library fails the test just as
  // a missing edition does.
  EXPECT_EQ(NamesIn(world.library()), (std::set<std::string>{"Jane Austen - Emma.lit", "Jane Austen - Emma.epub"}));
  EXPECT_TRUE(ui().lblReadEpub->isVisibleTo(form.get()));
  EXPECT_FALSE(ui().lblFinishedWarnings->isVisibleTo(form.get())) << ReadFileBytes(form->LastRun().log);
  const std::string report = EpubCheck(world.library() + "Jane Austen - Emma.epub", world.root() + "epubcheck.txt");
  EXPECT_THAT(report, HasSubstr(kEpubCheckClean));
}

// calibre reads the title and author of a LIT only when its guide names a
// cover: an ebook published without a chosen cover carries the title cover.
TEST_F(Interop, AnEbookWithoutAChosenCoverShowsItsTitleAndAuthorInCalibre) {
  if (!HasProgram("ebook-meta")) GTEST_SKIP() << "calibre is not installed";
  ASSERT_NO_FATAL_FAILURE(Publish(/*chooseCover=*/false));

  const std::string ebook = world.library() + "Jane Austen - Emma.lit";
  const std::string cover = world.root() + "cover-out.jpg";
  const std::string meta =
      RunCommand("ebook-meta " + Quote(ebook) + " --get-cover " + Quote(cover), world.root() + "meta.txt");
  // The label and its padding are matched along with the value. A bare search for "Emma" could be
  // satisfied by a file name elsewhere in the output; this ties the name to the title field.
  EXPECT_THAT(meta, HasSubstr("Title               : Emma"));
  EXPECT_THAT(meta, HasSubstr("Author(s)           : Jane Austen"));
  ASSERT_TRUE(FileExists(cover)) << meta;
  const Bitmap picture = DecodeJpeg(ReadFileBytes(cover), "cover");
  // The extracted picture has to be exactly 510 by 680. The unused cover.jpg that Publish writes
  // is 300 by 400, so that file handed over as it stands would fail here.
  EXPECT_EQ(picture.width(), 510);
  EXPECT_EQ(picture.height(), 680);
}

// Only index.html is put in the document list. The chapter, the style sheet and the pictures have
// to be found by following references from there, one of them two steps away: the page names the
// style sheet, which names bg.jpg.
TEST_F(Interop, ADocumentationFolderWithSubFoldersReadsBackWhole) {
  if (!HasProgram("ebook-convert")) GTEST_SKIP() << "calibre is not installed";
  const std::string source = world.source();
  // The picture name contains a space that is not percent-encoded, and the link to the chapter
  // carries a fragment, so both forms have to be resolved to real files.
  world.Write(source + "index.html",
              "<html><head><link rel='stylesheet' href='assets/style.css'></head><body>\n"
              "<h1>Manual</h1><p>MARKER-INDEX <a href=\"ch/one.html#s1\">first chapter</a></p>\n"
              "<p><img src=\"img/fig 1.jpg\" alt=\"figure\"></p></body></html>\n");
  // References here count from the page's own folder: "../img/diagram.jpg" seen from ch/ is
  // img/diagram.jpg. The link back to index.html closes a circle, so following links must not go
  // round for ever.
  world.Write(source + "ch/one.html",
              "<html><body><h1 id=\"s1\">One</h1><p>MARKER-CHAPTER</p><img src=\"../img/diagram.jpg\" alt=\"d\">"
              "<a href=\"../index.html\">back</a></body></html>\n");
  // A url() in a style sheet is relative to the style sheet, not to the page that uses it: from
  // assets/, "../img/bg.jpg" is img/bg.jpg.
  world.Write(source + "assets/style.css", "body { background: url(../img/bg.jpg) }\nh1 { color: navy }\n");
  world.Write(source + "img/fig 1.jpg", EncodeJpeg(Bitmap(40, 30, Rgb{200, 30, 30}), 90));
  world.Write(source + "img/diagram.jpg", EncodeJpeg(Bitmap(30, 40, Rgb{30, 200, 30}), 90));
  world.Write(source + "img/bg.jpg", EncodeJpeg(Bitmap(8, 8, Rgb{30, 30, 200}), 90));
  fs::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/Tessarc", world.app() + "Tessarc");

  Open();
  FillRequiredEntries();
  form->SetSourceFolder(source);
  ui().lbAddDocs->addItem("index.html");
  GoTo("publish");
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished") << ReadFileBytes(world.app() + "Tessarc.log");
  EXPECT_FALSE(ui().lblFinishedWarnings->isVisible()) << ReadFileBytes(form->LastRun().log);

  const std::string ebook = world.library() + "Jane Austen - Emma.lit";
  const std::string epub = world.root() + "book.epub";
  RunCommand("ebook-convert " + Quote(ebook) + " " + Quote(epub), world.root() + "convert.txt");
  ASSERT_TRUE(FileExists(epub));
  const std::string unpacked = world.root() + "epub/";
  RunCommand("python3 -m zipfile -e " + Quote(epub) + " " + Quote(unpacked), world.root() + "unzip.txt");
  std::string text;
  // Pictures are counted rather than looked up by name, so a converter that renames them does not
  // break the test.
  int pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(unpacked)) {
    if (!entry.is_regular_file()) continue;
    if (entry.path().extension() == ".jpg" || entry.path().extension() == ".jpeg")
      ++pictures;
    else
      text += ReadFileBytes(entry.path().string());
  }
  for (const char* marker : {"MARKER-INDEX", "MARKER-CHAPTER", "color: navy"})
    EXPECT_THAT(text, HasSubstr(marker)) << marker;
  // The two pictures of the pages, the style sheet's and the created-with page's.
  EXPECT_GE(pictures, 3) << text;
}

TEST_F(Interop, ChaptersInASubFolderReadBackInTheirOrderWithWorkingLinks) {
  if (!HasProgram("ebook-convert")) GTEST_SKIP() << "calibre is not installed";
  const std::string source = world.source() + "site/";
  world.Write(source + "index.html",
              "<html><head><title>Start</title></head><body><p>MARKER-INDEX "
              "<a href=\"chapters/two.html#end\">to the end</a></p></body></html>\n");
  world.Write(source + "chapters/one.html",
              "<html><head><title>One</title></head><body><p>MARKER-ONE <a href=\"../index.html\">start</a> "
              "<a href=\"two.html\">next</a></p></body></html>\n");
  world.Write(source + "chapters/two.html",
              "<html><head><title>Two</title></head><body><p>MARKER-TWO</p><a name=\"end\">MARKER-END</a>"
              "</body></html>\n");
  fs::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/Tessarc", world.app() + "Tessarc");

  Open();
  FillRequiredEntries();
  GoTo("add_documents");
  // Each entry in fileChoices answers one dialog. The start page is chosen alone and the two
  // chapters together in a second dialog, one folder deeper. No source folder is set by hand in
  // this test, unlike in the ones above.
  dialogs.fileChoices.push_back({QString::fromStdString(source + "index.html")});
  Click(ui().hbAddDocsAdd);
  dialogs.fileChoices.push_back(
      {QString::fromStdString(source + "chapters/one.html"), QString::fromStdString(source + "chapters/two.html")});
  Click(ui().hbAddDocsAdd);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.texts().join("|").toStdString();
  GoTo("publish");
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished") << ReadFileBytes(world.app() + "Tessarc.log");
  // A link that led nowhere, from a page or the contents page, would be a
  // warning.
  EXPECT_FALSE(ui().lblFinishedWarnings->isVisible()) << ReadFileBytes(form->LastRun().log);

  // The .txt ending makes ebook-convert write a single plain text file, which keeps the reading
  // order that the unpacked EPUB files above cannot show.
  const std::string text = world.root() + "book.txt";
  RunCommand("ebook-convert " + Quote(world.library() + "Jane Austen - Emma.lit") + " " + Quote(text),
             world.root() + "convert.txt");
  const std::string read = ReadFileBytes(text);
  // Each search starts where the previous marker was found, so a marker that occurs only earlier
  // in the text counts as missing. With MARKER-ONE at 500 and MARKER-TWO only at 200, the search
  // from 500 fails.
  size_t at = 0;
  for (const char* marker : {"MARKER-INDEX", "MARKER-ONE", "MARKER-TWO", "MARKER-END"}) {
    const size_t found = read.find(marker, at);
    ASSERT_NE(found, std::string::npos) << marker << " in reading order:\n" << read;
    at = found;
  }
  EXPECT_THAT(read, HasSubstr("One")) << "the contents page names the chapter";
}

TEST_F(Interop, AnOpf2PackageWithoutAContentsPagePublishesThroughTheWindow) {
  if (!HasProgram("ebook-convert")) GTEST_SKIP() << "calibre is not installed";
  const std::string source = world.source() + "book/";
  // The manifest writes the chapter's address as "chapter%20one.xhtml" while the file on disk has
  // a real space, so the address has to be decoded before the file can be opened. All addresses
  // count from OEBPS/, the package's own folder.
  world.Write(source + "OEBPS/content.opf",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">\n"
              " <metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
              "  <dc:title>Modern Manual</dc:title><dc:identifier id=\"id\">urn:x</dc:identifier>\n"
              " </metadata>\n <manifest>\n"
              "  <item href=\"Text/chapter%20one.xhtml\" id=\"c1\" media-type=\"application/xhtml+xml\"/>\n"
              "  <item href=\"toc.ncx\" id=\"ncx\" media-type=\"application/x-dtbncx+xml\"/>\n"
              "  <item href=\"Styles/style.css\" id=\"css\" media-type=\"text/css\"/>\n"
              " </manifest>\n <spine toc=\"ncx\"><itemref idref=\"c1\"/></spine>\n</package>\n");
  world.Write(source + "OEBPS/Text/chapter one.xhtml",
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
              "<title>One</title><link rel=\"stylesheet\" href=\"../Styles/style.css\"/></head>"
              "<body><p>MARKER-XHTML</p></body></html>\n");
  // The spine refers to this file, so it has to exist, but it holds no entries: the package brings
  // no usable contents.
  world.Write(source + "OEBPS/toc.ncx", "<ncx/>");
  world.Write(source + "OEBPS/Styles/style.css", "p { color: navy }\n");
  fs::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/Tessarc", world.app() + "Tessarc");

  Open();
  // FillRequiredEntries is not called here. The title checked at the end can only have come from
  // the package.
  GoTo("source");
  Click(ui().rbSourceOPF);
  Type(ui().ebSourceOPF, QString::fromStdString(source + "OEBPS/content.opf"));
  GoTo("publish");
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished")
      << dialogs.texts().join("|").toStdString() << ReadFileBytes(world.app() + "Tessarc.log");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(ui().ebTitle->text(), "Modern Manual");

  const std::string text = world.root() + "book.txt";
  // The ebook is named after the package file, content.opf, and not after author and title as in
  // the other tests.
  RunCommand("ebook-convert " + Quote(world.library() + "content.lit") + " " + Quote(text),
             world.root() + "convert.txt");
  EXPECT_THAT(ReadFileBytes(text), HasSubstr("MARKER-XHTML"));
}

}  // namespace
}  // namespace lumevra::testing
