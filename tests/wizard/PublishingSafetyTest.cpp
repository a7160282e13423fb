// A publication touches only the folders its steps name, whatever the
// documents link to, and every fault ends on a page that says what happened.
#include <QCoreApplication>
#include <filesystem>
#include <functional>
#include <map>

#include "support/Mounts.h"
#include "util/Files.h"
#include "wizard/WizardFixture.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

using platform::MessageKind;

const std::string kName = "Jane Austen - Emma";

// Every entry below a folder (links not followed): its kind, size and a hash
// of its content or link target.
std::map<std::string, std::string> Snapshot(const std::string& root) {
  std::map<std::string, std::string> entries;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string path = it->path().string();
    if (it->is_symlink()) {
      entries[path] = "link " + fs::read_symlink(it->path()).string();
    } else if (it->is_directory()) {
      entries[path] = "folder";
    } else {
      const std::string bytes = ReadFileBytes(path);
      entries[path] = "file " + std::to_string(bytes.size()) + " " + std::to_string(std::hash<std::string>{}(bytes));
    }
  }
  return entries;
}

class PublishingSafety : public WizardTest {
 protected:
  void InstallCompiler(const std::string& program) {
    fs::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/" + program, world.app() + "Tessarc",
                  fs::copy_options::overwrite_existing);
  }

  void PrepareNewEbook(const std::vector<std::string>& documents) {
    Open();
    form->EbookGracePeriodMs = 200;
    FillRequiredEntries();
    form->SourceFolder = world.source();
    for (const auto& document : documents) ui().lbAddDocs->addItem(QString::fromStdString(document));
    GoTo("publish");
  }

  std::string errorLog() const { return world.documents() + "error log - " + kName + ".txt"; }
};

TEST_F(PublishingSafety, HostileLinksChangeNothingOutsideTheNamedFolders) {
  const std::string source = world.source();
  const std::string longName(4000, 'a');
  world.Write(world.root() + "x.htm", "outside the source folder");
  world.Write(world.root() + "secret.htm", "<html>secret</html>");
  world.Write(world.root() + "abs.htm", "absolute");
  fs::create_symlink(world.root() + "secret.htm", source + "link.htm");
  world.Write(source + "\xff\xfe.png", "not UTF-8");
  world.Write(source + "line.htm", "second part of a name with a line break");
  world.Write(source + "ch1.htm",
              "<html><body>\n"
              "<a href=\"../x.htm\">up</a> <a href=\"" + world.root() + "abs.htm\">absolute</a>\n"
              "<a href=\"new\nline.htm\">newline</a> <a href=\"" + longName + ".htm\">long</a>\n"
              "<a href=\"link.htm\">link</a> <img src=\"\xff\xfe.png\"> <img src=\"../secret.png\">\n"
              "<link rel=\"stylesheet\" href=\"../../etc/passwd.css\">\n"
              "</body></html>\n");
  InstallCompiler("Tessarc");
  PrepareNewEbook({"ch1.htm"});

  const auto before = Snapshot(world.root());
  Next();
  EXPECT_EQ(form->CurrentPage, "finished") << ReadFileBytes(world.app() + "Tessarc.log");
  const auto after = Snapshot(world.root());

  // Only the work folder, the saved sources, the library and the logs may
  // differ.
  const std::vector<std::string> allowed = {world.work(), world.documents() + kName + "/",
                                            world.documents() + kName, world.library(),
                                            world.documents() + "My Library", world.app() + "Tessarc.log",
                                            errorLog()};
  auto isAllowed = [&](const std::string& path) {
    for (const auto& prefix : allowed)
      if (path == prefix || path.rfind(prefix, 0) == 0) return true;
    return false;
  };
  for (const auto& [path, entry] : before) {
    if (isAllowed(path)) continue;
    auto found = after.find(path);
    ASSERT_NE(found, after.end()) << "removed: " << path;
    EXPECT_EQ(found->second, entry) << "changed: " << path;
  }
  for (const auto& [path, entry] : after)
    EXPECT_TRUE(before.count(path) || isAllowed(path)) << "created: " << path;

  // Nothing from outside the source folder came in by name.
  EXPECT_FALSE(fs::exists(world.work() + "x.htm"));
  EXPECT_FALSE(fs::exists(world.work() + "secret.png"));
  EXPECT_TRUE(fs::exists(world.work() + "ch1.htm"));
}

TEST_F(PublishingSafety, ADocumentThatCannotBeReadEndsOnTheErrorsPage) {
  world.Write(world.source() + "ch1.htm", "<html>one</html>");
  bool unreadable = false;
  const auto mount = ScopedMount::UnreadableFile(world.source() + "ch2.htm", &unreadable);
  if (!unreadable) GTEST_SKIP() << "no way to make a file unreadable here";
  InstallCompiler("fake_tessarc");
  Open();
  form->EbookGracePeriodMs = 200;
  FillRequiredEntries();
  form->SourceFolder = world.source();
  ui().lbAddDocs->addItem("ch1.htm");
  ui().lbAddDocs->addItem("ch2.htm");
  ui().cbAddDocsCreateTOC->setChecked(false);
  GoTo("publish");
  Next();
  ASSERT_EQ(form->CurrentPage, "errors");
  const std::string log = ReadFileBytes(errorLog());
  EXPECT_NE(log.find("Cannot read file"), std::string::npos) << log;
  EXPECT_NE(log.find("ch2.htm"), std::string::npos) << log;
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
  form->SourceFolder = world.source();
  ui().lbAddDocs->addItem("ch1.htm");
  ui().lbAddDocs->addItem("ch2.htm");
  GoTo("toc");  // the fill reads every document for its anchors
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Error);
  EXPECT_TRUE(dialogs.messages[0].text.contains("Cannot read file")) << dialogs.messages[0].text.toStdString();
  Back();
  EXPECT_EQ(form->CurrentPage, "add_documents") << "the wizard stays usable";
}

TEST_F(PublishingSafety, ALibraryThatCannotBeMadeIsReported) {
  world.Write(world.source() + "ch1.htm", "<html>one</html>");
  world.Write(world.documents() + "My Library", "a file where the library folder should be");
  InstallCompiler("fake_tessarc");
  PrepareNewEbook({"ch1.htm"});
  Next();
  ASSERT_EQ(form->CurrentPage, "errors");
  const std::string log = ReadFileBytes(errorLog());
  EXPECT_NE(log.find("could not be copied into the library folder"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(world.documents() + kName + "/ch1.htm")) << "the sources are saved all the same";
}

TEST_F(PublishingSafety, ADocumentsFolderThatCannotBeWrittenIsReportedInAMessage) {
  world.Write(world.source() + "ch1.htm", "<html>one</html>");
  fs::remove_all(world.documents());
  world.Write(world.home() + "Documents", "a file where the documents folder should be");
  InstallCompiler("fake_tessarc");
  PrepareNewEbook({"ch1.htm"});
  Next();
  ASSERT_EQ(form->CurrentPage, "errors");
  ASSERT_FALSE(dialogs.messages.empty());
  const auto& message = dialogs.messages.back();
  EXPECT_EQ(message.kind, MessageKind::Warning);
  EXPECT_TRUE(message.text.contains("The sources could not be saved")) << message.text.toStdString();
  EXPECT_TRUE(message.text.contains("library folder")) << message.text.toStdString();
  EXPECT_EQ(ReadFileBytes(world.home() + "Documents"), "a file where the documents folder should be");
  Next();
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace lumevra::testing
