/*
 * Turns a page's lists or links, the documents' headings, an NCX or a navigation document into one
 * kind of tree, so that a caller can try one source after another: a source with nothing to offer
 * gives an empty vector. Where an item cannot be an entry, the entries under it move up into its
 * place instead of being lost. Two passes then change a finished tree in place:
 * NestDocumentHeadings fills childless entries with headings, and KeepReadingOrder takes out
 * entries that lead backwards. Headings must be nested before the order is checked, or their own
 * order goes unchecked.
 */
#include "compiler/epub/EpubContents.h"

#include <algorithm>
#include <map>
#include <set>

#include "util/Text.h"

namespace tessarc {

namespace {

using lumevra::Collapsed;

ContentsEntry EntryFor(const OutlineLink& link) { return {link.text, link.targetId, link.anchor, link.line, {}}; }

void Append(std::vector<ContentsEntry>& to, std::vector<ContentsEntry> more) {
  for (ContentsEntry& entry : more) to.push_back(std::move(entry));
}

// The page keeps its lists and links in flat tables; an item holds indexes into them, so nesting
// is followed by looking up each child list and recursing.
std::vector<ContentsEntry> ListEntries(const PageOutline& page, const OutlineList& list) {
  std::vector<ContentsEntry> entries;
  // An index and not a pointer, since a later push_back may move the entries.
  std::optional<size_t> lastTerm;  // the entry of the last <dt>
  for (const OutlineList::Item& item : list.items) {
    std::vector<ContentsEntry> nested;
    for (size_t child : item.lists) Append(nested, ListEntries(page, page.lists()[child]));
    const OutlineLink* first = nullptr;
    // The first link with text names the item; a link without text, as around a picture, gives no
    // title and is passed over. The item's other links give no entries.
    for (size_t link : item.links)
      if (!page.links()[link].text.empty()) {
        first = &page.links()[link];
        break;
      }
    if (first == nullptr) {
      // An item without a link of its own: its lists' entries take its place,
      // or in a <dd> go under the term before it.
      Append(item.definition && lastTerm ? entries[*lastTerm].children : entries, std::move(nested));
      continue;
    }
    ContentsEntry entry = EntryFor(*first);
    entry.children = std::move(nested);
    entries.push_back(std::move(entry));
    // A <dd> with a link becomes an entry beside the term but does not replace it here, so a later
    // <dd> without a link still puts its lists under the <dt>.
    if (!item.definition) lastTerm = entries.size() - 1;
  }
  return entries;
}

// Nests `headings` by level into `out`, each leading to its anchor in the document.
void NestHeadings(std::vector<ContentsEntry>& out, const std::string& documentId,
                  const std::vector<const OutlineHeading*>& headings) {
  struct Level {
    int level;
    std::vector<ContentsEntry>* children;
  };
  // The open headings, outermost first, with strictly rising levels. Levels 1, 3, 2, 1 give a
  // first entry holding the 3 and the 2 side by side, then a second top entry. The pointers stay
  // valid because a push into a vector can move only its own elements, and headings of that vector
  // have been popped by then.
  std::vector<Level> stack;
  for (const OutlineHeading* heading : headings) {
    while (!stack.empty() && stack.back().level >= heading->level) stack.pop_back();
    std::vector<ContentsEntry>& into = stack.empty() ? out : *stack.back().children;
    into.push_back({heading->text, documentId, heading->anchor, 0, {}});
    stack.push_back({heading->level, &into.back().children});
  }
}

void AddHeadings(std::vector<ContentsEntry>& out, const DocumentHeadings& document) {
  std::vector<const OutlineHeading*> usable;
  // Comparing addresses tells the document's very first heading, which may lack an anchor because
  // the document's start serves as its target.
  for (const OutlineHeading& heading : *document.headings)
    if (!heading.text.empty() && (!heading.anchor.empty() || &heading == &document.headings->front()))
      usable.push_back(&heading);
  if (usable.empty()) {
    out.push_back({document.title, document.documentId, "", 0, {}});
    return;
  }
  NestHeadings(out, document.documentId, usable);
}

// Whether the first of `headings` leads where an entry for its whole
// document leads: it says again what the entry says, or it heads the whole
// document (every heading after it is of a deeper level).
bool RepeatsEntry(const ContentsEntry& entry, const std::vector<const OutlineHeading*>& headings) {
  // `headings` must not be empty. With levels 1, 2, 2 the first heads the document and counts as a
  // repeat; with 2, 2 it does not, unless its text is the title. A lone heading always counts, as
  // no later one contradicts it.
  if (lumevra::EqualsIgnoreCase(headings.front()->text, Collapsed(entry.title))) return true;
  return std::all_of(headings.begin() + 1, headings.end(),
                     [&](const OutlineHeading* later) { return later->level > headings.front()->level; });
}

// The headings an entry for the whole document gets under it: those with
// an anchor (one without leads to the document's start, as the entry
// does), less a first one that leads where the entry leads.
std::vector<ContentsEntry> HeadingsUnder(const ContentsEntry& entry, const std::vector<OutlineHeading>& headings) {
  std::vector<const OutlineHeading*> usable;
  for (const OutlineHeading& heading : headings)
    if (!heading.text.empty() && !heading.anchor.empty()) usable.push_back(&heading);
  if (!usable.empty() && RepeatsEntry(entry, usable)) usable.erase(usable.begin());
  std::vector<ContentsEntry> children;
  NestHeadings(children, entry.documentId, usable);
  return children;
}

void CountEntries(const std::vector<ContentsEntry>& entries, std::map<std::string, int>& count) {
  for (const ContentsEntry& entry : entries) {
    ++count[entry.documentId];
    CountEntries(entry.children, count);
  }
}

void NestHeadingsInto(std::vector<ContentsEntry>& entries, const std::map<std::string, int>& count,
                      const HeadingsOf& headingsOf) {
  for (ContentsEntry& entry : entries) {
    // Children come first, so that headings added below are not visited themselves; they are not
    // in `count`.
    NestHeadingsInto(entry.children, count, headingsOf);
    // Entries for both a document and an anchor in it make a count of 2, and neither gets
    // headings, which could otherwise list the same place twice.
    if (!entry.anchor.empty() || !entry.children.empty() || count.at(entry.documentId) != 1) continue;
    if (const std::vector<OutlineHeading>* headings = headingsOf(entry.documentId))
      entry.children = HeadingsUnder(entry, *headings);
  }
}

// The parts of an href: the path and the fragment.
std::optional<ContentsTarget> Target(const TargetOf& targetOf, const std::string& href) {
  // A missing link arrives here as an empty string and stops, so targetOf sees only hrefs with
  // something in them.
  if (href.empty()) return std::nullopt;
  return targetOf(href);
}

std::vector<ContentsEntry> NavPoints(const xmlNode* parent, const TargetOf& targetOf) {
  std::vector<ContentsEntry> entries;
  for (const xmlNode* n = parent->children; n != nullptr; n = n->next) {
    if (!IsElement(n) || !LocalNameIs(n, "navPoint")) continue;
    std::string title;
    std::string src;
    for (const xmlNode* part = n->children; part != nullptr; part = part->next) {
      if (IsElement(part) && LocalNameIs(part, "navLabel") && title.empty()) title = Collapsed(TextContent(part));
      if (IsElement(part) && LocalNameIs(part, "content") && src.empty()) src = AttributeValue(part, "src");
    }
    std::vector<ContentsEntry> children = NavPoints(n, targetOf);
    const std::optional<ContentsTarget> target = Target(targetOf, lumevra::Trimmed(src));
    // A navPoint without a label or with a target outside the book gives way to its children, one
    // level up.
    if (!target || title.empty()) {
      Append(entries, std::move(children));
      continue;
    }
    entries.push_back({title, target->documentId, target->anchor, n->line, std::move(children)});
  }
  return entries;
}

// Searches depth first, in document order, through `node`, its later siblings and all below them;
// a null `node` finds nothing.
const xmlNode* FindElement(const xmlNode* node, const std::function<bool(const xmlNode*)>& wanted) {
  for (const xmlNode* n = node; n != nullptr; n = n->next) {
    if (!IsElement(n)) continue;
    if (wanted(n)) return n;
    if (const xmlNode* found = FindElement(n->children, wanted)) return found;
  }
  return nullptr;
}

std::vector<ContentsEntry> NavList(const xmlNode* list, const TargetOf& targetOf) {
  std::vector<ContentsEntry> entries;
  for (const xmlNode* li = list->children; li != nullptr; li = li->next) {
    if (!IsElement(li) || !LocalNameIs(li, "li")) continue;
    const xmlNode* link = nullptr;
    std::vector<ContentsEntry> children;
    for (const xmlNode* part = li->children; part != nullptr; part = part->next) {
      // Only a direct child <a> counts; an <li> headed by plain text has no link, and its lists'
      // entries move up a level.
      if (IsElement(part) && LocalNameIs(part, "a") && link == nullptr) link = part;
      if (IsElement(part) && LocalNameIs(part, "ol")) Append(children, NavList(part, targetOf));
    }
    const std::string title = link ? Collapsed(TextContent(link)) : "";
    const std::optional<ContentsTarget> target =
        link ? Target(targetOf, lumevra::Trimmed(AttributeValue(link, "href"))) : std::nullopt;
    if (!target || title.empty()) {
      Append(entries, std::move(children));
      continue;
    }
    entries.push_back({title, target->documentId, target->anchor, li->line, std::move(children)});
  }
  return entries;
}

// Shared by all levels of the recursion, so an entry is compared with the last one kept anywhere
// in the tree. It holds references and must not outlive the call that made it.
struct OrderState {
  const ReadingPosition& position;
  const std::function<void(const ContentsEntry&)>& leftOut;
  std::optional<std::pair<long, long>> last;
};

std::vector<ContentsEntry> InReadingOrder(std::vector<ContentsEntry> entries, OrderState& state) {
  std::vector<ContentsEntry> kept;
  for (ContentsEntry& entry : entries) {
    const std::pair<long, long> at = state.position(entry);
    // Pairs compare by spine place first, then by place in the document; an equal place is kept.
    // For spine places 0, 3, 1, 2, 4 both 1 and 2 go, since an entry left out does not move `last`
    // back.
    const bool behind = state.last && at < *state.last;
    if (!behind) state.last = at;
    // Runs after `last` is set, so children are measured against their parent. It also empties
    // entry.children, so leftOut can rely on the entry's title, target and line but not on its
    // children.
    std::vector<ContentsEntry> children = InReadingOrder(std::move(entry.children), state);
    if (behind) {
      state.leftOut(entry);
      Append(kept, std::move(children));
      continue;
    }
    entry.children = std::move(children);
    kept.push_back(std::move(entry));
  }
  return kept;
}

}  // namespace

std::vector<ContentsEntry> ContentsFromMainList(const PageOutline& page) {
  const OutlineList* main = nullptr;
  // On a tie the earlier list wins: link counts 1, 5, 5 choose the second list.
  for (const OutlineList& list : page.lists())
    if (list.linkCount >= 2 && (main == nullptr || list.linkCount > main->linkCount)) main = &list;
  return main == nullptr ? std::vector<ContentsEntry>() : ListEntries(page, *main);
}

std::vector<ContentsEntry> ContentsFromLinks(const PageOutline& page) {
  std::vector<ContentsEntry> entries;
  std::set<std::pair<std::string, std::string>> seen;
  for (const OutlineLink& link : page.links()) {
    // The text is tested first, so a link without text does not use up its target and a later link
    // with text can still name it.
    if (link.text.empty() || !seen.insert({link.targetId, link.anchor}).second) continue;
    // Links a, a#1, a#2, b, a#3 give a with two children, then b, then a#3 at the top level,
    // because the last entry is b by then.
    const bool underLast = !link.anchor.empty() && !entries.empty() && entries.back().documentId == link.targetId &&
                           entries.back().anchor.empty();
    (underLast ? entries.back().children : entries).push_back(EntryFor(link));
  }
  return entries;
}

std::vector<ContentsEntry> ContentsFromHeadings(const std::vector<DocumentHeadings>& documents) {
  std::vector<ContentsEntry> entries;
  for (const DocumentHeadings& document : documents) AddHeadings(entries, document);
  return entries;
}

std::vector<ContentsEntry> ContentsFromNcx(std::string_view xml, const TargetOf& targetOf) {
  // XML that does not parse gives a null tree, and so no entries.
  const XmlDocument tree = ParseXml(xml);
  const xmlNode* root = tree ? xmlDocGetRootElement(tree.get()) : nullptr;
  const xmlNode* map =
      root ? FindElement(root->children, [](const xmlNode* n) { return LocalNameIs(n, "navMap"); }) : nullptr;
  return map == nullptr ? std::vector<ContentsEntry>() : NavPoints(map, targetOf);
}

std::vector<ContentsEntry> ContentsFromNavigationDocument(std::string_view xhtml, const TargetOf& targetOf) {
  const XmlDocument tree = ParseXml(xhtml);
  const xmlNode* root = tree ? xmlDocGetRootElement(tree.get()) : nullptr;
  const xmlNode* nav = FindElement(root, [](const xmlNode* n) {
    if (!LocalNameIs(n, "nav")) return false;
    // The added spaces make the search match whole words: "toc" is found among several types, but
    // not inside a longer one.
    std::string type(" ");
    type.append(AttributeValue(n, "type")).append(" ");
    return type.find(" toc ") != std::string::npos;
  });
  const xmlNode* list =
      nav ? FindElement(nav->children, [](const xmlNode* n) { return LocalNameIs(n, "ol"); }) : nullptr;
  return list == nullptr ? std::vector<ContentsEntry>() : NavList(list, targetOf);
}

void NestDocumentHeadings(std::vector<ContentsEntry>& entries, const HeadingsOf& headingsOf) {
  std::map<std::string, int> count;
  // The whole tree is counted before any heading is added, so the counts cover the book's own
  // entries alone, at every depth.
  CountEntries(entries, count);
  NestHeadingsInto(entries, count, headingsOf);
}

void KeepReadingOrder(std::vector<ContentsEntry>& entries, const ReadingPosition& position,
                      const std::function<void(const ContentsEntry&)>& leftOut) {
  OrderState state{position, leftOut, std::nullopt};
  entries = InReadingOrder(std::move(entries), state);
}

}  // namespace tessarc
