// The plan of one ebook: which of the package's files go in, of what kind,
// in which order, under which internal id; and which were left out.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "compiler/Package.h"
#include "compiler/Warnings.h"

namespace tessarc {

enum class ItemKind { kDocument, kTextDocument, kStyleSheet, kImage };

// The four groups of the ebook's manifest, in their order.
enum class ItemGroup { kReadingOrder = 1, kOtherDocuments = 2, kStyleSheets = 3, kImages = 4 };

struct BookItem {
  std::string internalId;  // "i0000": ASCII, no blanks, safe in stream names
  std::string opfId;
  std::string href;        // as the manifest lists it
  std::string lookupHref;  // href in the form used for lookups (LookupForm)
  std::string path;        // the file on disk
  std::string mediaType;   // as written into the ebook
  std::string charset;     // the encoding label the manifest's media type gives, if any
  ItemKind kind = ItemKind::kDocument;
  ItemGroup group = ItemGroup::kOtherDocuments;
  bool drawnFromSvg = false;  // an SVG picture, held in the ebook drawn as PNG
  bool drawnInline = false;   // a page's inline SVG picture drawn; EPUB pages show it as SVG where they can
  bool inSpine = false;
  size_t spinePosition = 0;
  long packageLine = 0;  // of its <item> in the package file
  bool IsDocument() const { return kind == ItemKind::kDocument || kind == ItemKind::kTextDocument; }
};

// An href in the form links and manifest items are matched in: an href is
// a URL, so it is percent-decoded once ("chapter%20one.htm" and the plain
// "chapter one.htm" name the same file, "100%25.htm" is "100%.htm", a "%"
// that starts no escape stays), then normalised (NormalizedHref).
std::string LookupForm(std::string_view href);

// Lookups by href and internal id go through hash tables, so that
// resolving a page's links costs as much in a book of ten files as in one
// of ten thousand.
class Book {
 public:
  // Items in the order of the ebook's manifest groups.
  const std::vector<BookItem>& items() const;

  // Lookups by package id (aliases included), by internal id and by href
  // in its LookupForm (exact spelling first, then ignoring ASCII case). Null
  // when the item is not (or no longer) in the book.
  const BookItem* FindById(std::string_view opfId) const;
  const BookItem* FindByInternalId(std::string_view internalId) const;
  const BookItem* FindByHref(std::string_view href) const;

  // True when the package listed the file but it was left out.
  bool WasLeftOut(std::string_view href) const;

  // Takes an item out, for a file that could not be read after all. Each
  // costs the same however large the book: the items are moved up once,
  // when next listed, so that leaving out many is one pass.
  void LeaveOut(const BookItem& item);

  void Add(BookItem item);
  void AddAlias(std::string opfId, const std::string& internalId);
  void NoteLeftOut(std::string_view href);
  // Puts a document into the spine (once; later mentions are ignored).
  void PlaceInSpine(const std::string& internalId, bool linear, size_t position);
  void SortIntoGroups();

 private:
  // Rebuilds the lookups by href and internal id after items moved.
  void Reindex() const;
  void Index(size_t position) const;
  // Removes the items left out since the last call, in one pass.
  void Compact() const;

  // Items left out stay in place, marked, until Compact; the lookups forget
  // them at once.
  mutable std::vector<BookItem> items_;
  mutable std::vector<bool> gone_;  // by position, for the items left out
  mutable bool anyGone_ = false;
  std::map<std::string, std::string, std::less<>> idToInternal_;
  mutable std::unordered_map<std::string, size_t> byInternalId_;
  mutable std::unordered_map<std::string, size_t> byHref_;  // lookupHref
  // The items with that href in lower case, in order.
  mutable std::unordered_map<std::string, std::vector<size_t>> byLowerHref_;
  std::unordered_set<std::string> leftOut_;  // normalised, lower-case
};

// Plans the book from a package whose files lie in `folder` (ends in "/").
// Every item left out is reported through `warnings`, placed in the package
// file `packageName`.
Book PlanBook(const Package& package, const std::string& folder, const std::string& packageName, Warnings& warnings);

}  // namespace tessarc
