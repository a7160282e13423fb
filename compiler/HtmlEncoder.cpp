/*
 * Builds trees from HTML pages or plain text and writes such a tree as binary markup. Encode walks
 * the nodes in document order with a stack of open elements instead of recursion; Start writes a
 * tag with its attributes and pushes the element if it has content, and the top of the stack tells
 * how the text inside is treated. On the way it notes where anchors and the first page start, as
 * byte offsets into the output.
 */
#include "compiler/HtmlEncoder.h"

#include <libxml/HTMLtree.h>

#include <set>
#include <span>
#include <vector>

#include "compiler/CodeTables.h"
#include "compiler/MarkupWriter.h"
#include "compiler/TextDecoding.h"
#include "util/Text.h"

namespace tessarc {

namespace {

// This list serves twice: it sets the block flag on a tag, and it decides which white space
// between tags may be dropped. A change here alters both.
constexpr std::string_view kBlockTags[] = {
    "address", "blockquote", "body", "caption", "center", "col", "colgroup", "dd",
    "dir", "div", "dl", "dt", "fieldset", "form", "frameset", "h1", "h2", "h3", "h4", "h5", "h6",
    "head", "hr", "html", "legend", "li", "listing", "menu", "noframes", "ol", "p", "plaintext", "pre",
    "table", "tbody", "td", "tfoot", "th", "thead", "title", "tr", "ul", "xmp"};

// Elements whose white space is part of their content.
constexpr std::string_view kPreformattedTags[] = {"pre", "textarea", "plaintext", "listing",
                                                 "xmp", "script", "style"};

bool Contains(std::span<const std::string_view> set, std::string_view name) {
  for (std::string_view entry : set)
    if (entry == name) return true;
  return false;
}

std::string_view NameOf(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

bool IsBlockElement(const xmlNode* node) {
  return node != nullptr && node->type == XML_ELEMENT_NODE && Contains(kBlockTags, lumevra::AsciiLower(NameOf(node)));
}

bool IsTextNode(const xmlNode* node) {
  return node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Siblings that take part in layout: elements and text.
const xmlNode* PreviousVisible(const xmlNode* node) {
  // Comments and processing instructions are passed over, since they are not written and must not
  // affect the white space around them.
  for (node = node->prev; node != nullptr; node = node->prev)
    if (node->type == XML_ELEMENT_NODE || IsTextNode(node)) return node;
  return nullptr;
}

const xmlNode* NextVisible(const xmlNode* node) {
  for (node = node->next; node != nullptr; node = node->next)
    if (node->type == XML_ELEMENT_NODE || IsTextNode(node)) return node;
  return nullptr;
}

// A blank at either end is kept as one blank, because it may separate words across inline tags: "
// a \n b" becomes " a b".
std::string CollapsedWhiteSpace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inSpace = false;
  for (char c : text) {
    if (IsSpace(c)) {
      if (!inSpace) out.push_back(' ');
      inSpace = true;
    } else {
      out.push_back(c);
      inSpace = false;
    }
  }
  return out;
}

class Encoder {
 public:
  Encoder(std::string_view name, LinkResolver& links, Warnings& warnings)
      : name_(name), links_(links), warnings_(warnings) {}

  EncodedHtml Encode(const xmlDoc* document);

 private:
  struct OpenElement {
    const xmlNode* node;
    uint32_t flags;
    bool preformatted;
    uint64_t offset;  // where its tag starts
  };

  // Start copies the head flag and the preformatted state from the parent to each child, so
  // looking at the innermost open element is enough.
  bool InHead() const { return !open_.empty() && (open_.back().flags & markup::kHead) != 0; }
  bool Preformatted() const { return !open_.empty() && open_.back().preformatted; }

  std::string TextOf(const xmlNode* node, bool preformatted, bool inHead) const;
  bool HasContent(const xmlNode* element, bool preformatted, bool inHead) const;
  // Writes the start of an element; true when it was left open.
  bool Start(const xmlNode* element);
  void Attributes(const xmlNode* element, std::string_view tagName, std::optional<uint16_t> tag, uint64_t offset);
  void Text(std::string_view text);
  void NotePageStart(std::string_view tagName, uint64_t offset, bool empty);
  std::vector<uint64_t> OpenOffsets() const;

  std::string_view name_;
  LinkResolver& links_;
  Warnings& warnings_;
  MarkupWriter writer_;
  std::vector<OpenElement> open_;
  bool cut_ = false;
  std::vector<Anchor> anchors_;
  std::set<std::string, std::less<>> anchorNames_;
  PageStart pageStart_;
  bool bodySeen_ = false;
  bool bodyContentPending_ = false;  // the body is open and nothing is in it yet
};

// Gives the text as it will be written, or an empty string when nothing of it remains. HasContent
// asks this too, so both agree on which white space counts.
std::string Encoder::TextOf(const xmlNode* node, bool preformatted, bool inHead) const {
  const std::string_view raw = node->content ? reinterpret_cast<const char*>(node->content) : "";
  if (preformatted) return std::string(raw);
  std::string text = CollapsedWhiteSpace(raw);
  if (text != " ") return text;
  // White space alone: dropped in the head and between blocks.
  if (inHead) return "";
  // At the edge of its parent, the parent stands in for the missing neighbour. The blank in
  // "<p>a</p> <p>b</p>" lies between blocks and goes; in "<b>a</b> <i>b</i>" it stays, or the
  // words would run together. One inline side is enough to keep it.
  const xmlNode* before = PreviousVisible(node);
  const xmlNode* after = NextVisible(node);
  const bool parentIsBlock = node->parent == nullptr || IsBlockElement(node->parent);
  const bool blockBefore = before ? IsBlockElement(before) : parentIsBlock;
  const bool blockAfter = after ? IsBlockElement(after) : parentIsBlock;
  return blockBefore && blockAfter ? "" : text;
}

// Must foresee what Encode would write: an element found empty is closed in its own start tag and
// its children are not visited. A child element counts as content whatever it holds.
bool Encoder::HasContent(const xmlNode* element, bool preformatted, bool inHead) const {
  for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) return true;
    if (!IsTextNode(child) || child->content == nullptr || child->content[0] == '\0') continue;
    // Only white space alone may vanish; the rest is content (and need not
    // be collapsed to see that).
    const std::string_view raw = reinterpret_cast<const char*>(child->content);
    if (preformatted || raw.find_first_not_of(" \t\n\r\f") != std::string_view::npos) return true;
    if (!TextOf(child, preformatted, inHead).empty()) return true;
  }
  return false;
}

void Encoder::Attributes(const xmlNode* element, std::string_view tagName, std::optional<uint16_t> tag,
                         uint64_t offset) {
  for (const xmlAttr* attribute = element->properties; attribute != nullptr; attribute = attribute->next) {
    const std::string name = lumevra::AsciiLower(QualifiedName(attribute));
    // Namespace declarations belong to the file syntax, not the document.
    if (name == "xmlns" || name.starts_with("xmlns:")) continue;
    std::string value = AttributeValue(attribute);
    const bool isLink = name == "href" || name == "src";
    // Resolved before the length check, since the resolved form is what gets written and has to
    // fit.
    if (isLink) value = links_.Resolve(value, xmlGetLineNo(element));
    if (!MarkupWriter::FitsSizedString(value) || !MarkupWriter::FitsSizedString(name)) {
      warnings_.Warn(std::string(name_) + ", line " + std::to_string(xmlGetLineNo(element)) + ": the " + name +
                     " attribute is too long for an ebook; it was left out.");
      continue;
    }
    // An id counts on every element, a name only on <a>. When a name comes twice the first place
    // wins, because the set refuses the second. Attributes left out above as too long do not
    // become anchors.
    const bool isAnchor = name == "id" || (name == "name" && tagName == "a");
    if (isAnchor && anchorNames_.insert(value).second) anchors_.push_back({value, offset});
    const MarkupName attributeName{HtmlAttributeCode(tag, name), name};
    // A link stays a string even when it looks like a number; other values that are plain numbers
    // are written as numbers.
    if (const auto number = isLink ? std::nullopt : MarkupWriter::PlainNumber(value))
      writer_.NumberAttribute(attributeName, *number);
    else
      writer_.StringAttribute(attributeName, value);
  }
}

bool Encoder::Start(const xmlNode* element) {
  const std::string name = lumevra::AsciiLower(NameOf(element));
  // Nothing has been written yet, and false keeps Encode from going into the children, so the
  // element disappears with all it holds.
  if (!MarkupWriter::FitsSizedString(name)) return false;
  const std::optional<uint16_t> tag = HtmlTagCode(name);
  const bool inHead = InHead() || name == "head";
  const bool preformatted = Preformatted() || Contains(kPreformattedTags, name);
  uint32_t flags = markup::kOpen;
  if (Contains(kBlockTags, name)) flags |= markup::kBlock;
  if (inHead) flags |= markup::kHead;
  const bool empty = !HasContent(element, preformatted, inHead);
  if (empty) flags |= markup::kClose;

  // Taken before the tag is written, so anchors and the page start point at the tag's first byte.
  const uint64_t offset = writer_.bytes().size();
  // Must come before the element is pushed, so that the offsets noted as enclosing are those of
  // the elements around it and not its own.
  NotePageStart(name, offset, empty);
  writer_.StartElement(flags, {tag, name});
  Attributes(element, name, tag, offset);
  writer_.EndAttributes();
  // The close flag has already ended this element; pushing it would make Encode write a second
  // end.
  if (empty) return false;
  open_.push_back({element, flags, preformatted, offset});
  return true;
}

std::vector<uint64_t> Encoder::OpenOffsets() const {
  std::vector<uint64_t> offsets;
  for (const OpenElement& open : open_) offsets.push_back(open.offset);
  return offsets;
}

// Notes the body itself first, then replaces that with the first tag inside it, unless text comes
// before. With <html> at 0, <body> at 40 and a <p> at 52 as its first content, the start is 52
// with 0 and 40 enclosing; if the body begins with text it stays 40 with 0 enclosing. Only the
// first body counts.
void Encoder::NotePageStart(std::string_view tagName, uint64_t offset, bool empty) {
  if (bodyContentPending_) {  // the first tag in the body
    pageStart_ = {offset, OpenOffsets()};
    bodyContentPending_ = false;
  } else if (tagName == "body" && !bodySeen_) {
    pageStart_ = {offset, OpenOffsets()};
    bodySeen_ = true;
    bodyContentPending_ = !empty;
  }
}

void Encoder::Text(std::string_view text) {
  // White space that was dropped arrives here as an empty string and must not count as the start
  // of the body's content.
  if (text.empty()) return;
  bodyContentPending_ = false;
  writer_.Text(text);
}

// A null node means the children of the innermost open element are done: it is closed and the walk
// goes on with its next sibling. The walk ends when nothing is open any more. Comments and other
// kinds of node fall through to the next sibling.
EncodedHtml Encoder::Encode(const xmlDoc* document) {
  const xmlNode* node = document->children;
  while (true) {
    if (node == nullptr) {
      if (open_.empty()) break;
      // Copied, because pop_back destroys the entry while its flags and node are still needed.
      const OpenElement done = open_.back();
      open_.pop_back();
      writer_.EndElement(done.flags);
      node = done.node->next;
      continue;
    }
    if (node->type == XML_ELEMENT_NODE) {
      // With 200 elements open, a further one is skipped along with its whole subtree, while text
      // directly inside the 200th is still written. The warning waits for the end, so it comes
      // once for a page.
      if (open_.size() >= kMaxElementDepth) {
        cut_ = true;
        node = node->next;
        continue;
      }
      if (Start(node)) {
        node = node->children;
        continue;
      }
    } else if (IsTextNode(node)) {
      Text(TextOf(node, Preformatted(), InHead()));
    }
    node = node->next;
  }
  if (cut_)
    warnings_.Warn(std::string(name_) + " nests its elements more than " + std::to_string(kMaxElementDepth) +
                   " levels deep; the deeper parts were cut off.");
  return {writer_.Take(), std::move(anchors_), std::move(pageStart_)};
}

xmlNode* AddElement(xmlNode* parent, const char* name) {
  return xmlNewChild(parent, nullptr, BAD_CAST name, nullptr);
}

}  // namespace

XmlDocument ReadHtmlDocument(std::string_view bytes, std::string_view name, Warnings& warnings) {
  // The charset has to be found in the raw bytes before they can be decoded; the parser then gets
  // UTF-8.
  const DecodedText decoded = DecodeToUtf8(bytes, HtmlDeclaredCharset(bytes));
  if (!decoded.unknownCharset.empty())
    warnings.Warn(std::string(name) + " declares the character set \"" + decoded.unknownCharset +
                  "\", which is unknown; it was read as UTF-8 or Windows-1252.");
  return ParseHtml(WithoutControlCharacters(decoded.utf8));
}

XmlDocument WrapTextDocument(std::string_view bytes, std::string_view title) {
  const std::string text = WithoutControlCharacters(DecodeToUtf8(bytes, "").utf8);
  XmlDocument document(htmlNewDocNoDtD(nullptr, nullptr));
  // libxml2 reports a lack of memory with a null pointer, which is turned into an exception here.
  if (!document) throw std::bad_alloc();
  xmlNode* html = xmlNewDocNode(document.get(), nullptr, BAD_CAST "html", nullptr);
  xmlDocSetRootElement(document.get(), html);
  xmlNode* head = AddElement(html, "head");
  xmlNode* titleElement = AddElement(head, "title");
  // Text nodes take the string as it is, so "<" or "&" in a title or line stays a letter and does
  // not become markup.
  xmlAddChild(titleElement, xmlNewText(BAD_CAST std::string(title).c_str()));
  xmlNode* body = AddElement(html, "body");

  // Null means that the next line with text opens a new paragraph. The lines "a", "b", "", "c"
  // give <p>a<br>b</p><p>c</p>, and several blank lines in a row act as one.
  xmlNode* paragraph = nullptr;
  for (const std::string& line : lumevra::SplitLines(text)) {
    if (line.find_first_not_of(" \t") == std::string::npos) {
      paragraph = nullptr;
      continue;
    }
    if (paragraph == nullptr)
      paragraph = AddElement(body, "p");
    else
      AddElement(paragraph, "br");
    xmlAddChild(paragraph, xmlNewText(BAD_CAST line.c_str()));
  }
  return document;
}

EncodedHtml EncodeHtml(const xmlDoc* document, std::string_view name, LinkResolver& links, Warnings& warnings) {
  return Encoder(name, links, warnings).Encode(document);
}

}  // namespace tessarc
