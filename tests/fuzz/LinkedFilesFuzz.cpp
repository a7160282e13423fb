// The linked-file scanner over arbitrary document bytes, as a listed page of
// a folder of known files. Whatever the markup, every reference resolves to
// a name inside the folder or to nothing, the collected list is sorted,
// free of adjacent duplicates, holds the listed names and otherwise only
// files the folder really holds, and every file left out names the page it
// was asked for in.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "publish/LinkedFiles.h"
#include "util/ConfinedFolder.h"
#include "util/Text.h"

namespace {

using lumevra::fuzz::Check;

void CheckResolvedReferences(std::string_view document) {
  for (const lumevra::Reference& reference : lumevra::ReferencesInPage(std::string(document))) {
    const lumevra::ResolvedReference resolved = lumevra::ResolveReference("sub/page.htm", reference.url);
    if (resolved.kind != lumevra::ResolvedReference::Kind::kFile) continue;
    Check(!resolved.name.empty() && !lumevra::IsUnsafeListedName(resolved.name),
          "a reference resolved to a name leading out of the folder", resolved.name);
    Check(resolved.name.find_first_of("#?") == std::string::npos, "a resolved name kept its fragment or query",
          resolved.name);
  }
}

void CheckCollectedList(std::string_view document) {
  lumevra::fuzz::WriteScratchFile("page.htm", document);
  const std::string& folder = lumevra::fuzz::KnownFilesFolder();
  const std::vector<std::string> listed = {"page.htm", "toc.htm", "missing.htm", "../page.htm"};
  std::vector<std::string> list = listed;
  std::vector<lumevra::LeftOutFile> leftOut;
  lumevra::CollectLinkedFiles(list, folder, &leftOut);

  const std::set<std::string> listedNames(listed.begin(), listed.end());
  const lumevra::ConfinedFolder source(folder);
  for (const std::string& entry : list)
    Check(listedNames.contains(entry) || source.Holds(entry), "a collected file is not in the folder", entry);
  for (const std::string& name : listed)
    Check(std::find(list.begin(), list.end(), name) != list.end(), "a listed document was dropped", name);
  for (size_t i = 1; i < list.size(); ++i) Check(list[i] != list[i - 1], "adjacent duplicates", list[i]);
  std::vector<std::string> sorted = list;
  lumevra::SortFileNames(sorted);
  Check(sorted == list, "the collected list is not sorted");
  for (const lumevra::LeftOutFile& file : leftOut)
    Check(!file.document.empty() && file.references >= 1, "a file left out names no place", file.name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  CheckResolvedReferences(document);
  lumevra::ReferencesInStyleSheet(document);
  CheckCollectedList(document);
  return 0;
}
