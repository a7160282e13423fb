// Where the wizard and its compiler keep the files they write for
// themselves: the settings file, the work folder and the compiler's log.
//
// Both programs lie in one program folder. When that folder is a build
// folder (the build marks it with kBuildFolderMarker) and can be written,
// those files live in it, beside the programs. Otherwise (an installed copy
// under /usr, even run by root, who can write there; a read-only mount) they
// live in the user's data folder for Lumevra, $XDG_DATA_HOME/lumevra/ (by
// default ~/.local/share/lumevra/). Both programs decide by this one rule
// from the same program folder, so the wizard finds the log the compiler
// wrote.
#pragma once

#include <string>

namespace lumevra {

// The user's data folder for Lumevra is this folder in $XDG_DATA_HOME.
inline constexpr const char* kDataFolderName = "lumevra";
// The wizard's first work folder in the data folder (util/WorkFolder.h).
inline constexpr const char* kWorkFolderName = "Temporary Ebook Files/";
// The file the build puts into its program folder (bin/) to mark it as a
// build folder; an installed copy's folder never holds it.
inline constexpr const char* kBuildFolderMarker = "lumevra-build-folder";

// True when new files can be made in `folder`: it exists, and neither its
// permissions nor a read-only file system forbid it. The kernel answers, so a
// read-only mount counts as not writable even for root.
bool FolderWritable(const std::string& folder);

// The user's data folder for Lumevra, ending in "/": kDataFolderName in
// $XDG_DATA_HOME, or in ~/.local/share when that variable is unset, empty or
// not an absolute path.
std::string UserDataFolder();

// The folder for the settings file, the work folder and the compiler's log,
// ending in "/": `programFolder` (ending in "/") when it is a build folder
// that can be written, otherwise UserDataFolder(), created when missing (new folders are the
// user's alone). Should it not be made, it is returned all the same: writing
// a file there then fails with that file's path.
std::string DataFolderFor(const std::string& programFolder);

}  // namespace lumevra
