// Reading HTML pages and text files into trees, and encoding such a tree as
// binary markup with the HTML code tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/Warnings.h"
#include "compiler/Xml.h"

namespace tessarc {

// Turns the value of an "href" or "src" attribute into its ebook form: a
// reference to a manifest item ("\x02" + internal id, "#fragment" kept) or
// a URL kept as written ("\x03" + URL).
class LinkResolver {
 public:
  virtual ~LinkResolver() = default;
  // `line` is the line of the element in its document (0 when unknown).
  virtual std::string Resolve(std::string_view url, long line) = 0;
};

// Elements nested deeper than this are cut off with a warning.
inline constexpr size_t kMaxElementDepth = 200;

// Parses an HTML page from its bytes, decoding them by the rule of
// TextDecoding.h with the charset the page declares. `name` names the page
// in warnings. Malformed markup is read as browsers would.
XmlDocument ReadHtmlDocument(std::string_view bytes, std::string_view name, Warnings& warnings);

// Wraps a plain text file as an HTML page: blank lines separate
// paragraphs, each line break inside one becomes a <br>. The text is never
// read as markup.
XmlDocument WrapTextDocument(std::string_view bytes, std::string_view title);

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
  std::string content;
  std::vector<Anchor> anchors;  // in document order, each name once
  PageStart pageStart;
};

// Encodes an HTML tree as binary markup. Comments, processing instructions
// and the document type are left out; outside preformatted elements runs of
// white space become one blank and white space between blocks goes.
EncodedHtml EncodeHtml(const xmlDoc* document, std::string_view name, LinkResolver& links, Warnings& warnings);

}  // namespace tessarc
