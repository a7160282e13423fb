#include "publish/Pipeline.h"

#include <algorithm>
#include <filesystem>

#include "util/ConfinedFolder.h"
#include "util/Files.h"
#include "util/Text.h"
#include "util/UserFile.h"

namespace fs = std::filesystem;

namespace lumevra {

std::string FileNameProblem(std::string_view fileName) {
  if (fileName.empty()) return "The file name is empty.";
  if (fileName == "." || fileName == "..") return "A file name cannot be \".\" or \"..\".";
  if (fileName.find_first_of("/\\") != std::string_view::npos)
    return "A file name cannot hold \"/\" or \"\\\".";
  if (StartsWithDrive(fileName))
    return "A file name cannot start with a drive.";
  for (const char c : fileName)
    if (static_cast<unsigned char>(c) < 32 || c == 127) return "A file name cannot hold control characters.";
  return {};
}

std::vector<std::string> CopyFilesToWorkFolder(std::vector<std::string>& fileList, const ConfinedFolder& source,
                                               const std::string& workFolder) {
  std::vector<std::string> copied;
  std::vector<std::string> leftOut;
  copied.reserve(fileList.size());
  // From the last entry to the first, as the list has always been walked.
  for (auto name = fileList.rbegin(); name != fileList.rend(); ++name) {
    // Opened once beneath the source folder and copied from that descriptor:
    // what was checked is what is copied, even when the name is swapped for a
    // link, a pipe or a device meanwhile.
    const UserFile file = UserFile::Open(source.path(), *name, LargestFileOfKind(*name));
    if (!file.IsOpen()) {
      leftOut.push_back("\"" + *name + "\" " + file.reason() + "; it was left out.");
      continue;
    }
    try {
      // The work folder lives only for this run: no need to wait for the disk.
      file.CopyTo(workFolder + *name, /*flushToDisk=*/false);
    } catch (const FileError& failure) {
      leftOut.push_back("\"" + *name + "\" could not be copied (" + failure.what() + "); it was left out.");
      continue;
    }
    copied.push_back(std::move(*name));
  }
  fileList.assign(std::make_move_iterator(copied.rbegin()), std::make_move_iterator(copied.rend()));
  std::reverse(leftOut.begin(), leftOut.end());
  return leftOut;
}

void SaveSources(const std::string& workFolder, const std::string& documentsFolder,
                 const std::string& fileName) {
  if (const std::string problem = FileNameProblem(fileName); !problem.empty())
    throw FileError("The sources cannot be saved under the file name \"" + fileName + "\": " + problem);
  const std::string target = documentsFolder + fileName + "/";
  CreateFolder(target);
  if (!FolderExists(target))
    throw FileError("The sources could not be saved: the folder \"" + target + "\" could not be created.");
  std::string failed;
  for (const auto& name : ListPlainFiles(workFolder)) {
    if (AsciiLower(ExtensionOf(name)) == ".lit") continue;
    try {
      CopyFileSafely(workFolder + name, target + name);
    } catch (const FileError&) {
      failed += (failed.empty() ? "\"" : ", \"") + name + "\"";
    }
  }
  if (!failed.empty())
    throw FileError("These sources could not be saved in \"" + target + "\": " + failed + ".");
}

void CopyEbookToLibrary(const std::string& workFolder, const std::string& libraryFolder,
                        const std::string& fileName) {
  std::error_code ec;
  fs::create_directories(fs::path(libraryFolder), ec);
  const std::string ebook = fileName + ".lit";
  try {
    CopyFileSafely(workFolder + ebook, libraryFolder + ebook);
  } catch (const FileError& failure) {
    throw FileError("The ebook could not be copied into the library folder \"" + libraryFolder + "\". " +
                    failure.what());
  }
}

bool CompilerReportedSuccess(const std::vector<std::string>& logLines) {
  return !logLines.empty() && logLines.front() == kCompilerSuccess;
}

}  // namespace lumevra
