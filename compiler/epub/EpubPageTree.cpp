// Tree repair: every element of an EPUB page stands in a parent that may
// hold it, as an HTML parser would place it, and every open element is
// closed in its turn.
#include "compiler/epub/EpubPage.h"
#include "compiler/epub/EpubPagePresentation.h"
#include "compiler/epub/EpubPageText.h"
#include "markup/HtmlElements.h"

namespace tessarc {

namespace epub_page {

bool IsHeading(std::string_view name) { return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6'; }

}  // namespace epub_page

namespace {

using lumevra::EpubContent;
using lumevra::EpubContentBit;
using lumevra::HtmlElement;
using lumevra::HtmlElementNamed;

}  // namespace

// Contents that are no part of a list, table or the like (flow, phrasing, text) give 0, so an
// element with required parents tests as misplaced in them.
uint16_t EpubPage::BitOf(Content content) {
  switch (content) {
    case Content::kList:
      return EpubContentBit(EpubContent::kList);
    case Content::kDefinitions:
      return EpubContentBit(EpubContent::kDefinitions);
    case Content::kTable:
      return EpubContentBit(EpubContent::kTable);
    case Content::kRows:
      return EpubContentBit(EpubContent::kRowGroup);
    case Content::kRow:
      return EpubContentBit(EpubContent::kRow);
    case Content::kColumns:
      return EpubContentBit(EpubContent::kColumns);
    case Content::kOptions:
      return EpubContentBit(EpubContent::kOptions);
    default:
      return 0;
  }
}

// The nearest open element that wrote a tag. Entries with an empty name stand on the stack for
// bookkeeping and are passed over, as they are no parent in the output. Null when no named element
// is open.
EpubPage::Open* EpubPage::CurrentOpen() {
  for (auto open = open_.rbegin(); open != open_.rend(); ++open)
    if (!open->name.empty()) return &*open;
  return nullptr;
}

// Whether the current table has already gone past the place for `element`. A caption is late once
// the table holds anything, even another caption. A colgroup or col is late once a row part came:
// with tablePart 'c' or 'g' a further colgroup still fits, with 'r' it does not.
bool EpubPage::LateInTable(std::string_view element) const {
  if (CurrentContent() != Content::kTable) return false;
  const char part = const_cast<EpubPage*>(this)->CurrentOpen()->tablePart;
  return (element == "caption" && part != 0) || ((element == "colgroup" || element == "col") && part == 'r');
}

std::string_view EpubPage::CurrentName() const {
  for (auto open = open_.rbegin(); open != open_.rend(); ++open)
    if (!open->name.empty()) return open->name;
  return "";
}

// With no named element open this gives kHtml, the content of the page before its root.
EpubPage::Content EpubPage::CurrentContent() const {
  for (auto open = open_.rbegin(); open != open_.rend(); ++open)
    if (!open->name.empty()) return open->content;
  return Content::kHtml;
}

// Writes the start tag and puts the element on the stack. `attributes` goes into the tag as it is,
// so it must start with a blank and be ready markup, as WrapFor's " style=..." is. An empty name
// writes nothing and only adds the stack entry.
void EpubPage::Push(std::string_view name, Content content, std::string_view attributes, Origin origin) {
  // A list of definitions pairs each group of terms with definitions.
  if (!open_.empty() && open_.back().content == Content::kDefinitions && (name == "dt" || name == "dd")) {
    // A dd that comes first in its list gets an empty dt before it. A dd after another dd needs
    // none, since lastTerm is then 'd'.
    if (name == "dd" && open_.back().lastTerm == 0) out_.append("<dt></dt>");
    open_.back().lastTerm = name == "dt" ? 't' : 'd';
  }
  // The letters sort in the order a table needs its parts, 'c' < 'g' < 'r', so the maximum keeps
  // the furthest part reached. Whatever is neither caption nor colgroup counts as 'r'. This must
  // come before the push below, after which CurrentOpen would find the new element and not its
  // table.
  if (Open* table = CurrentOpen(); table != nullptr && table->content == Content::kTable && !name.empty())
    table->tablePart = std::max(table->tablePart, name == "caption" ? 'c' : name == "colgroup" ? 'g' : 'r');
  if (!name.empty()) {
    out_.append("<").append(name).append(attributes);
    out_.append(content == Content::kVoid ? "/>" : ">");
  }
  open_.push_back({std::string(name), content, origin});
}

// Ends the innermost element and undoes the state tied to it. What it still lacks goes to the
// output before its end tag, and `top` refers into the stack, so the entry itself is removed last.
// The stack must not be empty.
void EpubPage::Pop() {
  const Open& top = open_.back();
  // A list that ends on a term, such as one with a lone dt, gets an empty dd to complete the pair.
  if (top.content == Content::kDefinitions && top.lastTerm == 't') out_.append("<dd></dd>");
  // The text of a style element is gathered while it is open and written in one go here, since its
  // references can be rewritten only in the whole sheet.
  if (top.name == "style" && top.content == Content::kText) {
    out_.append(StyleWithLinks(styleText_, styleLine_, false));
    styleText_.clear();
  }
  if (top.name == "head")
    WriteHeadEnd();  // with the title, known only at the end
  else if (!top.name.empty() && top.content != Content::kVoid)
    out_.append("</").append(top.name).append(">");
  // Headings can nest, so the text is taken when the outermost one ends. A blank heading leaves
  // firstHeading empty, and the next one with text fills it.
  if (top.heading && --headingDepth_ == 0) {
    const std::string heading = epub_page::Collapsed(headingText_);
    if (facts_.firstHeading.empty()) facts_.firstHeading = heading;
    headingText_.clear();
  }
  if (top.link) --linkDepth_;
  excluded_ &= static_cast<uint8_t>(~top.excludes);
  open_.pop_back();
}

void EpubPage::PopTextWrappers() {
  while (!open_.empty() && open_.back().origin == Origin::kTextWrapper) Pop();
}

// Opens the list or table parts `child` needs around it in the current parent, and nothing when it
// fits. Text in a ul gets an li; text straight in a table gets a tr and a td. The caller's
// `origin` marks the wrappers, which decides when they are closed again.
void EpubPage::WrapFor(std::string_view child, Origin origin) {
  const Content content = CurrentContent();
  // Text, and an element that may stand anywhere, may not stand in a part
  // of a list or table.
  const uint16_t parents = child == "#text" ? 0 : HtmlElementNamed(child).epubParents;
  const auto allowed = [&](EpubContent parent) { return (parents & EpubContentBit(parent)) != 0; };
  // A child that may stand in a row is itself a cell, so it gets a tr where one is needed but no
  // td around it.
  const bool cell = allowed(EpubContent::kRow);
  if (content == Content::kList && !allowed(EpubContent::kList)) {
    Push("li", Content::kFlow, " style=\"list-style-type:none\"", origin);
  } else if (content == Content::kDefinitions && !allowed(EpubContent::kDefinitions)) {
    Push("dd", Content::kFlow, "", origin);
  } else if (content == Content::kTable && allowed(EpubContent::kColumns)) {
    Push("colgroup", Content::kColumns, "", origin);
  } else if ((content == Content::kTable && !allowed(EpubContent::kTable)) ||
             (content == Content::kRows && !allowed(EpubContent::kRowGroup))) {
    Push("tr", Content::kRow, "", origin);
    if (!cell) Push("td", Content::kFlow, "", origin);
  } else if (content == Content::kRow && !cell) {
    Push("td", Content::kFlow, "", origin);
  }
}

// The name under which `element` can be written in the current parent. The steps build on each
// other: an li inside a paragraph first becomes a div, for want of a list, and the div then a
// span, for want of flow content. The display style added is the div's, because its row was looked
// up anew.
std::string_view EpubPage::Fitted(std::string_view element, std::string& style) const {
  const Content parent = CurrentContent();
  const HtmlElement* row = &HtmlElementNamed(element);
  if (row->epubParents != 0 && (row->epubParents & BitOf(parent)) == 0) {
    element = "div";
    row = &HtmlElementNamed(element);
  }
  if (parent == Content::kPhrasing && row->Has(lumevra::kFlow)) {
    epub_page::AddStyle(style, "display", row->epubDisplay);
    element = "span";
  }
  return element;
}

bool EpubPage::LacksItsParent(std::string_view element) const {
  const uint16_t parents = HtmlElementNamed(element).epubParents;
  return parents != 0 && (parents & BitOf(CurrentContent())) == 0;
}

// What an element may hold in the EPUB. The table of elements names the special contents; kFlow
// there says nothing more exact, so the element's flags decide after the switch.
EpubPage::Content EpubPage::ContentOf(std::string_view element, Content parent) {
  const HtmlElement& row = HtmlElementNamed(element);
  switch (row.epubHolds) {
    case EpubContent::kPhrasing:
      return Content::kPhrasing;
    case EpubContent::kList:
      return Content::kList;
    case EpubContent::kDefinitions:
      return Content::kDefinitions;
    case EpubContent::kTable:
      return Content::kTable;
    case EpubContent::kRowGroup:
      return Content::kRows;
    case EpubContent::kRow:
      return Content::kRow;
    case EpubContent::kColumns:
      return Content::kColumns;
    case EpubContent::kOptions:
      return Content::kOptions;
    case EpubContent::kText:
      return Content::kText;
    case EpubContent::kFlow:
      break;
  }
  if (row.Has(lumevra::kEpubVoid)) return Content::kVoid;
  if (row.Has(lumevra::kPhrasing)) return Content::kPhrasing;
  // A transparent element takes its content model from its parent: in phrasing content it may hold
  // phrasing alone, elsewhere flow.
  if (row.Has(lumevra::kTransparent)) return parent == Content::kPhrasing ? Content::kPhrasing : Content::kFlow;
  return Content::kFlow;
}

// Handles an end tag of the page. An open SVG drawing takes it first, then a skipped element,
// whose depth skipped_ counts; neither has an entry of its own on the stack to close.
void EpubPage::EndElement() {
  if (svg_) {
    if (!svg_->EndElement()) EndSvg();
    return;
  }
  if (skipped_ > 0) {
    --skipped_;
    return;
  }
  PopTextWrappers();
  if (open_.empty()) return;
  // The title's entry has no name and wrote no tag, so it leaves the stack without an end tag.
  if (inTitle_ && open_.back().content == Content::kText && open_.back().name.empty()) {
    inTitle_ = false;
    open_.pop_back();
    return;
  }
  // The root, and the body once open, stay open until Finish: a page can
  // end them before anything else, and what follows their end still
  // belongs in the body, as browsers read it.
  // So does the head until the body starts: elements of the head that a
  // page writes after </head> still go into it, again as browsers read them.
  const auto kept = [&] {
    return open_.size() <= (bodyOpen_ ? 2u : 1u) ||
           (!bodyOpen_ && open_.size() == 2 && open_.back().content == Content::kHead);
  };
  while (!kept() && open_.back().origin == Origin::kAuto) Pop();
  // The end tag belonged to an element that stays open. For the head, the flag records that the
  // page has ended it.
  if (kept()) {
    if (open_.back().content == Content::kHead) headEnded_ = true;
    return;
  }
  // The element itself ends here, and after it the wrappers opened on its account, such as the tr
  // and td around it.
  Pop();
  while (!kept() && open_.back().origin == Origin::kWrapper) Pop();
}

}  // namespace tessarc
