// Tables that help a reader find its way in a book without reading all of
// it: each document's anchor table (/data/<id>/ahc) and the book's
// page-break index (/pb1, /pb2, /pb3).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/lit/HtmlEncoder.h"

namespace tessarc {

// The anchor table: the number of anchors, then for each its name (length
// in code points, then UTF-8) and the u32 offset of the tag carrying it.
// A table holds at most kMaxSafeMarkupValue anchors; later ones are not
// listed (the document keeps them, links to them still work). Throws
// BeyondFormatLimits when an offset does not fit.
std::string AnchorTable(const std::vector<Anchor>& anchors);

// A place where a new page starts. Positions count in the content of all
// documents taken one after another in the order of the book's manifest.
struct PageBreak {
  uint64_t position = 0;
  std::vector<uint64_t> enclosing;  // the tags of the elements around it
};

struct PageBreakIndex {
  std::string positions;  // pb1: per break, its position and where its entry in pb2 starts
  std::string elements;   // pb2: per break, the count and positions of its enclosing elements
  std::string flags;      // pb3: two bits per break, most significant first
};

// Throws BeyondFormatLimits when a position does not fit the index.
PageBreakIndex IndexPageBreaks(const std::vector<PageBreak>& breaks);

}  // namespace tessarc
