// The linked-file scanner: widens the ebook's file list from the listed
// documents to everything they point at directly (pages, images, style
// sheets). It is a plain text search, one level deep: files found are not
// scanned in turn, and references are taken exactly as written, whether or
// not such a file exists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumevra {

// The references accepted in one document text, in the order found, by three
// scans over the whole text:
//  - "<a" openings (also abbr, area, ...): the tag's first double-quoted
//    value, whatever attribute holds it, cut before a "#" found from its
//    second character on (a value starting with "#" and holding no other is
//    rejected); accepted with the extension .htm, .html, .txt or .xml;
//  - "<img" openings: the first double-quoted value, accepted with .gif,
//    .jpg or .png;
//  - "<link" openings: the value of `href="` (no blanks), accepted with .css.
// Openings and extensions are matched ignoring ASCII case.
std::vector<std::string> LinkedFilesIn(std::string_view documentText);

// Scans every entry of `list` that names an existing file in `sourceFolder`
// (see ConfinedFolder: names and links leading outside it count as
// missing), appends the
// references found, splits entries holding line breaks into one entry per
// line, sorts the whole list ascending ignoring case under the user's locale
// and removes adjacent exact duplicates. Entries that differ only in case
// both stay. An empty list stays empty. Each document is read once; a file
// that exists but cannot be read raises FileError.
void CollectLinkedFiles(std::vector<std::string>& list, const std::string& sourceFolder);

// Sorts file names ascending under the user's locale, ignoring case; names
// equal but for case are ordered by their bytes, so exact duplicates end up
// next to each other.
void SortFileNames(std::vector<std::string>& names);

}  // namespace lumevra
