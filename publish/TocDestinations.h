// The destinations of the table-of-contents page: every listed document and,
// for HTML documents, the named anchors inside them ("file.htm#name").
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumevra {

// Appends "document#name" to `destinations` for every anchor of `document`
// (a name under `folder`, sub-folders included: "chapters/one.htm"), in the
// order found, unless `destinations` already holds it (ignoring ASCII case).
// An anchor is an occurrence of `<a name=` (any case, one blank, no blanks
// around "=") whose tag text holds two double quotes; the name is the text
// between them, even when it belongs to a later attribute. The document is
// opened beneath `folder`. A missing file adds nothing; one that exists but
// cannot be read raises FileError.
void CollectAnchors(const std::string& folder, const std::string& document, std::vector<std::string>& destinations);

// The destinations for a document list, in display order: each document but
// "toc.htm" (any case), and after each .htm or .html document the anchors
// found in `sourceFolder` + its name. Names and links leading outside the
// folder (see ConfinedFolder) get no anchors.
std::vector<std::string> TocDestinations(const std::vector<std::string>& documents, const std::string& sourceFolder);

// The plain title of a destination, the text of its file's name (without its
// folders) before the first "." ("chapter1" for "chapters/chapter1.htm#part2"),
// empty when it has no "."; the last resort of the titles below.
std::string DefaultTocTitle(std::string_view destination);

// The titles a document's entries get until the user types their own, read
// from its markup with an HTML parser. The document's title is the text of
// its <title>, else of its first heading (h1 to h6), else `fallbackTitle`.
// An anchor's title is its own text, else the text of the heading it stands
// in, else that of the heading its first following text belongs to (an empty
// anchor just before a heading), else the document's title. Texts have their
// white space (no-break spaces included) collapsed and are given as markup:
// "&", "<" and ">" escaped, since titles reach the contents page as written.
struct DocumentTocTitles {
  std::string title;
  std::vector<std::pair<std::string, std::string>> anchors;  // name, title; in document order

  // The title of the anchor `name` (exact, else ignoring ASCII case), else
  // the document's title.
  std::string AnchorTitle(std::string_view name) const;
};
DocumentTocTitles ReadDocumentTocTitles(std::string_view html, std::string_view fallbackTitle);

// The default title of each of `destinations` (as TocDestinations gives them
// for `sourceFolder`), in the same order. HTML documents found in the folder
// are read once each; for the others the plain title above is used.
std::vector<std::string> DefaultTocTitles(const std::vector<std::string>& destinations,
                                          const std::string& sourceFolder);

}  // namespace lumevra
