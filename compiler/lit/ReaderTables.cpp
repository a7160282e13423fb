#include "compiler/lit/ReaderTables.h"

#include <algorithm>

#include "compiler/lit/Bytes.h"
#include "compiler/lit/FormatLimits.h"

namespace tessarc {

std::string AnchorTable(const std::vector<Anchor>& anchors) {
  const size_t listed = std::min<size_t>(anchors.size(), kMaxSafeMarkupValue);
  std::string table;
  AppendMarkupChar(table, static_cast<uint32_t>(listed));
  for (size_t i = 0; i < listed; ++i) {
    // Anchor names come from attribute values, which are never longer than
    // a markup character can count.
    AppendMarkupChar(table, static_cast<uint32_t>(CodePointCount(anchors[i].name)));
    table.append(anchors[i].name);
    AppendU32(table, PositionField(anchors[i].offset));
  }
  return table;
}

PageBreakIndex IndexPageBreaks(const std::vector<PageBreak>& breaks) {
  PageBreakIndex index;
  index.flags.assign((breaks.size() * 2 + 7) / 8, '\0');
  for (size_t i = 0; i < breaks.size(); ++i) {
    const PageBreak& pageBreak = breaks[i];
    AppendU32(index.positions, PositionField(pageBreak.position));
    AppendU32(index.positions, static_cast<uint32_t>(index.elements.size()));      // a few bytes per document
    AppendU32(index.elements, static_cast<uint32_t>(pageBreak.enclosing.size()));  // at most the nesting depth
    for (uint64_t position : pageBreak.enclosing) AppendU32(index.elements, PositionField(position));
    // The high bit tells whether more than one element encloses the break;
    // the low bit is always set.
    const unsigned bits = (pageBreak.enclosing.size() > 1 ? 2u : 0u) | 1u;
    index.flags[i / 4] = static_cast<char>(index.flags[i / 4] | (bits << (6 - 2 * (i % 4))));
  }
  return index;
}

}  // namespace tessarc
