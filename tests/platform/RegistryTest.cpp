// The start-up look-ups, answered by the desktop's own libraries.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/Registry.h"
#include "support/Commands.h"
#include "support/TestFolders.h"
#include "util/Files.h"

namespace lumevra {
namespace {

using platform::EbookContentDir;
using platform::PersonalFolder;

// Nothing has written a user-dirs.dirs here, so the documents folder falls back to Documents in
// the home folder, and the library hangs below it.
TEST(Registry, DocumentsFolderDefaultsToHomeDocuments) {
  testing::TestFolders world;
  EXPECT_EQ(PersonalFolder(), world.home() + "Documents");
  EXPECT_EQ(EbookContentDir(), world.home() + "Documents/My Library");
}

TEST(Registry, DocumentsFolderFromUserDirs) {
  testing::TestFolders world;
  // The entry for the desktop folder and the comment line must be passed over, and $HOME replaced
  // by the home folder.
  world.Write(world.root() + "config/user-dirs.dirs",
              "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
              "XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n");
  EXPECT_EQ(PersonalFolder(), world.home() + "Papiere");
  // The file changes within one process, so a folder remembered from the first look-up would fail
  // here. The value's trailing slash must not be doubled: "docs/" gives "docs/My Library".
  world.Write(world.root() + "config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + world.root() + "docs/\"\n");
  EXPECT_EQ(EbookContentDir(), world.root() + "docs/My Library");
}

// What a fresh process finds as the ebook application once the desktop's
// index of the application folders is brought up to date, as installing an
// application does.
// With `epub`, the application for EPUB books.
std::string EbookApplicationFound(const testing::TestFolders& world, const std::string& ebookToOpen = "",
                                  bool epub = false) {
  // The index is rebuilt on each call, so entries written or removed since the last one count.
  // Folders that a test has not created are skipped.
  for (const char* folder : {"share/applications", "data/applications"})
    if (FolderExists(world.root() + folder))
      std::system(("update-desktop-database " + testing::Quote(world.root() + folder)).c_str());
  // The probe is expected beside the test program. Asking for that folder needs a QCoreApplication
  // to exist.
  const std::string probe = QCoreApplication::applicationDirPath().toStdString() + "/ebook_application_probe";
  std::string arguments = epub ? "--epub " : "";
  // After "--watch " (8 characters) the path comes already quoted and is passed on as it is; a
  // plain path is quoted below. The option goes before --epub because the probe looks for it
  // first. With no book at all, the probe prints the application it finds.
  if (ebookToOpen.starts_with("--watch "))
    arguments = "--watch " + arguments + ebookToOpen.substr(8);
  else if (!ebookToOpen.empty())
    arguments += testing::Quote(ebookToOpen);
  return testing::RunCommand(testing::Quote(probe) + " " + arguments, world.root() + "probe.txt");
}

// The cases set an order of precedence: the user's default comes first, then an entry that
// declares the type, then a known reader that declares other types. An entry whose program is
// missing does not count, so the last case finds nothing.
TEST(Registry, TheEbookApplicationIsFoundAsTheDesktopFindsIt) {
  if (!testing::HasProgram("update-desktop-database")) GTEST_SKIP() << "desktop-file-utils is not installed";
  // The desktop only offers applications whose program exists.
  const std::string viewer = "[Desktop Entry]\nType=Application\nName=Viewer\nExec=true %f\nMimeType=image/png;\n";
  const std::string reader =
      "[Desktop Entry]\nType=Application\nName=Reader\nExec=true %f\nMimeType=text/plain;application/x-ms-reader;\n";
  // A viewer like calibre's: it reads ".lit" files but declares other types.
  const std::string calibreViewer =
      "[Desktop Entry]\nType=Application\nName=E-book viewer\nExec=true %f\n"
      "MimeType=application/epub+zip;application/x-mobipocket-ebook;text/html;\n";
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // below the test's root
    // The file name of the desktop entry, or an empty string when no application is found.
    const char* found;
  } cases[] = {
      {"nothing installed", {{"share/applications/viewer.desktop", viewer}}, ""},
      {"an entry in the system's folders declares the type",
       {{"share/applications/viewer.desktop", viewer}, {"share/applications/reader.desktop", reader}},
       "reader.desktop"},
      {"an entry in the user's folder declares the type",
       {{"data/applications/reader.desktop", reader}},
       "reader.desktop"},
      {"the user chose a default that declares nothing",
       {{"share/applications/viewer.desktop", viewer},
        {"config/mimeapps.list", "[Default Applications]\napplication/x-ms-reader=viewer.desktop\n"}},
       "viewer.desktop"},
      {"the system added an association",
       {{"share/applications/viewer.desktop", viewer},
        {"share/applications/mimeapps.list", "[Added Associations]\napplication/x-ms-reader=viewer.desktop;\n"}},
       "viewer.desktop"},
      {"the user's default wins over a declaring entry",
       {{"share/applications/viewer.desktop", viewer},
        {"share/applications/reader.desktop", reader},
        {"config/mimeapps.list", "[Default Applications]\napplication/x-ms-reader=viewer.desktop\n"}},
       "viewer.desktop"},
      {"a known reader that does not declare the type",
       {{"share/applications/viewer.desktop", viewer},
        {"share/applications/calibre-ebook-viewer.desktop", calibreViewer}},
       "calibre-ebook-viewer.desktop"},
      {"the same reader installed for the user alone",
       {{"data/applications/calibre-ebook-viewer.desktop", calibreViewer}},
       "calibre-ebook-viewer.desktop"},
      {"an entry that declares the type wins over a known reader",
       {{"share/applications/calibre-ebook-viewer.desktop", calibreViewer},
        {"share/applications/reader.desktop", reader}},
       "reader.desktop"},
      {"a known reader whose program is missing",
       {{"share/applications/calibre-ebook-viewer.desktop",
         "[Desktop Entry]\nType=Application\nName=E-book viewer\nTryExec=/nonexistent/ebook-viewer\n"
         "Exec=/nonexistent/ebook-viewer %f\nMimeType=text/html;\n"}},
       ""},
  };
  for (const auto& c : cases) {
    // Each case gets folders of its own, so an entry installed for one cannot answer for the next.
    testing::TestFolders world;
    for (const auto& [path, text] : c.files) world.Write(world.root() + path, text);
    EXPECT_EQ(EbookApplicationFound(world), c.found) << c.what;
  }
}

// Finding an application is not enough: the script installed as the reader must really run and
// receive the book's full path.
TEST(Registry, ReadingAnEbookStartsThatApplicationOnIt) {
  if (!testing::HasProgram("update-desktop-database")) GTEST_SKIP() << "desktop-file-utils is not installed";
  // A reader that declares the type, and a known one that declares only
  // other types while the desktop's default for text opens something else.
  const struct {
    const char* what;
    // Both entries carry the same Name and Exec, so the known reader can be told only by the file
    // name of its entry.
    const char* entry;
    const char* mimeTypes;
  } cases[] = {
      {"declaring reader", "reader.desktop", "application/x-ms-reader;"},
      {"known reader", "calibre-ebook-viewer.desktop", "application/epub+zip;text/html;"},
  };
  for (const auto& c : cases) {
    testing::TestFolders world;
    // The script creates this file, so its presence shows that the reader ran.
    const std::string opened = world.root() + "opened.txt";
    // A reader that records the file it was given.
    std::string script = "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.part\" && mv \"$0.part\" ";
    // The path is written to a .part file first and then moved, so opened.txt appears with its
    // content complete; the wait below tests just for its presence.
    script += testing::Quote(opened);
    const std::string reader = world.Write(world.root() + "bin/reader", script + "\n");
    // Without the right to execute it, the script could not be started, and the desktop would not
    // offer its entry.
    std::filesystem::permissions(reader, std::filesystem::perms::owner_all);
    world.Write(
        world.root() + "share/applications/" + c.entry,
        "[Desktop Entry]\nType=Application\nName=Reader\nExec=" + reader + " %f\nMimeType=" + c.mimeTypes + "\n");
    // If the book were opened by the default for text, this entry would run "true" and opened.txt
    // would not appear.
    world.Write(world.root() + "share/applications/other.desktop",
                "[Desktop Entry]\nType=Application\nName=Other\nExec=true %f\nMimeType=text/plain;\n");
    // Eight bytes are enough, as the script does not read the book. The space in its name checks
    // that the path arrives as one argument.
    const std::string ebook = world.Write(world.library() + "My Book.lit", "ITOLITLS");

    // This says that the start succeeded, not that the script has finished; the loop below polls
    // every 20 ms for up to about ten seconds.
    EXPECT_EQ(EbookApplicationFound(world, ebook), "launched") << c.what;
    // The application runs on its own; wait until it has recorded its file.
    for (int waited = 0; waited < 10000 && !FileExists(opened); waited += 20)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Stops the test here if the reader left no file, before its content is compared.
    ASSERT_TRUE(FileExists(opened)) << c.what;
    EXPECT_EQ(ReadFileBytes(opened), ebook) << c.what;
  }
}

// A reader that cannot run here ends at once with an error: the wizard
// learns how it ended and the first line it wrote to its error output.
TEST(Registry, AReaderThatEndsAtOnceTellsHowItEnded) {
  if (!testing::HasProgram("update-desktop-database")) GTEST_SKIP() << "desktop-file-utils is not installed";
  const struct {
    const char* what;
    const char* script;
    // "Reader" at the start is the Name of the desktop entry, not the name of the script.
    const char* outcome;
  } cases[] = {
      {"fails with a reason", "echo 'Cannot run as root' >&2; echo 'second line' >&2; exit 1",
       "Reader ended at once with an error: Cannot run as root"},
      {"fails in silence", "exit 3", "Reader ended at once with an error (exit status 3)."},
      {"is killed", "kill -9 $$", "Reader ended at once with an error (signal 9)."},
      {"hands the book on and ends well", "echo 'opened in the running viewer' >&2; exit 0", "ended well"},
  };
  for (const auto& c : cases) {
    testing::TestFolders world;
    // In the third case $$ is the script's own shell, so it is the started process itself that
    // dies by signal 9.
    const std::string reader = world.Write(world.root() + "bin/reader", std::string("#!/bin/sh\n") + c.script + "\n");
    std::filesystem::permissions(reader, std::filesystem::perms::owner_all);
    world.Write(
        world.root() + "share/applications/reader.desktop",
        "[Desktop Entry]\nType=Application\nName=Reader\nExec=" + reader + " %f\nMimeType=application/x-ms-reader;\n");
    const std::string ebook = world.Write(world.library() + "My Book.lit", "ITOLITLS");
    // The probe waits until the reader has ended and then prints how, so no polling is needed
    // here. The path is quoted at this point because the "--watch " form is passed on unquoted.
    EXPECT_EQ(EbookApplicationFound(world, "--watch " + testing::Quote(ebook)), c.outcome) << c.what;
  }
}

// The EPUB type is a kind of ZIP archive to the desktop (the system's MIME
// database says so): an archive manager is no application for EPUB books,
// though the desktop's default for the type falls back on it.
TEST(Registry, TheEpubApplicationIsTheDesktopsDefaultForEpubBooksAsSuch) {
  // Without this tool the index of declared types could not be built, so the test is skipped
  // rather than failed.
  if (!testing::HasProgram("update-desktop-database")) GTEST_SKIP() << "desktop-file-utils is not installed";
  const std::string systemMime = "/usr/share/mime/mime.cache";
  if (!FileExists(systemMime)) GTEST_SKIP() << "shared-mime-info is not installed";
  auto entry = [](const std::string& name, const std::string& types) {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=true %f\nMimeType=" + types + "\n";
  };
  // Declares ZIP but not EPUB, so it can answer for a book only by way of the parent type.
  const std::string archives = entry("Archives", "application/zip;application/x-tar;");
  const std::string reader = entry("Reader", "application/epub+zip;");
  const std::string viewer = entry("Viewer", "application/epub+zip;application/pdf;");
  // An archive manager is refused when it is reached through ZIP, even as the user's default for
  // ZIP, but accepted when the user chose it for EPUB itself, as in the last case.
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // below the test's root
    const char* found;
  } cases[] = {
      {"nothing installed", {}, ""},
      {"only an archive manager", {{"share/applications/archives.desktop", archives}}, ""},
      {"an archive manager chosen for ZIP archives",
       {{"share/applications/archives.desktop", archives},
        {"config/mimeapps.list", "[Default Applications]\napplication/zip=archives.desktop\n"}},
       ""},
      {"a reader that declares the type",
       {{"share/applications/archives.desktop", archives}, {"share/applications/reader.desktop", reader}},
       "reader.desktop"},
      {"the user's default among two readers",
       {{"share/applications/reader.desktop", reader},
        {"data/applications/viewer.desktop", viewer},
        {"config/mimeapps.list", "[Default Applications]\napplication/epub+zip=viewer.desktop\n"}},
       "viewer.desktop"},
      {"the user chose the archive manager for EPUB books",
       {{"share/applications/archives.desktop", archives},
        {"config/mimeapps.list",
         "[Default Applications]\napplication/epub+zip=archives.desktop\n"
         "[Added Associations]\napplication/epub+zip=archives.desktop;\n"}},
       "archives.desktop"},
  };
  for (const auto& c : cases) {
    testing::TestFolders world;
    // The link below needs its parent folder, and a case without files would not create it.
    std::filesystem::create_directories(world.root() + "share");
    // Brings the system's MIME types into the test's folders. Without them the desktop would not
    // know that EPUB is a kind of ZIP, and the archive manager cases would prove nothing.
    std::filesystem::create_directory_symlink("/usr/share/mime", world.root() + "share/mime");
    for (const auto& [path, text] : c.files) world.Write(world.root() + path, text);
    EXPECT_EQ(EbookApplicationFound(world, "", /*epub=*/true), c.found) << c.what;
  }

  // Reading starts that application on the book.
  testing::TestFolders world;
  const std::string opened = world.root() + "opened.txt";
  // The same move into place as in the test for ".lit" books, so a file that exists is complete.
  const std::string script = "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.part\" && mv \"$0.part\" " + testing::Quote(opened);
  const std::string program = world.Write(world.root() + "bin/reader", script + "\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  world.Write(
      world.root() + "share/applications/reader.desktop",
      "[Desktop Entry]\nType=Application\nName=Reader\nExec=" + program + " %f\nMimeType=application/epub+zip;\n");
  // The content is no real archive: the script records the path and leaves the book unopened.
  const std::string book = world.Write(world.library() + "My Book.epub", "PK");
  EXPECT_EQ(EbookApplicationFound(world, book, /*epub=*/true), "launched");
  // The reader runs on after the probe has ended, so its file may appear later.
  for (int waited = 0; waited < 10000 && !FileExists(opened); waited += 20)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(FileExists(opened));
  EXPECT_EQ(ReadFileBytes(opened), book);
  // The next call rebuilds the index, so the removed reader is gone from it as well. The probe
  // exits with 0 either way, which leaves the printed text as the sign of failure.
  std::filesystem::remove(world.root() + "share/applications/reader.desktop");
  EXPECT_EQ(EbookApplicationFound(world, book, /*epub=*/true), "No application for EPUB books is installed.");
}

}  // namespace
}  // namespace lumevra
