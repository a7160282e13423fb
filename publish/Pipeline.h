// The file steps of a publishing run, as plain functions over folders and
// names. The run (Publication.h) calls them in order around the compiler;
// each touches only the folder it names, and what goes into the library and
// the saved sources is staged in a LibraryCommit (publish/LibraryCommit.h)
// that puts it in place all at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/EbookFiles.h"

namespace lumevra {

class ConfinedFolder;
class LibraryCommit;
struct LeftOutFile;

// Why `fileName` cannot name the ebook's files and folders, or "" when it is
// a plain name: not empty, not "." or "..", without "/", "\", a drive or a
// control character.
std::string FileNameProblem(std::string_view fileName);

// Copies every listed file that the source folder holds into `workFolder`
// under the same name, making its sub-folders there, replacing files there,
// and removes the other entries from the list, keeping the order of the
// rest. Each file is opened once, beneath the source folder, and copied
// through that descriptor (util/UserFile.h): links out of the folder, pipes,
// devices and files larger than an ebook takes of their kind count as
// missing, and a copy that fails leaves nothing behind. Each entry dropped
// is added to `leftOut` (when given) with the reason.
void CopyFilesToWorkFolder(std::vector<std::string>& fileList, const ConfinedFolder& source,
                           const std::string& workFolder, std::vector<LeftOutFile>* leftOut = nullptr);

// What SaveSources did: the files it staged, and those it kept because the
// folder already held them with the same bytes.
struct SavedSources {
  size_t saved = 0;
  size_t unchanged = 0;
};

// Stages the ebook's sources into `documentsFolder` + `fileName` + "/", made
// with its parents when missing: each of `files` (names relative to
// `workFolder`, sub-folders included) is to replace a file of that name
// there when `commit` is committed, unless that file already holds the same
// bytes: it is then kept as it is (publishing saved sources again rewrites
// nothing). Other files in that folder stay. The compiler's own products
// (the ebook and its EPUB edition) are never sources and are passed over.
// Throws FileError for a file name that is not a plain name, and, after
// trying every file, when the folder or a file could not be made.
SavedSources SaveSources(LibraryCommit& commit, const std::string& workFolder, const std::string& documentsFolder,
                         const std::string& fileName, const std::vector<std::string>& files);

// Stages the ebook `workFolder` + `fileName` + ".lit" into `libraryFolder`
// (made when missing), to replace an ebook of that name when `commit` is
// committed; FileError says why it could not be.
void CopyEbookToLibrary(LibraryCommit& commit, const std::string& workFolder, const std::string& libraryFolder,
                        const std::string& fileName);

// The same for its EPUB edition, `fileName` + ".epub".
void CopyEpubToLibrary(LibraryCommit& commit, const std::string& workFolder, const std::string& libraryFolder,
                       const std::string& fileName);

// True when the compiler's log says the ebook was made: its first line is
// exactly "[ERROR_NONE]".
bool CompilerReportedSuccess(const std::vector<std::string>& logLines);

// True when either folder is the other or lies inside it, as the file
// system resolves them (links followed; folders that do not exist yet are
// compared by their existing parts).
bool FoldersOverlap(const std::string& a, const std::string& b);

}  // namespace lumevra
