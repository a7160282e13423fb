// The destinations of the table-of-contents page: every listed document and,
// for HTML documents, the named anchors inside them ("file.htm#name").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumevra {

// Appends "file#name" to `destinations` for every anchor of the document at
// `path`, in the order found, unless `destinations` already holds it
// (ignoring ASCII case). An anchor is an occurrence of `<a name=` (any case,
// one blank, no blanks around "=") whose tag text holds two double quotes;
// the name is the text between them, even when it belongs to a later
// attribute. "file" is the file name part of `path`. A missing file adds
// nothing; one that exists but cannot be read raises FileError.
void CollectAnchors(const std::string& path, std::vector<std::string>& destinations);

// The destinations for a document list, in display order: each document but
// "toc.htm" (any case), and after each .htm or .html document the anchors
// found in `sourceFolder` + its name. Names and links leading outside the
// folder (see ConfinedFolder) get no anchors.
std::vector<std::string> TocDestinations(const std::vector<std::string>& documents,
                                         const std::string& sourceFolder);

// The title a destination gets until the user types one: its text before the
// first "." ("chapter1" for "chapter1.htm#part2"), empty when it has no ".".
std::string DefaultTocTitle(std::string_view destination);

}  // namespace lumevra
