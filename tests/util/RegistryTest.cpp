/*
 * Checks how the desktop's own configuration decides the documents folder, the ebook folder below
 * it and whether a reader is installed. Each test builds its own TestFolders before asking, then
 * writes the configuration files the lookups are expected to find. Answers are expected to change
 * within one test as files change, so a result cached at the first call would fail here.
 */
#include <gtest/gtest.h>

#include "platform/Registry.h"
#include "support/TestFolders.h"

namespace lumevra {
namespace {

using platform::EbookContentDir;
using platform::PersonalFolder;
using platform::ReaderInstalled;

TEST(Registry, DocumentsFolderDefaultsToHomeDocuments) {
  testing::TestFolders world;
  EXPECT_EQ(PersonalFolder(), world.home() + "Documents");
  EXPECT_EQ(EbookContentDir(), world.home() + "Documents/My Library");
}

TEST(Registry, DocumentsFolderFromUserDirs) {
  testing::TestFolders world;
  world.Write(world.root() + "config/user-dirs.dirs",
              "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
              "XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n");
  EXPECT_EQ(PersonalFolder(), world.home() + "Papiere");
  world.Write(world.root() + "config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n");
  EXPECT_EQ(PersonalFolder(), "/srv/docs/") << "a trailing separator is kept as configured";
  // "/My Library" is appended to the folder as configured, so the kept separator gives a double
  // slash.
  EXPECT_EQ(EbookContentDir(), "/srv/docs//My Library");
}

TEST(Registry, ReaderFoundThroughDesktopEntries) {
  testing::TestFolders world;
  EXPECT_FALSE(ReaderInstalled());
  // This entry lists MIME types but not the reader's, so a desktop file alone is not enough.
  world.Write(world.root() + "share/applications/viewer.desktop",
              "[Desktop Entry]\nName=Viewer\nMimeType=image/png;text/plain;\n");
  EXPECT_FALSE(ReaderInstalled());
  // The entry sits one folder below applications, so the search has to descend, and the reader's
  // type comes second in its list.
  world.Write(world.root() + "share/applications/vendor/reader.desktop",
              "[Desktop Entry]\nName=Reader\nMimeType=text/plain;application/x-ms-reader;\n");
  EXPECT_TRUE(ReaderInstalled()) << "found through XDG_DATA_DIRS";
}

TEST(Registry, ReaderFoundInDataHome) {
  testing::TestFolders world;
  world.InstallReader();
  EXPECT_TRUE(ReaderInstalled());
}

}  // namespace
}  // namespace lumevra
