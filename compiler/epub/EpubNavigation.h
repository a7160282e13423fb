// The EPUB's navigation: the navigation document that EPUB 3 readers show
// as the book's contents and landmarks, and the NCX that EPUB 2 readers
// read, both from the one tree of entries.
#pragma once

#include <string>
#include <vector>

#include "compiler/epub/EpubPackageDocument.h"

namespace tessarc {

// One entry of the contents, with the entries nested under it.
struct NavEntry {
  std::string title;
  std::string href;  // relative to the book's folder, where both documents lie
  std::vector<NavEntry> children;
};

// What the navigation document says in its own words, and in which
// language: `wordsLanguage` is empty when that is the book's.
struct NavigationWords {
  std::string contents;
  std::string landmarks;
  std::string wordsLanguage;
};

// The book's title, language and writing direction as both documents state them.
struct NavigationBook {
  std::string title;
  std::string language;
  std::string direction;  // "rtl", or empty
  std::string identifier;
};

std::string NavigationDocument(const NavigationBook& book, const std::vector<NavEntry>& contents,
                               const std::vector<Landmark>& landmarks, const NavigationWords& words);

std::string Ncx(const NavigationBook& book, const std::vector<NavEntry>& contents);

// How deep the entries nest: 1 for a flat list, 0 for none.
int Depth(const std::vector<NavEntry>& entries);

}  // namespace tessarc
