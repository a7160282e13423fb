// The plan of one ebook: which of the package's files go in, of what kind,
// in which order, under which internal id; and which were left out.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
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
  std::string lookupHref;  // href in the form used for lookups (NormalizedHref)
  std::string path;        // the file on disk
  std::string mediaType;   // as written into the ebook
  ItemKind kind = ItemKind::kDocument;
  ItemGroup group = ItemGroup::kOtherDocuments;
  bool inSpine = false;
  size_t spinePosition = 0;
  bool IsDocument() const { return kind == ItemKind::kDocument || kind == ItemKind::kTextDocument; }
};

class Book {
 public:
  // Items in the order of the ebook's manifest groups.
  const std::vector<BookItem>& items() const { return items_; }

  // Lookups by package id (aliases included) and by normalised href
  // (exact spelling first, then ignoring ASCII case). Null when the item is
  // not (or no longer) in the book.
  const BookItem* FindById(std::string_view opfId) const;
  const BookItem* FindByHref(std::string_view href) const;

  // True when the package listed the file but it was left out.
  bool WasLeftOut(std::string_view href) const;

  // Takes an item out, for a file that could not be read after all.
  void LeaveOut(const BookItem& item);

  void Add(BookItem item);
  void AddAlias(std::string opfId, const std::string& internalId);
  void NoteLeftOut(std::string_view href);
  // Puts a document into the spine (once; later mentions are ignored).
  void PlaceInSpine(const std::string& internalId, bool linear, size_t position);
  void SortIntoGroups();

 private:
  const BookItem* FindByInternalId(std::string_view internalId) const;

  std::vector<BookItem> items_;
  std::map<std::string, std::string, std::less<>> idToInternal_;
  std::set<std::string, std::less<>> leftOut_;  // normalised, lower-case
};

// Plans the book from a package whose files lie in `folder` (ends in "/").
// Every item left out is reported through `warnings`.
Book PlanBook(const Package& package, const std::string& folder, Warnings& warnings);

}  // namespace tessarc
