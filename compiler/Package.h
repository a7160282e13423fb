// Reading an OEB package file: its manifest, reading order (spine), guide
// and the parsed tree that becomes the ebook's metadata stream.
//
// Packages come from the wizard (UTF-8, no XML declaration, values escaped)
// and from other tools (Windows-1252 without a declaration, a bare "&" or
// "<" in a value, unquoted attribute values), so the reader repairs such
// markup before parsing and then parses with error recovery.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "markup/Xml.h"

namespace tessarc {

// The bytes are not a package at all.
class NotAPackage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ManifestEntry {
  std::string id;
  std::string href;
  std::string mediaType;
  long line = 0;  // of the <item> in the package file
};

struct SpineEntry {
  std::string idref;
  bool linear = true;
  long line = 0;  // of the <itemref>
};

struct GuideEntry {
  std::string type;
  std::string title;
  std::string href;
};

struct Package {
  XmlDocument tree;
  std::vector<ManifestEntry> manifest;
  std::vector<SpineEntry> spine;
  std::vector<GuideEntry> guide;
  std::string title;
  std::string unknownCharset;   // a declared encoding that could not be used
  std::string readAs;           // the encoding it was read in instead
  std::vector<CutTag> cutTags;  // tags cut down to kMaxAttributesPerTag attributes
};

// Escapes what a lenient reader takes literally: a "&" that starts no
// entity or character reference, a "<" that starts no markup, "<" and "&"
// inside attribute values, and HTML entity names (turned into character
// references). Unquoted attribute values get quotes; control characters are
// dropped. Comments, CDATA sections, processing instructions and the
// document type declaration are copied unchanged. Tags keep their first
// kMaxAttributesPerTag attributes; those cut are listed in `cut`.
std::string RepairMarkup(std::string_view utf8, std::vector<CutTag>* cut = nullptr);

// Reads a package from its bytes. Throws NotAPackage when the bytes hold no
// element named "package".
Package ReadPackage(std::string_view bytes);

}  // namespace tessarc
