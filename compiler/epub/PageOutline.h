// What the EPUB's navigation needs to know of a page, gathered while the
// page is read: the writing direction it states, its h1-h3 headings with
// the anchors they carry, the order of its anchors and, for the book's
// table-of-contents page, its links and the lists that hold them. It
// passes every event on to the page's own handler.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compiler/PageLinks.h"
#include "compiler/FrozenNames.h"
#include "markup/Xml.h"

namespace tessarc {

struct OutlineHeading {
  int level = 1;       // 1 to 3
  std::string text;    // white space collapsed
  std::string anchor;  // an id or <a name> it carries or follows; empty when none
};

// A link of the page to a document of the book.
struct OutlineLink {
  std::string targetId;  // internal id of the document
  std::string anchor;    // decoded fragment; empty for the document itself
  std::string text;      // white space collapsed
  long line = 0;
  int list = -1;  // the innermost list that holds it and its item there; -1 outside any
  int item = -1;
};

// A ul, ol or dl of the page.
struct OutlineList {
  struct Item {
    bool definition = false;    // a <dd>, whose lists belong to the <dt> before it
    std::vector<size_t> links;  // the links directly in it (not in a nested list)
    std::vector<size_t> lists;  // the lists nested in it
  };
  int parent = -1;  // the list it is nested in, and the item there
  int parentItem = -1;
  size_t linkCount = 0;  // links in it and in its nested lists
  std::vector<Item> items;
};

class PageOutline : public HtmlHandler {
 public:
  // Events go on to `next`. With `links`, the page's links are resolved by
  // it and kept with the lists (for the table-of-contents page).
  PageOutline(HtmlHandler* next, LinkResolver* links);

  void StartElement(std::string_view name, std::span<const HtmlAttribute> attributes, long line) override;
  void EndElement() override;
  void Text(std::string_view text) override;

  // "rtl" or "ltr" as the page's html or body element says, else empty.
  const std::string& direction() const { return direction_; }
  const std::vector<OutlineHeading>& headings() const { return headings_; }
  const std::vector<OutlineLink>& links() const { return links_; }
  const std::vector<OutlineList>& lists() const { return lists_; }
  // Where the anchor `name` stands among the page's anchors (0 the first),
  // or -1 when the page has none of that name.
  long AnchorPosition(const std::string& name) const;
  // Keeps the anchors compactly once the page is read; no events follow.
  void Finish();

 private:
  enum class Kind { kOther, kList, kItem, kHeading, kLink };
  void StartLink(std::string_view href, long line);
  void NoteAnchor(std::string_view name);
  void StartListPart(std::string_view name);

  HtmlHandler* next_;
  LinkResolver* resolver_;
  std::vector<Kind> open_;
  std::string direction_;
  std::vector<OutlineHeading> headings_;
  int headingDepth_ = 0;
  std::string pendingAnchor_;  // the last anchor, while no text follows it
  std::vector<OutlineLink> links_;
  int linkOpen_ = -1;  // the link whose text is being read
  std::vector<OutlineList> lists_;
  std::vector<int> listStack_;
  std::unordered_map<std::string, long> anchors_;  // while the page is read
  FrozenNames anchorPositions_;                    // anchors_ once it is read
  bool read_ = false;
};

}  // namespace tessarc
