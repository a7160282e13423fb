// Reading an existing OEB package for publishing: its title, the files its
// manifest lists and the four checks that make sure it can be compiled.
// Plain text search over the package's lines, not XML parsing, so packages
// are read the way they were written by hand or by other tools.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/EbookFiles.h"

namespace lumevra {

// Where a package lies: the folder holding it (the ebook's source folder,
// with its trailing separator), the package file's own name as chosen, and
// that name without its ".opf" extension (the ebook's file name).
struct PackageLocation {
  std::string sourceFolder;
  std::string packageFile;
  std::string packageName;
};

// Splits a package path: the folder part up to and including the last "/"
// or "\", the name part, and the name part less its last four characters
// (taken to be ".opf" in any case; empty when the name is shorter).
PackageLocation LocatePackage(std::string_view packagePath);

// True when a file name ends in ".opf", in any case.
bool IsPackageFileName(std::string_view name);

struct ImportedPackage {
  // The text of the first title element of the metadata (dc:Title in any
  // case, white space at its ends removed); the package name when there is
  // none.
  std::string title;
  // The files the manifest lists, last item first: each item's href as a
  // URL relative to the package folder, percent escapes decoded when only
  // the decoded name exists. Web addresses are not files and are left to
  // the compiler.
  std::vector<std::string> fileList;
  // The warning of the first failed check, empty when all checks passed.
  std::string failure;

  bool Passed() const { return failure.empty(); }
};

// The largest package file the wizard reads is kLargestPackageFile
// (util/EbookFiles.h), as the compiler's.

// Reads the package (XML in any encoding XML allows, read leniently) and
// runs the checks in order, stopping at the first that fails:
//  1. the package can be read and its manifest lists at least one item;
//  2. every item gives its file name (href);
//  3. when the guide names a table-of-contents page, the manifest lists it;
//  4. an OEB 1 package (no version, or one below 2) lists only htm, html,
//     txt, css, xml, gif, jpg, jpeg or png files; later versions may list
//     other kinds, which the compiler leaves out and reports;
//  5. every listed file exists in `sourceFolder` (see ConfinedFolder: names
//     and links leading outside it count as missing).
// Messages that name files put each in double quotes on its own CR LF line,
// in list order, then an empty line, then the sentence.
ImportedPackage ReadPackageForImport(std::string_view packageBytes, const std::string& packageName,
                                     const std::string& sourceFolder);

}  // namespace lumevra
