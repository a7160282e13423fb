// The EPUB's table of contents and reading direction, from what the book
// offers (see EpubContents.h).
#include <algorithm>

#include "compiler/PackageFolder.h"
#include "compiler/epub/EpubBook.h"
#include "markup/TextDecoding.h"
#include "util/EbookFiles.h"
#include "util/Files.h"
#include "util/Text.h"
#include "util/Urls.h"
#include "util/UserFile.h"

namespace tessarc {

namespace {

using lumevra::EqualsIgnoreCase;

// No table of contents comes near this size.
constexpr uint64_t kLargestContentsFile = lumevra::kLargestDocument;

bool HasProperty(const xmlNode* item, std::string_view property) {
  std::string properties(" ");
  properties.append(AttributeValue(item, "properties")).append(" ");
  std::string wanted(" ");
  wanted.append(property).append(" ");
  return properties.find(wanted) != std::string::npos;
}

// The manifest's NCX and navigation document, as the package names them.
struct OwnContents {
  std::string ncx;
  std::string navigation;
};

OwnContents OwnContentsOf(const Package& package) {
  OwnContents own;
  for (const ManifestEntry& entry : package.manifest)
    if (EqualsIgnoreCase(lumevra::Trimmed(entry.mediaType), "application/x-dtbncx+xml") && own.ncx.empty())
      own.ncx = entry.href;
  const xmlNode* root = package.tree ? xmlDocGetRootElement(package.tree.get()) : nullptr;
  for (const xmlNode* part = root ? root->children : nullptr; part != nullptr; part = part->next) {
    if (!IsElement(part) || !LocalNameIs(part, "manifest")) continue;
    for (const xmlNode* item = part->children; item != nullptr; item = item->next)
      if (IsElement(item) && LocalNameIs(item, "item") && HasProperty(item, "nav") && own.navigation.empty())
        own.navigation = AttributeValue(item, "href");
  }
  return own;
}

// A fragment as links give it, percent-decoded when that gives text.
std::string DecodedAnchor(std::string_view fragment) {
  const std::string decoded = PercentDecoded(fragment);
  return IsValidUtf8(decoded) ? decoded : std::string(fragment);
}

}  // namespace

std::string EpubBook::FindTocPage() const {
  for (const GuideEntry& reference : package_.guide) {
    if (!EqualsIgnoreCase(reference.type, "toc")) continue;
    const BookItem* item = book_.FindByHref(reference.href.substr(0, reference.href.find('#')));
    if (item != nullptr && item->IsDocument()) return item->internalId;
    break;
  }
  for (const BookItem& item : book_.items())
    if (item.IsDocument() && EqualsIgnoreCase(lumevra::FileNamePart(item.href), lumevra::kTocPageFile))
      return item.internalId;
  return "";
}

// Right to left when the book's language is written so, or when more of
// its pages say so than say the opposite.
std::string EpubBook::BookDirection() const {
  if (IsRightToLeft(metadata_.language)) return "rtl";
  long balance = 0;
  for (const auto& [id, outline] : outlines_) {
    if (outline->direction() == "rtl") ++balance;
    if (outline->direction() == "ltr") --balance;
  }
  return balance > 0 ? "rtl" : "";
}

// The NCX or navigation document the package holds, read as it stands.
std::vector<ContentsEntry> EpubBook::PackageContents() const {
  const OwnContents own = OwnContentsOf(package_);
  const std::string href = !own.navigation.empty() ? own.navigation : own.ncx;
  if (href.empty()) return {};
  const FileLookup lookup = FindPackageFile(lumevra::FolderPart(packagePath_), href);
  if (lookup.status != FileLookup::Status::kFound) return {};
  const std::string folder = lumevra::FolderPart(packagePath_);
  const lumevra::UserFile file = lumevra::UserFile::Open(
      folder, lookup.path.substr(std::min(lookup.path.size(), folder.size())), kLargestContentsFile);
  std::string bytes;
  try {
    if (file.IsOpen()) bytes = file.ReadAll();
  } catch (const lumevra::FileError&) {
    return {};
  }
  const TargetOf targetOf = [&](std::string_view link) -> std::optional<ContentsTarget> {
    const size_t hash = link.find('#');
    const std::string path = JoinedPath(href, link.substr(0, hash));
    const BookItem* item = path.empty() ? nullptr : book_.FindByHref(path);
    if (item == nullptr || !item->IsDocument()) return std::nullopt;
    return ContentsTarget{item->internalId, hash == std::string_view::npos ? "" : DecodedAnchor(link.substr(hash + 1))};
  };
  return !own.navigation.empty() ? ContentsFromNavigationDocument(bytes, targetOf) : ContentsFromNcx(bytes, targetOf);
}

// The table-of-contents page's main list, else its links, of the
// documents the EPUB holds; an entry alone for its document gets that
// document's headings under it.
std::vector<ContentsEntry> EpubBook::TocPageContents() const {
  const auto toc = outlines_.find(tocPageId_);
  if (toc == outlines_.end()) return {};
  std::vector<ContentsEntry> entries = ContentsFromMainList(*toc->second);
  if (entries.empty()) entries = ContentsFromLinks(*toc->second);
  KeepHeld(entries);
  NestDocumentHeadings(entries, [&](const std::string& documentId) -> const std::vector<OutlineHeading>* {
    const auto outline = outlines_.find(documentId);
    return outline == outlines_.end() ? nullptr : &outline->second->headings();
  });
  return entries;
}

// The headings of the reading order's documents; the table-of-contents
// page counts only when the book has no other.
std::vector<ContentsEntry> EpubBook::HeadingsContents() const {
  std::vector<DocumentHeadings> documents;
  for (bool withTocPage : {false, true}) {
    for (const BookItem& item : book_.items()) {
      if (!item.inSpine || item.group != ItemGroup::kReadingOrder || !names_.contains(item.internalId)) continue;
      if (item.internalId == tocPageId_ && !withTocPage) continue;
      documents.push_back(
          {item.internalId, pages_.at(item.internalId)->facts().title, &outlines_.at(item.internalId)->headings()});
    }
    if (!documents.empty()) break;
  }
  return ContentsFromHeadings(documents);
}

// Only entries whose documents the EPUB holds; those of the others take their places.
void EpubBook::KeepHeld(std::vector<ContentsEntry>& entries) const {
  std::vector<ContentsEntry> kept;
  for (ContentsEntry& entry : entries) {
    KeepHeld(entry.children);
    if (names_.contains(entry.documentId) && pages_.contains(entry.documentId)) {
      kept.push_back(std::move(entry));
      continue;
    }
    for (ContentsEntry& child : entry.children) kept.push_back(std::move(child));
  }
  entries = std::move(kept);
}

std::string EpubBook::NavHref(const std::string& documentId, const std::string& anchor) const {
  std::string href = names_.at(documentId);
  if (anchor.empty()) return href;
  const std::string id = pages_.at(documentId)->IdFor(anchor);
  return id.empty() ? href : href + "#" + id;
}

std::pair<long, long> EpubBook::ReadingPositionOf(const ContentsEntry& entry,
                                                  const std::map<std::string, long>& spine) const {
  if (entry.anchor.empty() || pages_.at(entry.documentId)->IdFor(entry.anchor).empty())
    return {spine.at(entry.documentId), -1};
  return {spine.at(entry.documentId), outlines_.at(entry.documentId)->AnchorPosition(entry.anchor)};
}

std::vector<NavEntry> EpubBook::NavEntries(const std::vector<ContentsEntry>& entries) const {
  std::vector<NavEntry> nav;
  for (const ContentsEntry& entry : entries) {
    std::vector<NavEntry> children = NavEntries(entry.children);
    nav.push_back({entry.title, NavHref(entry.documentId, entry.anchor), std::move(children)});
  }
  return nav;
}

std::vector<NavEntry> EpubBook::TableOfContents() {
  // The first source that gives entries: the package's own, the
  // table-of-contents page's, the headings.
  std::vector<ContentsEntry> entries = PackageContents();
  KeepHeld(entries);
  std::string source = lumevra::FileNamePart(packagePath_);
  if (entries.empty()) {
    entries = TocPageContents();
    const BookItem* tocPage = book_.FindByInternalId(tocPageId_);
    source = tocPage ? tocPage->href : "";
  }
  if (entries.empty()) entries = HeadingsContents();
  std::map<std::string, long> spine;
  for (const OpfItemRef& ref : Spine()) spine.emplace(ref.idref, static_cast<long>(spine.size()));
  KeepReadingOrder(
      entries, [&](const ContentsEntry& entry) { return ReadingPositionOf(entry, spine); },
      [&](const ContentsEntry& entry) {
        warnings_.Warn(WarningKind::kEpub, {source, entry.line},
                       "the contents entry " + Quoted(entry.title) +
                           " leads back to a part of the book before the entry read just before it; the EPUB's "
                           "contents leave it out, as readers follow them in reading order.");
      });
  return NavEntries(entries);
}

}  // namespace tessarc
