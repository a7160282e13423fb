// The book's contents as the EPUB's navigation lists them: a tree of
// entries, each leading to a document or an anchor in it, taken from what
// the book itself offers, best first: a table of contents the package
// already holds (an NCX or a navigation document), the main list of its
// table-of-contents page, that page's links, else the documents' headings.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/epub/PageOutline.h"

namespace tessarc {

struct ContentsEntry {
  std::string title;
  std::string documentId;  // internal id
  std::string anchor;      // as the book writes it; empty for the document itself
  long line = 0;           // where the entry's link stands, for messages
  std::vector<ContentsEntry> children;
};

// The list of the page that holds the most links (with at least two),
// its nested lists as levels, each item named by its first link's text. In
// a definition list, the lists of a <dd> are the levels under the <dt>
// before it. Links outside that list are no entries. Empty when the page
// has no such list.
std::vector<ContentsEntry> ContentsFromMainList(const PageOutline& page);

// The page's links in order, each target once; a link to an anchor nests
// under the entry just before it when that leads to the anchor's document.
std::vector<ContentsEntry> ContentsFromLinks(const PageOutline& page);

// One document's headings: `title` names a document without any.
struct DocumentHeadings {
  std::string documentId;
  std::string title;
  const std::vector<OutlineHeading>* headings = nullptr;
};

// Each document's h1-h3 headings nested by level; a heading without an
// anchor is an entry only when it is its document's first (leading to the
// document), and a document without headings is one entry.
std::vector<ContentsEntry> ContentsFromHeadings(const std::vector<DocumentHeadings>& documents);

// A document's headings, or null when its headings are no entries.
using HeadingsOf = std::function<const std::vector<OutlineHeading>*(const std::string& documentId)>;

// Gives each entry that leads to a whole document, has no entries under it
// and is the only entry leading into that document, the document's h1-h3
// headings that carry an anchor, nested by level, as its entries. A first
// heading that repeats the entry's title or heads the whole document is
// left out (those under it take its place).
void NestDocumentHeadings(std::vector<ContentsEntry>& entries, const HeadingsOf& headingsOf);

// The document and anchor an href of the package's own table of contents
// leads to, when it is a document of the book.
struct ContentsTarget {
  std::string documentId;
  std::string anchor;
};
using TargetOf = std::function<std::optional<ContentsTarget>(std::string_view href)>;

// An NCX's navMap, its navPoints nested as they are.
std::vector<ContentsEntry> ContentsFromNcx(std::string_view xml, const TargetOf& targetOf);

// The toc nav of an EPUB 3 navigation document, its lists nested as they are.
std::vector<ContentsEntry> ContentsFromNavigationDocument(std::string_view xhtml, const TargetOf& targetOf);

// Where an entry's target lies in the reading order: the document's place
// in the spine, then the anchor's place in the document (-1 for its start).
using ReadingPosition = std::function<std::pair<long, long>(const ContentsEntry& entry)>;

// Takes out each entry that leads to a place before the entry read before
// it, as readers follow the contents in reading order; its entries take its
// place. `leftOut` hears of each.
void KeepReadingOrder(std::vector<ContentsEntry>& entries, const ReadingPosition& position,
                      const std::function<void(const ContentsEntry&)>& leftOut);

}  // namespace tessarc
