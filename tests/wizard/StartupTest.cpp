// Start-up, the settings file, the work folder and closing the window.
#include <QGuiApplication>
#include <QScreen>
#include <filesystem>
#include <memory>

#include "support/FolderContents.h"
#include "util/Files.h"
#include "util/WorkFolder.h"
#include "wizard/WizardFixture.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

using platform::Answer;
using platform::MessageKind;

// Tests of opening and closing the window. Each one first arranges the settings file, work folder
// or desktop, since Open() has already acted on them when it returns, and then checks the form,
// the recorded dialogs and what is left on disk.
class Startup : public WizardTest {
 protected:
  std::string Settings() const { return world.app() + "Lumevra.ini"; }
};

TEST_F(Startup, FirstRunWritesTheSettingsFileAndAnEmptyWorkFolder) {
  Open();
  // With no settings file, the app folder itself becomes the source path, and it is written out at
  // once, with its trailing slash and CRLF line ends.
  EXPECT_EQ(ReadFileBytes(Settings()), "ProductName=Lumevra 1.0\r\nSourcePath=" + world.app() + "\r\n");
  EXPECT_EQ(form->AppFolder(), world.app());
  EXPECT_EQ(form->SourceFolder(), world.app());
  EXPECT_EQ(form->WorkFolder(), world.app() + "Temporary Ebook Files/");
  EXPECT_TRUE(fs::is_directory(form->WorkFolder()));
  EXPECT_EQ(NamesIn(form->WorkFolder()), std::set<std::string>{WorkFolder::kLockFile}) << "empty but for its lock";
  EXPECT_EQ(form->DocumentsFolder(), world.home() + "Documents/");
  EXPECT_EQ(form->LibraryFolder(), world.home() + "Documents/My Library/");
  EXPECT_EQ(form->CurrentPage(), "intro");
  EXPECT_EQ(ui().PageControl1->currentWidget(), ui().Intro);
  EXPECT_EQ(ui().PageControl2->currentWidget(), ui().tse1);
  EXPECT_FALSE(ui().btnBack->isEnabled());
  EXPECT_TRUE(ui().btnNext->isEnabled());
  EXPECT_EQ(ui().btnNext->text(), "&Next >");
  EXPECT_TRUE(ui().btnCancel->isEnabled());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Startup, SourcePathIsReadFromTheSettingsFile) {
  struct Case {
    const char* file;
    std::string expected;
  };
  // The key matches in any letter case, and blanks after the equals sign belong to the value, so "
  // /with blanks/ " comes back whole. A blank before the sign makes it a different key. A file
  // that lacks the key gives an empty path, not the app folder that a missing file gives.
  for (const Case& c : {Case{"sourcepath=/books/\r\n", "/books/"},
                        Case{"ProductName=x\r\nSourcePath= /with blanks/ \r\n", " /with blanks/ "},
                        Case{"SourcePath =/books/\r\n", ""}, Case{"ProductName=Lumevra 1.0\r\n", ""}}) {
    world.Write(Settings(), c.file);
    Open();
    EXPECT_EQ(form->SourceFolder(), c.expected) << c.file;
  }
}

TEST_F(Startup, LeftoverFilesInTheWorkFolderAreDeletedHiddenOnesStay) {
  // No form exists yet to ask for its folder, and the leftovers must be in place before Open()
  // does its clearing.
  const std::string work = world.work();
  world.Write(work + "old.htm", "x");
  world.Write(work + ".keep", "x");
  world.Write(work + "sub/inner.htm", "x");
  Open();
  EXPECT_FALSE(fs::exists(work + "old.htm"));
  EXPECT_TRUE(fs::exists(work + ".keep"));
  EXPECT_FALSE(fs::exists(work + "sub")) << "sub-folders are the run's copies too";
}

TEST_F(Startup, AWorkFolderThatIsALinkIsNeitherFollowedNorEmptiedAndTheUserIsTold) {
  const std::string letters = world.root() + "letters/";
  for (const char* name : {"one.txt", "two.txt", "three.txt"}) world.Write(letters + name, name);
  fs::create_symlink(letters, world.app() + "Temporary Ebook Files");
  Open();
  // The name taken by the link is passed over for the next numbered one, just as when another
  // window holds the first folder.
  EXPECT_EQ(form->WorkFolder(), world.app() + "Temporary Ebook Files 2/");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
  EXPECT_TRUE(dialogs.messages[0].text.contains("is a symbolic link, not a work folder"));
  // Closing removes the work folder too, so the checks on the letters come after it and cover both
  // start-up and shutdown.
  form->close();
  EXPECT_EQ(NamesIn(letters), (std::set<std::string>{"one.txt", "two.txt", "three.txt"}));
  // The path carries no trailing slash, because with one the link would be resolved and the folder
  // behind it examined instead.
  EXPECT_TRUE(fs::is_symlink(world.app() + "Temporary Ebook Files"));
  EXPECT_FALSE(fs::exists(world.app() + "Temporary Ebook Files 2"));
}

TEST_F(Startup, ReaderMissingShowsTheNoticeAndDisablesTheReadLink) {
  Open();
  EXPECT_TRUE(ui().lblReaderNotInstalled->isVisibleTo(form.get()));
  EXPECT_TRUE(ui().lblDownloadReaderURL->isVisibleTo(form.get()));
  EXPECT_FALSE(ui().lblFinishedReadEbook->isEnabled());
  EXPECT_TRUE(ui().lblFinishedViewMyLibrary->isEnabled());
  // isHidden() reads only the widget's own state, whereas isVisibleTo() also depends on the
  // parents between it and the window.
  EXPECT_TRUE(ui().ImageReader->isHidden());
  EXPECT_TRUE(ui().lblFinishedViewMySources->isEnabled());
  EXPECT_TRUE(ui().lblGetLicense1->isEnabled());
}

TEST_F(Startup, ReaderInstalledHidesTheNotice) {
  desktop.readerInstalled = true;
  Open();
  EXPECT_FALSE(ui().lblReaderNotInstalled->isVisibleTo(form.get()));
  EXPECT_FALSE(ui().lblDownloadReaderURL->isVisibleTo(form.get()));
  EXPECT_TRUE(ui().lblFinishedReadEbook->isEnabled());
  EXPECT_TRUE(ui().lblFinishedViewMyLibrary->isEnabled());
  EXPECT_FALSE(ui().ImageReader->isHidden());
}

TEST_F(Startup, AFailureShowsItsTextAndTheWindowOpensWithTheValuesSetSoFar) {
  fs::create_directories(Settings());  // a folder where the settings file should be
  Open();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Error);
  EXPECT_TRUE(dialogs.messages[0].text.contains("Lumevra.ini")) << dialogs.messages[0].text.toStdString();
  // The app folder was already set as the default when reading failed, so it remains, unlike the
  // empty path from a readable file without the key.
  EXPECT_EQ(form->SourceFolder(), world.app());
  EXPECT_EQ(form->CurrentPage(), "intro");
}

TEST_F(Startup, CancelOnTheIntroPageClosesAtOnceKeepingOnlyItsSettings) {
  world.Write(Settings(), "SourcePath=/books/\r\nOther=1\r\n");
  Open();
  world.Write(form->WorkFolder() + "scratch.htm", "x");
  Click(ui().btnCancel);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(dialogs.messages.empty());
  // The file is rewritten as a whole: the source path is carried over, the unknown key Other is
  // dropped and MakeEpub is added.
  EXPECT_EQ(ReadFileBytes(Settings()), "SourcePath=/books/\r\nMakeEpub=1\r\n");
  EXPECT_FALSE(fs::exists(world.work()));
}

TEST_F(Startup, CloseQuestionOnOtherPages) {
  Open();
  Next();  // source: no question
  Next();  // author
  Type(ui().ebTitle, "Emma");
  // The answer is queued before the click because the question is asked and answered while the
  // click is being handled.
  dialogs.answers.push_back(Answer::No);
  Click(ui().btnCancel);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Confirmation);
  EXPECT_EQ(dialogs.messages[0].text, "The ebook has not been published. Cancel now and lose all data?");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->CurrentPage(), "author");
  EXPECT_EQ(ui().ebTitle->text(), "Emma");
  // Refusing must leave the work folder as well as the entries, since the wizard carries on using
  // it.
  EXPECT_TRUE(fs::is_directory(world.work()));

  dialogs.answers.push_back(Answer::Yes);
  Click(ui().btnCancel);
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(fs::exists(world.work()));
}

TEST_F(Startup, CancelOnTheSourcePageClosesWithoutAQuestion) {
  Open();
  Next();
  Click(ui().btnCancel);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Startup, AClosedWorkFolderWithHiddenFilesStays) {
  Open();
  // Written after Open(), so this tests the clearing at close: hidden files are spared there too,
  // and the folder that holds them stays.
  world.Write(form->WorkFolder() + ".hidden", "x");
  form->close();
  EXPECT_TRUE(fs::exists(world.work() + ".hidden"));
}

TEST_F(Startup, ASettingsFileThatCannotBeWrittenNeverKeepsTheWindowOpen) {
  Open();
  // The file has to go first, as create_directories cannot make a folder where a regular file
  // stands.
  fs::remove(Settings());
  fs::create_directories(Settings());  // writing will fail
  // close() returns false when a window refuses to close. Here the write fails silently, with the
  // work folder still removed, whereas a failure at start-up shows an error.
  EXPECT_TRUE(form->close());
  EXPECT_FALSE(fs::exists(world.work()));
  EXPECT_TRUE(dialogs.messages.empty());
}

// A second wizard opens down and to the right of the first, not on top of it.
TEST_F(Startup, ASecondWindowOpensOffsetFromTheFirst) {
  Open();
  // Moving the form out keeps the first window alive while Open() fills the member again; its work
  // folder stays in use, which is why the second window gets the folder numbered 2.
  std::unique_ptr<TForm1> first = std::move(form);
  Open();
  ASSERT_EQ(form->WorkFolder(), world.app() + "Temporary Ebook Files 2/");
  const QPoint offset = form->pos() - first->pos();
  EXPECT_GT(offset.x(), 0);
  EXPECT_GT(offset.y(), 0);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // frameGeometry() includes the title bar and borders, so the whole window must fit within the
  // area left free by panels, even after the shift.
  EXPECT_TRUE(screen.contains(form->frameGeometry())) << "it stays on the screen";
}

}  // namespace
}  // namespace lumevra::testing
