// The metadata of a package as an EPUB states it: the Dublin Core fields
// read from the package, cleaned to the forms EPUB 3 takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compiler/Package.h"

namespace tessarc {

struct EpubMetadata {
  struct Person {
    std::string name;
    std::string fileAs;
    std::string role;  // a MARC relator code, or empty
  };
  std::string identifier;  // the package's, else a urn:uuid derived from the package
  std::string title;
  std::string language;  // BCP 47
  std::vector<Person> creators;
  std::vector<Person> contributors;
  std::vector<std::string> subjects;
  std::string description;
  std::string publisher;
  std::string rights;
  std::string coverage;
  std::string source;
  std::string date;  // YYYY, YYYY-MM or YYYY-MM-DD; empty when the package has none in such a form
};

// Reads the metadata of `package`; `fallbackTitle` names a book without a title.
EpubMetadata ReadEpubMetadata(const Package& package, const std::string& fallbackTitle);

// A stable "urn:uuid:" made from text (SHA-1 based, marked as version 8:
// built by rule of this program, not by the standard's name-based scheme).
std::string UuidFrom(std::string_view text);

}  // namespace tessarc
