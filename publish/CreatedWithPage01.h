// The created-with page: a small last page of every published ebook that
// names the product, shows the welcome picture and links to the product's
// web page. It exists only while the compiler runs: the publishing run
// writes the page and its picture into the work folder and lists them in the
// package, then removes all of it again, so the user's sources and the saved
// package never hold a trace of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/EbookFiles.h"

namespace lumevra {

// The names of the page, its picture and their manifest ids. The first are
// "Lumevra_ad.htm", "Lumevra_ad.jpg", "Lumevra ad" and "castle"; should a
// book have a file or id of those names, numbered ones ("Lumevra_ad_2.htm",
// "castle 2") take their place, so the user's own stay as they are.
struct CreatedWithNames {
  std::string page, picture, pageId, pictureId;
};
CreatedWithNames CreatedWithNamesNumbered(int number);

// The page's 27 lines, without line ends, showing `pictureName`.
std::vector<std::string> CreatedWithPageLines(const std::string& pictureName = kCreatedWithPictureFile);

// Writes the page to `workFolder` + its name, replacing a file of that name.
// Throws FileError when it cannot be written.
void WriteCreatedWithPage(const std::string& workFolder, const CreatedWithNames& names = CreatedWithNamesNumbered(1));

// The package text with the created-with entries added at its elements: the
// two manifest items (each on a line of its own, CR LF before each) right
// after the manifest's start tag, and the itemref that makes the page the
// last of the reading order before the spine's end tag (on a line of its own
// when that end tag starts its line). Tags are found by their local name in
// any ASCII case (`<opf:manifest>` too), outside comments, CDATA sections and
// processing instructions, whatever the package's line breaks (a package on
// one line included); everything else stays byte for byte. A package without
// a manifest start tag gets no items, one without a spine end tag no itemref.
std::string WithCreatedWithEntries(std::string_view package,
                                   const CreatedWithNames& names = CreatedWithNamesNumbered(1));

// The two steps around the compiler. Insert() adds the page, its picture
// and the package lines; Remove() takes them away again and restores the
// package as it was read.
//
//   CreatedWithAdditions additions;
//   additions.Insert(packagePath, workFolder, welcomeJpeg);
//   ... run the compiler ...
//   additions.Remove();
class CreatedWithAdditions {
 public:
  // Reads the package (keeping its lines for Remove), picks names nothing in
  // the work folder or the package has (CreatedWithNames), writes the page, saves
  // the package with the created-with lines and writes `pictureJpeg` to
  // `workFolder` + "Lumevra_ad.jpg" unchanged. Throws FileError when a file
  // cannot be read or written; Remove() then still undoes what was done.
  void Insert(const std::string& packagePath, const std::string& workFolder, std::string_view pictureJpeg);

  // Deletes the picture and the page it wrote, then writes the package back
  // exactly as it was read, byte for byte. Does nothing when
  // Insert() has not read the package. Throws FileError when the package
  // cannot be written back.
  void Remove();

 private:
  std::string packagePath_;
  std::string workFolder_;
  std::string untouchedBytes_;
  CreatedWithNames names_;
  bool packageRead_ = false;
};

}  // namespace lumevra
