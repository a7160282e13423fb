#include "publish/TocDestinations.h"

#include <unordered_set>

#include "publish/TagText.h"
#include "util/ConfinedFolder.h"
#include "util/EbookFiles.h"
#include "util/Files.h"
#include "util/Text.h"
#include "util/UserFile.h"

namespace lumevra {

void CollectAnchors(const std::string& path, std::vector<std::string>& destinations) {
  // Opened once, its size checked before it is read: a pipe, a device or a
  // document larger than an ebook takes is not read at all.
  const std::string fileName = FileNamePart(path);
  const UserFile file = UserFile::Open(FolderPart(path), fileName, LargestFileOfKind(fileName));
  if (!file.IsOpen()) return;
  const std::string text = DocumentText(file.ReadAll());

  std::unordered_set<std::string> listed;  // lower-cased, for the duplicate test
  for (const auto& destination : destinations) listed.insert(AsciiLower(destination));

  TagReader tags(text);
  ForEachOpening(text, "<a name=", [&](size_t open) {
    const std::optional<std::string_view> name = tags.FirstQuotedValue(open);
    if (!name) return;
    std::string destination = fileName + "#" + std::string(*name);
    if (listed.insert(AsciiLower(destination)).second) destinations.push_back(std::move(destination));
  });
}

std::vector<std::string> TocDestinations(const std::vector<std::string>& documents,
                                         const std::string& sourceFolder) {
  std::vector<std::string> destinations;
  const ConfinedFolder source(sourceFolder);
  for (const auto& document : documents) {
    if (EqualsIgnoreCase(document, kTocPageFile)) continue;  // a contents page of the user's own
    destinations.push_back(document);
    const std::string extension = AsciiLower(ExtensionOf(document));
    if ((extension == ".htm" || extension == ".html") && source.Holds(document))
      CollectAnchors(sourceFolder + document, destinations);
  }
  return destinations;
}

std::string DefaultTocTitle(std::string_view destination) {
  const size_t dot = destination.find('.');
  return dot == std::string_view::npos ? std::string() : std::string(destination.substr(0, dot));
}

}  // namespace lumevra
