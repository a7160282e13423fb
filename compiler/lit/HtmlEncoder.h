// Encoding HTML pages and text files as binary markup with the HTML code
// tables. A page is read and encoded in one pass, without a tree, and the
// markup can go straight to its stream: memory stays near the page's own
// size however many elements it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/PageLinks.h"
#include "compiler/Warnings.h"
#include "compiler/lit/MarkupWriter.h"
#include "markup/Xml.h"

namespace tessarc {

// Elements nested deeper than this are cut off with a warning.
inline constexpr size_t kMaxElementDepth = 200;

// A place links can lead to: an id (or the name of an <a>) and where the
// tag that carries it starts in the encoded document.
struct Anchor {
  std::string name;
  uint64_t offset = 0;
};

// Where a reader starts a new page in a document: at the tag that begins
// the body's content (the body itself when its content starts with text or
// is empty), with the tags of the elements around it.
struct PageStart {
  uint64_t offset = 0;
  std::vector<uint64_t> enclosing;  // outermost first
};

struct EncodedHtml {
  std::string content;          // the markup, unless it went to a sink
  uint64_t length = 0;          // the markup's length in bytes
  std::vector<Anchor> anchors;  // in document order, each name once
  PageStart pageStart;
};

// Encodes an HTML page from its bytes, decoded by the rule of
// TextDecoding.h with the encoding the page declares (or else
// `fallbackCharset`, a label), and read as browsers read malformed pages.
// An unknown or unusable declaration and undecodable bytes are warned
// about, once per page. A <meta> declaration of the encoding says UTF-8 in
// the ebook, as its text is. `name` names the page in warnings. With a sink the
// markup goes there piece by piece; otherwise it is returned in `content`.
//
// An inline <svg> element becomes an <img> of the picture the resolver
// stores for it, at its size, its alternative text the picture's own label
// (SvgMarkup::Label).
//
// Comments, processing instructions and the document type are left out;
// CDATA sections are text. Outside preformatted elements runs of white
// space become one blank, and white space alone between blocks goes, as a
// browser shows it: white space between table cells and next to inline
// elements stays.
//
// With `also`, the page's parts go to that handler too, in the same pass.
EncodedHtml EncodeHtmlPage(std::string bytes, std::string_view name, LinkResolver& links, Warnings& warnings,
                           const MarkupSink& sink = nullptr, std::string_view fallbackCharset = {},
                           HtmlHandler* also = nullptr);

// Encodes a plain text file as an HTML page titled `name` whose body is the
// text, preformatted: spaces, indentation and blank lines stay; tabs become
// spaces to the next multiple of eight columns. The text is never read as
// markup. `charset` is the label of its encoding when the package gives
// one; otherwise it is UTF-8 when valid, else windows-1252.
EncodedHtml EncodeTextDocument(std::string bytes, std::string_view name, const MarkupSink& sink = nullptr,
                               std::string_view charset = {}, HtmlHandler* also = nullptr);

}  // namespace tessarc
