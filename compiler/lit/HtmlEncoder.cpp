#include "compiler/lit/HtmlEncoder.h"

#include <algorithm>
#include <optional>
#include <set>
#include <span>

#include "compiler/InlineSvg.h"
#include "compiler/lit/CodeTables.h"
#include "compiler/lit/StyleCheck.h"
#include "markup/HtmlElements.h"
#include "markup/HtmlPage.h"
#include "markup/TextDecoding.h"
#include "markup/Xml.h"
#include "util/EbookFiles.h"
#include "util/Text.h"

namespace tessarc {

namespace {

// How an element lays out the white space beside it.
enum class Layout { kNone, kInline, kBlock, kCell };

Layout LayoutOf(const lumevra::HtmlElement& element) {
  if (element.Has(lumevra::kTableCell)) return Layout::kCell;
  return element.Has(lumevra::kBlockLayout) ? Layout::kBlock : Layout::kInline;
}

// Whether a browser shows white space alone between two neighbours: not
// between blocks, but between table cells, which it keeps apart, and next
// to anything inline.
bool ShowsSpaceBetween(Layout before, Layout after) {
  if (before == Layout::kCell && after == Layout::kCell) return true;
  return before == Layout::kInline || after == Layout::kInline;
}

// Appends `text` with each run of white space made one blank; `inSpace`
// carries whether the text before ended in white space.
void AppendCollapsed(std::string& out, std::string_view text, bool& inSpace) {
  size_t at = 0;
  while (at < text.size()) {
    if (lumevra::IsHtmlSpace(text[at])) {
      if (!inSpace) out.push_back(' ');
      inSpace = true;
      ++at;
      continue;
    }
    // The word up to the next white space goes in one step.
    size_t end = at + 1;
    while (end < text.size() && !lumevra::IsHtmlSpace(text[end])) ++end;
    out.append(text, at, end - at);
    inSpace = false;
    at = end;
  }
}

// Writes the markup of a page as its parts arrive. An element's start tag
// waits until the next part shows whether the element has content (an
// empty one is written closed), and white space alone waits until its next
// neighbour shows whether a browser would show it.
class Encoder : public HtmlHandler {
 public:
  Encoder(std::string_view name, LinkResolver& links, Warnings& warnings, const MarkupSink& sink)
      : name_(name), links_(links), warnings_(warnings), writer_(sink ? MarkupWriter(sink) : MarkupWriter()) {}

  void StartElement(std::string_view name, std::span<const HtmlAttribute> attributes, long line) override;
  void EndElement() override;
  void Text(std::string_view text) override;
  EncodedHtml Finish();

 private:
  struct Attribute {
    std::string name;
    std::optional<uint16_t> code;
    std::string value;
    bool isNumber = false;
    bool isAnchor = false;
  };

  struct Element {
    std::string name;
    std::optional<uint16_t> tag;
    uint32_t flags = markup::kOpen;
    bool preformatted = false;
    Layout layout = Layout::kInline;
    bool written = false;               // its start tag is written
    std::vector<Attribute> attributes;  // until then
    uint64_t offset = 0;                // where its start tag is
    Layout lastChild = Layout::kNone;   // of the last element in it so far
    bool dropContent = false;           // its content is left out
  };

  // A run of text between two tags: nothing yet, white space alone, or
  // text with more than white space.
  enum class Run { kEmpty, kSpace, kContent };

  // The ebook's text is UTF-8 whatever the page was written in: a <meta>
  // tag that declares an encoding declares UTF-8.
  static void DeclareUtf8(std::vector<Attribute>& attributes);
  std::vector<Attribute> AttributesOf(std::span<const HtmlAttribute> attributes, std::string_view tagName,
                                      std::optional<uint16_t> tag, long line);
  // Writes the start tag of the innermost element if it is still waiting.
  void WriteWaitingStart(bool empty);
  // Ends the run of text before a neighbour of the given layout (kNone:
  // the end of the parent), writing its white space when it shows.
  void EndRun(Layout next);
  void WriteText(std::string_view text);
  void NotePageStart(std::string_view tagName, uint64_t offset, bool empty);
  // Writes the picture stored for the inline SVG picture that just ended.
  void WriteSvgPicture();

  std::string_view name_;
  LinkResolver& links_;
  Warnings& warnings_;
  MarkupWriter writer_;
  std::vector<Element> open_;
  size_t skipped_ = 0;  // depth inside an element that is left out
  bool cut_ = false;
  Run run_ = Run::kEmpty;
  bool inSpace_ = false;
  std::string collapsed_;
  std::vector<Anchor> anchors_;
  std::set<std::string, std::less<>> anchorNames_;
  PageStart pageStart_;
  bool bodySeen_ = false;
  bool bodyContentPending_ = false;  // the body is open and nothing is in it yet
  IgnoredElements ignoredElements_;
  std::string style_;  // of the <style> element being read
  long styleLine_ = 0;
  Ignored ignoredStyle_;          // of all its <style> elements
  std::optional<SvgMarkup> svg_;  // the inline SVG picture being read
};

std::vector<Encoder::Attribute> Encoder::AttributesOf(std::span<const HtmlAttribute> attributes,
                                                      std::string_view tagName, std::optional<uint16_t> tag,
                                                      long line) {
  std::vector<Attribute> result;
  result.reserve(attributes.size());
  for (const HtmlAttribute& attribute : attributes) {
    std::string name = lumevra::AsciiLower(attribute.name);
    const std::string_view lower = name;  // for the comparisons below, which then need no strlen
    // Namespace declarations belong to the file syntax, not the document.
    if (lower == "xmlns" || lower.starts_with("xmlns:")) continue;
    const bool isLink = lower == "href" || lower == "src";
    std::string value = isLink ? links_.Resolve(attribute.value, line) : std::string(attribute.value);
    if (!MarkupWriter::FitsSizedString(value) || !MarkupWriter::FitsSizedString(name)) {
      warnings_.Warn(WarningKind::kMarkup, {std::string(name_), line},
                     "the " + Shortened(name) + " attribute is too long for an ebook; it was left out.");
      continue;
    }
    const std::optional<uint16_t> code = HtmlAttributeCode(tag, name);
    const bool isNumber = !isLink && MarkupWriter::PlainNumber(value).has_value();
    const bool isAnchor = lower == "id" || (lower == "name" && tagName == "a");
    result.push_back({std::move(name), code, std::move(value), isNumber, isAnchor});
  }
  return result;
}

void Encoder::DeclareUtf8(std::vector<Attribute>& attributes) {
  bool contentType = false;
  for (const Attribute& attribute : attributes)
    if (attribute.name == "http-equiv" && lumevra::EqualsIgnoreCase(attribute.value, "content-type"))
      contentType = true;
  for (Attribute& attribute : attributes) {
    if (attribute.name == "charset") {
      attribute.value = "utf-8";
    } else if (attribute.name == "content" && contentType) {
      const std::string lower = lumevra::AsciiLower(attribute.value);
      const size_t charset = lower.find("charset");
      if (charset == std::string::npos) continue;
      attribute.value = attribute.value.substr(0, charset) + "charset=utf-8";
    } else {
      continue;
    }
    attribute.isNumber = false;
  }
}

// Whether an <object> shows a picture: by its type, or else by the
// extension of its data.
bool ShowsPicture(std::span<const HtmlAttribute> attributes) {
  std::string_view data, type;
  for (const HtmlAttribute& attribute : attributes) {
    if (attribute.name == "data") data = attribute.value;
    if (attribute.name == "type") type = attribute.value;
  }
  if (data.empty()) return false;
  if (!type.empty()) return lumevra::StartsWithIgnoreCase(type, "image/");
  const std::string path(data.substr(0, data.find_first_of("?#")));
  const std::string extension = lumevra::AsciiLower(lumevra::ExtensionOf(path));
  for (std::string_view picture : {".png", ".jpg", ".jpeg", ".gif", ".svg"})
    if (extension == picture) return true;
  return lumevra::StartsWithIgnoreCase(data, "data:image/");
}

void Encoder::StartElement(std::string_view name, std::span<const HtmlAttribute> attributes, long line) {
  if (svg_) {
    svg_->StartElement(name, attributes, line);
    return;
  }
  if (skipped_ > 0 || (!open_.empty() && open_.back().dropContent)) {
    ++skipped_;
    return;
  }
  // An <object> that shows a picture is the picture: an <img> whose source
  // is its data. Its content, what a browser shows when the picture
  // cannot be shown, goes.
  std::vector<HtmlAttribute> asPicture;
  const bool pictureObject = lumevra::EqualsIgnoreCase(name, "object") && ShowsPicture(attributes);
  if (pictureObject) {
    for (const HtmlAttribute& attribute : attributes) {
      if (attribute.name == "data")
        asPicture.push_back({"src", attribute.value});
      else if (attribute.name != "type" && attribute.name != "classid" && attribute.name != "codebase")
        asPicture.push_back(attribute);
    }
    name = "img";
    attributes = asPicture;
  }
  WriteWaitingStart(false);  // the parent has content now
  std::string lowerName = lumevra::AsciiLower(name);
  const std::string_view lower = lowerName;  // for the comparisons below, which then need no strlen
  ignoredElements_.Note(lowerName, line);
  if (lower == "style") {
    style_.clear();
    styleLine_ = line;
  }
  const lumevra::HtmlElement& row = lumevra::HtmlElementNamed(lowerName);
  const Layout layout = LayoutOf(row);
  EndRun(layout);
  if (!open_.empty()) open_.back().lastChild = layout;
  if (open_.size() >= kMaxElementDepth || !MarkupWriter::FitsSizedString(lowerName)) {
    if (open_.size() >= kMaxElementDepth && !cut_) {
      cut_ = true;
      warnings_.Warn(WarningKind::kMarkup, {std::string(name_), line},
                     "the elements nest more than " + std::to_string(kMaxElementDepth) +
                         " levels deep; the deeper parts were cut off.");
    }
    skipped_ = 1;
    return;
  }
  if (lower == "svg") {
    svg_.emplace(attributes, line, lumevra::kLargestOtherFile);
    return;
  }

  Element element;
  element.tag = HtmlTagCode(lowerName);
  const bool parentInHead = !open_.empty() && (open_.back().flags & markup::kHead) != 0;
  if (row.Has(lumevra::kBlockLayout)) element.flags |= markup::kBlock;
  if (parentInHead || lower == "head") element.flags |= markup::kHead;
  element.preformatted = (!open_.empty() && open_.back().preformatted) || row.Has(lumevra::kPreformatted);
  element.layout = layout;
  element.attributes = AttributesOf(attributes, lowerName, element.tag, line);
  if (lower == "meta") DeclareUtf8(element.attributes);
  element.name = std::move(lowerName);
  element.dropContent = pictureObject;
  open_.push_back(std::move(element));
}

void Encoder::EndElement() {
  if (svg_) {
    if (!svg_->EndElement()) WriteSvgPicture();
    return;
  }
  if (skipped_ > 0) {
    --skipped_;
    return;
  }
  if (open_.empty()) return;
  if (open_.back().name == "style" && !style_.empty()) {
    const Ignored found = IgnoredStyle(style_, styleLine_);
    if (ignoredStyle_.constructs.empty()) ignoredStyle_.firstLine = found.firstLine;
    for (const std::string& construct : found.constructs)
      if (std::find(ignoredStyle_.constructs.begin(), ignoredStyle_.constructs.end(), construct) ==
          ignoredStyle_.constructs.end())
        ignoredStyle_.constructs.push_back(construct);
    style_.clear();
  }
  EndRun(Layout::kNone);
  if (!open_.back().written) {
    WriteWaitingStart(true);
    return;
  }
  writer_.EndElement(open_.back().flags);
  open_.pop_back();
}

void Encoder::Text(std::string_view text) {
  if (svg_) {
    svg_->Text(text);
    return;
  }
  if (skipped_ > 0 || text.empty() || (!open_.empty() && open_.back().dropContent)) return;
  if (!open_.empty() && open_.back().name == "style") style_.append(text);
  if (!open_.empty() && open_.back().preformatted) {
    WriteWaitingStart(false);
    WriteText(text);
    return;
  }
  if (run_ != Run::kContent) {
    if (lumevra::IsBlank(text)) {
      run_ = Run::kSpace;
      return;
    }
    // White space before the first word of a run is one blank.
    inSpace_ = run_ == Run::kSpace;
    run_ = Run::kContent;
    WriteWaitingStart(false);
    if (inSpace_) WriteText(" ");
  }
  collapsed_.clear();
  AppendCollapsed(collapsed_, text, inSpace_);
  WriteText(collapsed_);
}

void Encoder::EndRun(Layout next) {
  if (run_ == Run::kSpace && !open_.empty()) {
    const Element& parent = open_.back();
    const Layout parentLayout = parent.layout == Layout::kInline ? Layout::kInline : Layout::kBlock;
    const Layout before = parent.lastChild != Layout::kNone ? parent.lastChild : parentLayout;
    const Layout after = next != Layout::kNone ? next : parentLayout;
    const bool inHead = (parent.flags & markup::kHead) != 0;
    if (!inHead && ShowsSpaceBetween(before, after)) {
      WriteWaitingStart(false);
      WriteText(" ");
    }
  }
  run_ = Run::kEmpty;
  inSpace_ = false;
}

void Encoder::WriteWaitingStart(bool empty) {
  if (open_.empty() || open_.back().written) return;
  Element& element = open_.back();
  const uint32_t flags = element.flags | (empty ? markup::kClose : 0);
  const uint64_t offset = writer_.size();
  NotePageStart(element.name, offset, empty);
  writer_.StartElement(flags, {element.tag, element.name});
  for (const Attribute& attribute : element.attributes) {
    if (attribute.isAnchor && anchorNames_.insert(attribute.value).second)
      anchors_.push_back({attribute.value, offset});
    const MarkupName name{attribute.code, attribute.name};
    if (attribute.isNumber)
      writer_.NumberAttribute(name, *MarkupWriter::PlainNumber(attribute.value));
    else
      writer_.StringAttribute(name, attribute.value);
  }
  writer_.EndAttributes();
  element.attributes = {};
  element.offset = offset;
  element.written = true;
  if (empty) open_.pop_back();
}

void Encoder::WriteText(std::string_view text) {
  if (text.empty()) return;
  bodyContentPending_ = false;
  writer_.Text(text);
}

void Encoder::NotePageStart(std::string_view tagName, uint64_t offset, bool empty) {
  // The elements around this tag: all open ones but the last, this one.
  auto enclosing = [&] {
    std::vector<uint64_t> offsets;
    for (size_t i = 0; i + 1 < open_.size(); ++i) offsets.push_back(open_[i].offset);
    return offsets;
  };
  if (bodyContentPending_) {  // the first tag in the body
    pageStart_ = {offset, enclosing()};
    bodyContentPending_ = false;
  } else if (tagName == "body" && !bodySeen_) {
    pageStart_ = {offset, enclosing()};
    bodySeen_ = true;
    bodyContentPending_ = !empty;
  }
}

void Encoder::WriteSvgPicture() {
  const SvgMarkup svg = std::move(*svg_);
  svg_.reset();
  if (svg.ShowsNothing()) return;  // nothing to draw
  const std::optional<StoredPicture> picture = links_.StoreInlineSvg(svg);
  if (!picture) return;
  Element element;
  element.name = "img";
  element.tag = HtmlTagCode("img");
  element.layout = Layout::kInline;
  element.preformatted = !open_.empty() && open_.back().preformatted;
  if (!open_.empty() && (open_.back().flags & markup::kHead) != 0) element.flags |= markup::kHead;
  const auto attribute = [&](std::string name, std::string value, bool isNumber = false, bool isAnchor = false) {
    const std::optional<uint16_t> code = HtmlAttributeCode(element.tag, name);
    element.attributes.push_back({std::move(name), code, std::move(value), isNumber, isAnchor});
  };
  // Links to the picture lead to what stands in its place.
  if (const std::string_view id = svg.RootAttribute("id"); !id.empty() && MarkupWriter::FitsSizedString(id))
    attribute("id", std::string(id), false, true);
  attribute("src", picture->reference);
  attribute("width", std::to_string(picture->width), true);
  attribute("height", std::to_string(picture->height), true);
  std::string label = svg.Label();
  if (!MarkupWriter::FitsSizedString(label)) label.clear();
  attribute("alt", std::move(label));
  open_.push_back(std::move(element));
  WriteWaitingStart(true);
}

EncodedHtml Encoder::Finish() {
  if (svg_) {
    while (svg_->EndElement()) {
    }
    WriteSvgPicture();
  }
  skipped_ = 0;
  while (!open_.empty()) EndElement();
  if (ignoredElements_.Any())
    warnings_.Warn(WarningKind::kMarkup, {std::string(name_), ignoredElements_.firstLine()},
                   "the page holds " + ignoredElements_.Listed() +
                       " (the first on this line), which ebook readers neither run nor show; they were kept as "
                       "written.");
  if (ignoredStyle_.Any())
    warnings_.Warn(WarningKind::kStyle, {std::string(name_), ignoredStyle_.firstLine},
                   "the page's style uses " + ignoredStyle_.Listed() +
                       " (the first on this line), which LIT readers ignore; it was kept as written.");
  writer_.Finish();
  const uint64_t length = writer_.size();
  return {writer_.Take(), length, std::move(anchors_), std::move(pageStart_)};
}

// Links of a document that cannot hold any.
class NoLinks : public LinkResolver {
 public:
  std::string Resolve(std::string_view url, long) override { return markup::kLiteralUrl + std::string(url); }
};

void WarnAboutDecoding(const DecodedText& decoded, std::string_view name, long declarationLine, Warnings& warnings) {
  const Place declaration{std::string(name), declarationLine};
  if (!decoded.unknownCharset.empty())
    warnings.Warn(WarningKind::kDecoding, declaration,
                  "the page declares the character encoding " + Quoted(decoded.unknownCharset) +
                      ", which is unknown; it was read as " + decoded.encoding + ".");
  if (!decoded.unusableCharset.empty())
    warnings.Warn(WarningKind::kReadByBytes, declaration,
                  "the page declares the character encoding " + Quoted(decoded.unusableCharset) +
                      ", which would turn its plain ASCII text into other characters; it was read as " +
                      decoded.encoding + ".");
  if (decoded.undecodable > 0)
    warnings.Warn(WarningKind::kDecoding, {std::string(name), LineAt(decoded.utf8, decoded.firstUndecodable)},
                  std::to_string(decoded.undecodable) +
                      (decoded.undecodable == 1 ? " sequence of bytes is" : " sequences of bytes are") + " not valid " +
                      decoded.encoding + " text (the first on this line); each became " +
                      "the replacement character U+FFFD.");
}

}  // namespace

EncodedHtml EncodeHtmlPage(std::string bytes, std::string_view name, LinkResolver& links, Warnings& warnings,
                           const MarkupSink& sink, std::string_view fallbackCharset, HtmlHandler* also) {
  DecodedPage page = DecodeHtmlPage(std::move(bytes), fallbackCharset);
  WarnAboutDecoding(page.decoded, name, page.declarationLine, warnings);
  for (const CutTag& tag : page.cutTags)
    warnings.Warn(WarningKind::kMarkup, {std::string(name), tag.line},
                  "a tag has " + std::to_string(tag.attributes) + " attributes; only the first " +
                      std::to_string(kMaxAttributesPerTag) + " were kept.");
  Encoder encoder(name, links, warnings, sink);
  HtmlTee both(encoder, also);
  ParseHtml(std::move(page.decoded.utf8), both);
  return encoder.Finish();
}

EncodedHtml EncodeTextDocument(std::string bytes, std::string_view name, const MarkupSink& sink,
                               std::string_view charset, HtmlHandler* also) {
  std::string text = DecodeToUtf8(std::move(bytes), "", charset).utf8;
  TidyText(text);
  NoLinks links;
  WarningList warnings;  // a page built here has nothing to warn about
  Encoder encoder(name, links, warnings, sink);
  HtmlTee page(encoder, also);
  ReadTextAsPage(text, name, page);
  return encoder.Finish();
}

}  // namespace tessarc
