// The EPUB 3 edition of a book, made in the same run as the LIT from the
// same reading of the package and its pages: the pages' content documents
// (EpubPage), the package document with metadata that includes what is
// true of the book's accessibility, a navigation document and an NCX for
// older readers, all in a ZIP container whose bytes depend only on the
// package and its files.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "compiler/Book.h"
#include "compiler/Package.h"
#include "compiler/PictureBytes.h"
#include "compiler/Warnings.h"
#include "compiler/epub/EpubContents.h"
#include "compiler/epub/EpubLanguage.h"
#include "compiler/epub/EpubMetadata.h"
#include "compiler/epub/EpubNavigation.h"
#include "compiler/epub/EpubPage.h"
#include "compiler/epub/PageOutline.h"

namespace tessarc {

class EpubBook {
 public:
  // `package` and `book` must outlive this object; `packagePath` is the
  // package file, whose time counts towards the book's modification date.
  EpubBook(const Package& package, const Book& book, std::string packagePath, Warnings& warnings);
  ~EpubBook();

  // The handler that receives the events of the document `item`, its links
  // resolved by `links` (used only while the page is read).
  HtmlHandler& StartPage(const BookItem& item, LinkResolver& links);
  void FinishPage(const BookItem& item);

  // The bytes of a picture the book holds in another form than its file (an
  // SVG drawn as PNG) or without a file (a page's data: URL).
  void AddFileBytes(const std::string& internalId, std::string bytes) { fileBytes_[internalId] = std::move(bytes); }

  // An SVG file of the book: the EPUB holds it as SVG when it can, and
  // otherwise, with a warning saying why, the PNG `drawn` gives (asked for
  // only then; empty when it could not be drawn, and the EPUB leaves the
  // picture out).
  void AddSvgFile(const BookItem& item, std::string_view svg, const std::function<std::string()>& drawn);

  // Checks a picture of the book by its bytes: one that is not what its
  // name says is named and listed as what it is; one no reader can decode
  // is left out of the EPUB, with a warning.
  void CheckPicture(const BookItem& item, std::string_view bytes);
  // False for a file the EPUB leaves out.
  bool Holds(const BookItem& item) const { return !leftOut_.contains(item.internalId); }

  // Writes the EPUB to `path` (through a temporary file renamed into
  // place). Throws ContainerError, ZipError or lumevra::FileError.
  void Write(const std::string& path);

 private:
  void AssignNames();
  std::string HrefOf(const EpubPage& from, const PageLink& link);
  std::string FindTocPage() const;
  std::string BookDirection() const;
  std::vector<ContentsEntry> PackageContents() const;
  std::vector<ContentsEntry> TocPageContents() const;
  std::vector<ContentsEntry> HeadingsContents() const;
  void KeepHeld(std::vector<ContentsEntry>& entries) const;
  std::vector<NavEntry> TableOfContents();
  std::vector<NavEntry> NavEntries(const std::vector<ContentsEntry>& entries) const;
  std::pair<long, long> ReadingPositionOf(const ContentsEntry& entry, const std::map<std::string, long>& spine) const;
  std::string NavHref(const std::string& documentId, const std::string& anchor) const;
  std::vector<Landmark> Landmarks() const;
  const BookItem* CoverPicture() const;
  const BookItem* PackageCoverPicture() const;
  bool HasCoverPage() const;
  std::string WordsLanguage() const;
  std::string CoverPage(const BookItem& cover) const;
  AccessibilityFacts Accessibility() const;
  std::vector<OpfItem> Manifest(const BookItem* cover) const;
  std::vector<OpfItemRef> Spine() const;
  OpfDocument PackageDocument(const std::vector<Landmark>& landmarks);
  NavigationBook NavigationFacts() const;
  std::string ModifiedDate() const;
  void WriteTo(class ZipWriter& zip);

  const Package& package_;
  const Book& book_;
  std::string packagePath_;
  Warnings& warnings_;
  EpubMetadata metadata_;
  const BookWords& words_;
  std::string direction_;      // "rtl", or empty
  std::string tocPageId_;      // the table-of-contents page, when the book has one
  std::string coverPageName_;  // the cover page the EPUB adds, when it has one
  MarkupSpill spill_;          // the pages' markup until the book is written
  // The markup of the pages read that stays in memory rather than in the
  // spill: below this many bytes in all.
  static constexpr size_t kHeldMarkupBytes = 8 << 20;
  size_t heldMarkup_ = 0;
  std::map<std::string, std::unique_ptr<EpubPage>> pages_;  // by internal id
  std::map<std::string, std::unique_ptr<PageOutline>> outlines_;
  std::map<std::string, std::string> names_;      // internal id -> path in the book's folder
  std::map<std::string, std::string> fileBytes_;  // internal id -> bytes (AddFileBytes)
  std::map<std::string, PictureBytes> pictures_;  // internal id -> what its bytes are
  std::set<std::string> leftOut_;
  std::set<std::string> svgFiles_;  // internal ids of the SVG files the EPUB holds as SVG                 // internal
                                    // ids of the files the EPUB leaves out
};

// The path from the file `from` to the file `to`, both relative to one
// folder ("a/b.xhtml", "c.png" -> "../c.png").
std::string RelativeHref(const std::string& from, const std::string& to);

}  // namespace tessarc
