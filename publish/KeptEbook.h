// The description of an ebook the wizard published, kept so that the user
// can come back to it: the whole state of the wizard's pages, as plain data.
// The window writes one after every publication, into the data folder's
// "ebooks" folder and beside the saved sources (wizard/KeptEbookFile.h holds
// its file format), and fills its pages from one when the user chooses
// "Change an ebook you made before".
#pragma once

#include <string>
#include <vector>

#include "publish/EbookDescription.h"

namespace lumevra {

// The folder of the data folder that keeps the descriptions, one file per
// ebook named by its file name and this extension.
inline constexpr const char* kKeptEbooksFolder = "ebooks/";
inline constexpr const char* kKeptEbookExtension = ".json";
// The copy of the description among the saved sources.
inline constexpr const char* kKeptEbookInSources = "ebook description.json";
// The largest description file read.
inline constexpr unsigned long long kLargestKeptEbook = 16ull << 20;

struct KeptTocEntry {
  std::string destination;  // "file.htm" or "file.htm#anchor"
  bool checked = true;
  std::string title;
  std::string description;
};

struct KeptEbook {
  // An existing package published as it is: its path, and the save and EPUB
  // choices; the pages of a new ebook are then not kept.
  std::string packagePath;
  EbookDescription description;        // title, names, file name, content type, language, identifier, subjects, ...
  std::string sourceFolder;            // ends in "/"
  std::vector<std::string> documents;  // the reading order, as the list shows it
  bool createTocPage = true;
  std::vector<KeptTocEntry> tocEntries;
  std::string standardCoverPicture;  // the pictures' original files; empty: none chosen
  std::string pocketPCCoverPicture;
  std::string backgroundColour;  // "#rrggbb"
  std::string qualityChoice;     // the quality combo's text
  int coverQuality = 0;
  bool saveSources = true;
  bool makeEpub = true;

  bool IsPackage() const { return !packagePath.empty(); }
};

// Where the description of the ebook `fileName` is kept in `dataFolder`.
inline std::string KeptEbookPath(const std::string& dataFolder, const std::string& fileName) {
  return dataFolder + kKeptEbooksFolder + fileName + kKeptEbookExtension;
}

}  // namespace lumevra
