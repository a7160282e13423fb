// Publishing an existing OEB package through the real window.
#include <QCoreApplication>
#include <filesystem>

#include "publish/CreatedWithPage01.h"
#include "support/TestBook.h"
#include "util/Files.h"
#include "util/Text.h"
#include "wizard/WizardFixture.h"

namespace fs = std::filesystem;

namespace lumevra::testing {
namespace {

using platform::MessageKind;

// The title goes in as raw XML, so the default reads "Emma & Friends" once parsed. The items must
// be complete lines with their line ends, and one of them needs the id "toc", because the spine
// refers to it.
std::string Package(const std::string& items, const std::string& title = "Emma &amp; Friends") {
  return "<package unique-identifier=\"x\">\r\n  <metadata><dc-metadata>\r\n    <dc:Title>" + title +
         "</dc:Title>\r\n  </dc-metadata></metadata>\r\n  <manifest>\r\n" + items +
         "  </manifest>\r\n  <spine>\r\n    <itemref idref=\"toc\" />\r\n  </spine>\r\n</package>\r\n";
}

class ExistingPackage : public WizardTest {
 protected:
  std::string packagePath;

  // Writes the package together with the files a manifest may list. Each test decides through its
  // items which of them belong to the book. The package's file name, Emma, later names the
  // published files.
  void WritePackage(const std::string& text) {
    packagePath = world.Write(world.source() + "Emma.opf", text);
    world.Write(world.source() + "toc.htm", "<html>my own contents</html>");
    world.Write(world.source() + "ch1.htm", "<html>one</html>");
    world.Write(world.source() + "style.css", "p {}");
  }

  // Chooses the package on the source page and presses Next on "publish".
  void PublishPackage(const std::string& path) {
    // Package and compiler must be in place before this call, since the second Next starts
    // publishing. The page reached at the end is not checked here, because some tests expect to
    // stay on "publish".
    Open();
    form->SetEbookGracePeriod(200);
    GoTo("source");
    Click(ui().rbSourceOPF);
    Type(ui().ebSourceOPF, QString::fromStdString(path));
    Next();
    // For a package, Next leads from "source" straight to "publish"; the title and document pages
    // in between are skipped.
    ASSERT_EQ(form->CurrentPage(), "publish");
    Next();
  }
};

TEST_F(ExistingPackage, APackageThatPassesTheChecksIsPublished) {
  const std::string text = Package(
      "    <item id=\"toc\" href=\"TOC.HTM\" media-type=\"text/html\" />\r\n"
      "    <item id=\"ch1\" href=\"ch1.htm\"\r\n          media-type=\"text/html\" />\r\n"
      "    <item id=\"css\" href=\"style.css\" media-type=\"text/css\" />\r\n");
  WritePackage(text);
  // The manifest asks for TOC.HTM, so the file is renamed to match on a file system that respects
  // case. The later check for toc.htm then shows that no second contents page was generated.
  fs::rename(world.source() + "toc.htm", world.source() + "TOC.HTM");
  InstallFakeCompiler(world);
  PublishPackage(packagePath);

  ASSERT_EQ(form->CurrentPage(), "finished") << dialogs.texts().join("|").toStdString();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(ui().ebTitle->text(), "Emma & Friends");
  EXPECT_EQ(ui().ebFN->text(), "Emma") << "the package's name, not the proposed default";
  EXPECT_EQ(form->SourceFolder(), world.source());
  EXPECT_EQ(ReadFileBytes(world.work() + "Emma.opf"), text) << "the package stays as it was";
  // The compiler is given a package with extra entries, while the copy in the work folder keeps
  // the user's bytes. The two must therefore not be the same file.
  EXPECT_EQ(ReadFileBytes(FakeCompilerRecord(world) + "package.opf"), WithCreatedWithEntries(text));
  EXPECT_EQ(ReadFileBytes(world.work() + "TOC.HTM"), "<html>my own contents</html>") << "no generated page";
  EXPECT_FALSE(fs::exists(world.work() + "toc.htm"));
  EXPECT_TRUE(fs::exists(world.work() + "ch1.htm"));
  EXPECT_TRUE(fs::exists(world.library() + "Emma.lit"));
  EXPECT_TRUE(fs::exists(world.library() + "Emma.epub")) << "an existing package gets its EPUB too";
  EXPECT_EQ(ui().lblFinishedReadEbook->text(), "Read \"Emma & Friends\"");
}

TEST_F(ExistingPackage, AnOpf2PackageOnOneLineIsCompiledByTheRealCompiler) {
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" "
      "unique-identifier=\"id\"><metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>One "
      "Line</dc:title><dc:identifier id=\"id\">urn:x:1</dc:identifier><dc:language>en</dc:language></metadata>"
      "<manifest><item id=\"ch1\" href=\"ch1.htm\" media-type=\"application/xhtml+xml\"/></manifest>"
      "<spine><itemref idref=\"ch1\"/></spine></package>";
  WritePackage(text);
  // The compiler is taken from beside the test program, so it has to be built into the same
  // folder.
  fs::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/Tessarc", world.app() + "Tessarc");
  PublishPackage(packagePath);
  ASSERT_EQ(form->CurrentPage(), "finished") << ReadFileBytes(world.app() + "Tessarc.log");
  EXPECT_TRUE(fs::exists(world.library() + "Emma.lit"));
  EXPECT_EQ(ReadFileBytes(world.work() + "Emma.opf"), text) << "the package comes out byte for byte";
  // The copy kept under the user's documents is compared too: the additions made for the compiler
  // must not reach it either.
  EXPECT_EQ(ReadFileBytes(world.documents() + "Emma/Emma.opf"), text);
}

TEST_F(ExistingPackage, AFailedCheckShowsItsWarningAndReturnsToThePublishPage) {
  WritePackage(
      Package("    <item id=\"toc\" href=\"toc.htm\" media-type=\"text/html\" />\r\n"
              "    <item id=\"a\" href=\"gone1.htm\" media-type=\"text/html\" />\r\n"
              "    <item id=\"b\" href=\"gone2.htm\" media-type=\"text/html\" />\r\n"));
  InstallFakeCompiler(world);
  PublishPackage(packagePath);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
  // The missing files are named in the reverse of their manifest order, gone2.htm before
  // gone1.htm. The present toc.htm is not mentioned.
  EXPECT_EQ(dialogs.messages[0].text,
            "\"gone2.htm\"\r\n\"gone1.htm\"\r\n\r\n"
            "Files listed in the manifest could not be found in the source folder.");
  EXPECT_TRUE(form->isVisible()) << "the program stays open";
  EXPECT_EQ(form->CurrentPage(), "publish");
  EXPECT_TRUE(ui().btnBack->isEnabled());
  EXPECT_TRUE(ui().btnNext->isEnabled());
  EXPECT_FALSE(fs::exists(FakeCompilerRecord(world))) << "the compiler never ran";

  // Mended in its folder, the package publishes on the next try.
  world.Write(world.source() + "gone1.htm", "<p>one</p>");
  world.Write(world.source() + "gone2.htm", "<p>two</p>");
  // The same window tries again from the page it returned to, so the check must look at the source
  // folder anew and not keep its earlier result.
  Next();
  EXPECT_EQ(form->CurrentPage(), "finished") << dialogs.texts().join("|").toStdString();
}

TEST_F(ExistingPackage, APackageThatCannotBeFoundIsReportedOnThePublishPage) {
  InstallFakeCompiler(world);
  const std::string missing = world.source() + "nowhere.opf";
  // No package is written in this test, so the path leads nowhere, and the message must repeat it
  // in full.
  PublishPackage(missing);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text.toStdString(), "The package file \"" + missing + "\" could not be found.");
  EXPECT_EQ(form->CurrentPage(), "publish");
  EXPECT_TRUE(form->isVisible());
}

TEST_F(ExistingPackage, AFileThatIsNotAPackageIsRefusedOnThePublishPage) {
  // A valid Emma.opf stands beside Emma.txt, so a program that merely swapped the extension would
  // publish the wrong file and seem to succeed.
  WritePackage(Package("    <item id=\"toc\" href=\"toc.htm\" media-type=\"text/html\" />\r\n"));
  world.Write(world.source() + "Emma.txt", "notes, not a package");
  InstallFakeCompiler(world);
  Open();
  GoTo("source");
  Click(ui().rbSourceOPF);
  Type(ui().ebSourceOPF, QString::fromStdString(world.source() + "Emma.txt"));
  GoTo("publish");
  Next();
  EXPECT_EQ(form->CurrentPage(), "publish") << "the user can go back and choose another file";
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
  EXPECT_TRUE(dialogs.messages[0].text.contains("its name must end in \".opf\""))
      << dialogs.messages[0].text.toStdString();
  EXPECT_FALSE(fs::exists(FakeCompilerRecord(world))) << "the neighbouring Emma.opf was not published";
  // Back returns to "source", the page before "publish" for a package, where another file can be
  // chosen.
  Back();
  EXPECT_EQ(form->CurrentPage(), "source");
}

}  // namespace
}  // namespace lumevra::testing
