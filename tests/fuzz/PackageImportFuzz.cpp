// The reading of an existing package for publishing, over arbitrary package
// bytes, against a folder of known files. A package that passes every check
// must really be publishable: it lists at least one file, and only files
// that are in the folder.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "publish/PackageImport.h"
#include "util/Files.h"
#include "util/Text.h"

namespace {

using lumevra::fuzz::Check;

void CheckPassedPackage(const lumevra::ImportedPackage& package, const std::string& folder) {
  Check(!package.fileList.empty(), "a package that lists no files passed");
  for (const std::string& name : package.fileList) {
    // A name with a NUL byte in it names no file, whatever the part before
    // that byte names.
    Check(name.find('\0') == std::string::npos && !lumevra::IsUnsafeListedName(name) &&
              lumevra::FileExists(folder + name),
          "a package listing a file that is not in the folder passed", name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string& folder = lumevra::fuzz::KnownFilesFolder();
  const lumevra::ImportedPackage package = lumevra::ReadPackageForImport(text, "Book", folder);
  if (package.Passed()) CheckPassedPackage(package, folder);
  return 0;
}
