#include "compiler/Xml.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/parser.h>

#include <climits>
#include <stdexcept>

#include "util/Text.h"

namespace tessarc {

namespace {

int SizeForLibxml(std::string_view bytes) {
  if (bytes.size() > static_cast<size_t>(INT_MAX)) throw std::length_error("file too large to read");
  return static_cast<int>(bytes.size());
}

std::string FromXmlString(xmlChar* text) {
  if (text == nullptr) return "";
  std::string result(reinterpret_cast<const char*>(text));
  xmlFree(text);
  return result;
}

}  // namespace

XmlDocument ParseXml(std::string_view utf8) {
  const int options = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR |
                      XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC | XML_PARSE_NOCDATA;
  return XmlDocument(xmlReadMemory(utf8.data(), SizeForLibxml(utf8), "package.opf", "UTF-8", options));
}

XmlDocument ParseHtml(std::string_view utf8) {
  const int options = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR |
                      HTML_PARSE_NOWARNING | HTML_PARSE_IGNORE_ENC;
  XmlDocument doc(htmlReadMemory(utf8.data(), SizeForLibxml(utf8), "page.htm", "UTF-8", options));
  if (!doc) doc.reset(htmlNewDocNoDtD(nullptr, nullptr));
  if (doc && xmlDocGetRootElement(doc.get()) == nullptr)
    xmlDocSetRootElement(doc.get(), xmlNewDocNode(doc.get(), nullptr, BAD_CAST "html", nullptr));
  if (!doc) throw std::bad_alloc();
  return doc;
}

std::string QualifiedName(const xmlNode* node) {
  std::string name(reinterpret_cast<const char*>(node->name));
  if (node->ns != nullptr && node->ns->prefix != nullptr)
    return std::string(reinterpret_cast<const char*>(node->ns->prefix)) + ":" + name;
  return name;
}

std::string QualifiedName(const xmlAttr* attribute) {
  std::string name(reinterpret_cast<const char*>(attribute->name));
  if (attribute->ns != nullptr && attribute->ns->prefix != nullptr)
    return std::string(reinterpret_cast<const char*>(attribute->ns->prefix)) + ":" + name;
  return name;
}

std::string AttributeValue(const xmlAttr* attribute) {
  return FromXmlString(xmlNodeListGetString(attribute->doc, attribute->children, 1));
}

std::string AttributeValue(const xmlNode* element, std::string_view name) {
  for (const xmlAttr* a = element->properties; a != nullptr; a = a->next)
    if (lumevra::EqualsIgnoreCase(reinterpret_cast<const char*>(a->name), name)) return AttributeValue(a);
  return "";
}

std::string TextContent(const xmlNode* node) { return FromXmlString(xmlNodeGetContent(node)); }

bool LocalNameIs(const xmlNode* node, std::string_view name) {
  if (node->name == nullptr) return false;
  // A prefix the package never declared stays part of the parsed name.
  std::string_view local(reinterpret_cast<const char*>(node->name));
  if (const size_t colon = local.rfind(':'); colon != std::string_view::npos) local.remove_prefix(colon + 1);
  return lumevra::EqualsIgnoreCase(local, name);
}

bool IsElement(const xmlNode* node) { return node->type == XML_ELEMENT_NODE; }

}  // namespace tessarc
