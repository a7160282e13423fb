// Reading an existing OEB package for publishing: its title, the files its
// manifest lists and the four checks that make sure it can be compiled.
// Plain text search over the package's lines, not XML parsing, so packages
// are read the way they were written by hand or by other tools.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
  // Between the first "<dc:Title>" and the next "</dc:Title>" (ASCII case
  // ignored), entities decoded; the package name when either is missing.
  std::string title;
  // The manifest's files: the first double-quoted href of every line holding
  // exactly "<item id=", last line first, entities decoded.
  std::vector<std::string> fileList;
  // The warning of the first failed check, empty when all checks passed.
  std::string failure;

  bool Passed() const { return failure.empty(); }
};

// Reads the package's lines and runs the checks in order, stopping at the
// first that fails:
//  1. the manifest lists at least one item line;
//  2. every item line has an href value in double quotes;
//  3. one listed file is "toc.htm" (any case, not in a sub-folder);
//  4. every listed file has an htm, html, txt, css, xml, gif, jpg, jpeg or
//     png extension (any case);
//  5. every listed file exists in `sourceFolder` (see ConfinedFolder: names
//     and links leading outside it count as missing).
// Messages that name files put each in double quotes on its own CR LF line,
// in list order, then an empty line, then the sentence.
ImportedPackage ReadPackageForImport(const std::vector<std::string>& packageLines,
                                     const std::string& packageName,
                                     const std::string& sourceFolder);

}  // namespace lumevra
