// The anchor finder of the table-of-contents page over arbitrary document
// bytes, compared with a reference that reads every "<a name=" afresh from
// the document's text with its line breaks made CR LF.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "publish/TocDestinations.h"
#include "util/Text.h"

namespace {

using lumevra::fuzz::Check;

constexpr size_t npos = std::string_view::npos;

bool ListedIgnoringCase(const std::vector<std::string>& list, std::string_view wanted) {
  for (const std::string& entry : list)
    if (lumevra::EqualsIgnoreCase(entry, wanted)) return true;
  return false;
}

void ReferenceAnchors(std::string_view bytes, std::string_view fileName, std::vector<std::string>& destinations) {
  const std::string text = lumevra::JoinLinesCrLf(lumevra::SplitLines(bytes));
  const std::string lower = lumevra::AsciiLower(text);
  for (size_t open = lower.find("<a name="); open != npos; open = lower.find("<a name=", open + 1)) {
    const size_t end = text.find('>', open + 1);
    if (end == npos) continue;
    const size_t first = text.find('"', open + 1);
    if (first == npos || first >= end) continue;
    const size_t second = text.find('"', first + 1);
    if (second == npos || second >= end) continue;
    const std::string destination = std::string(fileName) + "#" + text.substr(first + 1, second - first - 1);
    if (!ListedIgnoringCase(destinations, destination)) destinations.push_back(destination);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  const std::string path = lumevra::fuzz::WriteScratchFile("page.htm", document);

  // Destinations already listed are not added twice, whatever their case.
  std::vector<std::string> found = {"page.htm", "PAGE.HTM#Top"};
  lumevra::CollectAnchors(lumevra::FolderPart(path), "page.htm", found);
  std::vector<std::string> expected = {"page.htm", "PAGE.HTM#Top"};
  ReferenceAnchors(document, "page.htm", expected);
  Check(found == expected, "CollectAnchors differs from the reference");

  // The whole page list: a contents page of the user's own is left out, a
  // name leading outside the folder gets no anchors.
  const std::vector<std::string> documents = {"page.htm", "TOC.HTM", "../page.htm"};
  std::vector<std::string> withAnchors = {"page.htm"};
  ReferenceAnchors(document, "page.htm", withAnchors);
  withAnchors.push_back("../page.htm");
  Check(lumevra::TocDestinations(documents, lumevra::fuzz::KnownFilesFolder()) == withAnchors,
        "TocDestinations differs from the reference");
  return 0;
}
