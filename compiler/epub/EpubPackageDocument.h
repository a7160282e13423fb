// The EPUB's package document as a value: what its metadata, manifest,
// spine and guide hold is decided by the small functions below, and the
// value is written once as XML.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "compiler/epub/EpubMetadata.h"

namespace tessarc {

// One element of the package's metadata.
struct OpfMeta {
  std::string name;  // "dc:title", "meta", ...
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;
};

struct OpfItem {
  std::string id;
  std::string href;  // relative to the package document
  std::string mediaType;
  std::string properties;  // space-separated, or empty
};

struct OpfItemRef {
  std::string idref;
  bool linear = true;
};

// A landmark of the book: the navigation document lists them, and the
// package's guide repeats them for EPUB 2 readers.
struct Landmark {
  std::string type;   // an epub:type ("cover", "toc", "bodymatter", ...)
  std::string title;  // in the book's language
  std::string href;   // relative to the book's folder
};

struct OpfDocument {
  std::string language;   // BCP 47, of the package's xml:lang
  std::string direction;  // "rtl", or empty for left to right
  std::vector<OpfMeta> metadata;
  std::vector<OpfItem> manifest;
  std::vector<OpfItemRef> spine;
  std::string pageProgression;  // "rtl", or empty
  std::vector<Landmark> guide;
};

// The Dublin Core elements, the people with their refinements and the
// modification date (`modified`, as dcterms:modified writes it).
std::vector<OpfMeta> MetadataElements(const EpubMetadata& metadata, const std::string& modified);

// What the pages tell of the book's accessibility.
struct AccessibilityFacts {
  size_t pictures = 0;
  size_t picturesWithoutAlt = 0;
  bool headings = false;
};

// The schema.org accessibility properties that hold for the book, with
// `summary` as its accessibility summary, `summaryLanguage` its language
// when that is not the book's (else empty).
std::vector<OpfMeta> AccessibilityElements(const AccessibilityFacts& facts, const std::string& summary,
                                           const std::string& summaryLanguage);

// The EPUB 2 readers' name for the cover picture, whose manifest id is `id`.
OpfMeta CoverElement(const std::string& id);

// The guide's reference type for a landmark's epub:type ("cover" stays
// "cover", "bodymatter" becomes "text"); empty for one the guide has no
// word for.
std::string GuideType(const std::string& landmarkType);

// The package document as XML; the navigation document is "nav.xhtml" and
// the NCX "toc.ncx", beside it.
std::string WritePackageDocument(const OpfDocument& document);

}  // namespace tessarc
