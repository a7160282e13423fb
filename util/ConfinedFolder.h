// The one folder that an ebook's listed file names are relative to. A listed
// name counts as an existing file only when it names a regular file that
// really lies inside the folder: names that lead out of it by their
// spelling (absolute, a drive, a ".." part) and names whose real path,
// symbolic links followed, lies outside it count as missing, as do links
// that lead nowhere or in a loop. Links that stay inside the folder work.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace lumevra {

class ConfinedFolder {
 public:
  // `folder` ends in "/". Its entries are listed once, here: a name whose
  // first part is not among them is answered without asking the file
  // system again, so checking many names of missing files stays cheap.
  explicit ConfinedFolder(std::string folder);

  const std::string& path() const { return folder_; }

  // True when `listedName` names a regular file inside the folder.
  bool Holds(std::string_view listedName) const;

 private:
  std::string folder_;
  std::string realFolder_;  // the folder's real path, ending in "/"
  std::unordered_set<std::string> entries_;
};

}  // namespace lumevra
