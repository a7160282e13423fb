// Small helpers around libxml2: an owning document pointer, reading a
// package or an HTML page from bytes with the network and external entities
// off, and names and values of nodes as std::string.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>

namespace tessarc {

struct XmlDocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDocument = std::unique_ptr<xmlDoc, XmlDocFree>;

// Parses UTF-8 XML leniently (recovering from errors); null when nothing
// could be read. No DTD is loaded, no entity expanded, nothing fetched.
XmlDocument ParseXml(std::string_view utf8);

// Parses a UTF-8 HTML page the way browsers read malformed pages; never
// null (an empty page gives an empty html element).
XmlDocument ParseHtml(std::string_view utf8);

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

}  // namespace tessarc
