// The reading of an existing package for publishing, over arbitrary package
// text, against a folder of known files. A package that passes every check
// must really be publishable: it lists toc.htm, only allowed kinds of file,
// and only files that are in the folder.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "publish/PackageImport.h"
#include "util/Files.h"
#include "util/Text.h"

namespace {

using lumevra::fuzz::Check;

bool IsAllowedKind(const std::string& name) {
  const std::string extension = lumevra::AsciiLower(lumevra::ExtensionOf(name));
  for (const char* allowed : {".htm", ".html", ".txt", ".css", ".xml", ".gif", ".jpg", ".jpeg", ".png"})
    if (extension == allowed) return true;
  return false;
}

void CheckPassedPackage(const lumevra::ImportedPackage& package, const std::string& folder) {
  Check(!package.fileList.empty(), "a package that lists no files passed");
  bool listsToc = false;
  for (const std::string& name : package.fileList) {
    listsToc = listsToc || lumevra::EqualsIgnoreCase(name, "toc.htm");
    Check(IsAllowedKind(name), "a package listing a refused kind of file passed", name);
    // A name with a NUL byte in it names no file, whatever the part before
    // that byte names.
    Check(name.find('\0') == std::string::npos && !lumevra::IsUnsafeListedName(name) &&
              lumevra::FileExists(folder + name),
          "a package listing a file that is not in the folder passed", name);
  }
  Check(listsToc, "a package without toc.htm passed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string& folder = lumevra::fuzz::KnownFilesFolder();
  const lumevra::ImportedPackage package = lumevra::ReadPackageForImport(lumevra::SplitLines(text), "Book", folder);
  if (package.Passed()) CheckPassedPackage(package, folder);
  return 0;
}
