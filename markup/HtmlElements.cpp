/*
 * Holds one compile-time table that tells the parser and the writers how to treat each HTML
 * element, and answers lookups in it by name. The rows are constants; a static_assert checks their
 * order and a hash index is built over them, both during compilation, so nothing has to be set up
 * at run time. A lookup goes through the index to a row, or falls back to a shared default row, so
 * callers get a usable reference for whatever name they pass. Other code may also walk the whole
 * table in name order. Nothing here changes after the build, so threads can read it without
 * locking.
 */
#include "markup/HtmlElements.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "markup/NameIndex.h"

namespace lumevra {

namespace {

using C = EpubContent;
// Short form for the last mask column of the rows. Masks are joined with |: the col row has
// Bit(C::kColumns) | Bit(C::kTable), which is 1 << 7 plus 1 << 4, or 144, so col may stand in a
// colgroup or a table. Even C::kFlow gives 1 and not 0, which keeps 0 free to mean that the row
// names no particular parents. The mask has 16 bits, so an EpubContent value past 15 would not
// fit.
constexpr uint16_t Bit(EpubContent content) { return EpubContentBit(content); }

// One row per element, sorted by name.
constexpr HtmlElement kElements[] = {
    {"a", kTransparent, EpubAction::kWrite, "a", "", "", ""},
    {"abbr", kPhrasing, EpubAction::kWrite, "abbr", "", "", ""},
    {"acronym", 0, EpubAction::kWrite, "abbr", "", "", ""},
    {"address", kBlockLayout | kFlow, EpubAction::kWrite, "address", "", "", ""},
    {"applet", 0, EpubAction::kUnwrapWithWarning, "", "", "an applet, which an EPUB cannot run", "embedded program"},
    {"area", kVoidElement, EpubAction::kSkipWithWarning, "", "", "an image map, which this EPUB cannot hold", ""},
    {"article", kFlow, EpubAction::kWrite, "article", "", "", ""},
    {"aside", kFlow, EpubAction::kWrite, "aside", "", "", ""},
    {"audio", kTransparent | kInteractive, EpubAction::kWrite, "audio", "", "", "sound"},
    {"b", kPhrasing, EpubAction::kWrite, "b", "", "", ""},
    {"base", kVoidElement | kMetadata, EpubAction::kSkip, "", "", "", ""},
    {"basefont", kVoidElement | kPresentational, EpubAction::kSkip, "", "", "", ""},
    {"bdi", kPhrasing, EpubAction::kWrite, "bdi", "", "", ""},
    {"bdo", kPhrasing, EpubAction::kWrite, "bdo", "", "", ""},
    {"bgsound", kVoidElement, EpubAction::kSkip, "", "", "", ""},
    {"big", kPresentational, EpubAction::kWrite, "span", "font-size:larger", "", ""},
    {"blink", kPresentational, EpubAction::kWrite, "span", "", "", ""},
    {"blockquote", kBlockLayout | kFlow, EpubAction::kWrite, "blockquote", "", "", ""},
    {"body", kBlockLayout, EpubAction::kUnwrap, "", "", "", ""},
    {"br", kVoidElement | kEpubVoid, EpubAction::kWrite, "br", "", "", ""},
    {"button", kPhrasing | kInteractive, EpubAction::kWrite, "button", "", "", ""},
    {"canvas", 0, EpubAction::kUnwrapWithWarning, "", "", "a canvas, which draws nothing without the page's scripts",
     "canvas"},
    {"caption", kBlockLayout | kFlow, EpubAction::kWrite, "caption", "", "", "", C::kFlow, Bit(C::kTable),
     "table-caption"},
    {"center", kBlockLayout | kPresentational, EpubAction::kWrite, "div", "text-align:center", "", ""},
    {"cite", kPhrasing, EpubAction::kWrite, "cite", "", "", ""},
    {"code", kPhrasing, EpubAction::kWrite, "code", "", "", ""},
    {"col", kVoidElement | kBlockLayout | kFlow | kEpubVoid, EpubAction::kWrite, "col", "", "", "", C::kFlow,
     Bit(C::kColumns) | Bit(C::kTable), "block"},
    {"colgroup", kBlockLayout | kFlow, EpubAction::kWrite, "colgroup", "", "", "", C::kColumns, Bit(C::kTable),
     "block"},
    {"datalist", kPhrasing, EpubAction::kWrite, "datalist", "", "", "", C::kOptions},
    {"dd", kBlockLayout | kFlow, EpubAction::kWrite, "dd", "", "", "", C::kFlow, Bit(C::kDefinitions), "block"},
    {"del", kTransparent, EpubAction::kWrite, "del", "", "", ""},
    {"dfn", kPhrasing, EpubAction::kWrite, "dfn", "", "", ""},
    {"dir", kBlockLayout, EpubAction::kWrite, "ul", "", "", ""},
    {"div", kBlockLayout | kFlow, EpubAction::kWrite, "div", "", "", ""},
    {"dl", kBlockLayout | kFlow, EpubAction::kWrite, "dl", "", "", "", C::kDefinitions, 0, "block"},
    {"dt", kBlockLayout | kFlow, EpubAction::kWrite, "dt", "", "", "", C::kFlow, Bit(C::kDefinitions), "block"},
    {"em", kPhrasing, EpubAction::kWrite, "em", "", "", ""},
    {"embed", kVoidElement, EpubAction::kSkipWithWarning, "", "",
     "an embedded embed element, which this EPUB cannot hold", "embedded program"},
    {"fieldset", kBlockLayout, EpubAction::kWrite, "div", "", "", ""},
    {"figcaption", kFlow, EpubAction::kWrite, "figcaption", "", "", ""},
    {"figure", kFlow, EpubAction::kWrite, "figure", "", "", ""},
    {"font", kPresentational, EpubAction::kWrite, "span", "", "", ""},
    {"footer", kFlow, EpubAction::kWrite, "footer", "", "", ""},
    {"form", kBlockLayout | kFlow, EpubAction::kWrite, "form", "", "", "form"},
    {"frame", kVoidElement, EpubAction::kSkipWithWarning, "", "", "a frame, which an EPUB cannot hold", "frame"},
    {"frameset", kBlockLayout, EpubAction::kSkipWithWarning, "", "", "a frame, which an EPUB cannot hold", ""},
    {"h1", kBlockLayout | kFlow, EpubAction::kWrite, "h1", "", "", "", C::kPhrasing, 0, "block"},
    {"h2", kBlockLayout | kFlow, EpubAction::kWrite, "h2", "", "", "", C::kPhrasing, 0, "block"},
    {"h3", kBlockLayout | kFlow, EpubAction::kWrite, "h3", "", "", "", C::kPhrasing, 0, "block"},
    {"h4", kBlockLayout | kFlow, EpubAction::kWrite, "h4", "", "", "", C::kPhrasing, 0, "block"},
    {"h5", kBlockLayout | kFlow, EpubAction::kWrite, "h5", "", "", "", C::kPhrasing, 0, "block"},
    {"h6", kBlockLayout | kFlow, EpubAction::kWrite, "h6", "", "", "", C::kPhrasing, 0, "block"},
    {"head", kBlockLayout, EpubAction::kSkip, "", "", "", ""},
    {"header", kFlow, EpubAction::kWrite, "header", "", "", ""},
    {"hr", kVoidElement | kBlockLayout | kFlow | kEpubVoid, EpubAction::kWrite, "hr", "", "", ""},
    {"html", kBlockLayout, EpubAction::kUnwrap, "", "", "", ""},
    {"i", kPhrasing, EpubAction::kWrite, "i", "", "", ""},
    {"iframe", kPhrasing | kInteractive, EpubAction::kWrite, "iframe", "", "a frame, which an EPUB cannot hold",
     "frame"},
    {"img", kVoidElement | kEpubVoid, EpubAction::kWrite, "img", "", "", ""},
    {"input", kVoidElement | kPhrasing | kEpubVoid | kInteractive, EpubAction::kWrite, "input", "", "", ""},
    {"ins", kTransparent, EpubAction::kWrite, "ins", "", "", ""},
    {"isindex", kVoidElement, EpubAction::kSkipWithWarning, "", "",
     "a search field of old HTML (isindex), which an EPUB cannot hold", ""},
    {"kbd", kPhrasing, EpubAction::kWrite, "kbd", "", "", ""},
    {"keygen", kVoidElement, EpubAction::kSkipWithWarning, "", "",
     "a key generator field (keygen), which an EPUB cannot hold", ""},
    {"label", kPhrasing | kInteractive, EpubAction::kWrite, "label", "", "", ""},
    {"legend", kBlockLayout, EpubAction::kWrite, "div", "font-weight:bold", "", ""},
    {"li", kBlockLayout | kFlow, EpubAction::kWrite, "li", "", "", "", C::kFlow, Bit(C::kList), "list-item"},
    {"link", kVoidElement | kMetadata, EpubAction::kSkip, "", "", "", ""},
    {"listing", kPreformatted | kBlockLayout, EpubAction::kWrite, "pre", "", "", ""},
    {"main", kFlow, EpubAction::kWrite, "main", "", "", ""},
    {"map", 0, EpubAction::kUnwrap, "", "", "", ""},
    {"mark", kPhrasing, EpubAction::kWrite, "mark", "", "", ""},
    {"marquee", kPresentational, EpubAction::kWrite, "span", "", "", ""},
    {"math", 0, EpubAction::kUnwrapWithWarning, "", "", "a formula in MathML, which this EPUB cannot hold as MathML",
     ""},
    {"menu", kBlockLayout, EpubAction::kWrite, "ul", "", "", ""},
    {"meta", kVoidElement | kMetadata, EpubAction::kSkip, "", "", "", ""},
    {"nav", kFlow, EpubAction::kWrite, "nav", "", "", ""},
    {"nobr", kPresentational, EpubAction::kWrite, "span", "white-space:nowrap", "", ""},
    {"noembed", 0, EpubAction::kUnwrap, "", "", "", ""},
    {"noframes", kBlockLayout, EpubAction::kUnwrap, "", "", "", ""},
    {"noscript", 0, EpubAction::kUnwrap, "", "", "", ""},
    {"object", kTransparent, EpubAction::kWrite, "object", "",
     "an embedded object element, which this EPUB cannot hold", ""},
    {"ol", kBlockLayout | kFlow, EpubAction::kWrite, "ol", "", "", "", C::kList, 0, "block"},
    {"optgroup", 0, EpubAction::kWrite, "optgroup", "", "", "", C::kOptions, Bit(C::kOptions)},
    {"option", 0, EpubAction::kWrite, "option", "", "", "", C::kText, Bit(C::kOptions)},
    {"output", kPhrasing, EpubAction::kWrite, "output", "", "", ""},
    {"p", kBlockLayout | kFlow, EpubAction::kWrite, "p", "", "", "", C::kPhrasing, 0, "block"},
    {"param", kVoidElement, EpubAction::kSkip, "", "", "", ""},
    {"plaintext", kPreformatted | kBlockLayout, EpubAction::kWrite, "pre", "", "", ""},
    {"pre", kPreformatted | kBlockLayout | kFlow, EpubAction::kWrite, "pre", "", "", "", C::kPhrasing, 0, "block"},
    {"q", kPhrasing, EpubAction::kWrite, "q", "", "", ""},
    {"rp", kPhrasing, EpubAction::kWrite, "rp", "", "", ""},
    {"rt", kPhrasing, EpubAction::kWrite, "rt", "", "", ""},
    {"ruby", kPhrasing, EpubAction::kWrite, "ruby", "", "", ""},
    {"s", kPhrasing, EpubAction::kWrite, "s", "", "", ""},
    {"samp", kPhrasing, EpubAction::kWrite, "samp", "", "", ""},
    {"script", kRawText | kPreformatted | kMetadata, EpubAction::kSkipWithWarning, "", "",
     "a script, which EPUB readers do not run", "script"},
    {"section", kFlow, EpubAction::kWrite, "section", "", "", ""},
    {"select", kPhrasing | kInteractive, EpubAction::kWrite, "select", "", "", "", C::kOptions},
    {"small", kPhrasing, EpubAction::kWrite, "small", "", "", ""},
    {"source", kVoidElement | kEpubVoid, EpubAction::kWrite, "source", "", "", ""},
    {"spacer", kPresentational, EpubAction::kSkip, "", "", "", ""},
    {"span", kPhrasing, EpubAction::kWrite, "span", "", "", ""},
    {"strike", kPresentational, EpubAction::kWrite, "s", "", "", ""},
    {"strong", kPhrasing, EpubAction::kWrite, "strong", "", "", ""},
    {"style", kRawText | kPreformatted | kMetadata, EpubAction::kSkip, "", "", "", ""},
    {"sub", kPhrasing, EpubAction::kWrite, "sub", "", "", ""},
    {"sup", kPhrasing, EpubAction::kWrite, "sup", "", "", ""},
    {"table", kBlockLayout | kFlow, EpubAction::kWrite, "table", "", "", "", C::kTable, 0, "table"},
    {"tbody", kBlockLayout | kFlow, EpubAction::kWrite, "tbody", "", "", "", C::kRowGroup, Bit(C::kTable),
     "table-row-group"},
    {"td", kBlockLayout | kTableCell | kFlow, EpubAction::kWrite, "td", "", "", "", C::kFlow, Bit(C::kRow),
     "table-cell"},
    {"template", 0, EpubAction::kSkip, "", "", "", ""},
    {"textarea", kPreformatted | kPhrasing | kInteractive, EpubAction::kWrite, "textarea", "", "", "", C::kText},
    {"tfoot", kBlockLayout | kFlow, EpubAction::kWrite, "tfoot", "", "", "", C::kRowGroup, Bit(C::kTable),
     "table-footer-group"},
    {"th", kBlockLayout | kTableCell | kFlow, EpubAction::kWrite, "th", "", "", "", C::kFlow, Bit(C::kRow),
     "table-cell"},
    {"thead", kBlockLayout | kFlow, EpubAction::kWrite, "thead", "", "", "", C::kRowGroup, Bit(C::kTable),
     "table-header-group"},
    {"title", kBlockLayout | kMetadata, EpubAction::kSkip, "", "", "", ""},
    {"tr", kBlockLayout | kFlow, EpubAction::kWrite, "tr", "", "", "", C::kRow, Bit(C::kTable) | Bit(C::kRowGroup),
     "table-row"},
    {"track", kVoidElement | kEpubVoid, EpubAction::kWrite, "track", "", "", ""},
    {"tt", kPresentational, EpubAction::kWrite, "span", "font-family:monospace", "", ""},
    {"u", kPhrasing, EpubAction::kWrite, "u", "", "", ""},
    {"ul", kBlockLayout | kFlow, EpubAction::kWrite, "ul", "", "", "", C::kList, 0, "block"},
    {"var", kPhrasing, EpubAction::kWrite, "var", "", "", ""},
    {"video", kTransparent | kInteractive, EpubAction::kWrite, "video", "", "", "video"},
    {"wbr", kVoidElement | kEpubVoid, EpubAction::kWrite, "wbr", "", "", ""},
    {"xmp", kPreformatted | kBlockLayout, EpubAction::kWrite, "pre", "", "", ""},
};

// Runs while compiling, which std::is_sorted allows since C++20. The order is that of the bytes:
// digits come before letters, so "h6" stands before "head", and a name stands before longer ones
// that begin with it, as "col" does before "colgroup". Put a new row where this order wants it.
constexpr bool SortedByName() {
  // With a strict less-than, two neighbours of the same name still count as sorted, so a duplicate
  // row is not reported here. The index would then find the first of the two, and the second would
  // be seen only by code that walks the table.
  return std::is_sorted(std::begin(kElements), std::end(kElements),
                        [](const HtmlElement& a, const HtmlElement& b) { return a.name < b.name; });
}
// Stops the build when a row is out of place. HtmlElementNamed does not depend on the order, since
// the index hashes names; the check keeps the promise HtmlElements() makes to its callers.
static_assert(SortedByName(), "HtmlElements() lists the rows by name");

// Takes its values from the member defaults of HtmlElement: an empty name, no traits, kUnwrap,
// flow content, no set parents and "block" as display. Changing a default in the header therefore
// changes how unknown elements are treated, as well as the rows that leave out their last columns.
// It is a namespace constant because HtmlElementNamed returns a reference to it.
constexpr HtmlElement kUnknownElement{};

// The row count is deduced from the array, so adding a row resizes the index by itself. With 126
// rows, twice that is 252, rounded up to 256 slots; the 129th row would take it to 512. At least
// half of the slots stay free, which is what ends the probing for a name that has no row.
constexpr NameIndex kIndex(kElements);

}  // namespace

// Names are compared byte for byte, so the caller must lower-case them first: "br" finds its row,
// "BR" gets the unknown one. The reference and the views in the row point to static data and
// outlive `lowerName`; RawTextElementAt in HtmlPage.cpp relies on this when it returns the row's
// name.
const HtmlElement& HtmlElementNamed(std::string_view lowerName) {
  // The index stores positions and not pointers, so Find needs the very table it was built from.
  // Another array of the same length would compile too, but the positions would then point at the
  // wrong rows.
  const HtmlElement* row = kIndex.Find(kElements, lowerName);
  // A caller can tell an unknown element by its empty `name`. For a tag such as "foo", Has() is
  // false for each trait and the action is kUnwrap, so its text is kept and only its tags go.
  return row != nullptr ? *row : kUnknownElement;
}

// The span takes its length from the array and covers the named rows only, without
// kUnknownElement. It stays valid for the whole run, and its checked order allows a binary search
// by name.
std::span<const HtmlElement> HtmlElements() { return kElements; }

}  // namespace lumevra
