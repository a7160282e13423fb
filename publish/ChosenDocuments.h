// Where the documents chosen for the reading order lie, as the document list
// holds them: by their paths under the source folder, sub-folders included
// ("chapters/one.html"), so that the package, the contents page, the links and
// the saved sources keep the folders' layout.
#pragma once

#include <string>
#include <vector>

namespace lumevra {

struct ChosenDocuments {
  std::string sourceFolder;        // the folder the names are under, ending in "/"
  std::vector<std::string> names;  // each chosen file's path under it, in the order chosen
  // The folder of a chosen file that lies outside the source folder's tree,
  // ending in "/"; nothing is added then. Empty when all lie inside.
  std::string outsideFolder;
};

// The documents at `chosenPaths` (full paths) placed for a list that already
// holds documents of `sourceFolder` (`listHoldsDocuments`), or for an empty
// list, whose source folder then becomes the first chosen file's folder.
// Folders are compared as the file system resolves them (links in the
// folders followed, the file's own name kept as it is).
ChosenDocuments PlaceChosenDocuments(const std::string& sourceFolder, bool listHoldsDocuments,
                                     const std::vector<std::string>& chosenPaths);

}  // namespace lumevra
