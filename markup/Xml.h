// Small helpers around libxml2: an owning document pointer, reading a
// package or an HTML page from bytes with the network and external entities
// off, and names and values of nodes as std::string.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "markup/HtmlAttributes.h"

namespace tessarc {

struct XmlDocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDocument = std::unique_ptr<xmlDoc, XmlDocFree>;

// Thrown when XML nests its elements deeper than the parser follows, which
// stops it there: what follows would be lost.
class XmlTooDeep : public std::runtime_error {
 public:
  explicit XmlTooDeep(unsigned int limit);
  unsigned int limit() const { return limit_; }

 private:
  unsigned int limit_;
};

// Parses UTF-8 XML leniently (recovering from errors); null when nothing
// could be read. No DTD is loaded, no entity expanded, nothing fetched.
// Throws XmlTooDeep.
XmlDocument ParseXml(std::string_view utf8);

struct HtmlAttribute {
  std::string_view name;   // in lower case
  std::string_view value;  // entities decoded; empty for a bare name
};

// Receives an HTML page part by part, in document order, as it is read.
// Elements come properly nested: the parser opens the elements a page
// leaves out (html, body, ...) and closes those it leaves open.
class HtmlHandler {
 public:
  virtual ~HtmlHandler() = default;
  // `name` is in lower case; `line` is where the start tag ends.
  virtual void StartElement(std::string_view name, std::span<const HtmlAttribute> attributes, long line) = 0;
  virtual void EndElement() = 0;
  // Character data, in pieces: one run of text may come in several calls.
  virtual void Text(std::string_view utf8) = 0;
};

using lumevra::CapHtmlAttributes;
using lumevra::CutTag;
using lumevra::kMaxAttributesPerTag;

// Reads an HTML page in valid UTF-8 the way browsers read malformed pages,
// without building a tree: the handler gets each part as soon as it is
// read. Comments, processing instructions and the document type are
// skipped. A page without any element gives an empty html element. The text
// is freed as soon as the parser holds its own copy. Exceptions of the
// handler stop the reading and reach the caller.
void ParseHtml(std::string utf8, HtmlHandler& handler);

// "prefix:name" when the node has a namespace prefix, else its name.
std::string QualifiedName(const xmlNode* node);
std::string QualifiedName(const xmlAttr* attribute);

std::string AttributeValue(const xmlAttr* attribute);
// Value of the attribute whose local name equals `name` ignoring ASCII
// case; empty when there is none.
std::string AttributeValue(const xmlNode* element, std::string_view name);

// The text of a node and its descendants.
std::string TextContent(const xmlNode* node);

// Compares the name after any prefix, ignoring ASCII case.
bool LocalNameIs(const xmlNode* node, std::string_view name);
bool IsElement(const xmlNode* node);

// Walking a tree of elements. Names are compared after any prefix,
// ignoring ASCII case; a null parent has no children.

// Calls `visit` for each child element of `parent`, in order.
template <typename Visit>
void ForEachChildElement(const xmlNode* parent, Visit visit) {
  for (const xmlNode* n = parent ? parent->children : nullptr; n != nullptr; n = n->next)
    if (IsElement(n)) visit(n);
}

// Calls `visit` for each child element of `parent` named `name`.
template <typename Visit>
void ForEachChildNamed(const xmlNode* parent, std::string_view name, Visit visit) {
  ForEachChildElement(parent, [&](const xmlNode* n) {
    if (LocalNameIs(n, name)) visit(n);
  });
}

// Calls `visit` for every element below `parent`, depth first in document
// order.
template <typename Visit>
void ForEachDescendantElement(const xmlNode* parent, Visit visit) {
  ForEachChildElement(parent, [&](const xmlNode* n) {
    visit(n);
    ForEachDescendantElement(n, visit);
  });
}

// The first child element named `name`, or null.
const xmlNode* ChildNamed(const xmlNode* parent, std::string_view name);
// The first element below `parent` named `name`, depth first, or null.
const xmlNode* DescendantNamed(const xmlNode* parent, std::string_view name);

// The value of the attribute whose name after any prefix is `name`
// (ignoring ASCII case), without white space at its ends; empty when
// there is none.
std::string AttributeOf(const xmlNode* element, std::string_view name);

// Text escaped for XML content, or for a double-quoted attribute value.
std::string EscapedXml(std::string_view text, bool attribute = false);
// The same, appended to `out`.
void AppendEscapedXml(std::string& out, std::string_view text, bool attribute = false);

// ` name="value"`, the value escaped: an attribute as written into a tag.
std::string XmlAttribute(std::string_view name, std::string_view value);

}  // namespace tessarc
