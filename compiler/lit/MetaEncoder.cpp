/*
 * Walks the package's XML tree and writes it as binary markup. EncodeMeta builds a MetaWriter,
 * whose constructor first plans the cover references, since Element must know about them when it
 * reaches the guide. Element then recurses through the tree: AttributesOf rewrites an element's
 * attributes or decides to leave it out, Write puts out the start and the attributes, and the
 * children follow. The result collects in writer_ and is moved out at the end, so a MetaWriter
 * serves one Encode.
 */
#include "compiler/lit/MetaEncoder.h"

#include <optional>
#include <vector>

#include "compiler/PackageFolder.h"
#include "compiler/lit/CodeTables.h"
#include "compiler/lit/HtmlEncoder.h"
#include "compiler/lit/MarkupWriter.h"
#include "util/Text.h"

namespace tessarc {

namespace {

struct Attribute {
  std::string name;
  std::string value;
};

// A guide reference the compiler adds for a cover picture.
struct AddedReference {
  std::string type;
  std::string title;
  std::string internalId;
};

std::string Reference(char kind, std::string_view target, std::string_view fragment = "") {
  std::string value(1, kind);
  value.append(target).append(fragment);
  return value;
}

std::string InternalReference(const BookItem& item, std::string_view fragment = "") {
  return Reference(markup::kInternalReference, item.internalId, fragment);
}

bool IsWhiteSpace(std::string_view text) {
  return text.find_first_not_of(lumevra::kXmlSpaces) == std::string_view::npos;
}

class MetaWriter {
 public:
  MetaWriter(const Package& package, const Book& book, const std::optional<std::string>& packageGuid)
      : book_(book), packageGuid_(packageGuid) {
    PlanCoverReferences(package);
  }

  std::string Encode(const xmlNode* root) {
    Element(root, 0);
    return writer_.Take();
  }

 private:
  void PlanCoverReferences(const Package& package);
  // The href of a guide reference or tour site in its ebook form; empty
  // when the target was left out of the ebook.
  std::string LinkValue(std::string_view href) const;
  // The attributes to write, or nothing when the element is left out.
  std::optional<std::vector<Attribute>> AttributesOf(const xmlNode* element) const;
  void Write(MarkupName tag, const std::vector<Attribute>& attributes, bool empty);
  void Element(const xmlNode* element, size_t depth);
  void AddCoverReferences();

  const Book& book_;
  const std::optional<std::string> packageGuid_;
  MarkupWriter writer_;
  std::vector<AddedReference> covers_;
};

// Adds a cover reference for each of the two cover types when the guide names the matching
// thumbnail but no such cover, pointing at the thumbnail's picture. At most one is planned per
// type, so covers_ holds two at most.
void MetaWriter::PlanCoverReferences(const Package& package) {
  auto hasType = [&](std::string_view type) {
    for (const GuideEntry& entry : package.guide)
      if (lumevra::EqualsIgnoreCase(entry.type, type)) return true;
    return false;
  };
  auto plan = [&](std::string_view thumbnailType, const char* coverType) {
    if (hasType(coverType)) return;
    for (const GuideEntry& entry : package.guide) {
      if (!lumevra::EqualsIgnoreCase(entry.type, thumbnailType)) continue;
      const BookItem* item = book_.FindByHref(entry.href);
      // A thumbnail whose target is not a picture in the book is passed over, and the search goes
      // on with the next entry.
      if (item != nullptr && item->kind == ItemKind::kImage) {
        covers_.push_back({coverType, entry.title, item->internalId});
        return;
      }
    }
  };
  plan(kStandardThumbnailType, kStandardCoverType);
  plan(kPocketPcThumbnailType, kPocketPcCoverType);
}

std::string MetaWriter::LinkValue(std::string_view href) const {
  const size_t hash = href.find('#');
  // For "ch1.html#p2" the path is "ch1.html" and the fragment "#p2"; without a '#', substr takes
  // the whole href.
  const std::string_view path = href.substr(0, hash);
  const std::string_view fragment = hash == std::string_view::npos ? "" : href.substr(hash);
  if (HasUrlScheme(href)) return Reference(markup::kLiteralUrl, href);
  const BookItem* item = book_.FindByHref(path);
  // The path as written is tried first, so an item listed under a name with a percent sequence in
  // it wins over one that matches the decoded form.
  if (item == nullptr) item = book_.FindByHref(PercentDecoded(path));
  return item ? InternalReference(*item, fragment) : "";
}

std::optional<std::vector<Attribute>> MetaWriter::AttributesOf(const xmlNode* element) const {
  std::vector<Attribute> attributes;
  // libxml2 keeps namespace declarations apart from the other attributes, so they need a loop of
  // their own; a null prefix is the default namespace.
  for (const xmlNs* ns = element->nsDef; ns != nullptr; ns = ns->next) {
    const std::string prefix = ns->prefix ? reinterpret_cast<const char*>(ns->prefix) : "";
    attributes.push_back(
        {prefix.empty() ? "xmlns" : "xmlns:" + prefix, ns->href ? reinterpret_cast<const char*>(ns->href) : ""});
  }
  const bool isItem = LocalNameIs(element, "item");
  const bool isItemref = LocalNameIs(element, "itemref");
  const bool isLinking = LocalNameIs(element, "reference") || LocalNameIs(element, "site");
  const BookItem* item = nullptr;
  if (isItem) {
    // Only the first id of a file stands for it; left-out items vanish.
    item = book_.FindByHref(AttributeValue(element, "href"));
    if (item == nullptr || item->opfId != AttributeValue(element, "id")) return std::nullopt;
  }
  if (isItemref) {
    item = book_.FindById(AttributeValue(element, "idref"));
    if (item == nullptr || !item->IsDocument()) return std::nullopt;
  }
  for (const xmlAttr* a = element->properties; a != nullptr; a = a->next) {
    Attribute attribute{QualifiedName(a), AttributeValue(a)};
    const std::string lower = lumevra::AsciiLower(attribute.name);
    if (isItem && lower == "href") attribute.value = InternalReference(*item);
    if (isItem && lower == "media-type") attribute.value = item->mediaType;
    // The same id that the kept item element carries, so the two still match.
    if (isItemref && lower == "idref") attribute.value = item->opfId;
    if (isLinking && lower == "href") {
      attribute.value = LinkValue(attribute.value);
      // An empty value means the target is not in the book; the whole element goes, not just its
      // href.
      if (attribute.value.empty()) return std::nullopt;
    }
    attributes.push_back(std::move(attribute));
  }
  if (packageGuid_ && LocalNameIs(element, "package"))
    attributes.insert(attributes.end(), {{"%minimum_level", "0"}, {"%attr5", "1"}, {"%guid", *packageGuid_}});
  return attributes;
}

void MetaWriter::Write(MarkupName tag, const std::vector<Attribute>& attributes, bool empty) {
  writer_.StartElement(markup::kOpen | (empty ? markup::kClose : 0), tag);
  for (const Attribute& attribute : attributes) {
    // An attribute that is too long is skipped and the element kept; StringAttribute could throw
    // std::length_error for it.
    if (!MarkupWriter::FitsSizedString(attribute.value) || !MarkupWriter::FitsSizedString(attribute.name)) continue;
    const MarkupName name{PackageAttributeCode(attribute.name), attribute.name};
    writer_.StringAttribute(name, attribute.value);
  }
  writer_.EndAttributes();
}

void MetaWriter::AddCoverReferences() {
  for (const AddedReference& cover : covers_) {
    const std::string href = Reference(markup::kInternalReference, cover.internalId);
    Write({PackageTag("reference")->code, "reference"}, {{"type", cover.type}, {"title", cover.title}, {"href", href}},
          true);
  }
}

void MetaWriter::Element(const xmlNode* element, size_t depth) {
  // The parser stops far sooner; this only bounds the recursion.
  if (depth >= kMaxElementDepth) return;
  const auto attributes = AttributesOf(element);
  // Leaving out an element leaves out everything inside it.
  if (!attributes) return;
  const std::string name = QualifiedName(element);
  const std::optional<NamedCode> known = PackageTag(name);
  if (!known && !MarkupWriter::FitsSizedString(name)) return;
  const MarkupName tag = known ? MarkupName{known->code, known->name} : MarkupName{std::nullopt, name};
  const bool isGuide = LocalNameIs(element, "guide");

  // Emptiness must be known before the start is written, because it goes into the flags. A child
  // element counts even if it is later left out: the parent is then written open, with nothing
  // inside, and closed as usual. A guide with planned covers is never empty.
  bool empty = !(isGuide && !covers_.empty());
  for (const xmlNode* child = element->children; child != nullptr && empty; child = child->next)
    empty = !(IsElement(child) || (child->type == XML_TEXT_NODE && !IsWhiteSpace(TextContent(child))));
  Write(tag, *attributes, empty);
  if (empty) return;

  for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
    if (IsElement(child)) {
      Element(child, depth + 1);
    } else if (child->type == XML_TEXT_NODE) {
      const std::string text = TextContent(child);
      // Text is written whole, spaces at its ends included; only pieces that are all white space,
      // such as indentation, are dropped.
      if (!IsWhiteSpace(text)) writer_.Text(text);
    }
  }
  // Must come before EndElement so that the covers land inside the guide.
  if (isGuide) AddCoverReferences();
  writer_.EndElement(markup::kOpen);
}

}  // namespace

std::string EncodeMeta(const Package& package, const Book& book, const std::optional<std::string>& packageGuid) {
  return MetaWriter(package, book, packageGuid).Encode(xmlDocGetRootElement(package.tree.get()));
}

}  // namespace tessarc
