/*
 * Turns a package's manifest and spine into the ordered list of items an ebook will hold, and
 * reports what stays out. PlanBook checks each manifest entry, adds the accepted ones to a Book,
 * then has PlaceInReadingOrder mark the spine's documents and sort. A Book keeps its items in one
 * vector and their positions in hash tables, so whatever moves items must rebuild those tables
 * before the next lookup. Items left out later are only marked; Compact closes the gaps when the
 * list is next read, extended or sorted, and pointers from earlier lookups do not outlast that.
 */
#include "compiler/Book.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <unordered_set>

#include "compiler/PackageFolder.h"
#include "util/EbookFiles.h"
#include "util/Text.h"

namespace tessarc {

namespace {

using lumevra::AsciiLower;

struct Classification {
  std::optional<ItemKind> kind;
  std::string mediaType;  // what the ebook records
  std::string refusal;    // why it cannot go in, when kind is empty
  bool svg = false;
};

// Parameters after a semicolon are dropped and case is ignored; an entry without a type is judged
// by its file name. The refusals come last and see only what no test above accepted.
Classification Classify(const ManifestEntry& entry) {
  std::string type = AsciiLower(entry.mediaType.substr(0, entry.mediaType.find(';')));
  if (type.empty()) type = lumevra::MediaTypeOf(entry.href);
  const bool isText = AsciiLower(lumevra::ExtensionOf(entry.href)) == ".txt";
  if (type == "text/plain") return {ItemKind::kTextDocument, "text/html", ""};
  // The substring test also takes application/xhtml+xml. A .txt file declared as HTML is still
  // handled as plain text.
  if (type.find("html") != std::string::npos || type == "text/x-oeb1-document")
    return {isText ? ItemKind::kTextDocument : ItemKind::kDocument, "text/html", ""};
  if (type == "text/css" || type == "text/x-oeb1-css") return {ItemKind::kStyleSheet, "text/css", ""};
  if (type == "image/gif") return {ItemKind::kImage, "image/gif", ""};
  if (type == "image/jpeg" || type == "image/jpg" || type == "image/pjpeg") return {ItemKind::kImage, "image/jpeg", ""};
  if (type == "image/png") return {ItemKind::kImage, "image/png", ""};
  // Recorded as image/png because the ebook holds the drawing. The extension decides only when no
  // media type was found at all.
  if (type == "image/svg+xml" || (type.empty() && AsciiLower(lumevra::ExtensionOf(entry.href)) == ".svg"))
    return {ItemKind::kImage, "image/png", "", true};
  if (type.find("bmp") != std::string::npos)
    return {std::nullopt, "",
            "is a BMP picture, which an ebook cannot hold; it was left out (save it as PNG, "
            "JPEG or GIF to include it)"};
  if (type.ends_with("/xml")) return {std::nullopt, "", "is an XML file, which an ebook cannot hold; it was left out"};
  if (type.empty()) return {std::nullopt, "", "is of a kind an ebook cannot hold; it was left out"};
  return {std::nullopt, "",
          "has the media type " + Quoted(entry.mediaType) + ", which an ebook cannot hold; it was left out"};
}

// The "charset" parameter of a media type ("text/html; charset=euc-jp").
std::string CharsetParameter(std::string_view mediaType) {
  const std::string lower = AsciiLower(mediaType);
  size_t at = lower.find("charset", lower.find(';'));
  if (lower.find(';') == std::string::npos || at == std::string::npos) return "";
  at = lower.find('=', at);
  if (at == std::string::npos) return "";
  // The search runs on the lower-cased copy but the value is cut from the original, so its case
  // survives: text/html; charset="EUC-JP"; x=1 gives EUC-JP.
  std::string value(mediaType.substr(at + 1));
  value = value.substr(0, value.find(';'));
  std::erase_if(value, [](char c) { return c == '"' || c == '\'' || c == ' ' || c == '\t'; });
  return value;
}

// Pads to at least four digits: 0 gives i0000, 12345 gives i12345. The buffer has room for the 20
// digits of a 64-bit number.
std::string InternalId(size_t number) {
  char text[24];
  std::snprintf(text, sizeof text, "i%04zu", number);
  return text;
}

// Within a group, spine documents keep the spine's order and come before
// the rest, which keep the manifest's order.
std::pair<int, size_t> SortKey(const BookItem& item) {
  return {static_cast<int>(item.group), item.inSpine ? item.spinePosition : SIZE_MAX};
}

}  // namespace

// A loop over this list that adds items, or asks for the list again after leaving some out, needs
// a copy, because the elements may move.
const std::vector<BookItem>& Book::items() const {
  Compact();
  return items_;
}

// Needs no compacting first: marked items keep their place, so the stored positions stay right.
const BookItem* Book::FindByInternalId(std::string_view internalId) const {
  const auto found = byInternalId_.find(std::string(internalId));
  return found == byInternalId_.end() ? nullptr : &items_[found->second];
}

// Goes by way of the internal id, so the id of an item left out gives null although idToInternal_
// still holds it.
const BookItem* Book::FindById(std::string_view opfId) const {
  const auto found = idToInternal_.find(opfId);
  return found == idToInternal_.end() ? nullptr : FindByInternalId(found->second);
}

std::string LookupForm(std::string_view href) { return NormalizedHref(PercentDecoded(href)); }

const BookItem* Book::FindByHref(std::string_view href) const {
  std::string wanted = LookupForm(href);
  if (const auto exact = byHref_.find(wanted); exact != byHref_.end()) return &items_[exact->second];
  // Among names that differ only in case, the item at the lowest position wins. The list can be
  // empty, since LeaveOut removes positions but keeps the key.
  const auto folded = byLowerHref_.find(AsciiLower(wanted));
  return folded == byLowerHref_.end() || folded->second.empty() ? nullptr : &items_[folded->second.front()];
}

bool Book::WasLeftOut(std::string_view href) const { return leftOut_.contains(AsciiLower(LookupForm(href))); }

// Accepts a copy of the item, as the stored one is found by its internal id. For an item already
// taken out, only the name is noted.
void Book::LeaveOut(const BookItem& item) {
  NoteLeftOut(item.href);
  const auto found = byInternalId_.find(item.internalId);
  if (found == byInternalId_.end()) return;
  const size_t position = found->second;
  byInternalId_.erase(found);
  const BookItem& gone = items_[position];
  // Several items can share a lookup name and byHref_ holds just the first, so the entry goes only
  // if it is this item's.
  if (const auto href = byHref_.find(gone.lookupHref); href != byHref_.end() && href->second == position)
    byHref_.erase(href);
  if (const auto lower = byLowerHref_.find(AsciiLower(gone.lookupHref)); lower != byLowerHref_.end())
    std::erase(lower->second, position);
  gone_.resize(items_.size());
  gone_[position] = true;
  anyGone_ = true;
}

// With items A B C D and B marked, A stays, C moves to 1, D to 2, and the vector shrinks to three.
// It is const, on mutable members, so that items() can call it.
void Book::Compact() const {
  if (!anyGone_) return;
  size_t kept = 0;
  for (size_t position = 0; position < items_.size(); ++position)
    if (position >= gone_.size() || !gone_[position]) {
      if (kept != position) items_[kept] = std::move(items_[position]);
      ++kept;
    }
  items_.resize(kept);
  gone_.clear();
  anyGone_ = false;
  Reindex();
}

void Book::Add(BookItem item) {
  Compact();
  // Must be set before Index, which files the item under this name.
  item.lookupHref = LookupForm(item.href);
  idToInternal_[item.opfId] = item.internalId;
  items_.push_back(std::move(item));
  Index(items_.size() - 1);
}

// Positions must come in ascending order: emplace keeps the first item of a name, and the lists in
// byLowerHref_ rely on it to have the earliest in front.
void Book::Index(size_t position) const {
  const BookItem& item = items_[position];
  byInternalId_[item.internalId] = position;
  byHref_.emplace(item.lookupHref, position);
  byLowerHref_[AsciiLower(item.lookupHref)].push_back(position);
}

// idToInternal_ needs no rebuilding, as it leads to internal ids, which stay the same when items
// move.
void Book::Reindex() const {
  byInternalId_.clear();
  byHref_.clear();
  byLowerHref_.clear();
  for (size_t position = 0; position < items_.size(); ++position) Index(position);
}

void Book::AddAlias(std::string opfId, const std::string& internalId) { idToInternal_[std::move(opfId)] = internalId; }

void Book::NoteLeftOut(std::string_view href) { leftOut_.insert(AsciiLower(LookupForm(href))); }

// Sets the item's marks without moving it; the list shows the new order only after SortIntoGroups.
void Book::PlaceInSpine(const std::string& internalId, bool linear, size_t position) {
  const auto found = byInternalId_.find(internalId);
  if (found == byInternalId_.end()) return;
  BookItem& item = items_[found->second];
  if (item.inSpine) return;
  item.inSpine = true;
  item.spinePosition = position;
  item.group = linear ? ItemGroup::kReadingOrder : ItemGroup::kOtherDocuments;
}

void Book::SortIntoGroups() {
  // The marks go by position and would name the wrong items after the sort, so the gaps are closed
  // first.
  Compact();
  std::stable_sort(items_.begin(), items_.end(),
                   [](const BookItem& a, const BookItem& b) { return SortKey(a) < SortKey(b); });
  Reindex();
}

// The reading order: linear spine documents first, in spine order; then
// the spine's non-linear documents; then documents that are only linked.
void PlaceInReadingOrder(const Package& package, const std::string& packageName, Book& book, Warnings& warnings) {
  std::unordered_set<std::string_view> listedIds;
  for (const ManifestEntry& entry : package.manifest) listedIds.insert(entry.id);
  size_t position = 0;
  for (const SpineEntry& entry : package.spine) {
    const Place place{packageName, entry.line};
    const BookItem* item = book.FindById(entry.idref);
    if (item == nullptr) {
      // An id that is listed but has no item was already reported when PlanBook left it out.
      if (!listedIds.contains(entry.idref))
        warnings.Warn(WarningKind::kPackage, place,
                      "the reading order names " + Quoted(entry.idref) +
                          ", which the package's manifest does not list; it was skipped.");
      continue;
    }
    if (!item->IsDocument()) {
      warnings.Warn(WarningKind::kPackage, place,
                    "the reading order names " + Quoted(item->href) + ", which is not a document; it was skipped.");
      continue;
    }
    // The number rises for a repeated mention too: a spine of a, b, a, c gives 0, 1 and 3. Gaps do
    // no harm, as positions are only compared.
    book.PlaceInSpine(item->internalId, entry.linear, position++);
  }
  book.SortIntoGroups();
}

Book PlanBook(const Package& package, const std::string& folder, const std::string& packageName, Warnings& warnings) {
  Book book;
  std::unordered_set<std::string> seenIds;
  std::map<std::string, std::string> fileToInternal;  // resolved path -> internal id
  size_t nextNumber = 0;

  for (const ManifestEntry& entry : package.manifest) {
    const Place place{packageName, entry.line};
    const std::string label = Quoted(entry.href.empty() ? entry.id : entry.href);
    // Entries without an id are not compared with each other. An id counts as seen even when its
    // first entry is then left out.
    if (!entry.id.empty() && !seenIds.insert(entry.id).second) {
      warnings.Warn(
          WarningKind::kPackage, place,
          "the package lists the id " + Quoted(entry.id) + " twice; the second item (" + label + ") was left out.");
      continue;
    }
    const FileLookup lookup = FindPackageFile(folder, entry.href);
    if (lookup.status != FileLookup::Status::kFound) {
      book.NoteLeftOut(entry.href);
      std::string why;
      switch (lookup.status) {
        case FileLookup::Status::kMissing:
          why = " is listed but is not in the package folder; it was left out.";
          break;
        case FileLookup::Status::kNotAFile:
          why = " is not an ordinary file; it was left out.";
          break;
        case FileLookup::Status::kBrokenLink:
        case FileLookup::Status::kNoName:
          why = " " + lookup.reason + "; it was left out.";
          break;
        default:
          why = " " + lookup.reason + "; for safety it was left out.";
          break;
      }
      warnings.Warn(WarningKind::kFileLeftOut, place, label + why);
      continue;
    }
    const Classification classification = Classify(entry);
    if (!classification.kind) {
      book.NoteLeftOut(entry.href);
      warnings.Warn(WarningKind::kFileLeftOut, place, label + " " + classification.refusal + ".");
      continue;
    }
    // Two ids for one file (a picture the documents use that is also the
    // cover) share one item in the ebook.
    if (const auto same = fileToInternal.find(lookup.path); same != fileToInternal.end()) {
      // Only the id is added; the href, kind and charset of the first entry stand.
      book.AddAlias(entry.id, same->second);
      continue;
    }
    BookItem item;
    // Only accepted files use up a number, so the planned ids run without gaps.
    item.internalId = InternalId(nextNumber++);
    item.opfId = entry.id;
    item.href = entry.href;
    item.path = lookup.path;
    item.mediaType = classification.mediaType;
    item.charset = CharsetParameter(entry.mediaType);
    item.drawnFromSvg = classification.svg;
    item.kind = *classification.kind;
    item.packageLine = entry.line;
    // Documents start among the other documents; PlaceInSpine later moves the linear ones of the
    // spine into the reading order.
    item.group = item.kind == ItemKind::kStyleSheet ? ItemGroup::kStyleSheets
                 : item.kind == ItemKind::kImage    ? ItemGroup::kImages
                                                    : ItemGroup::kOtherDocuments;
    fileToInternal[lookup.path] = item.internalId;
    book.Add(std::move(item));
  }

  PlaceInReadingOrder(package, packageName, book, warnings);
  return book;
}

}  // namespace tessarc
