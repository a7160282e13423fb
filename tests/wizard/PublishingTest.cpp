// Publishing runs on a real window with the compiler stand-in.
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <csignal>
#include <algorithm>
#include <filesystem>
#include <set>

#include "publish/CreatedWithPage01.h"
#include "util/Files.h"
#include "util/Text.h"
#include "wizard/WizardFixture.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

using platform::MessageKind;

const std::string kName = "Jane Austen - Emma";

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

class Publishing : public WizardTest {
 protected:
  std::string work() const { return world.work(); }
  std::string sources() const { return world.documents() + kName + "/"; }
  std::string errorLog() const { return world.documents() + "error log - " + kName + ".txt"; }
  std::string Recorded(const std::string& name) const {
    return ReadFileBytes(world.app() + "fake_tessarc.record/" + name);
  }

  void InstallCompiler(const std::string& mode) {
    const std::string fake = QCoreApplication::applicationDirPath().toStdString() + "/fake_tessarc";
    fs::copy_file(fake, world.app() + "Tessarc", fs::copy_options::overwrite_existing);
    world.Write(world.app() + "fake_tessarc.mode", mode);
  }

  // A small book: two listed documents linking to a page, a style sheet, a
  // picture in a sub-folder, a missing picture and a page outside the folder.
  void WriteBook(const std::string& folder) {
    world.Write(folder + "ch1.htm",
                "<html><body><a name=\"start\">Start</a> <a href=\"notes.htm#n1\">Notes</a>\r\n"
                "<img src=\"images/pic.png\"> <img src=\"missing.png\"> <a href=\"../up.htm\">Up</a>\r\n"
                "<link rel=\"stylesheet\" href=\"style.css\"></body></html>\r\n");
    world.Write(folder + "ch2.txt", "Plain text\r\n");
    world.Write(folder + "notes.htm", "<html><body>Notes</body></html>\r\n");
    world.Write(folder + "style.css", "body { margin: 0 }\r\n");
    world.Write(folder + "images/pic.png", "PNG");
    world.Write(world.root() + "up.htm", "outside");
  }

  // Opens the window and walks a new ebook to the "publish" page.
  void PrepareNewEbook(const std::string& sourceFolder) {
    Open();
    form->EbookGracePeriodMs = 200;
    FillRequiredEntries();
    form->SourceFolder = sourceFolder;
    ui().lbAddDocs->addItem("ch1.htm");
    ui().lbAddDocs->addItem("ch2.txt");
    GoTo("publish");
  }

  bool Ticked(int item) { return ui().clbPublishing->item(item)->checkState() == Qt::Checked; }
};

TEST_F(Publishing, ANewEbookFromStartToFinish) {
  WriteBook(world.source());
  InstallCompiler("succeed");
  PrepareNewEbook(world.source());
  Next();

  ASSERT_EQ(form->CurrentPage, "finished");
  EXPECT_EQ(ui().PageControl2->currentWidget(), ui().tse9);
  EXPECT_EQ(ui().btnNext->text(), "Finish");
  for (int item = 0; item < 5; ++item) EXPECT_TRUE(Ticked(item)) << item;
  EXPECT_TRUE(dialogs.messages.empty());

  // The compiler's contract.
  const std::string package = work() + kName + ".opf";
  EXPECT_EQ(Recorded("arguments.txt"), package + "\n");
  EXPECT_EQ(Recorded("cwd.txt"), work().substr(0, work().size() - 1) + "\n");
  const std::set<std::string> duringCompile = [&] {
    std::set<std::string> names;
    for (const auto& line : SplitLines(Recorded("files.txt"))) names.insert(line);
    return names;
  }();
  const std::set<std::string> expected = {kName + ".opf", "ch1.htm", "ch2.txt", "notes.htm", "style.css",
                                          "toc.htm"};
  std::set<std::string> expectedDuringCompile = expected;
  expectedDuringCompile.insert({"Lumevra_ad.htm", "Lumevra_ad.jpg"});
  EXPECT_EQ(duringCompile, expectedDuringCompile);

  // The package as the compiler saw it held the created-with lines; the one
  // left in the work folder does not.
  const std::string saved = ReadFileBytes(package);
  EXPECT_EQ(Recorded("package.opf"), JoinLinesCrLf(WithCreatedWithLines(SplitLines(saved))));
  EXPECT_EQ(saved.find("Lumevra_ad"), std::string::npos);
  EXPECT_NE(saved.find("<item id=\"images/pic.png\""), std::string::npos) << "listed, although not copied";

  std::set<std::string> afterwards = expected;
  afterwards.insert(kName + ".lit");
  EXPECT_EQ(NamesIn(work()), afterwards) << "no sub-folder made, nothing missing or outside copied";

  std::set<std::string> savedSources = expected;
  EXPECT_EQ(NamesIn(sources()), savedSources) << "no .lit and no created-with files";
  EXPECT_EQ(ReadFileBytes(sources() + kName + ".opf"), saved);
  EXPECT_EQ(ReadFileBytes(world.library() + kName + ".lit"), ReadFileBytes(work() + kName + ".lit"));
  EXPECT_FALSE(fs::exists(errorLog()));
  EXPECT_FALSE(fs::exists(world.root() + "Temporary Ebook Files"));
  EXPECT_TRUE(fs::exists(world.source() + "ch1.htm")) << "sources stay where they were";
}

TEST_F(Publishing, TheCreatedWithPictureIsTheWelcomePictureUnchanged) {
  WriteBook(world.source());
  // A slow compiler, so that the picture can be read while it runs.
  InstallCompiler("slow");
  PrepareNewEbook(world.source());
  std::string picture;
  QTimer::singleShot(250, [&] { picture = ReadFileBytes(work() + "Lumevra_ad.jpg"); });
  Next();
  QFile welcome(":/images/welcome.jpg");
  ASSERT_TRUE(welcome.open(QIODevice::ReadOnly));
  const QByteArray bytes = welcome.readAll();
  EXPECT_EQ(picture, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

TEST_F(Publishing, AFailedCompileEndsOnTheErrorsPageWithTheLogCopied) {
  WriteBook(world.source());
  InstallCompiler("fail");
  PrepareNewEbook(world.source());
  Next();
  ASSERT_EQ(form->CurrentPage, "errors");
  EXPECT_EQ(ui().PageControl2->currentWidget(), ui().tse9e);
  EXPECT_EQ(ui().btnNext->text(), "Finish");
  EXPECT_FALSE(ui().btnBack->isEnabled());
  EXPECT_FALSE(ui().btnCancel->isEnabled());
  EXPECT_EQ(ReadFileBytes(errorLog()), ReadFileBytes(world.app() + "Tessarc.log"));
  EXPECT_FALSE(NamesIn(sources()).empty()) << "sources are saved after a failure too";
  EXPECT_TRUE(ui().lblFailedViewMySources->isVisibleTo(form.get()));
  EXPECT_TRUE(Ticked(4));
}

TEST_F(Publishing, WithTheSaveBoxOffNothingGoesUnderDocumentsButTheErrorLog) {
  WriteBook(world.source());
  InstallCompiler("fail");
  PrepareNewEbook(world.source());
  Click(ui().cbPublishSaveSources);
  ASSERT_FALSE(ui().cbPublishSaveSources->isChecked());
  Next();
  ASSERT_EQ(form->CurrentPage, "errors");
  EXPECT_EQ(NamesIn(world.documents()), (std::set<std::string>{"My Library", "error log - " + kName + ".txt"}));
  EXPECT_FALSE(ui().lblFailedViewMySources->isVisibleTo(form.get()));
}

TEST_F(Publishing, SourcesInTheProgramFolderAreNeverDeleted) {
  WriteBook(world.app());
  world.Write(world.app() + "Lumevra_ad.htm", "a file of the user's own");
  world.Write(world.app() + "Lumevra_ad.jpg", "a file of the user's own");
  InstallCompiler("succeed");
  PrepareNewEbook(world.app());
  Next();
  ASSERT_EQ(form->CurrentPage, "finished");
  for (const char* name : {"ch1.htm", "ch2.txt", "notes.htm", "style.css", "images/pic.png", "Lumevra_ad.htm",
                           "Lumevra_ad.jpg"})
    EXPECT_TRUE(fs::exists(world.app() + name)) << name;
  EXPECT_EQ(ReadFileBytes(world.app() + "Lumevra_ad.htm"), "a file of the user's own");
}

TEST_F(Publishing, FilesInTheProgramFolderNamedLikeTheEbooksFilesSurvive) {
  WriteBook(world.source());
  world.Write(world.app() + "notes.htm", "the user's own notes");
  world.Write(world.app() + "ch1.htm", "the user's own chapter");
  InstallCompiler("succeed");
  PrepareNewEbook(world.source());
  Next();
  ASSERT_EQ(form->CurrentPage, "finished");
  EXPECT_EQ(ReadFileBytes(world.app() + "notes.htm"), "the user's own notes");
  EXPECT_EQ(ReadFileBytes(world.app() + "ch1.htm"), "the user's own chapter");
}

struct CompilerFault {
  const char* name;
  const char* mode;    // nullptr: no compiler at all; "not-executable": a plain file
  const char* report;  // words the error log must hold
};

class CompilerFaults : public Publishing, public ::testing::WithParamInterface<CompilerFault> {};

TEST_P(CompilerFaults, EndOnTheErrorsPageWithAPlainReport) {
  const CompilerFault& fault = GetParam();
  WriteBook(world.source());
  if (fault.mode && std::string(fault.mode) == "not-executable") {
    world.Write(world.app() + "Tessarc", "#!/bin/sh\nexit 0\n");
    fs::permissions(world.app() + "Tessarc", fs::perms::owner_read | fs::perms::owner_write);
  } else if (fault.mode) {
    InstallCompiler(fault.mode);
  }
  // A log left from an earlier run must not decide this one.
  world.Write(world.app() + "Tessarc.log", "[ERROR_NONE]\r\n");
  PrepareNewEbook(world.source());
  if (fault.mode && std::string(fault.mode) == "hang") {
    // Kill the compiler once it is up, as a user would from a task manager.
    auto* killer = new QTimer(form.get());
    QObject::connect(killer, &QTimer::timeout, [this, killer] {
      const std::string pidFile = world.app() + "fake_tessarc.record/pid.txt";
      if (!FileExists(pidFile)) return;
      ::kill(std::stoi(ReadFileBytes(pidFile)), SIGKILL);
      killer->stop();
    });
    killer->start(50);
  }
  Next();
  ASSERT_EQ(form->CurrentPage, "errors");
  const std::string log = ReadFileBytes(errorLog());
  EXPECT_NE(log.find(fault.report), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(world.library() + kName + ".lit")) << "no ebook, nothing in the library";
  EXPECT_FALSE(fs::exists(work() + "Lumevra_ad.htm"));
  EXPECT_FALSE(form->Publishing);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompilerFaults,
    ::testing::Values(CompilerFault{"Missing", nullptr, "could not be started"},
                      CompilerFault{"NotExecutable", "not-executable", "could not be started"},
                      CompilerFault{"Crashing", "crash", "stopped unexpectedly"},
                      CompilerFault{"HangingUntilKilled", "hang", "stopped unexpectedly"},
                      CompilerFault{"NoEbook", "noebook", "without writing the ebook"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Publishing, AnUnsafeFileNameIsRefusedOnThePublishPage) {
  WriteBook(world.source());
  InstallCompiler("succeed");
  PrepareNewEbook(world.source());
  for (const char* name : {"", "..", "a/b", "x\\y", "C:book", "tab\there"}) {
    ui().ebFN->setText(name);
    Next();
    EXPECT_EQ(form->CurrentPage, "publish") << name;
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().kind, MessageKind::Warning);
    EXPECT_TRUE(dialogs.messages.back().text.contains("file name")) << name;
  }
  EXPECT_FALSE(fs::exists(world.app() + "fake_tessarc.record"));
}

TEST_F(Publishing, AFailureInsideTheRunEndsOnTheErrorsPage) {
  WriteBook(world.source());
  InstallCompiler("succeed");
  PrepareNewEbook(world.source());
  fs::remove_all(work());
  world.Write(world.root() + "app/Temporary Ebook Files", "a file where the work folder was");
  Next();
  ASSERT_EQ(form->CurrentPage, "errors");
  EXPECT_FALSE(form->Publishing);
  EXPECT_FALSE(ui().btnBack->isEnabled());
  EXPECT_TRUE(ui().btnNext->isEnabled());
  const std::string log = ReadFileBytes(errorLog());
  EXPECT_NE(log.find("Publishing stopped: Cannot create file"), std::string::npos) << log;
}

TEST_F(Publishing, TheWindowRefusesToCloseWhilePublishing) {
  WriteBook(world.source());
  InstallCompiler("slow");
  PrepareNewEbook(world.source());
  bool closed = true;
  bool nextEnabled = true;
  QTimer::singleShot(200, [&] {
    closed = form->close();
    nextEnabled = ui().btnNext->isEnabled() || ui().btnBack->isEnabled() || ui().btnCancel->isEnabled();
  });
  Next();
  EXPECT_FALSE(closed);
  EXPECT_FALSE(nextEnabled);
  EXPECT_EQ(form->CurrentPage, "finished");
  EXPECT_TRUE(form->isVisible());
}

}  // namespace
}  // namespace lumevra::testing
