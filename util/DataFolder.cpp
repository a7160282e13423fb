#include "util/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "util/Files.h"
#include "util/Text.h"

namespace fs = std::filesystem;

namespace lumevra {

namespace {

std::string Home() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

// Creates `folder` and any missing parents with mode 0700, as the XDG base
// directory rules ask for folders made on the user's behalf. A failure shows
// later, when a file is written there, with that file's path.
void CreatePrivateFolders(const std::string& folder) {
  fs::path partial;
  for (const fs::path& part : fs::path(folder)) {
    partial /= part;
    if (!part.empty() && mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

}  // namespace

bool FolderWritable(const std::string& folder) {
  return FolderExists(folder) && access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string UserDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const std::string base = dataHome && dataHome[0] == '/' ? std::string(dataHome) : Home() + "/.local/share";
  return WithTrailingSeparator(base) + kDataFolderName + "/";
}

std::string DataFolderFor(const std::string& programFolder) {
  // Where the program lies decides, not what this user may write: root can
  // write to /usr, yet an installed copy keeps its files in the data folder.
  if (FileExists(programFolder + kBuildFolderMarker) && FolderWritable(programFolder)) return programFolder;
  const std::string folder = UserDataFolder();
  CreatePrivateFolders(folder);
  return folder;
}

}  // namespace lumevra
