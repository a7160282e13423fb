// Small books that each show one thing the EPUB's navigation, cover and
// reading direction must get right, for the unit tests and for epubcheck
// alike.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tessarc::testing {

struct SmallEpubBook {
  const char* name;
  // Writes the book into `folder` (ends in "/"); returns the package path.
  std::function<std::string(const std::string& folder)> write;
};

// The books, by name: "wizard-toc", "toc-page-lists", "toc-page-definitions",
// "headings", "toc-page-dead-links", "one-document",
// "one-document-titled", "two-entries", "own-ncx", "own-navigation", "out-of-order", "arabic",
// "pages-rtl", "german", "swedish", "package-cover", "no-cover",
// "svg-file", "disguised-pictures".
const std::vector<SmallEpubBook>& SmallEpubBooks();
std::string WriteSmallEpubBook(const std::string& name, const std::string& folder);

// An OPF 1 package in `language` around the given manifest, spine and
// guide lines (and metadata lines after the title and language).
std::string PackageOf(const std::string& language, const std::vector<std::string>& manifest,
                      const std::vector<std::string>& spine, const std::vector<std::string>& guide,
                      const std::vector<std::string>& metadata = {});

// The files of an EPUB by name, read with the tests' ZIP reader.
std::map<std::string, std::string> EpubFiles(const std::string& path);

}  // namespace tessarc::testing
