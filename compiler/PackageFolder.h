// Finding the files a package lists, strictly inside the package's folder.
//
// A listed name is refused when it is a web address, is absolute, holds a
// drive, has a ".." part, or leads outside the folder through a symbolic
// link; so no package can make the compiler read files elsewhere.
#pragma once

#include <string>
#include <string_view>

#include "util/Urls.h"

namespace tessarc {

// A listed name in the form used for lookups: "\" turned into "/", "."
// parts and doubled separators removed. Case is kept.
std::string NormalizedHref(std::string_view href);

// Joins a relative link to the folder of the document it is in, resolving
// "." and ".." parts and reading "\" as "/". Empty when ".." climbs above
// the package folder.
std::string JoinedPath(std::string_view documentHref, std::string_view link);

using lumevra::HasUrlScheme;
using lumevra::PercentDecoded;

struct FileLookup {
  // kBrokenLink: a symbolic link that leads nowhere: to nothing, or round
  // in a loop. kNoName: the href is empty or names only the folder.
  enum class Status { kFound, kMissing, kRefused, kNotAFile, kBrokenLink, kNoName };
  Status status = Status::kMissing;
  std::string path;    // the file, when found
  std::string reason;  // for kRefused, kBrokenLink and kNoName: what it is, in words that finish "it ..."
};

// Looks up `href` in `folder` (a folder string ending in "/"). The file
// must be an ordinary file (not a folder, device or pipe).
FileLookup FindPackageFile(const std::string& folder, std::string_view href);

}  // namespace tessarc
