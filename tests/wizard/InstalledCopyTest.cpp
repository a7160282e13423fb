// An installed copy: the program folder cannot be written (a read-only
// mount, which holds for root too), so the settings file, the work folder and
// the compiler's log live in the user's data folder, and publishing works all
// the same.
#include <QCoreApplication>
#include <filesystem>
#include <iterator>
#include <memory>

#include "support/FolderContents.h"
#include "support/Mounts.h"
#include "util/DataFolder.h"
#include "util/Files.h"
#include "wizard/WizardFixture.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

const std::string kName = "Jane Austen - Emma";

class InstalledCopy : public WizardTest {
 protected:
  // Puts `program` (a program beside this test) into the program folder as
  // the compiler, and a one-page book into the source folder.
  void InstallCompilerAndBook(const std::string& program, const std::string& mode = "succeed") {
    fs::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/" + program, world.app() + "Tessarc");
    world.Write(world.app() + "fake_tessarc.mode", mode);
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
  InstallCompilerAndBook("Tessarc");
  if (const std::string problem = MakeProgramFolderReadOnly(); !problem.empty()) GTEST_SKIP() << problem;
  Publish();
  ASSERT_EQ(form->CurrentPage(), "finished") << ReadFileBytes(Log());
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(ReadFileBytes(Log()).starts_with("[ERROR_NONE]\r\n"));
  EXPECT_EQ(ReadFileBytes(world.library() + kName + ".lit").substr(0, 8), "ITOLITLS");
  EXPECT_FALSE(fs::exists(world.app() + "Tessarc.log"));
}

TEST_F(InstalledCopy, AFailedCompileReportsTheLogFromTheUserDataFolder) {
  InstallCompilerAndBook("fake_tessarc", "fail");
  if (const std::string problem = MakeProgramFolderReadOnly(); !problem.empty()) GTEST_SKIP() << problem;
  Publish();
  ASSERT_EQ(form->CurrentPage(), "errors");
  const std::string errorLog = world.documents() + "error log - " + kName + ".txt";
  EXPECT_TRUE(ReadFileBytes(Log()).starts_with("[ERROR_PACKAGE]\r\n"));
  EXPECT_EQ(ReadFileBytes(errorLog), ReadFileBytes(Log()));
}

}  // namespace
}  // namespace lumevra::testing
