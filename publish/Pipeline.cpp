/*
 * Carries an ebook's files from step to step: listed sources into the work folder, then the
 * sources and the finished editions into a LibraryCommit that the caller supplies. The work folder
 * copy trims the file list to what was really copied and reports the rest, while the saving steps
 * throw FileError. Small checks stand beside them, for file names, for the compiler's verdict and
 * for folders that lie inside each other. Folder arguments are joined to names directly, so they
 * must end in a separator.
 */
#include "publish/Pipeline.h"

#include <algorithm>
#include <filesystem>

#include "publish/LibraryCommit.h"
#include "publish/LinkedFiles.h"
#include "util/ConfinedFolder.h"
#include "util/Files.h"
#include "util/Text.h"
#include "util/Translatable.h"
#include "util/UserFile.h"

namespace fs = std::filesystem;

namespace lumevra {

// Returns the first problem found as a sentence, or an empty string when the name can be used.
std::string FileNameProblem(std::string_view fileName) {
  if (fileName.empty()) return LUMEVRA_TRANSLATABLE("Core", "The file name is empty.");
  // Joined to a folder, these two would name that folder itself or its parent.
  if (fileName == "." || fileName == "..")
    return LUMEVRA_TRANSLATABLE("Core", "A file name cannot be \".\" or \"..\".");
  if (fileName.find_first_of("/\\") != std::string_view::npos)
    return LUMEVRA_TRANSLATABLE("Core", "A file name cannot hold \"/\" or \"\\\".");
  if (StartsWithDrive(fileName)) return LUMEVRA_TRANSLATABLE("Core", "A file name cannot start with a drive.");
  // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
  // character without the cast. 127 is the delete character.
  for (const char c : fileName)
    if (static_cast<unsigned char>(c) < 32 || c == 127)
      return LUMEVRA_TRANSLATABLE("Core", "A file name cannot hold control characters.");
  return {};
}

void CopyFilesToWorkFolder(std::vector<std::string>& fileList, const ConfinedFolder& source,
                           const std::string& workFolder, std::vector<LeftOutFile>* leftOut) {
  std::vector<std::string> copied;
  copied.reserve(fileList.size());
  auto leaveOut = [&](const std::string& name, std::string reason) {
    if (leftOut) leftOut->push_back({name, std::move(reason), "", 0, 1});
  };
  // From the last entry to the first, as the list has always been walked.
  for (auto name = fileList.rbegin(); name != fileList.rend(); ++name) {
    // Opened once beneath the source folder and copied from that descriptor:
    // what was checked is what is copied, even when the name is swapped for a
    // link, a pipe or a device meanwhile.
    const UserFile file = UserFile::Open(source.path(), *name, LargestFileOfKind(*name));
    // A missing file and an oversized one get their own wording; any other failure to open falls
    // through to the reason the file object gives.
    if (file.status() == UserFile::Status::kNotFound) {
      leaveOut(*name, "could not be found in the source folder");
      continue;
    }
    if (file.status() == UserFile::Status::kTooLarge) {
      leaveOut(*name, TooLargeForAnEbook(*name));
      continue;
    }
    if (!file.IsOpen()) {
      leaveOut(*name, file.reason());
      continue;
    }
    // A failure here costs only this one file: it is reported and the loop goes on.
    try {
      const std::string folder = FolderPart(*name);
      if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(fs::path(workFolder + folder), ec);
        // Thrown as a FileError so that the catch below reports a folder failure in the same way
        // as a failed copy.
        if (ec) throw FileError("Cannot make the folder \"" + workFolder + folder + "\": " + ec.message());
      }
      // The work folder lives only for this run: no need to wait for the disk.
      file.CopyTo(workFolder + *name, /*flushToDisk=*/false);
    } catch (const FileError& failure) {
      leaveOut(*name, std::string("could not be copied (") + failure.what() + ")");
      continue;
    }
    // Moving empties the entry in `fileList`, so this has to be the last use of the name.
    copied.push_back(std::move(*name));
  }
  // The walk ran backwards, so reading `copied` in reverse restores the list's order. From a, b, c
  // with b failing, `copied` holds c, a and the list becomes a, c.
  fileList.assign(std::make_move_iterator(copied.rbegin()), std::make_move_iterator(copied.rend()));
}

namespace {

// True when `kept` is a regular file of its own (not a link) holding the
// same bytes as `made`.
bool SameBytes(const std::string& made, const std::string& kept) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link to an identical file counts as different
  // and is saved anew. A missing file is not regular either and gives false.
  if (!fs::is_regular_file(fs::symlink_status(fs::path(kept), ec))) return false;
  const auto keptSize = fs::file_size(fs::path(kept), ec);
  // Sizes are compared first, so files of different length are never read. The second file_size
  // call sets `ec` again, which is why it is tested on both sides of the comparison.
  if (ec || keptSize != fs::file_size(fs::path(made), ec) || ec) return false;
  return ReadFileBytes(made) == ReadFileBytes(kept);
}

}  // namespace

// Files that already match are only counted, and the others are staged in `commit`. The result
// tells how many there were of each.
SavedSources SaveSources(LibraryCommit& commit, const std::string& workFolder, const std::string& documentsFolder,
                         const std::string& fileName, const std::vector<std::string>& files) {
  // The name becomes a folder below the documents folder, so it is checked before any path is
  // built from it.
  if (const std::string problem = FileNameProblem(fileName); !problem.empty())
    throw FileError("The sources cannot be saved under the file name \"" + fileName + "\": " + problem);
  const std::string target = documentsFolder + fileName + "/";
  try {
    // Without the target folder no file could be saved, so this failure ends the call at once,
    // unlike those of single files below.
    commit.MakeFolder(target);
  } catch (const FileError& failure) {
    throw FileError("The sources could not be saved: the folder \"" + target + "\" could not be created (" +
                    failure.what() + ")");
  }
  std::string failed;
  SavedSources done;
  for (const auto& name : files) {
    const std::string extension = AsciiLower(ExtensionOf(name));
    // Finished editions are products, not sources, so they are passed over, as are names that
    // could lead outside the target. Skipped files enter neither count.
    if (IsUnsafeListedName(name) || extension == kEbookExtension || extension == kEpubExtension) continue;
    try {
      if (SameBytes(workFolder + name, target + name)) {
        ++done.unchanged;
        continue;
      }
      if (const std::string folder = FolderPart(name); !folder.empty()) commit.MakeFolder(target + folder);
      commit.Stage(workFolder + name, target + name);
      ++done.saved;
    } catch (const FileError&) {
      // Builds a quoted list with commas between the names: "a.htm", "img/b.png".
      failed += (failed.empty() ? "\"" : ", \"") + name + "\"";
    }
  }
  // Thrown only after the loop, so every file has been tried and the message names all failures.
  // What was staged before stays in `commit`; nothing here takes it back.
  if (!failed.empty()) throw FileError("These sources could not be saved in \"" + target + "\": " + failed + ".");
  return done;
}

namespace {

// Stages `name` from the work folder into the library; `what` names it in
// the message of a failure.
void CopyToLibrary(LibraryCommit& commit, const std::string& workFolder, const std::string& libraryFolder,
                   const std::string& name, const std::string& what) {
  // Making the folder and staging the file share one catch, so the user reads the same sentence
  // for both, followed by the actual cause.
  try {
    commit.MakeFolder(libraryFolder);
    commit.Stage(workFolder + name, libraryFolder + name);
  } catch (const FileError& failure) {
    throw FileError(what + " could not be copied into the library folder \"" + libraryFolder + "\". " + failure.what());
  }
}

}  // namespace

void CopyEbookToLibrary(LibraryCommit& commit, const std::string& workFolder, const std::string& libraryFolder,
                        const std::string& fileName) {
  // The edition keeps its name: the same file name and extension are read from the work folder and
  // used in the library.
  CopyToLibrary(commit, workFolder, libraryFolder, fileName + kEbookExtension, "The ebook");
}

void CopyEpubToLibrary(LibraryCommit& commit, const std::string& workFolder, const std::string& libraryFolder,
                       const std::string& fileName) {
  CopyToLibrary(commit, workFolder, libraryFolder, fileName + kEpubExtension, "The EPUB edition");
}

bool CompilerReportedSuccess(const std::vector<std::string>& logLines) {
  // Only the first line counts and it must match exactly. The test for an empty log has to come
  // first, since front() on an empty vector is undefined.
  return !logLines.empty() && logLines.front() == kCompilerSuccess;
}

namespace {

// The path as the file system resolves it, with links in its existing part
// followed, ending in "/".
std::string ResolvedFolder(const std::string& folder) {
  std::error_code ec;
  // weakly_canonical accepts a path whose last parts do not exist yet, such as an output folder
  // still to be made.
  fs::path resolved = fs::weakly_canonical(fs::path(folder), ec);
  // The fallback works on the text of the path alone, without following links.
  if (ec) resolved = fs::absolute(fs::path(folder), ec).lexically_normal();
  // The closing separator makes the prefix test in FoldersOverlap compare whole folder names:
  // "/a/book/" does not start "/a/books/", though "/a/book" would.
  return WithTrailingSeparator(resolved.string());
}

}  // namespace

bool FoldersOverlap(const std::string& a, const std::string& b) {
  if (SamePlace(a, b)) return true;
  const std::string resolvedA = ResolvedFolder(a);
  const std::string resolvedB = ResolvedFolder(b);
  // Tested both ways, because either folder may lie inside the other: "/u/src/" and "/u/src/out/"
  // overlap in whichever order they are given.
  return resolvedA.starts_with(resolvedB) || resolvedB.starts_with(resolvedA);
}

}  // namespace lumevra
