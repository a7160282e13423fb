// Publishing real documentation folders through the window, with the
// compiler stand-in: one source folder that stays put, sub-folders kept,
// every file left out reported, a fresh account, and titles that are text.
#include <gmock/gmock.h>
#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>
#include <filesystem>

#include "support/FolderContents.h"
#include "support/TestBook.h"
#include "util/Bitmap.h"
#include "util/Files.h"
#include "util/Jpeg.h"
#include "util/Text.h"
#include "wizard/WizardFixture.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

using platform::MessageKind;
using ::testing::HasSubstr;
using ::testing::Not;

class RealFolders : public WizardTest {
 protected:
  // A manual as real documentation folders are laid out.
  void WriteManual(const std::string& folder) {
    world.Write(folder + "index.html",
                "<html><head><link rel=stylesheet href='assets/style.css'></head><body>\n"
                "<a href=\"ch/one.html#s1\">One</a>\n<img src=\"img/fig 1.png\">\n"
                "<img src=\"img/gone.png\">\n</body></html>\n");
    world.Write(folder + "assets/style.css", "body { background: url(../img/bg.png) }\n");
    world.Write(folder + "ch/one.html",
                "<html><body><a name=\"s1\">S1</a><a href=\"../index.html\">up</a></body></html>");
    world.Write(folder + "img/fig 1.png", "PNG");
    world.Write(folder + "img/bg.png", "PNG");
  }

  std::string Recorded(const std::string& name) const { return ReadFileBytes(FakeCompilerRecord(world) + name); }
};

TEST_F(RealFolders, ACoverFromAnotherFolderLeavesTheDocumentsWhereTheyAre) {
  WriteManual(world.source());
  world.Write(world.home() + "Pictures/cover.jpg", EncodeJpeg(Bitmap(51, 68, Rgb{10, 20, 30}), 90));
  InstallFakeCompiler(world, "succeed");
  WalkNewEbookToPublish(world.source(), {"index.html"});
  Back();
  ASSERT_EQ(form->CurrentPage(), "cover");
  dialogs.fileChoices.push_back({QString::fromStdString(world.home() + "Pictures/cover.jpg")});
  Click(ui().ImageStandardCoverImage);
  EXPECT_EQ(form->SourceFolder(), world.source());
  Next();
  Next();

  ASSERT_EQ(form->CurrentPage(), "finished") << dialogs.texts().join("|").toStdString();
  // Sub-folders are part of the book: in the work folder, the package and
  // the saved sources.
  const std::string package = Recorded("package.opf");
  for (const char* name :
       {"index.html", "assets/style.css", "ch/one.html", "img/fig 1.png", "img/bg.png", "cover_image.jpg"}) {
    EXPECT_THAT(package, HasSubstr(std::string("href=\"") + name + "\"")) << name;
    EXPECT_TRUE(FileExists(world.documents() + kBookName + "/" + name)) << name;
  }
  EXPECT_THAT(package, Not(HasSubstr("gone.png"))) << "the package lists only what the book holds";

  // The picture left out is reported, by document and line.
  EXPECT_TRUE(ui().lblFinishedWarnings->isVisible());
  EXPECT_EQ(ui().lblFinishedWarnings->text(), "The ebook was made with 1 warning.");
  ASSERT_TRUE(ui().lblFinishedViewLog->isVisible());
  const std::string log = world.documents() + kBookName + "/publishing log.txt";
  EXPECT_THAT(ReadFileBytes(log),
              HasSubstr("Warning: index.html, line 4: \"img/gone.png\" does not exist in the source folder"));
  Click(ui().lblFinishedViewLog);
  ASSERT_FALSE(desktop.opened.empty());
  EXPECT_EQ(desktop.opened.back().toLocalFile().toStdString(), log);
}

TEST_F(RealFolders, DocumentsWithNamesAsLongAsTheFolderAllowsPublishWithTheRealCompiler) {
  // 250 bytes, and a picture of 255 in a sub-folder: no temporary file of
  // the copies, the saved sources or the compiler takes a name made longer.
  const std::string page = std::string(246, 'd') + ".htm";
  const std::string picture = "img/" + std::string(251, 'p') + ".jpg";
  world.Write(world.source() + page, "<html><body><p>Long.</p><img src=\"" + picture + "\"></body></html>\n");
  world.Write(world.source() + picture, EncodeJpeg(Bitmap(4, 4, Rgb{1, 2, 3}), 90));
  fs::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/Tessarc", world.app() + "Tessarc");
  WalkNewEbookToPublish(world.source(), {page});
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished") << dialogs.texts().join("|").toStdString();
  EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".lit").substr(0, 8), "ITOLITLS");
  EXPECT_TRUE(FileExists(world.documents() + kBookName + "/" + page));
  EXPECT_TRUE(FileExists(world.documents() + kBookName + "/" + picture));
}

TEST_F(RealFolders, TheCompilersWarningsAreCountedOnTheFinishedPage) {
  WriteSmallBook(world, world.source());
  InstallFakeCompiler(world, "warn");
  WalkNewEbookToPublish(world.source(), {"ch1.htm", "ch2.txt"});
  ui().cbPublishSaveSources->setChecked(false);
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished");
  // Two from the compiler, and the missing picture and the page outside the
  // folder from the wizard.
  EXPECT_EQ(ui().lblFinishedWarnings->text(), "The ebook was made with 4 warnings.");
  const std::string log = form->LastRun().log;
  EXPECT_EQ(log, form->DataFolder() + "publishing log - " + kBookName + ".txt");
  const std::string text = ReadFileBytes(log);
  EXPECT_THAT(text, HasSubstr("the link \"a.htm\""));
  EXPECT_THAT(text, HasSubstr("Warning: ch1.htm, line 2: \"../up.htm\" leads out of the source folder"));
  EXPECT_FALSE(ui().lblFinishedViewMySources->isVisible());
}

// With the real compiler: the finished page counts the warnings and notes
// exactly as the publishing log lists them, and the log names the ebook in
// the library, while the compiler's own log stays as the compiler wrote it.
TEST_F(RealFolders, TheFinishedPageCountsWhatThePublishingLogListsAndTheLogNamesTheLibrary) {
  world.Write(world.source() + "index.html",
              "<html><head><title>Manual</title></head><body>\n"
              "<p><a href=\"#gone\">nowhere</a></p>\n"
              "<p><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
              "<title>Red square</title><rect width=\"20\" height=\"10\" fill=\"red\"/></svg></p>\n"
              "<p><img src=\"img/missing.png\" alt=\"missing\"></p>\n</body></html>\n");
  fs::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/Tessarc", world.app() + "Tessarc");
  WalkNewEbookToPublish(world.source(), {"index.html"});
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished") << dialogs.texts().join("|").toStdString();

  const std::vector<std::string> log = SplitLines(ReadFileBytes(form->LastRun().log));
  auto listed = [&](const char* start) {
    return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(start); });
  };
  // The link to no anchor and the missing picture (which the compiler and
  // the wizard both name) are warnings; the SVG picture drawn as PNG is a note.
  EXPECT_EQ(listed("Warning: "), 3) << JoinLinesCrLf(log);
  EXPECT_EQ(listed("Note: "), 1) << JoinLinesCrLf(log);
  EXPECT_EQ(ui().lblFinishedWarnings->text().toStdString(), "The ebook was made with 3 warnings, 1 note.");
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "[ERROR_NONE]");
  // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) of a
  // string literal added to a string.
  auto quoted = [](std::string text) { return text.insert(0, 1, '"').append(1, '"'); };
  EXPECT_THAT(log[1], HasSubstr(quoted(world.library() + kBookName + ".lit")));
  EXPECT_THAT(log[1], HasSubstr(quoted(world.library() + kBookName + ".epub")));
  EXPECT_THAT(log[2], ::testing::StartsWith("3 warnings, 1 note: "));
  for (const std::string& line : log) EXPECT_THAT(line, Not(HasSubstr("Temporary Ebook Files"))) << "gone at close";

  const std::vector<std::string> compilerLog = SplitLines(ReadFileBytes(world.app() + "Tessarc.log"));
  ASSERT_GE(compilerLog.size(), 2u);
  EXPECT_EQ(compilerLog[0], "[ERROR_NONE]");
  EXPECT_THAT(compilerLog[1], HasSubstr("Temporary Ebook Files")) << "the compiler's log as it wrote it";
}

TEST_F(RealFolders, DocumentsFromASecondFolderAreRefused) {
  world.Write(world.source() + "a.htm", "a");
  world.Write(world.root() + "other/b.htm", "b");
  Open();
  FillRequiredEntries();
  GoTo("add_documents");
  dialogs.fileChoices.push_back({QString::fromStdString(world.source() + "a.htm")});
  Click(ui().hbAddDocsAdd);
  dialogs.fileChoices.push_back({QString::fromStdString(world.root() + "other/b.htm")});
  Click(ui().hbAddDocsAdd);

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromStdString(world.source())));
  EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromStdString(world.root() + "other/")));
  ASSERT_EQ(ui().lbAddDocs->count(), 1);
  EXPECT_EQ(form->SourceFolder(), world.source());

  // With the list emptied, another folder is welcome.
  ui().lbAddDocs->clear();
  dialogs.fileChoices.push_back({QString::fromStdString(world.root() + "other/b.htm")});
  Click(ui().hbAddDocsAdd);
  EXPECT_EQ(ui().lbAddDocs->count(), 1);
  EXPECT_EQ(form->SourceFolder(), world.root() + "other/");
}

TEST_F(RealFolders, AFreshAccountWithoutDocumentsGetsItsFoldersMade) {
  WriteSmallBook(world, world.source());
  fs::remove_all(world.documents());
  InstallFakeCompiler(world, "succeed");
  WalkNewEbookToPublish(world.source(), {"ch1.htm"});
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished") << ReadFileBytes(BookErrorLog(world));
  EXPECT_TRUE(FileExists(world.library() + kBookName + ".lit"));
  EXPECT_TRUE(FileExists(world.documents() + kBookName + "/ch1.htm"));
  EXPECT_TRUE(ui().lblFinishedViewMySources->isVisible());
}

TEST_F(RealFolders, TheSavedPackagePublishesAgainOntoItsOwnFolderKeepingItsFiles) {
  WriteManual(world.source());
  InstallFakeCompiler(world, "succeed");
  WalkNewEbookToPublish(world.source(), {"index.html"});
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished");
  form->close();
  const std::string saved = world.documents() + kBookName + "/";
  auto before = Snapshot(saved);

  Open();
  GoTo("source");
  Click(ui().rbSourceOPF);
  Type(ui().ebSourceOPF, QString::fromStdString(saved + kBookName + ".opf"));
  GoTo("publish");
  ASSERT_TRUE(ui().cbPublishSaveSources->isChecked());
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished") << dialogs.texts().join("|").toStdString();
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.texts().join("|").toStdString();
  const std::string log = ReadFileBytes(saved + "publishing log.txt");
  EXPECT_THAT(log, HasSubstr("Nothing to save"));
  auto after = Snapshot(saved);
  for (auto* files : {&before, &after}) {
    files->erase(saved + "publishing log.txt");
    std::erase_if(*files, [](const auto& entry) { return entry.first.ends_with(".json"); });
  }
  EXPECT_EQ(after, before) << "every saved source kept as it was";
  for (const char* name : {"assets/style.css", "ch/one.html", "img/bg.png", "img/fig 1.png"})
    EXPECT_TRUE(FileExists(form->WorkFolder() + name)) << name;
}

TEST_F(RealFolders, ChaptersInASubFolderJoinTheReadingOrderWithWorkingLinks) {
  WriteManual(world.source());
  // The real compiler: a link that leads nowhere would be a warning.
  fs::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/Tessarc", world.app() + "Tessarc");
  Open();
  FillRequiredEntries();
  GoTo("add_documents");
  dialogs.fileChoices.push_back({QString::fromStdString(world.source() + "index.html")});
  Click(ui().hbAddDocsAdd);
  dialogs.fileChoices.push_back({QString::fromStdString(world.source() + "ch/one.html")});
  Click(ui().hbAddDocsAdd);
  ASSERT_EQ(ui().lbAddDocs->count(), 2);
  EXPECT_EQ(ui().lbAddDocs->item(1)->text(), "ch/one.html");
  GoTo("toc");
  ASSERT_EQ(ui().lbTOC->count(), 3);
  EXPECT_EQ(ui().lbTOC->item(2)->text(), "ch/one.html#s1");
  GoTo("publish");
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished") << ReadFileBytes(world.app() + "Tessarc.log");
  const std::string log = ReadFileBytes(form->LastRun().log);
  // The links between the chapters and their anchors all hold; only the
  // picture the manual lacks is missing.
  EXPECT_THAT(log, Not(HasSubstr("one.html")));
  EXPECT_THAT(log, Not(HasSubstr("index.html\"")));
  EXPECT_THAT(log, HasSubstr("img/gone.png"));
  const std::string saved = world.documents() + kBookName + "/";
  const std::string package = ReadFileBytes(saved + kBookName + ".opf");
  EXPECT_THAT(package, HasSubstr("href=\"ch/one.html\""));
  EXPECT_THAT(package, HasSubstr("<itemref idref=\"ch/one.html\""));
  EXPECT_THAT(ReadFileBytes(saved + "toc.htm"), HasSubstr("<a href=\"ch/one.html#s1\">"));
  EXPECT_EQ(ReadFileBytes(saved + "ch/one.html"), ReadFileBytes(world.source() + "ch/one.html"));
  EXPECT_TRUE(FileExists(world.library() + kBookName + ".lit"));
}

TEST_F(RealFolders, TitlesAreTextAndTheFileNameKeepsItsRefusal) {
  Open();
  GoTo("author");
  Type(ui().ebTitle, "Manual: Edition 5.2 / \"final\"?");
  Type(ui().ebAuthorFirstName, "Jane");
  Type(ui().ebAuthorLastName, "Austen");
  EXPECT_EQ(ui().ebTitle->text(), "Manual: Edition 5.2 / \"final\"?");
  // The title keeps every character, while the file name drops the colon, slash, quotes and
  // question mark. Dropping the slash from "5.2 / final" would leave two blanks, but one is
  // expected; the dot in 5.2 stays.
  EXPECT_EQ(ui().ebFN->text(), "Jane Austen - Manual Edition 5.2 final");
  EXPECT_TRUE(dialogs.messages.empty());

  // The file name refuses the character with a notice, and the keys that
  // follow still reach the field.
  Type(ui().ebFN, "Book:One");
  // The typed text replaces the suggested name. Of "Book:One" only the colon is lost, and it gives
  // exactly one notice, after which the focus must be back in the field for "One" to arrive.
  EXPECT_EQ(ui().ebFN->text(), "BookOne");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Information);
  EXPECT_TRUE(ui().ebFN->hasFocus());
}

}  // namespace
}  // namespace lumevra::testing
