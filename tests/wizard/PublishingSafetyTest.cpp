// A publication touches only the folders its steps name, whatever the
// documents link to, and every fault ends on a page that says what happened.
#include <gmock/gmock.h>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "compiler/LitReader.h"
#include "support/FolderContents.h"
#include "support/Mounts.h"
#include "support/TestBook.h"
#include "util/Files.h"
#include "wizard/WizardFixture.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

using platform::MessageKind;
using ::testing::HasSubstr;
using ::testing::Not;

class PublishingSafety : public WizardTest {
 protected:
  void PrepareNewEbook(const std::vector<std::string>& documents) { WalkNewEbookToPublish(world.source(), documents); }

  std::string ebook() const { return world.library() + kBookName + ".lit"; }

  // Presses Next on "publish" with a snapshot of the whole temporary root
  // before and after: outside `allowed` (and the compiler's log) nothing
  // may be created, changed or removed.
  void PublishChangingOnly(std::vector<std::string> allowed) {
    allowed.push_back(world.work());
    allowed.push_back(world.app() + "Tessarc.log");
    allowed.push_back(world.app() + "ebooks/");  // the descriptions of the ebooks made
    const auto before = Snapshot(world.root());
    Next();
    const auto after = Snapshot(world.root());
    // A place covers itself and what lies below it. The closing slash is cut and put back for the
    // prefix test, so "lib/" covers "lib" and "lib/a.lit" but not "library2".
    auto isAllowed = [&](const std::string& path) {
      for (std::string place : allowed) {
        if (place.back() == '/') place.pop_back();
        if (path == place || path.rfind(place + "/", 0) == 0) return true;
      }
      return false;
    };
    // Two passes are needed: entries of the first snapshot show what was removed or changed, those
    // of the second what was created. The ASSERT stops at a removed path because there is no later
    // entry to compare with.
    for (const auto& [path, entry] : before) {
      if (isAllowed(path)) continue;
      auto found = after.find(path);
      ASSERT_NE(found, after.end()) << "removed: " << path;
      EXPECT_EQ(found->second, entry) << "changed: " << path;
    }
    for (const auto& [path, entry] : after) EXPECT_TRUE(before.count(path) || isAllowed(path)) << "created: " << path;
  }

  // The documents, pictures and style sheets of an ebook, decoded, joined.
  static std::string EbookContent(const std::string& path) {
    const tessarc::testing::LitFile lit = tessarc::testing::ReadLitFile(path);
    std::string content;
    // Only names below /data/ with a length above zero are read; other entries of the ebook add
    // nothing to the text.
    for (const auto& entry : lit.entries())
      if (entry.name.rfind("/data/", 0) == 0 && entry.length > 0) content += lit.Stream(entry.name);
    return content;
  }
};

// A run that fails once its files are gathered, with the real compiler,
// keeps the library's older ebook and EPUB and the saved sources byte for
// byte, and the errors page says nothing was changed.
TEST_F(PublishingSafety, ARunThatFailsLeavesTheLibraryAndTheSourcesAsTheyWere) {
  const struct {
    const char* what;
    bool fullWorkFolder;  // else a document past its size limit
  } cases[] = {{"a document past its size limit", false}, {"a work folder that fills up", true}};
  InstallRealCompiler(world);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round writes its starting files anew. ch2.htm is removed before the walk, so the second
    // round does not begin with the oversized file of the first; removing a file that does not
    // exist is no error.
    world.Write(world.source() + "ch1.htm", "<html>one</html>");
    world.Write(world.library() + kBookName + ".lit", "ITOLITLS the older ebook");
    world.Write(world.library() + kBookName + ".epub", "PK the older EPUB");
    world.Write(world.documents() + kBookName + "/ch1.htm", "the older chapter one");
    fs::remove(world.source() + "ch2.htm");
    PrepareNewEbook({"ch1.htm", "ch2.htm"});
    std::unique_ptr<ScopedMount> mount;
    if (c.fullWorkFolder) {
      // The small file system goes on top of the work folder, whose name is known only once the
      // walk has opened the window. Its 64 KiB cannot take ch2.htm, which is over 256 KiB.
      mount = ScopedMount::TinyFileSystem(form->WorkFolder(), 64 * 1024);
      if (!mount) {
        std::cout << "[  SKIPPED ] " << c.what << ": mounting a small file system needs root\n";
        continue;
      }
      world.Write(world.source() + "ch2.htm", "<html>" + std::string(256 * 1024, 'x') + "</html>");
    } else {
      world.Write(world.source() + "ch2.htm", "");
      fs::resize_file(world.source() + "ch2.htm", kLargestDocument + 1);  // sparse: takes no room
    }
    // Taken after the walk and just before Next, so a difference found later comes from the run
    // itself.
    const auto library = Snapshot(world.library());
    const auto sources = Snapshot(world.documents() + kBookName);
    Next();
    EXPECT_EQ(form->CurrentPage(), "errors");
    EXPECT_EQ(Snapshot(world.library()), library);
    EXPECT_EQ(Snapshot(world.documents() + kBookName), sources);
    EXPECT_TRUE(ui().lblFailed->text().endsWith(" Nothing in My Library or in your saved sources was changed."));
    const std::string log = ReadFileBytes(BookErrorLog(world));
    EXPECT_THAT(log, HasSubstr("ch2.htm"));
    // A folder with a file system mounted on it cannot be removed, so the mount goes before the
    // window closes and clears its work folder.
    mount.reset();
    form->close();
  }
}

// Yes to the stop question, from Cancel or the window's close button, stops
// the run even when the compiler made the ebook and ended while the question
// was open: nothing is filed or saved.
TEST_F(PublishingSafety, YesToTheStopQuestionWhileTheCompileEndsFilesNothing) {
  // Enough pages that the compiler is still at work when the question comes.
  std::vector<std::string> documents;
  std::string page = "<html><body>";
  for (int i = 0; i < 400; ++i) page += "<p>Paragraph " + std::to_string(i) + " of a long chapter, with words.</p>\n";
  page += "</body></html>";
  for (int i = 1; i <= 40; ++i) {
    documents.push_back("ch" + std::to_string(i) + ".htm");
    world.Write(world.source() + documents.back(), page);
  }
  world.Write(world.library() + kBookName + ".lit", "ITOLITLS the older ebook");
  world.Write(world.library() + kBookName + ".epub", "PK the older EPUB");
  world.Write(world.documents() + kBookName + "/ch1.htm", "the older chapter one");
  InstallRealCompiler(world);
  const auto library = Snapshot(world.library());
  const auto sources = Snapshot(world.documents() + kBookName);

  for (const bool closeButton : {false, true}) {
    SCOPED_TRACE(closeButton ? "the close button" : "Cancel");
    PrepareNewEbook(documents);
    const std::string work = form->WorkFolder();
    // The compiler has ended once this process has no child left.
    auto compilerEnded = [&] {
      // Linux lists the children of a thread here, so a first word that cannot be read means an
      // empty list. The .lit file alone would not prove the end, as the compiler may still be
      // writing it.
      std::ifstream children("/proc/self/task/" + std::to_string(::getpid()) + "/children");
      std::string child;
      return FileExists(work + kBookName + ".lit") && !(children >> child);
    };
    bool asked = false, endedBeforeTheAnswer = false;
    // Holds the question open until the compiler is done. The wait handles events meanwhile, so
    // the window can learn that the process ended before it gets the Yes, which is the order this
    // test is about.
    dialogs.whileAsking = [&] { endedBeforeTheAnswer = QTest::qWaitFor(compilerEnded, 60000); };
    dialogs.answers.push_back(platform::Answer::Yes);
    auto* watcher = new QTimer(form.get());
    // Next does not return until the run is over, so the stop has to come from a timer that fires
    // inside its event loop. The locals caught by reference outlive those calls because Next
    // blocks this scope.
    QObject::connect(watcher, &QTimer::timeout, [&, watcher] {
      if (asked || !ui().lblPublishingStep->text().startsWith("Reading")) return;
      // Set before the click: the wait during the question handles events too, and a further
      // timeout must not ask again.
      asked = true;
      watcher->stop();
      if (closeButton)
        form->close();
      else
        Click(ui().btnCancel);
    });
    watcher->start(0);
    Next();
    ASSERT_TRUE(asked) << "the compiler ended before its progress showed";
    ASSERT_TRUE(endedBeforeTheAnswer);
    if (closeButton) {
      EXPECT_FALSE(form->isVisible());
    } else {
      EXPECT_EQ(form->CurrentPage(), "publish");
      EXPECT_FALSE(FileExists(work + kBookName + ".lit")) << "what the run made is removed";
    }
    EXPECT_EQ(Snapshot(world.library()), library);
    EXPECT_EQ(Snapshot(world.documents() + kBookName), sources);
    EXPECT_FALSE(FileExists(BookErrorLog(world)));
    // The callback refers to locals of this round and would wait a full minute for an ebook
    // already removed when the closing question comes. Only the Cancel round still has a window to
    // leave, so only it needs a second answer.
    dialogs.whileAsking = nullptr;
    if (!closeButton) dialogs.answers.push_back(platform::Answer::Yes);  // leave without publishing
    form->close();
  }
}

TEST_F(PublishingSafety, HostileLinksChangeNothingOutsideTheNamedFolders) {
  const std::string source = world.source();
  // Far beyond the 255 bytes Linux allows for one file name, so looking up this link fails with an
  // error of its own instead of a plain "not found".
  const std::string longName(4000, 'a');
  world.Write(world.root() + "x.htm", "outside the source folder");
  world.Write(world.root() + "secret.htm", "<html>secret</html>");
  world.Write(world.root() + "abs.htm", "absolute");
  fs::create_symlink(world.root() + "secret.htm", source + "link.htm");
  world.Write(source + "\xff\xfe.png", "not UTF-8");
  world.Write(source + "line.htm", "second part of a name with a line break");
  world.Write(source + "ch1.htm",
              "<html><body>\n"
              "<a href=\"../x.htm\">up</a> <a href=\"" +
                  world.root() +
                  "abs.htm\">absolute</a>\n"
                  "<a href=\"new\nline.htm\">newline</a> <a href=\"" +
                  longName +
                  ".htm\">long</a>\n"
                  "<a href=\"link.htm\">link</a> <img src=\"\xff\xfe.png\"> <img src=\"../secret.png\">\n"
                  "<link rel=\"stylesheet\" href=\"../../etc/passwd.css\">\n"
                  "</body></html>\n");
  InstallRealCompiler(world);
  PrepareNewEbook({"ch1.htm"});
  PublishChangingOnly({world.documents() + kBookName, world.library(), BookErrorLog(world)});
  EXPECT_EQ(form->CurrentPage(), "finished") << ReadFileBytes(world.app() + "Tessarc.log");

  // Nothing from outside the source folder came in by name.
  EXPECT_FALSE(fs::exists(world.work() + "x.htm"));
  EXPECT_FALSE(fs::exists(world.work() + "secret.png"));
  // Shows that the work folder was filled, without which the two checks above would hold for an
  // empty folder.
  EXPECT_TRUE(fs::exists(world.work() + "ch1.htm"));
}

TEST_F(PublishingSafety, FilesLinkedOutsideTheSourceFolderAppearNowhere) {
  const std::string source = world.source();
  world.Write(world.root() + "secret.htm", "<html><body>SECRET-PAGE</body></html>");
  world.Write(world.home() + ".ssh/id_rsa", "SECRET-KEY");
  world.Write(source + "real.htm", "<html><body>inside</body></html>");
  fs::create_symlink(world.root() + "secret.htm", source + "notes.htm");
  fs::create_symlink(world.home() + ".ssh/id_rsa", source + "key.htm");
  // A relative target is read from the link's own folder, so this one stays inside the source
  // folder, unlike the two above.
  fs::create_symlink("real.htm", source + "inside.htm");
  world.Write(source + "ch1.htm",
              "<html><body><a href=\"notes.htm\">notes</a> <a href=\"key.htm\">key</a>\n"
              "<a href=\"inside.htm\">inside</a></body></html>\n");
  InstallRealCompiler(world);
  PrepareNewEbook({"ch1.htm"});
  PublishChangingOnly({world.documents() + kBookName, world.library(), BookErrorLog(world)});
  ASSERT_TRUE(fs::exists(ebook())) << ReadFileBytes(world.app() + "Tessarc.log");

  // Both the working copy and the saved sources are searched, since a linked file could be left
  // out of the ebook yet still be copied along the way.
  for (const std::string& folder : {world.work(), world.documents() + kBookName + "/"})
    for (const auto& [path, entry] : Snapshot(folder)) EXPECT_THAT(entry, Not(HasSubstr("SECRET"))) << path;
  // Searched in decoded form, because the bytes of the .lit file need not show its text as
  // written.
  const std::string content = EbookContent(ebook());
  EXPECT_THAT(content, Not(HasSubstr("SECRET")));
  EXPECT_THAT(content, HasSubstr("inside")) << "a link that stays inside the folder still works";
}

TEST_F(PublishingSafety, AnEbookNamedLikeTheLibraryIsRefusedAndTheLibraryKept) {
  world.Write(world.library() + "Persuasion.lit", "an older ebook");
  world.Write(world.library() + "Sanditon.lit", "another older ebook");
  // Saving sources under the name Shelf would follow this link into the library, though the names
  // differ; My Library is that folder's own name.
  fs::create_symlink(world.library(), world.documents() + "Shelf");
  world.Write(world.source() + "ch1.htm", "<html>one</html>");
  InstallRealCompiler(world);
  PrepareNewEbook({"ch1.htm"});
  for (const char* name : {"My Library", "Shelf"}) {
    ui().ebFN->setText(name);
    // With an empty list even the error log and the library must stay as they were: the refusal
    // comes before anything is written there.
    PublishChangingOnly({});
    EXPECT_EQ(form->CurrentPage(), "publish") << name;
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.messages.back().text.contains("which is your ebook library folder"))
        << dialogs.messages.back().text.toStdString();
  }
  // Without saving the sources nothing goes into that folder: the name is fine.
  Click(ui().cbPublishSaveSources);
  // The name is still Shelf from the last round of the loop. The new files are listed one by one,
  // so a change to the two older ebooks would be reported.
  PublishChangingOnly({world.library() + "Shelf.lit", world.library() + "Shelf.epub", BookErrorLog(world),
                       form->DataFolder() + "publishing log - Shelf.txt"});
  EXPECT_EQ(form->CurrentPage(), "finished") << ReadFileBytes(world.app() + "Tessarc.log");
  EXPECT_EQ(ReadFileBytes(world.library() + "Persuasion.lit"), "an older ebook");
  EXPECT_EQ(ReadFileBytes(world.library() + "Sanditon.lit"), "another older ebook");
}

TEST_F(PublishingSafety, AnEbookNamedLikeADocumentsFolderKeepsItsOtherFiles) {
  world.Write(world.documents() + "Work/report.txt", "the user's report");
  world.Write(world.documents() + "Work/budget.htm", "the user's budget");
  world.Write(world.source() + "ch1.htm", "<html>one</html>");
  InstallRealCompiler(world);
  PrepareNewEbook({"ch1.htm"});
  ui().ebFN->setText("Work");
  // Only the files this run saves are listed, not the folder Work/, so a lost or altered
  // report.txt or budget.htm would show up in the comparison.
  PublishChangingOnly({world.documents() + "Work/Work.opf", world.documents() + "Work/ch1.htm",
                       world.documents() + "Work/toc.htm", world.documents() + "Work/cover_image.jpg",
                       world.documents() + "Work/publishing log.txt", world.documents() + "Work/ebook description.json",
                       world.library()});
  EXPECT_EQ(form->CurrentPage(), "finished") << ReadFileBytes(world.app() + "Tessarc.log");
  EXPECT_TRUE(fs::exists(world.documents() + "Work/Work.opf")) << "this publication's sources are saved";
}

TEST_F(PublishingSafety, FilesInTheProgramFolderNamedLikeThePackagesItemsSurvive) {
  const std::string package =
      "<package unique-identifier=\"x\">\r\n<metadata><dc-metadata><dc:Title>Emma</dc:Title></dc-metadata>"
      "</metadata>\r\n<manifest>\r\n"
      "    <item id=\"toc\" href=\"toc.htm\" media-type=\"text/html\" />\r\n"
      "    <item id=\"ch1\" href=\"chapter1.htm\" media-type=\"text/html\" />\r\n"
      "    <item id=\"n\" href=\"notes.txt\" media-type=\"text/plain\" />\r\n"
      "</manifest>\r\n<spine>\r\n<itemref idref=\"toc\" />\r\n<itemref idref=\"ch1\" />\r\n</spine>\r\n"
      "</package>\r\n";
  world.Write(world.source() + "Emma.opf", package);
  world.Write(world.source() + "toc.htm", "<html><a href=\"chapter1.htm\">one</a></html>");
  world.Write(world.source() + "chapter1.htm", "<html>one</html>");
  world.Write(world.source() + "notes.txt", "notes");
  // These carry the names of the package's items and of the created-with files. The program folder
  // is not among the allowed places, so overwriting one of them or clearing it away after the run
  // fails the test.
  for (const char* name : {"toc.htm", "chapter1.htm", "notes.txt", "Lumevra_ad.htm", "Lumevra_ad.jpg"})
    world.Write(world.app() + name, "the user's own file");
  InstallRealCompiler(world);
  Open();
  GoTo("source");
  Click(ui().rbSourceOPF);
  Type(ui().ebSourceOPF, QString::fromStdString(world.source() + "Emma.opf"));
  GoTo("publish");
  PublishChangingOnly({world.documents() + "Emma", world.library()});
  EXPECT_EQ(form->CurrentPage(), "finished") << ReadFileBytes(world.app() + "Tessarc.log");
}

TEST_F(PublishingSafety, ALibraryThatFillsUpKeepsTheOldEbook) {
  fs::create_directories(world.library());
  // The folder must exist to be mounted on, and the old ebook is written afterwards because a
  // mount hides what the folder held before.
  const auto mount = ScopedMount::TinyFileSystem(world.library(), 48 * 1024);
  if (!mount) GTEST_SKIP() << "mounting a small file system needs root";
  world.Write(ebook(), "the old ebook");
  // A picture that does not compress makes the new ebook larger than the room left.
  std::string noise(96 * 1024, '\0');
  // A fixed start value gives the same bytes in each run. It must not be zero, since shifts and
  // exclusive-ors of zero stay zero and the picture would compress to almost nothing. 96 KiB of
  // noise cannot fit into 48 KiB.
  uint32_t state = 2463534242u;
  for (char& byte : noise) {
    state ^= state << 13, state ^= state >> 17, state ^= state << 5;
    byte = static_cast<char>(state);
  }
  world.Write(world.source() + "noise.jpg", noise);
  world.Write(world.source() + "ch1.htm", "<html>one <img src=\"noise.jpg\"></html>");
  InstallRealCompiler(world);
  PrepareNewEbook({"ch1.htm"});
  // The library is left out of the list, so the old ebook must keep its bytes and no half-written
  // copy may stay beside it.
  PublishChangingOnly({world.documents() + kBookName, BookErrorLog(world)});
  ASSERT_EQ(form->CurrentPage(), "errors");
  EXPECT_EQ(ReadFileBytes(ebook()), "the old ebook");
  const std::string log = ReadFileBytes(BookErrorLog(world));
  EXPECT_THAT(log, HasSubstr("No space left on device"));
}

TEST_F(PublishingSafety, ADocumentThatCannotBeReadEndsOnTheErrorsPage) {
  world.Write(world.source() + "ch1.htm", "<html>one</html>");
  bool unreadable = false;
  const auto mount = ScopedMount::UnreadableFile(world.source() + "ch2.htm", &unreadable);
  if (!unreadable) GTEST_SKIP() << "no way to make a file unreadable here";
  InstallFakeCompiler(world);
  Open();
  form->SetEbookGracePeriod(200);
  FillRequiredEntries();
  form->SetSourceFolder(world.source());
  ui().lbAddDocs->addItem("ch1.htm");
  ui().lbAddDocs->addItem("ch2.htm");
  // With the box unticked the fault is looked for in the run's log. The next test leaves the box
  // alone and meets the fault on the "toc" page.
  ui().cbAddDocsCreateTOC->setChecked(false);
  GoTo("publish");
  Next();
  ASSERT_EQ(form->CurrentPage(), "errors");
  const std::string log = ReadFileBytes(BookErrorLog(world));
  EXPECT_THAT(log, HasSubstr("Cannot read file"));
  EXPECT_THAT(log, HasSubstr("ch2.htm"));
  Next();
  EXPECT_FALSE(form->isVisible()) << "Finish still closes the program";
}

TEST_F(PublishingSafety, AnUnreadableDocumentOnTheTocPageIsReportedAndTheWizardGoesOn) {
  world.Write(world.source() + "ch1.htm", "<html><a name=\"one\">one</a></html>");
  bool unreadable = false;
  const auto mount = ScopedMount::UnreadableFile(world.source() + "ch2.htm", &unreadable);
  if (!unreadable) GTEST_SKIP() << "no way to make a file unreadable here";
  Open();
  FillRequiredEntries();
  form->SetSourceFolder(world.source());
  ui().lbAddDocs->addItem("ch1.htm");
  ui().lbAddDocs->addItem("ch2.htm");
  GoTo("toc");  // the fill reads every document for its anchors
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Error);
  EXPECT_TRUE(dialogs.messages[0].text.contains("Cannot read file")) << dialogs.messages[0].text.toStdString();
  Back();
  EXPECT_EQ(form->CurrentPage(), "add_documents") << "the wizard stays usable";
}

TEST_F(PublishingSafety, ALibraryThatCannotBeMadeIsReported) {
  world.Write(world.source() + "ch1.htm", "<html>one</html>");
  // A plain file in this place keeps the folder from being created, even for root.
  world.Write(world.documents() + "My Library", "a file where the library folder should be");
  InstallFakeCompiler(world);
  PrepareNewEbook({"ch1.htm"});
  Next();
  ASSERT_EQ(form->CurrentPage(), "errors");
  const std::string log = ReadFileBytes(BookErrorLog(world));
  EXPECT_THAT(log, HasSubstr("could not be copied into the library folder"));
  EXPECT_FALSE(fs::exists(world.documents() + kBookName)) << "without the ebook the sources are not saved either";
}

TEST_F(PublishingSafety, ADocumentsFolderThatCannotBeWrittenIsReportedInAMessage) {
  world.Write(world.source() + "ch1.htm", "<html>one</html>");
  // The library lies inside the documents folder, so this one file blocks both. The message
  // therefore has to name the sources and the library.
  fs::remove_all(world.documents());
  world.Write(world.home() + "Documents", "a file where the documents folder should be");
  InstallFakeCompiler(world);
  PrepareNewEbook({"ch1.htm"});
  Next();
  ASSERT_EQ(form->CurrentPage(), "errors");
  ASSERT_FALSE(dialogs.messages.empty());
  const auto& message = dialogs.messages.back();
  EXPECT_EQ(message.kind, MessageKind::Warning);
  EXPECT_TRUE(message.text.contains("The sources could not be saved")) << message.text.toStdString();
  EXPECT_TRUE(message.text.contains("library folder")) << message.text.toStdString();
  // The file in the way belongs to the user too and must not be removed to make room.
  EXPECT_EQ(ReadFileBytes(world.home() + "Documents"), "a file where the documents folder should be");
  Next();
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace lumevra::testing
