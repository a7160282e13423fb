#include "publish/Pipeline.h"

#include <filesystem>

#include "publish/CreatedWithPage01.h"
#include "util/Files.h"
#include "util/Text.h"

namespace fs = std::filesystem;

namespace lumevra {

namespace {

bool SameFolder(const std::string& a, const std::string& b) {
  if (EqualsIgnoreCase(a, b)) return true;
  std::error_code ec;
  return fs::equivalent(fs::path(a), fs::path(b), ec) && !ec;
}

}  // namespace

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

void CopyFilesToWorkFolder(std::vector<std::string>& fileList, const std::string& sourceFolder,
                           const std::string& workFolder) {
  for (size_t i = fileList.size(); i-- > 0;) {
    const std::string& name = fileList[i];
    if (!IsUnsafeListedName(name) && FileExists(sourceFolder + name))
      CopyFileReplacing(sourceFolder + name, workFolder + name);
    else
      fileList.erase(fileList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void CleanUpAppFolder(const std::vector<std::string>& fileList, const std::string& appFolder,
                      const std::string& sourceFolder) {
  if (!SameFolder(appFolder, sourceFolder)) {
    for (const auto& name : fileList)
      if (!IsUnsafeListedName(name) && FileExists(appFolder + name)) DeleteFileQuiet(appFolder + name);
  }
  for (const char* name : {kCreatedWithPictureFile, kCreatedWithPageFile})
    if (FileExists(appFolder + name)) DeleteFileQuiet(appFolder + name);
}

void SaveSources(const std::string& workFolder, const std::string& documentsFolder,
                 const std::string& fileName, const std::string& returnFolder) {
  if (const std::string problem = FileNameProblem(fileName); !problem.empty())
    throw FileError("The sources cannot be saved under the file name \"" + fileName + "\": " + problem);
  const std::string target = documentsFolder + fileName + "/";
  ClearFolder(target, "*.*", /*removeFolder=*/false, returnFolder);
  CreateFolder(target);
  if (!FolderExists(target))
    throw FileError("The sources could not be saved: the folder \"" + target + "\" could not be created.");
  std::string failed;
  for (const auto& name : ListPlainFiles(workFolder)) {
    if (AsciiLower(ExtensionOf(name)) == ".lit") continue;
    if (!CopyFileReplacing(workFolder + name, target + name)) failed += (failed.empty() ? "\"" : ", \"") + name + "\"";
  }
  if (!failed.empty())
    throw FileError("These sources could not be saved in \"" + target + "\": " + failed + ".");
}

bool CopyEbookToLibrary(const std::string& workFolder, const std::string& libraryFolder,
                        const std::string& fileName) {
  std::error_code ec;
  fs::create_directories(fs::path(libraryFolder), ec);
  const std::string ebook = fileName + ".lit";
  DeleteFileQuiet(libraryFolder + ebook);
  return CopyFileReplacing(workFolder + ebook, libraryFolder + ebook);
}

bool CompilerReportedSuccess(const std::vector<std::string>& logLines) {
  return !logLines.empty() && logLines.front() == kCompilerSuccess;
}

}  // namespace lumevra
