#include "compiler/Xml.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <climits>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <vector>

#include "util/Text.h"

namespace tessarc {

namespace {

// libxml2 takes lengths as int, so a size above INT_MAX is refused instead of being narrowed to a
// wrong or negative length.
int SizeForLibxml(std::string_view bytes) {
  if (bytes.size() > static_cast<size_t>(INT_MAX)) throw std::length_error("file too large to read");
  return static_cast<int>(bytes.size());
}

// Takes ownership of a string libxml2 allocated: it is copied, then released with xmlFree, so the
// caller must not use the pointer again. Null becomes an empty string.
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
  // XML_PARSE_IGNORE_ENC disregards an encoding the file declares, since the bytes are UTF-8
  // whatever it says. XML_PARSE_NOCDATA turns CDATA sections into ordinary text nodes.
  const int options = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR |
                      XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC | XML_PARSE_NOCDATA | XML_PARSE_BIG_LINES;
  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(xmlNewParserCtxt(), xmlFreeParserCtxt);
  if (!context) throw std::bad_alloc();
  XmlDocument document(
      xmlCtxtReadMemory(context.get(), utf8.data(), SizeForLibxml(utf8), "package.opf", "UTF-8", options));
  // Past its depth limit the parser reports an internal error and stops
  // reading, even in recovery.
  const xmlError* last = xmlCtxtGetLastError(context.get());
  // The internal error code covers other failures too, so the message tells the depth limit apart.
  // The document already owns the partial tree, so the throw frees it.
  if (last != nullptr && last->code == XML_ERR_INTERNAL_ERROR && last->message != nullptr &&
      std::strstr(last->message, "Excessive depth") != nullptr)
    throw XmlTooDeep(xmlParserMaxDepth);
  return document;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameChar(char c) {
  return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == ':' || c == '-' || c == '_' || c == '.';
}

bool StartsWithIgnoringCase(std::string_view text, size_t at, std::string_view prefix) {
  return text.size() - at >= prefix.size() && lumevra::EqualsIgnoreCase(text.substr(at, prefix.size()), prefix);
}

// Scans an HTML page for start tags the way libxml2's HTML parser reads
// them: "<" and a letter opens a tag; inside it, attributes are a name,
// optionally "=" and a value, quoted (to the matching quote, ">" and all)
// or not (to a blank or ">"); anything else up to a blank is a bogus
// attribute, counted too. The tag ends at ">" outside a value. Comments
// run to "-->", the text of script and style elements to their end tag,
// end tags, processing instructions and document types to ">".
class AttributeCapper {
 public:
  explicit AttributeCapper(std::string_view html) : html_(html) {}

  // Ranges to drop and the tags they belong to.
  std::vector<std::pair<size_t, size_t>> drops;
  std::vector<CutTag> cut;

  void Run() {
    size_t i = 0;
    while (i < html_.size()) {
      const size_t open = html_.find('<', i);
      if (open == std::string_view::npos) break;
      i = open + 1;
      if (html_.substr(open).starts_with("<!--")) {
        const size_t end = html_.find("-->", open + 4);
        i = end == std::string_view::npos ? html_.size() : end + 3;
      } else if (StartsWithIgnoringCase(html_, open, "<!DOCTYPE") || html_.substr(open).starts_with("<?") ||
                 html_.substr(open).starts_with("</")) {
        i = SkipToTagEnd(open + 2);
      } else if (i < html_.size() && IsAsciiLetter(html_[i])) {
        i = StartTag(open);
      }
    }
  }

 private:
  // Past the next ">" outside quotes.
  size_t SkipToTagEnd(size_t i) const {
    char quote = 0;
    for (; i < html_.size(); ++i) {
      const char c = html_[i];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        return i + 1;
      }
    }
    return i;
  }

  bool TagEndsAt(size_t i) const {
    return i >= html_.size() || html_[i] == '>' || (html_[i] == '/' && i + 1 < html_.size() && html_[i + 1] == '>');
  }

  // Past the name at `i`: the parser reads at most 100 characters as one
  // name; the rest starts the next attribute.
  size_t SkipName(size_t i) const {
    for (size_t n = 0; i < html_.size() && n < 100 && IsNameChar(html_[i]); ++n) ++i;
    return i;
  }

  // Reads the start tag at `open`; returns where reading goes on.
  size_t StartTag(size_t open) {
    size_t i = SkipName(open + 1);
    const std::string_view name = html_.substr(open + 1, i - open - 1);
    size_t count = 0, dropFrom = std::string_view::npos;
    while (true) {
      while (i < html_.size() && IsBlank(html_[i])) ++i;
      if (TagEndsAt(i)) break;
      if (++count == kMaxAttributesPerTag + 1) dropFrom = i;
      if (IsAsciiLetter(html_[i]) || html_[i] == '_' || html_[i] == ':' || html_[i] == '.') {
        i = SkipName(i);
        size_t after = i;
        while (after < html_.size() && IsBlank(html_[after])) ++after;
        if (after < html_.size() && html_[after] == '=') {
          i = after + 1;
          while (i < html_.size() && IsBlank(html_[i])) ++i;
          if (i < html_.size() && (html_[i] == '"' || html_[i] == '\'')) {
            const size_t close = html_.find(html_[i], i + 1);
            i = close == std::string_view::npos ? html_.size() : close + 1;
          } else {
            while (i < html_.size() && !IsBlank(html_[i]) && html_[i] != '>') ++i;
          }
        }
      } else {
        while (i < html_.size() && !IsBlank(html_[i]) && !TagEndsAt(i)) ++i;
      }
    }
    if (dropFrom != std::string_view::npos) {
      drops.emplace_back(dropFrom, i);
      cut.push_back({LineAt(open), count});
    }
    const bool selfClosed = i < html_.size() && html_[i] == '/';
    i = i < html_.size() ? i + (selfClosed ? 2 : 1) : i;
    // The text of a script or style element is no markup, up to its end tag.
    if (!selfClosed && (lumevra::EqualsIgnoreCase(name, "script") || lumevra::EqualsIgnoreCase(name, "style"))) {
      for (size_t end = html_.find("</", i); end != std::string_view::npos; end = html_.find("</", end + 2))
        if (StartsWithIgnoringCase(html_, end + 2, name)) return end;
      return html_.size();
    }
    return i;
  }

  // The line of `at`, counting on from the last line asked for.
  long LineAt(size_t at) {
    for (; counted_ < at; ++counted_)
      if (html_[counted_] == '\n') ++line_;
    return line_;
  }

  std::string_view html_;
  size_t counted_ = 0;
  long line_ = 1;
};

}  // namespace

std::vector<CutTag> CapHtmlAttributes(std::string& html) {
  AttributeCapper capper(html);
  capper.Run();
  if (capper.drops.empty()) return {};
  std::string kept;
  kept.reserve(html.size());
  size_t from = 0;
  for (const auto& [begin, end] : capper.drops) {
    kept.append(html, from, begin - from);
    for (size_t i = begin; i < end; ++i)
      if (html[i] == '\n') kept.push_back('\n');
    from = end;
  }
  kept.append(html, from);
  html = std::move(kept);
  return capper.cut;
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
    // Clearing the table first removes the default callbacks that would build a tree. Events
    // without a callback below, such as comments, are dropped.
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
    // libxml2 passes this pointer to each callback as its first argument, so the adapter must stay
    // in place until parsing ends.
    context->userData = &adapter;
  }

  void Rethrow() const {
    if (failure_) std::rethrow_exception(failure_);
  }
  bool sawElement() const { return sawElement_; }

 private:
  // Runs one event's call on the adapter and keeps what it throws. Once a failure is kept, events
  // the parser still delivers before it returns are ignored, so the handler is not called again.
  template <typename Call>
  static void Guarded(void* self, Call call) {
    auto& adapter = *static_cast<SaxAdapter*>(self);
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
      // The array alternates names and values and ends with a null name. For a tag with href="x"
      // and a bare hidden, i = 0 gives href and x, i = 2 gives hidden and an empty view, and i = 4
      // ends the loop. The views point into the parser's memory, so a handler must copy what it
      // keeps.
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
    return text == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(text));
  }

  htmlParserCtxtPtr context_;
  HtmlHandler& handler_;
  std::vector<HtmlAttribute> attributes_;
  std::exception_ptr failure_;
  bool sawElement_ = false;
};

// Freeing a parser context does not free a document it holds, so that goes first, while the
// context can still be read.
struct HtmlContextFree {
  void operator()(htmlParserCtxtPtr context) const {
    if (context->myDoc != nullptr) xmlFreeDoc(context->myDoc);
    htmlFreeParserCtxt(context);
  }
};

}  // namespace

void ParseHtml(std::string utf8, HtmlHandler& handler) {
  const int size = SizeForLibxml(utf8);
  // An empty page gets no context and goes straight to the substitute element below, so a null
  // context for any other size means that creating it failed.
  std::unique_ptr<htmlParserCtxt, HtmlContextFree> context(
      size == 0 ? nullptr : htmlCreateMemoryParserCtxt(utf8.data(), size));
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
    // Comes before the substitute element, so a handler that failed gets no further call.
    adapter.Rethrow();
    sawElement = adapter.sawElement();
  }
  if (!sawElement) {
    handler.StartElement("html", {}, 1);
    handler.EndElement();
  }
}

// libxml2 keeps a declared prefix apart from the name: dc:title is stored as title with the prefix
// dc, and is joined again here. A default namespace has no prefix, so the bare name is returned.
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
  // The value is a list of child nodes; the 1 asks for entity references in it to be replaced by
  // their text.
  return FromXmlString(xmlNodeListGetString(attribute->doc, attribute->children, 1));
}

std::string AttributeValue(const xmlNode* element, std::string_view name) {
  // The first match in the list wins. As a declared prefix is not part of the name, asking for
  // role also finds opf:role.
  for (const xmlAttr* a = element->properties; a != nullptr; a = a->next)
    if (lumevra::EqualsIgnoreCase(reinterpret_cast<const char*>(a->name), name)) return AttributeValue(a);
  return "";
}

std::string TextContent(const xmlNode* node) { return FromXmlString(xmlNodeGetContent(node)); }

bool LocalNameIs(const xmlNode* node, std::string_view name) {
  if (node->name == nullptr) return false;
  // A prefix the package never declared stays part of the parsed name.
  std::string_view local(reinterpret_cast<const char*>(node->name));
  // Cuts after the last colon, so an undeclared dc:Title compares as Title and matches title.
  if (const size_t colon = local.rfind(':'); colon != std::string_view::npos) local.remove_prefix(colon + 1);
  return lumevra::EqualsIgnoreCase(local, name);
}

bool IsElement(const xmlNode* node) { return node->type == XML_ELEMENT_NODE; }

}  // namespace tessarc
