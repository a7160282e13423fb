// The generated table-of-contents page "toc.htm": a column of links, one per
// checked destination, each with its title and an optional description.
//
// Destinations, titles and descriptions are written exactly as stored, with
// no HTML escaping, so markup a user types into a title reaches the page.
#pragma once

#include <string>
#include <vector>

#include "util/EbookFiles.h"
#include "util/NameValueList.h"

namespace lumevra {

// One entry of the contents page's check list: a destination ("file.htm" or
// "file.htm#anchor") and whether it goes onto the page.
struct TocEntry {
  std::string destination;
  bool checked = true;
};

// The page's lines, without line ends: ten opening lines, for each checked
// entry (in order) a link line when it has a title, a description line when
// it has a description and a break line when it has either, then three
// closing lines. Titles and descriptions are looked up by destination.
std::vector<std::string> TocPageLines(const std::vector<TocEntry>& entries, const NameValueList& titles,
                                      const NameValueList& descriptions);

// Writes the page to `workFolder` + "toc.htm", replacing a file of that
// name, and returns its path. Throws FileError when it cannot be written.
std::string WriteTocPage(const std::vector<TocEntry>& entries, const NameValueList& titles,
                         const NameValueList& descriptions, const std::string& workFolder);

}  // namespace lumevra
