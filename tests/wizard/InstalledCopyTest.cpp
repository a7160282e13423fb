// An installed copy: the program folder cannot be written (a read-only
// mount, which holds for root too), so the settings file, the work folder and
// the compiler's log live in the user's data folder, and publishing works all
// the same.
#include <gmock/gmock.h>
#include <QCoreApplication>
#include <filesystem>
#include <iterator>
#include <memory>

#include "support/FolderContents.h"
#include "support/Mounts.h"
#include "support/TestBook.h"
#include "util/DataFolder.h"
#include "util/Files.h"
#include "wizard/WizardFixture.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

using ::testing::StartsWith;

class InstalledCopy : public WizardTest {
 protected:
  // A one-page book in the source folder.
  void WriteBook() {
    world.Write(world.source() + "ch1.htm", "<html><body><p>A truth universally acknowledged.</p></body></html>\r\n");
  }

  // Makes the program folder read-only; "" when done, else why not.
  std::string MakeProgramFolderReadOnly() {
    std::string why;
    mount_ = ScopedMount::ReadOnly(world.app(), &why);
    return why;
  }

  // Walks a new ebook of that one page to the "publish" page and publishes it.
  void Publish() {
    WalkNewEbookToPublish(world.source(), {"ch1.htm"});
    Next();
  }

  std::string Settings() const { return world.userData() + "Lumevra.ini"; }
  std::string Log() const { return world.userData() + "Tessarc.log"; }

  std::unique_ptr<ScopedMount> mount_;
};

TEST_F(InstalledCopy, SettingsAndWorkFolderLiveInTheUserDataFolder) {
  world.Write(world.app() + "lumevra", "the program");
  if (const std::string problem = MakeProgramFolderReadOnly(); !problem.empty()) GTEST_SKIP() << problem;
  Open();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(form->AppFolder(), world.app());
  EXPECT_EQ(form->DataFolder(), world.userData());
  EXPECT_EQ(form->WorkFolder(), world.userData() + "Temporary Ebook Files/");
  EXPECT_TRUE(fs::is_directory(form->WorkFolder()));
  // The first dialogs start where the user's files are, not in the
  // program folder.
  EXPECT_EQ(ReadFileBytes(Settings()), "ProductName=Lumevra 1.0\r\nSourcePath=" + world.documents() + "\r\n");
  EXPECT_EQ(form->SourceFolder(), world.documents());

  form->SetSourceFolder(world.source());
  EXPECT_TRUE(form->close());
  EXPECT_EQ(ReadFileBytes(Settings()), "SourcePath=" + world.source() + "\r\nMakeEpub=1\r\n");
  EXPECT_FALSE(fs::exists(form->WorkFolder()));
  mount_.reset();
  EXPECT_EQ(NamesIn(world.app()), (std::set<std::string>{"lumevra", kBuildFolderMarker}))
      << "nothing was added to the program folder";
}

TEST_F(InstalledCopy, AnInstalledCopyThatCanWriteItsFolderStillKeepsItsFilesInTheUserDataFolder) {
  // As root runs a copy under /usr: the folder can be written, but it is not
  // a build's.
  fs::remove(world.app() + kBuildFolderMarker);
  world.Write(world.app() + "lumevra", "the program");
  Open();
  EXPECT_EQ(form->DataFolder(), world.userData());
  EXPECT_EQ(form->WorkFolder(), world.userData() + "Temporary Ebook Files/");
  EXPECT_TRUE(form->close());
  EXPECT_EQ(NamesIn(world.app()), std::set<std::string>{"lumevra"}) << "nothing was written beside the program";
}

TEST_F(InstalledCopy, PublishesAnEbookWithTheRealCompiler) {
  InstallRealCompiler(world);
  WriteBook();
  if (const std::string problem = MakeProgramFolderReadOnly(); !problem.empty()) GTEST_SKIP() << problem;
  Publish();
  ASSERT_EQ(form->CurrentPage(), "finished") << ReadFileBytes(Log());
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_THAT(ReadFileBytes(Log()), StartsWith("[ERROR_NONE]\r\n"));
  EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".lit").substr(0, 8), "ITOLITLS");
  EXPECT_FALSE(fs::exists(world.app() + "Tessarc.log"));
}

TEST_F(InstalledCopy, AFailedCompileReportsTheLogFromTheUserDataFolder) {
  InstallFakeCompiler(world, "fail");
  WriteBook();
  if (const std::string problem = MakeProgramFolderReadOnly(); !problem.empty()) GTEST_SKIP() << problem;
  Publish();
  ASSERT_EQ(form->CurrentPage(), "errors");
  EXPECT_THAT(ReadFileBytes(Log()), StartsWith("[ERROR_PACKAGE]\r\n"));
  EXPECT_EQ(ReadFileBytes(BookErrorLog(world)), ReadFileBytes(Log()));
}

}  // namespace
}  // namespace lumevra::testing
