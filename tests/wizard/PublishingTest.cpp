// Publishing runs on a real window with the compiler stand-in.
#include <gmock/gmock.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>

#include "platform/TerminationSignals.h"
#include "publish/CreatedWithPage01.h"
#include "support/FolderContents.h"
#include "support/TestBook.h"
#include "util/Files.h"
#include "util/Text.h"
#include "util/WorkFolder.h"
#include "wizard/WizardFixture.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

using platform::MessageKind;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class Publishing : public WizardTest {
 protected:
  std::string work() const { return world.work(); }
  std::string sources() const { return world.documents() + kBookName + "/"; }
  std::string Recorded(const std::string& name) const { return ReadFileBytes(FakeCompilerRecord(world) + name); }

  // Opens the window and walks a new ebook to the "publish" page.
  void PrepareNewEbook(const std::string& sourceFolder) { WalkNewEbookToPublish(sourceFolder, {"ch1.htm", "ch2.txt"}); }

  bool Ticked(int item) { return ui().clbPublishing->item(item)->checkState() == Qt::Checked; }
};

TEST_F(Publishing, ANewEbookFromStartToFinish) {
  WriteSmallBook(world, world.source());
  InstallFakeCompiler(world, "succeed");
  PrepareNewEbook(world.source());
  Next();

  ASSERT_EQ(form->CurrentPage(), "finished");
  EXPECT_EQ(ui().PageControl2->currentWidget(), ui().tse9);
  EXPECT_EQ(ui().btnNext->text(), "&Finish");
  for (int item = 0; item < 5; ++item) EXPECT_TRUE(Ticked(item)) << item;
  EXPECT_TRUE(dialogs.messages.empty());

  // The compiler's contract.
  const std::string package = work() + kBookName + ".opf";
  // One argument to a line, in the order given: the EPUB switch, the log's path, then the package.
  // The log lies beside the program, not in the work folder, which goes when the window closes.
  EXPECT_EQ(Recorded("arguments.txt"), "--epub\n--log\n" + world.app() + "Tessarc.log\n" + package + "\n");
  EXPECT_EQ(Recorded("cwd.txt"), work().substr(0, work().size() - 1) + "\n");
  EXPECT_EQ(Recorded("pdeathsig.txt"), std::to_string(SIGTERM) + "\n") << "the compiler dies with the wizard";
  // A set drops the order in which the folder was listed. The lambda is called on the spot so that
  // the finished set can be const.
  const std::set<std::string> duringCompile = [&] {
    std::set<std::string> names;
    for (const auto& line : SplitLines(Recorded("files.txt"))) names.insert(line);
    return names;
  }();
  // No cover was chosen: the title cover stands in.
  const std::set<std::string> expected = {kBookName + ".opf", "ch1.htm", "ch2.txt",        "notes.htm",
                                          "style.css",        "toc.htm", "cover_image.jpg"};
  // Added to the book's own files are the created-with page and picture, which are gone
  // afterwards, and the images folder and lock file, which stay.
  std::set<std::string> expectedDuringCompile = expected;
  expectedDuringCompile.insert({"Lumevra_ad.htm", "Lumevra_ad.jpg", "images", WorkFolder::kLockFile});
  EXPECT_EQ(duringCompile, expectedDuringCompile);

  // The package as the compiler saw it held the created-with lines; the one
  // left in the work folder does not.
  const std::string saved = ReadFileBytes(package);
  // Adding the entries to the package left behind must give the compiler's copy byte for byte, so
  // the two differ in nothing but those lines.
  EXPECT_EQ(Recorded("package.opf"), WithCreatedWithEntries(saved));
  EXPECT_THAT(saved, Not(HasSubstr("Lumevra_ad")));
  EXPECT_THAT(saved, HasSubstr("<item id=\"images/pic.png\"")) << "copied into its sub-folder";
  EXPECT_THAT(saved, Not(HasSubstr("missing.png"))) << "only what the book holds is listed";
  EXPECT_THAT(saved, HasSubstr("cover_image.jpg")) << "the title cover is listed";

  // Built from the book's files and not from the list during the compile, so a created-with file
  // left behind would fail the comparison.
  std::set<std::string> afterwards = expected;
  afterwards.insert({kBookName + ".lit", kBookName + ".epub", "images", WorkFolder::kLockFile});
  EXPECT_EQ(NamesIn(work()), afterwards) << "nothing missing or outside copied";
  EXPECT_TRUE(fs::exists(work() + "images/pic.png"));

  std::set<std::string> savedSources = expected;
  savedSources.insert({"images", "publishing log.txt", "ebook description.json"});
  EXPECT_EQ(NamesIn(sources()), savedSources) << "no .lit, no .epub and no created-with files";
  EXPECT_EQ(ReadFileBytes(sources() + kBookName + ".opf"), saved);
  EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".lit"), ReadFileBytes(work() + kBookName + ".lit"));
  EXPECT_EQ(ReadFileBytes(world.library() + kBookName + ".epub"), ReadFileBytes(work() + kBookName + ".epub"));
  EXPECT_FALSE(fs::exists(BookErrorLog(world)));
  EXPECT_FALSE(fs::exists(world.root() + "Temporary Ebook Files"));
  EXPECT_TRUE(fs::exists(world.source() + "ch1.htm")) << "sources stay where they were";
}

TEST_F(Publishing, TheCreatedWithPictureIsTheWelcomePictureUnchanged) {
  WriteSmallBook(world, world.source());
  InstallFakeCompiler(world, "succeed");
  PrepareNewEbook(world.source());
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished");
  QFile welcome(":/images/welcome.jpg");
  ASSERT_TRUE(welcome.open(QIODevice::ReadOnly));
  const QByteArray bytes = welcome.readAll();
  // The length is passed because picture data can hold zero bytes, at which a plain C string would
  // end. Equal bytes show that the picture was not encoded anew.
  EXPECT_EQ(Recorded("Lumevra_ad.jpg"), std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

TEST_F(Publishing, AFailedCompileEndsOnTheErrorsPageWithTheLogCopied) {
  WriteSmallBook(world, world.source());
  InstallFakeCompiler(world, "fail");
  PrepareNewEbook(world.source());
  Next();
  ASSERT_EQ(form->CurrentPage(), "errors");
  EXPECT_EQ(ui().PageControl2->currentWidget(), ui().tse9e);
  EXPECT_EQ(ui().btnNext->text(), "&Finish");
  EXPECT_FALSE(ui().btnBack->isEnabled());
  EXPECT_FALSE(ui().btnCancel->isEnabled());
  // The compiler's report, then what the wizard itself left out.
  const std::string log = ReadFileBytes(BookErrorLog(world));
  // The compiler's log must come first and unaltered; the wizard adds its own lines below it.
  EXPECT_THAT(log, StartsWith(ReadFileBytes(world.app() + "Tessarc.log")));
  EXPECT_THAT(log, HasSubstr("2 files the wizard left out of the ebook:"));
  EXPECT_FALSE(fs::exists(sources())) << "a failed run saves nothing";
  EXPECT_FALSE(ui().lblFailedViewMySources->isVisibleTo(form.get())) << "no sources to look at";
  EXPECT_TRUE(Ticked(4));
}

// One way for the compiler to go wrong. The name becomes the end of the test's name, where
// GoogleTest takes only letters, digits and underscores.
struct CompilerFault {
  const char* name;
  const char* mode;    // nullptr: no compiler at all; "not-executable": a plain file
  const char* report;  // words the error log must hold
};

class CompilerFaults : public Publishing, public ::testing::WithParamInterface<CompilerFault> {};

TEST_P(CompilerFaults, EndOnTheErrorsPageWithAPlainReport) {
  const CompilerFault& fault = GetParam();
  WriteSmallBook(world, world.source());
  // A null mode is tested first, since making a std::string from it is undefined. The script would
  // succeed if it could be started; it lacks the permission to execute, so the start itself is
  // what fails.
  if (fault.mode && std::string(fault.mode) == "not-executable") {
    world.Write(world.app() + "Tessarc", "#!/bin/sh\nexit 0\n");
    fs::permissions(world.app() + "Tessarc", fs::perms::owner_read | fs::perms::owner_write);
  } else if (fault.mode) {
    InstallFakeCompiler(world, fault.mode);
  }
  // A log left from an earlier run must not decide this one.
  world.Write(world.app() + "Tessarc.log", "[ERROR_NONE]\r\n");
  PrepareNewEbook(world.source());
  if (fault.mode && std::string(fault.mode) == "hang") {
    // Kill the compiler once it is up, as a user would from a task manager.
    auto* killer = new QTimer(form.get());
    QObject::connect(killer, &QTimer::timeout, [this, killer] {
      const std::string pidFile = FakeCompilerRecord(world) + "pid.txt";
      if (!FileExists(pidFile)) return;
      ::kill(std::stoi(ReadFileBytes(pidFile)), SIGKILL);
      killer->stop();
    });
    killer->start(50);
  }
  Next();
  ASSERT_EQ(form->CurrentPage(), "errors");
  const std::string log = ReadFileBytes(BookErrorLog(world));
  EXPECT_THAT(log, HasSubstr(fault.report));
  EXPECT_FALSE(fs::exists(world.library() + kBookName + ".lit")) << "no ebook, nothing in the library";
  EXPECT_FALSE(fs::exists(work() + "Lumevra_ad.htm"));
  EXPECT_FALSE(form->Publishing());
}

// The last argument names the cases, so one appears as
// Cases/CompilerFaults.EndOnTheErrorsPageWithAPlainReport/Crashing, which can be used to run it
// alone.
INSTANTIATE_TEST_SUITE_P(Cases, CompilerFaults,
                         ::testing::Values(CompilerFault{"Missing", nullptr, "could not be started"},
                                           CompilerFault{"NotExecutable", "not-executable", "could not be started"},
                                           CompilerFault{"Crashing", "crash", "stopped unexpectedly"},
                                           CompilerFault{"HangingUntilKilled", "hang", "stopped unexpectedly"},
                                           CompilerFault{"NoEbook", "noebook", "without writing the ebook"}),
                         [](const auto& fault) { return std::string(fault.param.name); });

TEST_F(Publishing, AnUnsafeFileNameIsRefusedOnThePublishPage) {
  WriteSmallBook(world, world.source());
  InstallFakeCompiler(world, "succeed");
  PrepareNewEbook(world.source());
  // The last is a name whose temporary files' names would pass the limit.
  const std::vector<std::string> names = {"", "..", "a/b", "x\\y", "C:book", "tab\there", std::string(236, 'n')};
  for (const std::string& name : names) {
    ui().ebFN->setText(QString::fromStdString(name));
    Next();
    EXPECT_EQ(form->CurrentPage(), "publish") << name;
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().kind, MessageKind::Warning);
    EXPECT_TRUE(dialogs.messages.back().text.contains("file name")) << name;
  }
  // No record folder means the compiler was not started for any of the names.
  EXPECT_FALSE(fs::exists(FakeCompilerRecord(world)));
}

// While the compiler runs, the page shows its progress and Cancel or the
// window's close button offer to stop it: No lets it run on; Yes ends it
// and removes what the run made, with nothing saved or filed.
class StoppingARun : public Publishing {
 protected:
  // Read while the run is going on and checked after it, when the page may show something else.
  // The starting values match none of the expected ones, so a timer that never acted fails the
  // checks.
  QString shownStep;
  int shownValue = -1;
  bool cancelEnabled = false;
  bool runningAfterNo = false;

  // Publishes with the holding compiler and calls `stop` twice once its
  // progress shows: the first question is answered No, the second Yes.
  void PublishAndStop(const std::function<void()>& stop) {
    WriteSmallBook(world, world.source());
    InstallFakeCompiler(world, "hold");
    PrepareNewEbook(world.source());
    bool stopped = false;
    auto* watcher = new QTimer(form.get());
    QObject::connect(watcher, &QTimer::timeout, [&, watcher] {
      // Both signs are awaited: the record shows the compiler is up, and the label shows that its
      // progress has reached the window.
      if (stopped || !FileExists(FakeCompilerRecord(world) + "running.txt") ||
          !ui().lblPublishingStep->text().contains("chapter two.htm"))
        return;
      stopped = true;
      watcher->stop();
      shownStep = ui().lblPublishingStep->text();
      shownValue = ui().pbPublishing->value();
      cancelEnabled = ui().btnCancel->isEnabled();
      // Answers are queued just before the question they belong to, so the state between No and
      // Yes can be looked at.
      dialogs.answers.push_back(platform::Answer::No);
      stop();
      runningAfterNo = form->Publishing() && form->isVisible();
      dialogs.answers.push_back(platform::Answer::Yes);
      stop();
    });
    watcher->start(5);
    Next();  // returns once the run has ended
    ASSERT_TRUE(stopped);
  }

  void ExpectNothingLeft() {
    EXPECT_EQ(shownStep, "Reading chapter two.htm (2 of 2)");
    // At document 2 of 2 one document is done, which is half of the reading, and reading fills the
    // first half of the bar: with a maximum of 100 that is 25.
    EXPECT_EQ(shownValue, ui().pbPublishing->maximum() / 4) << "half of the first half";
    EXPECT_TRUE(cancelEnabled);
    EXPECT_TRUE(runningAfterNo);
    // Two questions and nothing else; a run stopped by the user brings no error message.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Confirmation);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Stop publishing"));
    EXPECT_TRUE(NamesIn(world.library()).empty());
    EXPECT_FALSE(FileExists(BookErrorLog(world)));
    EXPECT_TRUE(NamesIn(sources()).empty());
  }
};

TEST_F(StoppingARun, CancelEndsTheCompilerAndReturnsToThePublishPage) {
  PublishAndStop([this] { Click(ui().btnCancel); });
  ExpectNothingLeft();
  EXPECT_EQ(form->CurrentPage(), "publish");
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(ui().btnNext->isEnabled());
  std::set<std::string> left = NamesIn(work());
  left.erase(".lumevra-work-folder.lock");  // the window's own hold on its work folder
  // The name is added only when the check fails, so the first element of an empty set is not read.
  EXPECT_TRUE(left.empty()) << "the work folder holds nothing of the run: " << *left.begin();
  EXPECT_TRUE(NamesIn(work() + "images").empty());

  // Publishing again starts afresh.
  InstallFakeCompiler(world, "succeed");
  Next();
  EXPECT_EQ(form->CurrentPage(), "finished");
  EXPECT_TRUE(FileExists(world.library() + kBookName + ".lit"));
}

TEST_F(Publishing, ATerminationSignalWhilePublishingEndsTheCompilerRemovesTheRunAndCloses) {
  WriteSmallBook(world, world.source());
  InstallFakeCompiler(world, "hang");
  PrepareNewEbook(world.source());
  // Turns SIGTERM into closing the windows; without it the signal would end the test program
  // itself.
  platform::CloseWindowsOnTerminationSignals();
  const std::string workFolder = form->WorkFolder();
  pid_t compiler = 0;
  auto* signaller = new QTimer(form.get());
  QObject::connect(signaller, &QTimer::timeout, [&] {
    const std::string pidFile = FakeCompilerRecord(world) + "pid.txt";
    // A number in compiler also marks that the signal was sent, so a second timeout does not send
    // it again.
    if (compiler != 0 || !FileExists(pidFile)) return;
    compiler = std::stoi(ReadFileBytes(pidFile));
    ::kill(::getpid(), SIGTERM);  // as a session that ends would
  });
  signaller->start(20);
  Next();
  ASSERT_NE(compiler, 0);
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->Publishing());
  // Signal 0 sends nothing and only asks whether the process exists. One that ended but was not
  // waited for still counts, so this also shows that the wizard collected it.
  EXPECT_NE(::kill(compiler, 0), 0) << "the compiler was ended";
  EXPECT_FALSE(fs::exists(workFolder)) << "what the run made is gone";
  EXPECT_FALSE(fs::exists(BookErrorLog(world)));
  EXPECT_FALSE(fs::exists(sources()));
  EXPECT_FALSE(fs::exists(world.library() + kBookName + ".lit"));
  platform::ForgetTerminationRequest();  // the tests after this one go on
}

TEST_F(Publishing, TwoWizardsSideBySideEachPublishTheirOwnEbook) {
  WriteSmallBook(world, world.source());
  InstallFakeCompiler(world, "succeed");
  WalkNewEbookToPublish(world.source(), {"ch1.htm"});
  ui().ebFN->setText("First");
  // What the first window has put into its work folder (a cover, say).
  world.Write(form->WorkFolder() + "cover_image.jpg", "the first window's cover");
  // The first window stays open and keeps its work folder while form is free for the second.
  std::unique_ptr<TForm1> first = std::move(form);

  WalkNewEbookToPublish(world.source(), {"ch2.txt"});
  ui().ebFN->setText("Second");
  EXPECT_EQ(first->WorkFolder(), world.app() + "Temporary Ebook Files/");
  EXPECT_EQ(form->WorkFolder(), world.app() + "Temporary Ebook Files 2/");
  EXPECT_TRUE(fs::exists(first->WorkFolder() + "cover_image.jpg")) << "starting the second left the first's alone";
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished");
  // The number 2 runs through the folder and the log, so neither window writes over the other's
  // files.
  EXPECT_EQ(Recorded("arguments.txt"),
            "--epub\n--log\n" + world.app() + "Tessarc 2.log\n" + world.app() + "Temporary Ebook Files 2/Second.opf\n");
  form->close();
  EXPECT_FALSE(fs::exists(world.app() + "Temporary Ebook Files 2"));

  // The assignment destroys the second window and points the helpers at the first, whose cover
  // must have outlasted the other's whole run.
  form = std::move(first);
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished");
  EXPECT_THAT(Recorded("files.txt"), HasSubstr("cover_image.jpg"));
  EXPECT_EQ(Recorded("arguments.txt"),
            "--epub\n--log\n" + world.app() + "Tessarc.log\n" + world.app() + "Temporary Ebook Files/First.opf\n");
  EXPECT_TRUE(fs::exists(world.library() + "First.lit"));
  EXPECT_TRUE(fs::exists(world.library() + "Second.lit"));
}

TEST_F(StoppingARun, TheCloseButtonAsksTheSameAndThenCloses) {
  // close() is refused both times: No lets the run go on, and Yes has to stop the run first, so
  // the window closes later, before Next returns.
  PublishAndStop([this] { EXPECT_FALSE(form->close()); });
  ExpectNothingLeft();
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(fs::exists(work())) << "closing removes the work folder";
}

// Two windows publishing one file name: the second is refused while the
// first runs, and the first's ebook and sources are filed whole.
TEST_F(Publishing, ASecondWindowPublishingTheSameNameIsRefusedWhileTheFirstRuns) {
  WriteSmallBook(world, world.source());
  InstallFakeCompiler(world, "hold");
  WalkNewEbookToPublish(world.source(), {"ch2.txt"});
  // Opened first but pressed second; the window in form is the one that runs. The books differ in
  // their document, ch1.htm against ch2.txt, so the saved sources tell whose run was filed.
  std::unique_ptr<TForm1> second = std::move(form);
  WalkNewEbookToPublish(world.source(), {"ch1.htm"});
  bool tried = false;
  auto* watcher = new QTimer(form.get());
  QObject::connect(watcher, &QTimer::timeout, [&, watcher] {
    if (tried || !FileExists(FakeCompilerRecord(world) + "running.txt")) return;
    tried = true;
    watcher->stop();
    // Runs inside the first window's Next. The refusal must return at once, as the release file
    // that lets the held compiler finish is written only after this click.
    Click(second->controls().btnNext);  // refused at once, while the first holds the name
    world.Write(world.app() + "fake_tessarc.release", "");
  });
  watcher->start(5);
  Next();
  ASSERT_TRUE(tried);
  EXPECT_EQ(form->CurrentPage(), "finished");
  EXPECT_EQ(second->CurrentPage(), "publish");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(dialogs.messages[0].text, "Another Lumevra window is publishing an ebook of this name.");
  EXPECT_TRUE(FileExists(sources() + "ch1.htm"));
  EXPECT_FALSE(FileExists(sources() + "ch2.txt")) << "nothing of the refused run";

  // Once the first has ended, the second publishes.
  form = std::move(second);
  InstallFakeCompiler(world, "succeed");
  Next();
  EXPECT_EQ(form->CurrentPage(), "finished");
  EXPECT_TRUE(FileExists(sources() + "ch2.txt"));
}

// A document of the book named like the publishing log keeps its name and
// its bytes in the saved sources; the log takes a numbered name, which the
// finished page's link opens.
TEST_F(Publishing, ADocumentNamedLikeThePublishingLogKeepsItsName) {
  WriteSmallBook(world, world.source());
  world.Write(world.source() + "publishing log.txt", "My own notes on publishing.\r\n");
  InstallFakeCompiler(world, "succeed");
  WalkNewEbookToPublish(world.source(), {"ch1.htm", "publishing log.txt"});
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished");
  EXPECT_EQ(ReadFileBytes(sources() + "publishing log.txt"), "My own notes on publishing.\r\n");
  // The document has the plain name, so the log takes the number 2. Its first words show that this
  // file is the compiler's log and not the user's notes.
  EXPECT_EQ(form->LastRun().log, sources() + "publishing log 2.txt");
  EXPECT_THAT(ReadFileBytes(sources() + "publishing log 2.txt"), StartsWith("[ERROR_NONE]"));
  ASSERT_TRUE(ui().lblFinishedViewLog->isVisibleTo(form.get())) << "the book has warnings";
  Click(ui().lblFinishedViewLog);
  ASSERT_FALSE(desktop.opened.empty());
  EXPECT_EQ(desktop.opened.back(), QUrl::fromLocalFile(QString::fromStdString(sources() + "publishing log 2.txt")));
}

// The EPUB edition: a box on the "publish" page, on unless the user turned
// it off at an earlier start (the settings file remembers), and a link on
// the finished page that reads the EPUB with the desktop's application for
// EPUB books.
TEST_F(Publishing, TheEpubBoxIsOnByDefaultAndRememberedInTheSettings) {
  const std::string settings = world.app() + "Lumevra.ini";
  WriteSmallBook(world, world.source());
  InstallFakeCompiler(world, "succeed");
  PrepareNewEbook(world.source());
  EXPECT_TRUE(Showing(ui().chkMakeEpub));
  EXPECT_EQ(ui().chkMakeEpub->text(), "Also make an &EPUB for other ebook readers.");
  EXPECT_TRUE(ui().chkMakeEpub->isChecked()) << "on at the first start";
  Click(ui().chkMakeEpub);
  ASSERT_FALSE(ui().chkMakeEpub->isChecked());
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished");
  EXPECT_THAT(Recorded("arguments.txt"), Not(HasSubstr("--epub")));
  EXPECT_EQ(NamesIn(world.library()), (std::set<std::string>{kBookName + ".lit"}));
  EXPECT_FALSE(ui().lblReadEpub->isVisibleTo(form.get())) << "no EPUB asked for, none to read";
  EXPECT_FALSE(ui().lblFinishedWarnings->isVisibleTo(form.get()) && ui().lblFinishedWarnings->text().contains("EPUB"));
  EXPECT_TRUE(form->close());
  // The line breaks on both sides make this match a whole line, not the tail of a longer key or
  // the start of a longer value.
  EXPECT_THAT(ReadFileBytes(settings), HasSubstr("\r\nMakeEpub=0\r\n"));

  // The next start keeps it off, until the user turns it on again.
  PrepareNewEbook(world.source());
  // A new window on the same settings file, so the unticked box must come from what the first one
  // wrote.
  EXPECT_FALSE(ui().chkMakeEpub->isChecked());
  Click(ui().chkMakeEpub);
  dialogs.answers.push_back(platform::Answer::Yes);  // leave without publishing
  EXPECT_TRUE(form->close());
  EXPECT_THAT(ReadFileBytes(settings), HasSubstr("\r\nMakeEpub=1\r\n"));
  Open();
  EXPECT_TRUE(ui().chkMakeEpub->isChecked());
}

TEST_F(Publishing, ReadTheEpubOpensItWithTheDesktopsApplicationForEpubBooks) {
  WriteSmallBook(world, world.source());
  InstallFakeCompiler(world, "succeed");
  for (const bool installed : {true, false}) {
    SCOPED_TRACE(installed ? "an application for EPUB books" : "none");
    // Set before the window opens, so each round's wizard finds the desktop it is meant for. The
    // list is emptied because the check below compares it whole.
    desktop.epubReaderInstalled = installed;
    desktop.epubsOpened.clear();
    PrepareNewEbook(world.source());
    Next();
    ASSERT_EQ(form->CurrentPage(), "finished");
    EXPECT_TRUE(FileExists(world.library() + kBookName + ".lit"));
    EXPECT_TRUE(FileExists(world.library() + kBookName + ".epub"));
    EXPECT_TRUE(ui().lblReadEpub->isVisibleTo(form.get()));
    EXPECT_EQ(ui().lblReadEpub->text(), "Read the EPUB");
    EXPECT_EQ(ui().lblReadEpub->isEnabled(), installed) << "greyed out without an application";
    EXPECT_FALSE(ui().lblFinishedWarnings->text().contains("EPUB")) << ui().lblFinishedWarnings->text().toStdString();
    // A click on a disabled label does nothing, so without an application the list must stay
    // empty.
    Click(ui().lblReadEpub);
    EXPECT_EQ(desktop.epubsOpened,
              installed ? std::vector<std::string>{world.library() + kBookName + ".epub"} : std::vector<std::string>{});
    EXPECT_TRUE(form->close());
  }
}

TEST_F(Publishing, AFailedEpubAloneEndsOnTheFinishedPageWithTheLogsWarning) {
  WriteSmallBook(world, world.source());
  InstallFakeCompiler(world, "noepub");
  // With a reader installed, the greyed link further down can only come from the missing EPUB.
  desktop.epubReaderInstalled = true;
  PrepareNewEbook(world.source());
  Next();
  ASSERT_EQ(form->CurrentPage(), "finished");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(fs::exists(BookErrorLog(world)));
  EXPECT_TRUE(FileExists(world.library() + kBookName + ".lit"));
  EXPECT_FALSE(FileExists(world.library() + kBookName + ".epub"));

  // The compiler's warning about the EPUB and the two files the wizard left out.
  QLabel* warning = ui().lblFinishedWarnings;
  EXPECT_TRUE(warning->isVisibleTo(form.get()));
  EXPECT_EQ(warning->text(), "The ebook was made with 3 warnings; its EPUB was not.");
  // Measured in pixels with the label's own font, so longer wording that would be cut off is
  // noticed.
  EXPECT_LE(warning->fontMetrics().horizontalAdvance(warning->text()), warning->width()) << "fits its line";
  // An EPUB was asked for, so the link is shown but disabled; with the box unticked it is hidden
  // altogether.
  EXPECT_TRUE(ui().lblReadEpub->isVisibleTo(form.get()));
  EXPECT_FALSE(ui().lblReadEpub->isEnabled()) << "no EPUB to read";
  ASSERT_TRUE(ui().lblFinishedViewLog->isVisibleTo(form.get()));
  Click(ui().lblFinishedViewLog);
  ASSERT_FALSE(desktop.opened.empty());
  EXPECT_EQ(desktop.opened.back(), QUrl::fromLocalFile(QString::fromStdString(form->LastRun().log)));
  const std::string log = ReadFileBytes(form->LastRun().log);
  EXPECT_THAT(log, HasSubstr("the EPUB could not be made: No space left on device."));
  EXPECT_THAT(log, HasSubstr("was not made"));
}

}  // namespace
}  // namespace lumevra::testing
