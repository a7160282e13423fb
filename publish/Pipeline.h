// The file steps of a publishing run, as plain functions over folders and
// names. The window runs them in order around the compiler; each touches
// only the folder it names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumevra {

inline constexpr const char* kCompilerProgram = "Tessarc";
inline constexpr const char* kCompilerSuccess = "[ERROR_NONE]";

// Why `fileName` cannot name the ebook's files and folders, or "" when it is
// a plain name: not empty, not "." or "..", without "/", "\", a drive or a
// control character.
std::string FileNameProblem(std::string_view fileName);

// Copies every listed file from `sourceFolder` into `workFolder` under the
// same name, from the last entry to the first, replacing files there. An
// entry whose file does not exist, or whose name leads outside the folder,
// is removed from the list. No folder is created: a name in a sub-folder is
// copied only when that sub-folder already exists in `workFolder`.
void CopyFilesToWorkFolder(std::vector<std::string>& fileList, const std::string& sourceFolder,
                           const std::string& workFolder);

// Deletes from `appFolder` the listed names and the created-with page and
// picture. When `appFolder` and `sourceFolder` are the same folder, the
// listed names are the user's own sources and stay: only the created-with
// files go. Names leading outside the folder are never touched.
void CleanUpAppFolder(const std::vector<std::string>& fileList, const std::string& appFolder,
                      const std::string& sourceFolder);

// Saves the ebook's sources into `documentsFolder` + `fileName`: that
// folder's plain files are deleted, the folder is created when missing, and
// every plain file of `workFolder` but ".lit" files is copied into it. The
// current directory ends at `returnFolder`. Throws FileError for a file name
// that is not a plain name (so `documentsFolder` itself is never cleared),
// and, after trying every file, when the folder or a file could not be made.
void SaveSources(const std::string& workFolder, const std::string& documentsFolder,
                 const std::string& fileName, const std::string& returnFolder);

// Puts the ebook `workFolder` + `fileName` + ".lit" into `libraryFolder`
// (created when missing), replacing an ebook of that name. False when the
// ebook could not be copied.
bool CopyEbookToLibrary(const std::string& workFolder, const std::string& libraryFolder,
                        const std::string& fileName);

// True when the compiler's log says the ebook was made: its first line is
// exactly "[ERROR_NONE]".
bool CompilerReportedSuccess(const std::vector<std::string>& logLines);

}  // namespace lumevra
