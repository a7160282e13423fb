/*
 * Turns chosen full paths into names relative to one source folder, or refuses the whole choice
 * when one lies elsewhere. The base and each file's folder go through the same resolution before
 * they are compared. File names are split off beforehand, so a linked file keeps its own name.
 */
#include "publish/ChosenDocuments.h"

#include <filesystem>
#include <optional>

#include "util/Text.h"

namespace fs = std::filesystem;

namespace lumevra {

namespace {

fs::path Resolved(const std::string& folder) {
  // On an error the path is only tidied as text, with links not followed, so the comparison can
  // still go on.
  std::error_code ec;
  fs::path resolved = fs::weakly_canonical(fs::path(folder), ec);
  return ec ? fs::path(folder).lexically_normal() : resolved;
}

// The path of `folder` under `base` ("" for `base` itself, "chapters/" for a
// folder in it), or nothing when it lies outside.
std::optional<std::string> FolderUnder(const fs::path& base, const std::string& folder) {
  const fs::path resolved = Resolved(folder);
  auto baseEnd = base.begin();
  auto at = resolved.begin();
  // Whole components are compared, so "/a/bc" does not count as inside "/a/b".
  for (; baseEnd != base.end() && !baseEnd->empty(); ++baseEnd, ++at)
    if (at == resolved.end() || *at != *baseEnd) return std::nullopt;
  std::string under;
  for (; at != resolved.end(); ++at)
    if (!at->empty()) under += at->string() + "/";
  return under;
}

}  // namespace

ChosenDocuments PlaceChosenDocuments(const std::string& sourceFolder, bool listHoldsDocuments,
                                     const std::vector<std::string>& chosenPaths) {
  ChosenDocuments placed;
  if (chosenPaths.empty()) {
    placed.sourceFolder = sourceFolder;
    return placed;
  }
  placed.sourceFolder = listHoldsDocuments ? sourceFolder : FolderPart(chosenPaths.front());
  const fs::path base = Resolved(placed.sourceFolder);
  for (const std::string& path : chosenPaths) {
    const std::string folder = FolderPart(path);
    const std::optional<std::string> under = FolderUnder(base, folder);
    if (!under) {
      placed.outsideFolder = folder;
      // Drops names already gathered from earlier paths: a choice is placed entirely or not at
      // all.
      placed.names.clear();
      return placed;
    }
    placed.names.push_back(*under + FileNamePart(path));
  }
  return placed;
}

}  // namespace lumevra
