// A cap on the attributes of one HTML start tag, applied before a page
// reaches libxml2: the wizard's scanner and the compiler read pages with its
// HTML parser, which compares every attribute of a tag with every other.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lumevra {

// Tags with more attributes than this keep only the first ones: a tag of a
// million would take hours to parse.
inline constexpr size_t kMaxAttributesPerTag = 1000;

// A start tag cut down to kMaxAttributesPerTag attributes.
struct CutTag {
  long line;          // where the tag starts
  size_t attributes;  // how many it had
};

// Drops the attributes after the first kMaxAttributesPerTag from every
// start tag of an HTML page, finding tags, comments, scripts and attribute
// values as the HTML parser does; line breaks are kept, so that lines stay
// where they were. Returns the tags cut, in order.
std::vector<CutTag> CapHtmlAttributes(std::string& html);

}  // namespace lumevra
