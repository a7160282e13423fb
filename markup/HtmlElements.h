// What the programs know of each HTML element, in one table: how the parser
// reads its content, how it lays out the white space beside it, where EPUB's
// content model lets it stand and what the EPUB writes for it, and whether LIT
// readers show it. Every writer reads its facts about elements from here.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace lumevra {

// What an element is; a row holds any number of them.
enum HtmlTrait : uint32_t {
  kVoidElement = 1u << 0,     // it never has content (br, img, input, ...)
  kRawText = 1u << 1,         // the parser takes its content as it is, up to its end tag
  kPreformatted = 1u << 2,    // white space in it is part of its content
  kBlockLayout = 1u << 3,     // the LIT lays it out as a block: no white space alone beside it
  kTableCell = 1u << 4,       // td, th: white space between cells shows
  kPhrasing = 1u << 5,        // phrasing content in EPUB (HTML 5's own inline elements)
  kTransparent = 1u << 6,     // takes the content model of its parent (a, ins, del)
  kFlow = 1u << 7,            // flow content that may not stand where only phrasing may
  kPresentational = 1u << 8,  // an element of old HTML that only says how text looks
  kEpubVoid = 1u << 9,        // written as an empty element in the EPUB
  kMetadata = 1u << 10,       // belongs in the head (title, meta, link, style, base, script)
  kInteractive = 1u << 11,    // a control or frame, which EPUB lets no link or control hold
};

// What an element holds in EPUB's content model, where its traits do not
// say (phrasing elements hold phrasing, transparent ones what their parent
// holds, the rest flow); as a bit, where an element may stand.
enum class EpubContent : uint8_t {
  kFlow,
  kPhrasing,
  kList,         // li only
  kDefinitions,  // dt and dd only
  kTable,        // caption, colgroup, row groups and rows
  kRowGroup,     // rows only
  kRow,          // cells only
  kColumns,      // col only
  kOptions,      // option and optgroup only
  kText,         // text only
};

constexpr uint16_t EpubContentBit(EpubContent content) { return uint16_t(1u << static_cast<unsigned>(content)); }

// What the EPUB writes for an element of a page.
enum class EpubAction : uint8_t {
  kWrite,              // the element, as `epubName` with `epubStyle`
  kUnwrap,             // its content without its tags
  kSkip,               // nothing of it (the head's own elements, parameters)
  kSkipWithWarning,    // nothing of it, and the log says so
  kUnwrapWithWarning,  // its content (the text a browser shows in its place) without its tags, and the log says so
};

struct HtmlElement {
  std::string_view name;  // lower case
  uint32_t traits = 0;
  EpubAction epubAction = EpubAction::kUnwrap;
  std::string_view epubName;   // the element the EPUB writes (kWrite)
  std::string_view epubStyle;  // CSS that stands for what the old element did
  // What the EPUB's warning calls it (kSkipWithWarning, kUnwrapWithWarning):
  // "a frame, which an EPUB cannot hold".
  std::string_view epubLeftOutAs;
  // What the LIT's log calls it when LIT readers neither run nor show it
  // ("script", "frame", ...); empty when they do.
  std::string_view ignoredByReadersAs;
  // EPUB's content model: what the element holds, where it may stand (a mask
  // of EpubContentBit; 0 wherever its traits let it) and the CSS display it
  // keeps when written as a <span> where only phrasing may stand.
  EpubContent epubHolds = EpubContent::kFlow;
  uint16_t epubParents = 0;
  std::string_view epubDisplay = "block";

  bool Has(uint32_t trait) const { return (traits & trait) != 0; }
};

// The row of an element by its lower-case name; an element no row names
// (a word processor's tag, a misspelling) gets a row with no traits that the
// EPUB unwraps.
const HtmlElement& HtmlElementNamed(std::string_view lowerName);

// Whether the element named has `trait`.
inline bool HtmlElementHas(std::string_view lowerName, uint32_t trait) {
  return HtmlElementNamed(lowerName).Has(trait);
}

// Every row, sorted by name.
std::span<const HtmlElement> HtmlElements();

}  // namespace lumevra
