// What the publishing tests look at in their temporary world: the names in a
// folder, a snapshot of everything below one, and a small book to publish.
#pragma once

#include <map>
#include <set>
#include <string>

#include "support/TestFolders.h"

namespace lumevra::testing {

// The names directly in `folder` (none when it does not exist).
std::set<std::string> NamesIn(const std::string& folder);

// Every entry below `root`, links not followed, by path: "folder", "link "
// and its target, or "file " and its content.
std::map<std::string, std::string> Snapshot(const std::string& root);

// A small book in `folder`: "ch1.htm" and "ch2.txt" to list, linking to a
// page ("notes.htm"), a style sheet ("style.css"), a picture in a sub-folder
// ("images/pic.png"), a missing picture and a page outside the folder
// ("../up.htm", written beside the world's root folder).
void WriteSmallBook(const TestFolders& world, const std::string& folder);

}  // namespace lumevra::testing
