// The OEB package file (".opf") of a new ebook: its Dublin Core metadata,
// manifest, spine, guide and empty tours, one element per line.
//
// Later steps depend on the exact layout: the created-with step inserts
// lines next to the "<manifest>" and "</spine>" lines, and the import of
// existing packages reads the same element forms back. Every value that comes
// from the user or from a file name is XML-escaped; nothing else is changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "publish/EbookDescription.h"
#include "util/EbookFiles.h"

namespace lumevra {

// A calendar date for the publication date and the copyright year.
struct PackageDate {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;    // 1-31
};

// Today's local date.
PackageDate TodaysDate();

// Which composed covers exist.
struct CoverFiles {
  bool standard = false;
  bool pocketPc = false;
};

// The covers present as files in `workFolder`.
CoverFiles CoverFilesIn(const std::string& workFolder);

// The package file's lines, without line ends.
//  - `fileList`: the manifest's files (sorted, as the linked-file scanner
//    leaves them); "toc.htm" in any case and names without a media type are
//    left out, every other entry is both id and href.
//  - `documents`: the reading order; "toc.htm" in any case is left out, the
//    generated contents page always comes first.
std::vector<std::string> PackageFileLines(const EbookDescription& ebook, const PackageIdentifier& identifier,
                                          const std::vector<std::string>& fileList,
                                          const std::vector<std::string>& documents, CoverFiles covers,
                                          PackageDate date);

// Writes `workFolder` + ebook.fileName + ".opf" in one piece (CR LF after
// every line), replacing a file of that name, and returns its path. The
// identifier is resolved from the description (a fresh random one when the
// user has none) and the covers are those present in `workFolder`.
// Throws FileError with a readable message when the file cannot be written.
std::string WritePackageFile(const EbookDescription& ebook, const std::vector<std::string>& fileList,
                             const std::vector<std::string>& documents, const std::string& workFolder,
                             PackageDate date);

}  // namespace lumevra
