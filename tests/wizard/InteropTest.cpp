// A user's publication from start to finish with the real compiler, read
// back by an independent reader (calibre's ebook-meta and ebook-convert).
// Skipped when calibre is not installed.
#include <QCoreApplication>
#include <filesystem>

#include "support/Commands.h"
#include "util/Bitmap.h"
#include "util/Files.h"
#include "util/Jpeg.h"
#include "util/Text.h"
#include "wizard/WizardFixture.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

class Interop : public WizardTest {
 protected:
  // Publishes a small book with the real compiler, with a chosen cover
  // picture or without one.
  void Publish(bool chooseCover) {
    const std::string source = world.source();
    world.Write(source + "ch1.htm",
                "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head><body>\n"
                "<h1>Chapter One</h1><p>MARKER-ONE <a href=\"ch2.htm#later\">on</a></p>\n"
                "</body></html>\n");
    world.Write(source + "ch2.htm",
                "<html><body><h1>Chapter Two</h1><p>MARKER-TWO</p><a name=\"later\"></a><p>MARKER-LATER</p>"
                "</body></html>\n");
    world.Write(source + "notes.txt", "MARKER-NOTES & <more>\n");
    world.Write(source + "style.css", "h1 { color: navy }\n");
    Bitmap coverPicture(300, 400, Rgb{200, 30, 30});
    world.Write(source + "cover.jpg", EncodeJpeg(coverPicture, 90));
    fs::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/Tessarc", world.app() + "Tessarc");

    Open();
    FillRequiredEntries();
    form->SourceFolder = source;
    for (const char* document : {"ch1.htm", "ch2.htm", "notes.txt"}) ui().lbAddDocs->addItem(document);
    GoTo("cover");
    if (chooseCover) {
      dialogs.fileChoices.push_back({QString::fromStdString(source + "cover.jpg")});
      Click(ui().ImageStandardCoverImage);
    }
    Next();
    ASSERT_EQ(form->CurrentPage, "publish");
    Next();
    ASSERT_EQ(form->CurrentPage, "finished") << ReadFileBytes(world.app() + "Tessarc.log");
  }
};

TEST_F(Interop, AnEbookPublishedWithTheWizardOpensInAnIndependentReader) {
  if (!HasProgram("ebook-convert") || !HasProgram("ebook-meta")) GTEST_SKIP() << "calibre is not installed";
  ASSERT_NO_FATAL_FAILURE(Publish(/*chooseCover=*/true));
  const std::string ebook = world.library() + "Jane Austen - Emma.lit";
  const std::string meta = RunCommand("ebook-meta " + Quote(ebook), world.root() + "meta.txt");
  EXPECT_NE(meta.find("Emma"), std::string::npos) << meta;
  EXPECT_NE(meta.find("Jane Austen"), std::string::npos) << meta;

  const std::string epub = world.root() + "book.epub";
  RunCommand("ebook-convert " + Quote(ebook) + " " + Quote(epub), world.root() + "convert.txt");
  ASSERT_TRUE(FileExists(epub));
  const std::string unpacked = world.root() + "epub/";
  RunCommand("python3 -m zipfile -e " + Quote(epub) + " " + Quote(unpacked), world.root() + "unzip.txt");
  std::string text;
  for (const auto& entry : fs::recursive_directory_iterator(unpacked))
    if (entry.is_regular_file() && entry.path().extension() != ".jpg" && entry.path().extension() != ".png")
      text += ReadFileBytes(entry.path().string());
  for (const char* marker : {"MARKER-ONE", "MARKER-TWO", "MARKER-LATER", "MARKER-NOTES &amp; &lt;more&gt;",
                             "Created with the", "Table of Contents"})
    EXPECT_NE(text.find(marker), std::string::npos) << marker;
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
  EXPECT_NE(meta.find("Title               : Emma"), std::string::npos) << meta;
  EXPECT_NE(meta.find("Author(s)           : Jane Austen"), std::string::npos) << meta;
  ASSERT_TRUE(FileExists(cover)) << meta;
  const Bitmap picture = DecodeJpeg(ReadFileBytes(cover), "cover");
  EXPECT_EQ(picture.width(), 510);
  EXPECT_EQ(picture.height(), 680);
}

}  // namespace
}  // namespace lumevra::testing
