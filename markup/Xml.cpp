/*
 * Reads markup through libxml2 and writes escaped XML text back out. Package XML becomes an owned
 * tree, which the lookup functions then walk by local name, handing back copies of names and
 * values as std::string. HTML takes another path: no tree is kept, and each parser event goes
 * through an adapter straight to the caller's handler while the parser is still running. Both
 * parsers expect text that is already UTF-8 and are told to disregard any encoding it declares.
 * The escaping functions at the end share one byte table and need no parser.
 */
#include "markup/Xml.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <array>
#include <climits>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/Text.h"

namespace tessarc {

namespace {

// libxml2 takes buffer lengths as int, so a size above INT_MAX would turn into a wrong or negative
// length in the cast; it is refused by exception instead.
int SizeForLibxml(std::string_view bytes) {
  if (bytes.size() > static_cast<size_t>(INT_MAX)) throw std::length_error("file too large to read");
  return static_cast<int>(bytes.size());
}

// Takes ownership of a string libxml2 allocated: it is copied, then released with xmlFree, so the
// caller must not use the pointer again. Null gives an empty string.
std::string FromXmlString(xmlChar* text) {
  if (text == nullptr) return "";
  std::string result(reinterpret_cast<const char*>(text));
  xmlFree(text);
  return result;
}

}  // namespace

XmlTooDeep::XmlTooDeep(unsigned int limit)
    : std::runtime_error("elements nested more than " + std::to_string(limit) + " deep"), limit_(limit) {}

XmlDocument ParseXml(std::string_view utf8) {
  // IGNORE_ENC matters because the text is UTF-8 by now while its XML declaration may still name
  // the encoding it came from. NOCDATA turns CDATA sections into plain text nodes, and BIG_LINES
  // keeps line numbers usable in very long files.
  const int options = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                      XML_PARSE_IGNORE_ENC | XML_PARSE_NOCDATA | XML_PARSE_BIG_LINES;
  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (!context) throw std::bad_alloc();
  XmlDocument document(
      xmlCtxtReadMemory(context.get(), utf8.data(), SizeForLibxml(utf8), "package.opf", "UTF-8", options));
  // Past its depth limit the parser reports an internal error and stops
  // reading, even in recovery.
  const xmlError* last = xmlCtxtGetLastError(context.get());
  // The error code alone is not enough, as libxml2 uses it for other internal errors too, so the
  // message is searched as well. This ties the check to the library's wording. On the throw, the
  // partial tree is freed by its owning pointer.
  if (last != nullptr && last->code == XML_ERR_INTERNAL_ERROR && last->message != nullptr &&
      std::strstr(last->message, "Excessive depth") != nullptr)
    throw XmlTooDeep(xmlParserMaxDepth);
  return document;
}

namespace {

// Hands libxml2's SAX events of an HTML page to an HtmlHandler. A handler's
// exception must not unwind through the parser: it is kept, the parser is
// stopped, and the exception rethrown once the parser has returned.
class SaxAdapter {
 public:
  SaxAdapter(htmlParserCtxtPtr context, HtmlHandler& handler) : context_(context), handler_(handler) {}

  static void Install(htmlParserCtxtPtr context, SaxAdapter& adapter) {
    xmlSAXHandler& sax = *context->sax;
    // Clearing the whole table first removes the default callbacks that would build a tree, and
    // leaves comments, processing instructions and the document type without a receiver.
    sax = xmlSAXHandler{};
    sax.startElement = &SaxAdapter::OnStart;
    sax.endElement = &SaxAdapter::OnEnd;
    sax.characters = &SaxAdapter::OnText;
    // White space the parser deems ignorable is text like any other: the
    // encoder decides which white space a reader shows.
    sax.ignorableWhitespace = &SaxAdapter::OnText;
    // The parser hands the content of script and style elements over as
    // CDATA blocks.
    sax.cdataBlock = &SaxAdapter::OnText;
    // libxml2 passes userData as the first argument of each callback, and Guarded casts it back to
    // a SaxAdapter. The adapter must therefore stay alive and in place until parsing has ended.
    context->userData = &adapter;
  }

  void Rethrow() const {
    if (failure_) std::rethrow_exception(failure_);
  }
  bool sawElement() const { return sawElement_; }

 private:
  template <typename Call>
  static void Guarded(void* self, Call call) {
    auto& adapter = *static_cast<SaxAdapter*>(self);
    // Events can still arrive after the parser was told to stop. Dropping them keeps the first
    // exception and spares a handler that has already failed further calls.
    if (adapter.failure_) return;
    try {
      call(adapter);
    } catch (...) {
      adapter.failure_ = std::current_exception();
      xmlStopParser(adapter.context_);
    }
  }

  static void OnStart(void* self, const xmlChar* name, const xmlChar** attributes) {
    Guarded(self, [&](SaxAdapter& adapter) {
      adapter.attributes_.clear();
      // The array holds name and value in turn and ends with a null name. For <input disabled
      // value="x"> it is "disabled", null, "value", "x", null, so the loop runs for i = 0 and 2
      // and stops at 4. The views point into parser memory: a handler that needs them after the
      // call must copy them.
      for (size_t i = 0; attributes != nullptr && attributes[i] != nullptr; i += 2)
        adapter.attributes_.push_back({AsView(attributes[i]), AsView(attributes[i + 1])});
      adapter.sawElement_ = true;
      adapter.handler_.StartElement(AsView(name), adapter.attributes_, adapter.context_->input->line);
    });
  }

  static void OnEnd(void* self, const xmlChar*) {
    Guarded(self, [](SaxAdapter& adapter) { adapter.handler_.EndElement(); });
  }

  static void OnText(void* self, const xmlChar* text, int length) {
    Guarded(self, [&](SaxAdapter& adapter) {
      adapter.handler_.Text(std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(length)));
    });
  }

  static std::string_view AsView(const xmlChar* text) {
    // A bare attribute has a null value, and building a string_view from a null pointer is
    // undefined, hence the test.
    return text == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(text));
  }

  htmlParserCtxtPtr context_;
  HtmlHandler& handler_;
  std::vector<HtmlAttribute> attributes_;
  std::exception_ptr failure_;
  bool sawElement_ = false;
};

struct HtmlContextFree {
  void operator()(htmlParserCtxtPtr context) const {
    // Freeing a parser context does not free its document, so that goes first, while myDoc can
    // still be read. unique_ptr does not call a deleter for null, so the context needs no check.
    if (context->myDoc != nullptr) xmlFreeDoc(context->myDoc);
    htmlFreeParserCtxt(context);
  }
};

}  // namespace

void ParseHtml(std::string utf8, HtmlHandler& handler) {
  const int size = SizeForLibxml(utf8);
  // Empty input gets no context on purpose and ends in the empty html element below. That way a
  // null context with a size above 0 can only mean that creating it failed.
  std::unique_ptr<htmlParserCtxt, HtmlContextFree> context(size == 0 ? nullptr
                                                                     : htmlCreateMemoryParserCtxt(utf8.data(), size));
  if (size > 0 && !context) throw std::bad_alloc();
  // The parser copied the text.
  std::string().swap(utf8);

  bool sawElement = false;
  if (context) {
    htmlCtxtUseOptions(context.get(), HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR |
                                          HTML_PARSE_NOWARNING | HTML_PARSE_IGNORE_ENC);
    // The text is valid UTF-8 already: read as it is, not converted into a
    // second copy first.
    context->charset = XML_CHAR_ENCODING_UTF8;
    SaxAdapter adapter(context.get(), handler);
    SaxAdapter::Install(context.get(), adapter);
    htmlParseDocument(context.get());
    // Comes before the check for elements, so that a handler's exception leaves here and the
    // handler is not then given a made-up html element.
    adapter.Rethrow();
    sawElement = adapter.sawElement();
  }
  if (!sawElement) {
    handler.StartElement("html", {}, 1);
    handler.EndElement();
  }
}

std::string QualifiedName(const xmlNode* node) {
  std::string name(reinterpret_cast<const char*>(node->name));
  // A default namespace has no prefix: <package xmlns="..."> gives "package", while <dc:title>
  // with a declared prefix gives "dc:title".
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
  // The value is stored as a list of child nodes; the last argument asks for entity references in
  // it to be replaced by their text.
  return FromXmlString(xmlNodeListGetString(attribute->doc, attribute->children, 1));
}

std::string AttributeValue(const xmlNode* element, std::string_view name) {
  // The first match in document order wins. Unlike AttributeOf, this compares the parsed name
  // whole, so an undeclared prefix prevents a match, and the value keeps its outer white space.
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

const xmlNode* ChildNamed(const xmlNode* parent, std::string_view name) {
  for (const xmlNode* n = parent ? parent->children : nullptr; n != nullptr; n = n->next)
    if (IsElement(n) && LocalNameIs(n, name)) return n;
  return nullptr;
}

const xmlNode* DescendantNamed(const xmlNode* parent, std::string_view name) {
  for (const xmlNode* n = parent ? parent->children : nullptr; n != nullptr; n = n->next) {
    if (!IsElement(n)) continue;
    if (LocalNameIs(n, name)) return n;
    // The search goes to the bottom of one child before trying the next: in <a><b><x/></b><x/></a>
    // the x inside b is found first. Recursion is as deep as the elements nest, which ParseXml
    // limits.
    if (const xmlNode* found = DescendantNamed(n, name)) return found;
  }
  return nullptr;
}

std::string AttributeOf(const xmlNode* element, std::string_view name) {
  for (const xmlAttr* a = element->properties; a != nullptr; a = a->next) {
    std::string_view local(reinterpret_cast<const char*>(a->name));
    if (const size_t colon = local.rfind(':'); colon != std::string_view::npos) local.remove_prefix(colon + 1);
    if (lumevra::EqualsIgnoreCase(local, name)) return lumevra::Trimmed(AttributeValue(a));
  }
  return "";
}

namespace {

// The bytes EscapedXml may have to change: markup characters, controls,
// and 0xEF, which leads U+FFFE and U+FFFF.
constexpr std::array<bool, 256> kMayEscape = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 0x20; ++c) table[c] = true;
  // The loop variable is unsigned because '\xEF' is negative where char is signed; converted, it
  // indexes entry 239.
  for (unsigned char c : {'&', '<', '>', '"', '\xEF'}) table[c] = true;
  return table;
}();

}  // namespace

std::string EscapedXml(std::string_view text, bool attribute) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  AppendEscapedXml(out, text, attribute);
  return out;
}

// `text` must not be a view into `out`, whose buffer may move as it grows. For a<b, the run "a" is
// copied, "&lt;" is appended, and the run "b" reaches the end and leaves the loop.
void AppendEscapedXml(std::string& out, std::string_view text, bool attribute) {
  size_t i = 0;
  while (i < text.size()) {
    // Copy the run of bytes that stay as they are in one step.
    size_t plain = i;
    while (plain < text.size() && !kMayEscape[static_cast<unsigned char>(text[plain])]) ++plain;
    out.append(text, i, plain - i);
    if (plain == text.size()) break;
    i = plain;
    const char c = text[i];
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        if (attribute)
          out += "&quot;";
        else
          out.push_back(c);
        break;
      case '\t':
      case '\n':
      case '\r':
        // XML parsers turn raw tabs and line breaks in attribute values into spaces; a character
        // reference survives, so a line feed is written as "&#10;".
        if (attribute)
          out += "&#" + std::to_string(static_cast<int>(c)) + ";";
        else
          out.push_back(c);
        break;
      case '\xEF':
        // U+FFFE and U+FFFF are no XML characters.
        if (i + 2 < text.size() && text[i + 1] == '\xBF' && (text[i + 2] == '\xBE' || text[i + 2] == '\xBF')) {
          out += "\xEF\xBF\xBD";
          i += 2;
        } else {
          out.push_back(c);
        }
        break;
      default:
        break;  // the other controls are no XML characters
    }
    ++i;
  }
}

// Only the value is escaped; `name` is written as given and must already be a valid attribute
// name.
std::string XmlAttribute(std::string_view name, std::string_view value) {
  std::string attribute(" ");
  attribute.append(name).append("=\"");
  AppendEscapedXml(attribute, value, true);
  attribute.push_back('"');
  return attribute;
}

}  // namespace tessarc
