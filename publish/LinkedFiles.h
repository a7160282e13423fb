// The linked-file scanner: widens the ebook's file list from the listed
// documents to everything a browser would load from them: the pages,
// pictures and style sheets they link to, the pictures and style sheets
// those style sheets use, and the pages reached through linked pages in
// turn, as long as they lie in the source folder.
//
// Pages are read by libxml2's HTML parser, the way browsers read malformed
// markup (any case, double, single or no quotes, entities decoded); style
// sheets by the CSS reader (markup/CssReader.h), which tokenizes them as
// browsers do. References are URLs relative to the file they stand in: the
// fragment and query are dropped, percent escapes decoded, and "." and ".."
// resolved. Web addresses (any "scheme:"), mailto: and fragments alone never
// name files.
//
// Every file that a reference asks for and the ebook cannot take is
// reported, once per file, with the document and line that first asked for
// it: so nothing is left out in silence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumevra {

// A reference as it stands in a page or style sheet: the URL as written
// (entities decoded) and the line it is on.
struct Reference {
  std::string url;
  long line = 0;
};

// The references a page makes to files a browser would load or follow: the
// href of a, area and link rel=stylesheet, the src of img, the background
// of any element, and url() and @import in style elements and style
// attributes. In document order. Tags keep only their first
// kMaxAttributesPerTag attributes (util/HtmlAttributes.h), as in the
// compiler, so that a tag of a million attributes reads in linear time.
std::vector<Reference> ReferencesInPage(std::string html);

// The url() and @import references of a style sheet, in order; lines count
// from `firstLine`.
std::vector<Reference> ReferencesInStyleSheet(std::string_view css, long firstLine = 1);

// What a reference names, seen from the file it stands in.
struct ResolvedReference {
  enum class Kind {
    kFile,      // `name`: a path relative to the source folder
    kNotAFile,  // a web address, mailto:, a fragment alone, a folder, empty
    kOutside,   // it leads out of the source folder
  };
  Kind kind = Kind::kNotAFile;
  std::string name;
};

// Resolves `url` against the folder of `referrer` (a path relative to the
// source folder): the fragment and query are dropped, "\" reads as "/",
// "." and ".." parts are resolved. An absolute path, a drive or ".." above
// the folder lead outside. The name keeps its percent escapes; the scanner
// tries it as written first and then decoded.
ResolvedReference ResolveReference(std::string_view referrer, std::string_view url);

// A file that a document asked for and the ebook does not hold, with the
// first place that asked for it.
struct LeftOutFile {
  std::string name;      // as resolved (or as written, when it leads outside)
  std::string reason;    // a clause: "does not exist in the source folder"
  std::string document;  // the file that referred to it; empty for a listed document
  long line = 0;
  size_t references = 1;  // how many references asked for it

  // One line for the publishing log:
  // "Warning: ch1.htm, line 12: "img/x.png" does not exist ..., so the
  // ebook leaves it out (3 references)."
  std::string LogLine() const;
};

// Scans every entry of `list` (the documents, relative to `sourceFolder`,
// which ends in "/") and the pages and style sheets they lead to, appends
// the files found that the source folder holds, sorts the whole list
// ascending ignoring case under the user's locale and removes exact
// duplicates. Listed documents stay in the list whether or not they exist
// (the copy step reports a missing one). Every reference to a file that
// does not exist, leads out of the folder, is larger than an ebook takes or
// is of a kind an ebook cannot hold is added to `leftOut` (when given),
// once per file. Each file is read once.
void CollectLinkedFiles(std::vector<std::string>& list, const std::string& sourceFolder,
                        std::vector<LeftOutFile>* leftOut = nullptr);

// Sorts file names ascending under the user's locale, ignoring case; names
// equal but for case are ordered by their bytes, so exact duplicates end up
// next to each other.
void SortFileNames(std::vector<std::string>& names);

}  // namespace lumevra
