// The file steps of a publishing run, as plain functions over folders and
// names. The run (Publication.h) calls them in order around the compiler;
// each touches only the folder it names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/EbookFiles.h"

namespace lumevra {

class ConfinedFolder;

// Why `fileName` cannot name the ebook's files and folders, or "" when it is
// a plain name: not empty, not "." or "..", without "/", "\", a drive or a
// control character.
std::string FileNameProblem(std::string_view fileName);

// Copies every listed file that the source folder holds into `workFolder`
// under the same name, replacing files there, and removes the other entries
// from the list, keeping the order of the rest. Each file is opened once,
// beneath the source folder, and copied through that descriptor
// (util/UserFile.h): links out of the folder, pipes, devices and files larger
// than an ebook takes of their kind count as missing, and a copy that fails
// leaves nothing behind. No folder is created: a name in a sub-folder is
// copied only when that sub-folder already exists in `workFolder`. Returns a
// sentence for each file left out, saying why, in list order.
std::vector<std::string> CopyFilesToWorkFolder(std::vector<std::string>& fileList, const ConfinedFolder& source,
                           const std::string& workFolder);

// Saves the ebook's sources into `documentsFolder` + `fileName` + "/",
// created when missing: every plain file of `workFolder` but ".lit" files is
// copied there, each replacing a file of the same name in one step. Other
// files in that folder stay. Throws FileError for a file name that is not a
// plain name, and, after trying every file, when the folder or a file could
// not be made.
void SaveSources(const std::string& workFolder, const std::string& documentsFolder,
                 const std::string& fileName);

// Puts the ebook `workFolder` + `fileName` + ".lit" into `libraryFolder`
// (created when missing), replacing an ebook of that name in one step: on a
// failure the old ebook stays as it was and FileError says why.
void CopyEbookToLibrary(const std::string& workFolder, const std::string& libraryFolder,
                        const std::string& fileName);

// True when the compiler's log says the ebook was made: its first line is
// exactly "[ERROR_NONE]".
bool CompilerReportedSuccess(const std::vector<std::string>& logLines);

}  // namespace lumevra
