// Tree repair: every element of an EPUB page stands in a parent that may
// hold it, as an HTML parser would place it, and every open element is
// closed in its turn.
#include "compiler/epub/EpubPage.h"
#include "compiler/epub/EpubPagePresentation.h"
#include "compiler/epub/EpubPageText.h"

namespace tessarc {

namespace epub_page {

bool IsHeading(std::string_view name) { return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6'; }

namespace {

// Element names of HTML 5 written as they are.
bool IsPhrasingElement(std::string_view name) {
  return OneOf(name, {"abbr", "b",    "bdi",   "bdo",  "cite",   "code", "dfn", "em", "i",   "kbd",  "mark", "q",
                      "s",    "samp", "small", "span", "strong", "sub",  "sup", "u",  "var", "ruby", "rt",   "rp"});
}
bool IsTransparentElement(std::string_view name) { return OneOf(name, {"a", "ins", "del"}); }
bool IsVoidElement(std::string_view name) { return OneOf(name, {"br", "wbr", "img", "hr", "col"}); }
bool IsFlowElement(std::string_view name) {
  return IsHeading(name) ||
         OneOf(name, {"div",   "p",      "pre",    "blockquote", "address", "article",    "aside",    "section",
                      "nav",   "header", "footer", "main",       "figure",  "figcaption", "ul",       "ol",
                      "li",    "dl",     "dt",     "dd",         "table",   "caption",    "colgroup", "col",
                      "thead", "tbody",  "tfoot",  "tr",         "td",      "th",         "hr"});
}

// The CSS display of a flow element written as a <span> where only
// phrasing content may stand.
std::string DisplayOf(std::string_view name) {
  if (name == "li") return "list-item";
  if (name == "table") return "table";
  if (name == "tr") return "table-row";
  if (name == "td" || name == "th") return "table-cell";
  if (name == "caption") return "table-caption";
  if (name == "thead") return "table-header-group";
  if (name == "tbody") return "table-row-group";
  if (name == "tfoot") return "table-footer-group";
  return "block";
}

}  // namespace

bool IsWrittenElement(std::string_view name) {
  return IsPhrasingElement(name) || IsTransparentElement(name) || IsFlowElement(name) || IsVoidElement(name);
}

}  // namespace epub_page

using epub_page::DisplayOf;
using epub_page::IsFlowElement;
using epub_page::IsHeading;
using epub_page::IsPhrasingElement;
using epub_page::IsTransparentElement;
using epub_page::IsVoidElement;
using epub_page::OneOf;

EpubPage::Content EpubPage::CurrentContent() const {
  for (auto open = open_.rbegin(); open != open_.rend(); ++open)
    if (!open->name.empty()) return open->content;
  return Content::kHtml;
}

void EpubPage::Push(const std::string& name, Content content, const std::string& attributes, Origin origin) {
  // A list of definitions pairs each group of terms with definitions.
  if (!open_.empty() && open_.back().content == Content::kDefinitions && (name == "dt" || name == "dd")) {
    if (name == "dd" && open_.back().lastTerm == 0) out_.append("<dt></dt>");
    open_.back().lastTerm = name == "dt" ? 't' : 'd';
  }
  if (!name.empty()) {
    out_.append("<").append(name).append(attributes);
    out_.append(content == Content::kVoid ? "/>" : ">");
  }
  open_.push_back({name, content, origin});
}

void EpubPage::Pop() {
  const Open& top = open_.back();
  if (top.content == Content::kDefinitions && top.lastTerm == 't') out_.append("<dd></dd>");
  if (top.name == "head")
    WriteHeadEnd();  // with the title, known only at the end
  else if (!top.name.empty() && top.content != Content::kVoid)
    out_.append("</").append(top.name).append(">");
  if (top.heading && --headingDepth_ == 0) {
    const std::string heading = epub_page::Collapsed(headingText_);
    if (facts_.firstHeading.empty()) facts_.firstHeading = heading;
    headingText_.clear();
  }
  if (top.link) --linkDepth_;
  open_.pop_back();
}

void EpubPage::PopTextWrappers() {
  while (!open_.empty() && open_.back().origin == Origin::kTextWrapper) Pop();
}

void EpubPage::WrapFor(std::string_view child, Origin origin) {
  const Content content = CurrentContent();
  const bool cell = child == "td" || child == "th";
  if (content == Content::kList && child != "li") {
    Push("li", Content::kFlow, " style=\"list-style-type:none\"", origin);
  } else if (content == Content::kDefinitions && child != "dt" && child != "dd") {
    Push("dd", Content::kFlow, "", origin);
  } else if (content == Content::kTable && child == "col") {
    Push("colgroup", Content::kColumns, "", origin);
  } else if (content == Content::kTable && !OneOf(child, {"caption", "colgroup", "thead", "tbody", "tfoot", "tr"})) {
    Push("tr", Content::kRow, "", origin);
    if (!cell) Push("td", Content::kFlow, "", origin);
  } else if (content == Content::kRows && child != "tr") {
    Push("tr", Content::kRow, "", origin);
    if (!cell) Push("td", Content::kFlow, "", origin);
  } else if (content == Content::kRow && !cell) {
    Push("td", Content::kFlow, "", origin);
  }
}

std::string EpubPage::Fitted(std::string element, std::string& style) const {
  const Content parent = CurrentContent();
  const auto needs = [&](std::initializer_list<Content> parents) {
    return std::find(parents.begin(), parents.end(), parent) == parents.end();
  };
  if ((element == "li" && needs({Content::kList})) ||
      ((element == "dt" || element == "dd") && needs({Content::kDefinitions})) ||
      ((element == "td" || element == "th") && needs({Content::kRow})) ||
      (element == "tr" && needs({Content::kTable, Content::kRows})) ||
      (OneOf(element, {"thead", "tbody", "tfoot", "caption", "colgroup"}) && needs({Content::kTable})))
    element = "div";
  if (parent == Content::kPhrasing && IsFlowElement(element)) {
    epub_page::AddStyle(style, "display", DisplayOf(element));
    element = "span";
  }
  return element;
}

EpubPage::Content EpubPage::ContentOf(std::string_view element, Content parent) {
  if (IsVoidElement(element)) return Content::kVoid;
  if (IsPhrasingElement(element) || element == "p" || element == "pre" || IsHeading(element)) return Content::kPhrasing;
  if (IsTransparentElement(element)) return parent == Content::kPhrasing ? Content::kPhrasing : Content::kFlow;
  if (element == "ul" || element == "ol") return Content::kList;
  if (element == "dl") return Content::kDefinitions;
  if (element == "table") return Content::kTable;
  if (OneOf(element, {"thead", "tbody", "tfoot"})) return Content::kRows;
  if (element == "tr") return Content::kRow;
  if (element == "colgroup") return Content::kColumns;
  return Content::kFlow;
}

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
  if (kept()) {
    if (open_.back().content == Content::kHead) headEnded_ = true;
    return;
  }
  Pop();
  while (!kept() && open_.back().origin == Origin::kWrapper) Pop();
}

}  // namespace tessarc
