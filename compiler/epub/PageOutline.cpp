/*
 * Gathers a page's headings, lists, links and anchors from the parser's events, while passing each
 * event on to the next handler if there is one. Each start tag puts one kind on a stack and each
 * end tag takes one off, which tells what has just ended. Lists and links refer to each other by
 * index, since the vectors holding them grow during the parse. Finish comes after the last event
 * and moves the anchors into a form made for lookup.
 */
#include "compiler/epub/PageOutline.h"

#include "util/Text.h"

namespace tessarc {

namespace {

std::string_view ValueOf(std::span<const HtmlAttribute> attributes, std::string_view name) {
  for (const HtmlAttribute& attribute : attributes)
    if (attribute.name == name) return attribute.value;
  return {};
}

// The level of h1 to h3, or 0 for all other names: "h2" gives 2, "h4" gives 0 and so adds no
// heading to the outline.
int HeadingLevel(std::string_view name) {
  if (name.size() != 2 || name[0] != 'h' || name[1] < '1' || name[1] > '3') return 0;
  return name[1] - '0';
}

bool IsListName(std::string_view name) { return name == "ul" || name == "ol" || name == "dl"; }
bool IsItemName(std::string_view name) { return name == "li" || name == "dt" || name == "dd"; }

// No title needs more; a page of one endless heading costs no more memory.
constexpr size_t kLongestText = 4096;

void AppendText(std::string& to, std::string_view text) {
  if (to.size() < kLongestText) to.append(text.substr(0, kLongestText - to.size()));
}

}  // namespace

// Either pointer may be null: without `next` events are not passed on, without `links` no lists or
// links are gathered.
PageOutline::PageOutline(HtmlHandler* next, LinkResolver* links) : next_(next), resolver_(links) {}

// The place of the anchor in the order of the page's anchors, counted from 0, or -1 for an unknown
// name. Works both before and after Finish.
long PageOutline::AnchorPosition(const std::string& name) const {
  if (read_) {
    const std::optional<uint32_t> position = anchorPositions_.NumberOf(name);
    return position ? static_cast<long>(*position) : -1;
  }
  const auto found = anchors_.find(name);
  return found == anchors_.end() ? -1 : found->second;
}

void PageOutline::Finish() {
  anchorPositions_.TakeAll(anchors_);
  read_ = true;
  decltype(anchors_)().swap(anchors_);  // its buckets too
}

// The first use of a name keeps its position: for the names a, b, a the positions are 0 and 1, and
// the second a changes nothing. The name also stays pending for a heading that may follow, and
// serves an open heading that has no anchor yet.
void PageOutline::NoteAnchor(std::string_view name) {
  if (name.empty()) return;
  anchors_.emplace(std::string(name), static_cast<long>(anchors_.size()));
  pendingAnchor_ = name;
  if (headingDepth_ > 0 && headings_.back().anchor.empty()) headings_.back().anchor = name;
}

// For a dt, dd or li a list must be open, which StartElement checks.
void PageOutline::StartListPart(std::string_view name) {
  if (IsListName(name)) {
    OutlineList list;
    if (!listStack_.empty()) {
      OutlineList& parent = lists_[static_cast<size_t>(listStack_.back())];
      if (parent.items.empty()) parent.items.emplace_back();  // a list right inside a list
      list.parent = listStack_.back();
      list.parentItem = static_cast<int>(parent.items.size()) - 1;
      // The size before the push below is the index the new list will have.
      parent.items.back().lists.push_back(lists_.size());
    }
    listStack_.push_back(static_cast<int>(lists_.size()));
    lists_.push_back(std::move(list));
    open_.push_back(Kind::kList);
    return;
  }
  OutlineList& list = lists_[static_cast<size_t>(listStack_.back())];
  list.items.emplace_back();
  list.items.back().definition = name == "dd";
  open_.push_back(Kind::kItem);
}

// Adds a link if `href` leads into the book and otherwise adds nothing, which StartElement sees
// from the unchanged count.
void PageOutline::StartLink(std::string_view href, long line) {
  const std::string url(lumevra::Trimmed(href));
  if (url.empty() || lumevra::EqualsIgnoreCase(std::string_view(url).substr(0, 5), "data:")) return;
  const std::string resolved = resolver_->Resolve(url, line);
  if (resolved.empty() || resolved.front() != markup::kInternalReference) return;
  const size_t hash = resolved.find('#');
  OutlineLink link;
  // The resolved text is a one-character mark, the target's id and perhaps "#" and an anchor. For
  // the mark followed by "ch2#s1" the hash is at 4, so the id is the 3 characters from 1, "ch2",
  // and the anchor "s1".
  link.targetId = resolved.substr(1, hash == std::string::npos ? std::string::npos : hash - 1);
  if (hash != std::string::npos) link.anchor = resolved.substr(hash + 1);
  link.line = line;
  if (!listStack_.empty()) {
    OutlineList& list = lists_[static_cast<size_t>(listStack_.back())];
    if (list.items.empty()) list.items.emplace_back();
    link.list = listStack_.back();
    link.item = static_cast<int>(list.items.size()) - 1;
    list.items.back().links.push_back(links_.size());
    // The link counts for its own list and for each list around that one, so an outer list's count
    // includes the nested ones.
    for (int at = link.list; at >= 0; at = lists_[static_cast<size_t>(at)].parent)
      ++lists_[static_cast<size_t>(at)].linkCount;
  }
  linkOpen_ = static_cast<int>(links_.size());
  links_.push_back(std::move(link));
}

void PageOutline::StartElement(std::string_view name, std::span<const HtmlAttribute> attributes, long line) {
  if (next_ != nullptr) next_->StartElement(name, attributes, line);
  // The first valid direction wins, so one on html stands against another on body; values such as
  // "auto" are ignored.
  if ((name == "html" || name == "body") && direction_.empty()) {
    const std::string dir = lumevra::AsciiLower(ValueOf(attributes, "dir"));
    if (dir == "rtl" || dir == "ltr") direction_ = dir;
  }
  const std::string_view id = ValueOf(attributes, "id");
  if (const int level = HeadingLevel(name); level > 0) {
    // Without an id of its own, a heading takes the anchor just before it, as in <a
    // name="x"></a><h2>.
    headings_.push_back({level, "", std::string(id.empty() ? pendingAnchor_ : id)});
    ++headingDepth_;
    open_.push_back(Kind::kHeading);
    NoteAnchor(id);
    return;
  }
  NoteAnchor(id);
  if (name == "a") NoteAnchor(ValueOf(attributes, "name"));
  // An item outside any list has no list to join and is treated as a plain element.
  if (resolver_ != nullptr && (IsListName(name) || (IsItemName(name) && !listStack_.empty()))) {
    StartListPart(name);
    return;
  }
  // An <a> inside an open link starts no link of its own, so its text goes to the outer one.
  if (resolver_ != nullptr && name == "a" && linkOpen_ < 0) {
    const size_t before = links_.size();
    StartLink(ValueOf(attributes, "href"), line);
    if (links_.size() > before) {
      open_.push_back(Kind::kLink);
      return;
    }
  }
  open_.push_back(Kind::kOther);
}

void PageOutline::EndElement() {
  if (next_ != nullptr) next_->EndElement();
  // A surplus end tag has nothing to close.
  if (open_.empty()) return;
  const Kind kind = open_.back();
  open_.pop_back();
  if (kind == Kind::kHeading) {
    --headingDepth_;
    headings_.back().text = lumevra::Collapsed(headings_.back().text);
  } else if (kind == Kind::kLink) {
    OutlineLink& link = links_[static_cast<size_t>(linkOpen_)];
    link.text = lumevra::Collapsed(link.text);
    linkOpen_ = -1;
  } else if (kind == Kind::kList) {
    listStack_.pop_back();
  }
}

void PageOutline::Text(std::string_view text) {
  if (next_ != nullptr) next_->Text(text);
  // White space between an anchor and a heading keeps the anchor pending; real text means it marks
  // that text instead.
  if (!lumevra::IsBlank(text)) pendingAnchor_.clear();
  if (headingDepth_ > 0) AppendText(headings_.back().text, text);
  if (linkOpen_ >= 0) AppendText(links_[static_cast<size_t>(linkOpen_)].text, text);
}

}  // namespace tessarc
