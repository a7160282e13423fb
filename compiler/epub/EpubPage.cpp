#include "compiler/epub/EpubPage.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "compiler/PackageFolder.h"
#include "compiler/lit/MarkupWriter.h"
#include "util/Files.h"
#include "util/Text.h"
#include "util/Urls.h"

namespace tessarc {

namespace {

using lumevra::AsciiLower;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return IsSpace(c); });
}

std::string Trimmed(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && IsSpace(text[first])) ++first;
  while (last > first && IsSpace(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

// Appends `text` with every run of white space made one blank.
void AppendCollapsed(std::string& out, std::string_view text) {
  for (char c : text) {
    if (IsSpace(c)) {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
}

std::string Collapsed(std::string_view text) {
  std::string out;
  AppendCollapsed(out, Trimmed(text));
  return out;
}

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// What becomes of an element of the page.
enum class Action { kWrite, kUnwrap, kSkip, kSkipWithWarning };

struct Mapping {
  Action action = Action::kWrite;
  std::string name;   // the EPUB element
  std::string style;  // CSS that stands for the old element
};

// Element names of HTML 5 written as they are.
bool IsPhrasingElement(std::string_view name) {
  return OneOf(name, {"abbr", "b",    "bdi",   "bdo",  "cite",   "code", "dfn", "em", "i",   "kbd",  "mark", "q",
                      "s",    "samp", "small", "span", "strong", "sub",  "sup", "u",  "var", "ruby", "rt",   "rp"});
}
bool IsTransparentElement(std::string_view name) { return OneOf(name, {"a", "ins", "del"}); }
bool IsVoidElement(std::string_view name) { return OneOf(name, {"br", "wbr", "img", "hr", "col"}); }
bool IsHeading(std::string_view name) { return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6'; }
bool IsFlowElement(std::string_view name) {
  return IsHeading(name) ||
         OneOf(name, {"div",   "p",      "pre",    "blockquote", "address", "article",    "aside",    "section",
                      "nav",   "header", "footer", "main",       "figure",  "figcaption", "ul",       "ol",
                      "li",    "dl",     "dt",     "dd",         "table",   "caption",    "colgroup", "col",
                      "thead", "tbody",  "tfoot",  "tr",         "td",      "th",         "hr"});
}

// What the page's parts are called in warnings about them.
std::optional<std::string> LeftOutNoun(std::string_view name) {
  if (name == "script") return "a script, which EPUB readers do not run";
  if (OneOf(name, {"form", "input", "select", "textarea", "button", "option", "optgroup", "isindex", "keygen",
                   "datalist", "output"}))
    return "a form, which an EPUB cannot hold";
  if (OneOf(name, {"frameset", "frame", "iframe"})) return "a frame, which an EPUB cannot hold";
  if (OneOf(name, {"applet", "object", "embed", "canvas", "audio", "video", "math"}))
    return "an embedded " + std::string(name) + " element, which this EPUB cannot hold";
  if (OneOf(name, {"map", "area"})) return "an image map, which this EPUB cannot hold";
  return std::nullopt;
}

Mapping MapElement(std::string_view name) {
  if (IsPhrasingElement(name) || IsTransparentElement(name) || IsFlowElement(name) || name == "br" || name == "wbr" ||
      name == "img")
    return {Action::kWrite, std::string(name), ""};
  if (name == "center") return {Action::kWrite, "div", "text-align:center"};
  if (name == "font") return {Action::kWrite, "span", ""};
  if (name == "big") return {Action::kWrite, "span", "font-size:larger"};
  if (name == "tt") return {Action::kWrite, "span", "font-family:monospace"};
  if (name == "strike") return {Action::kWrite, "s", ""};
  if (name == "acronym") return {Action::kWrite, "abbr", ""};
  if (name == "dir" || name == "menu") return {Action::kWrite, "ul", ""};
  if (name == "listing" || name == "xmp" || name == "plaintext") return {Action::kWrite, "pre", ""};
  if (name == "nobr") return {Action::kWrite, "span", "white-space:nowrap"};
  if (name == "blink" || name == "marquee") return {Action::kWrite, "span", ""};
  if (name == "fieldset") return {Action::kWrite, "div", ""};
  if (name == "legend") return {Action::kWrite, "div", "font-weight:bold"};
  if (LeftOutNoun(name)) return {Action::kSkipWithWarning, "", ""};
  if (OneOf(name, {"base", "basefont", "bgsound", "spacer", "param", "source", "track", "meta", "link", "style",
                   "title", "head", "noembed", "template"}))
    return {Action::kSkip, "", ""};
  // Anything else (noscript, noframes, label, a tag of a word processor)
  // keeps its content without its tags.
  return {Action::kUnwrap, "", ""};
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

std::optional<long> WholeNumber(std::string_view text) {
  const std::string value = Trimmed(text);
  if (value.empty() || value.size() > 9 || !std::all_of(value.begin(), value.end(), IsDigit)) return std::nullopt;
  return std::stol(value);
}

// A length as HTML writes it ("12", "50%") in CSS, or empty.
std::string CssLength(std::string_view text) {
  std::string value = Trimmed(text);
  if (value.ends_with("px")) value.resize(value.size() - 2);
  const bool percent = value.ends_with('%');
  if (percent) value.pop_back();
  if (!WholeNumber(value)) return "";
  return value + (percent ? "%" : (value == "0" ? "" : "px"));
}

// A colour as HTML writes it ("#ff0000", "ff0000", "red") in CSS, or empty.
std::string CssColor(std::string_view text) {
  std::string value = Trimmed(text);
  const auto hex = [](std::string_view digits) {
    return (digits.size() == 3 || digits.size() == 6) && std::all_of(digits.begin(), digits.end(), [](char c) {
             return std::isxdigit(static_cast<unsigned char>(c));
           });
  };
  if (value.starts_with('#')) return hex(std::string_view(value).substr(1)) ? value : "";
  if (hex(value) && std::any_of(value.begin(), value.end(), IsDigit)) return "#" + value;
  if (!value.empty() && value.size() < 32 && std::all_of(value.begin(), value.end(), IsLetter))
    return AsciiLower(value);
  return "";
}

std::string CssFontSize(std::string_view text) {
  const std::string value = Trimmed(text);
  if (value.starts_with('+')) return "larger";
  if (value.starts_with('-')) return "smaller";
  static constexpr const char* kSizes[] = {"x-small", "small", "medium", "large", "x-large", "xx-large", "xx-large"};
  const std::optional<long> size = WholeNumber(value);
  if (!size || *size < 1) return "";
  return kSizes[std::min<long>(*size, 7) - 1];
}

// A font family list made safe for a style attribute.
std::string CssFontFamily(std::string_view text) {
  std::string families;
  for (char c : text)
    if (IsLetter(c) || IsDigit(c) || c == ' ' || c == ',' || c == '-' || c == '_') families.push_back(c);
  families = Trimmed(families);
  if (families.empty()) return "";
  // Names with blanks need quotes.
  std::string out;
  size_t start = 0;
  while (start <= families.size()) {
    size_t end = families.find(',', start);
    if (end == std::string::npos) end = families.size();
    const std::string family = Trimmed(std::string_view(families).substr(start, end - start));
    if (!family.empty()) {
      if (!out.empty()) out += ",";
      out += family.find(' ') != std::string::npos ? "'" + family + "'" : family;
    }
    start = end + 1;
  }
  return out;
}

void AddStyle(std::string& style, std::string_view property, std::string_view value) {
  if (value.empty()) return;
  if (!style.empty()) style += ";";
  style.append(property).append(":").append(value);
}

bool IsJavaScript(std::string_view url) {
  return AsciiLower(Trimmed(url.substr(0, std::min<size_t>(url.size(), 40)))).starts_with("javascript:");
}

// Whether an EPUB may link to `url`, a URL with a scheme: the schemes of
// the web, mail, telephone and news that EPUB readers hand to the system.
// Others (a browser's own pages, "file:" on the author's computer, program
// links) lead nowhere from a reader, and checkers warn of them.
bool ReadersFollow(std::string_view url) {
  static constexpr std::string_view kSchemes[] = {"http", "https", "ftp",  "mailto", "tel",  "news", "nntp",
                                                  "irc",  "sip",   "xmpp", "gopher", "rtsp", "urn",  "info"};
  const std::string scheme = AsciiLower(Trimmed(url.substr(0, url.find(':'))));
  return std::find(std::begin(kSchemes), std::end(kSchemes), scheme) != std::end(kSchemes);
}

std::string_view ValueOf(std::span<const HtmlAttribute> attributes, std::string_view name) {
  for (const HtmlAttribute& attribute : attributes)
    if (attribute.name == name) return attribute.value;
  return {};
}

bool Has(std::span<const HtmlAttribute> attributes, std::string_view name) {
  for (const HtmlAttribute& attribute : attributes)
    if (attribute.name == name) return true;
  return false;
}

}  // namespace

std::string LanguageTag(std::string_view text) {
  std::string tag = Trimmed(text);
  std::replace(tag.begin(), tag.end(), '_', '-');
  if (tag.empty() || tag.size() > 64) return "";
  std::string out;
  size_t start = 0;
  bool first = true;
  while (start <= tag.size()) {
    size_t end = tag.find('-', start);
    if (end == std::string::npos) end = tag.size();
    std::string part = AsciiLower(std::string_view(tag).substr(start, end - start));
    if (part.empty() || part.size() > 8 ||
        !std::all_of(part.begin(), part.end(), [](char c) { return IsLetter(c) || IsDigit(c); }))
      return "";
    if (first && !std::all_of(part.begin(), part.end(), IsLetter)) return "";
    if (!first && part.size() == 2 && IsLetter(part[0])) {
      for (char& c : part) c = static_cast<char>(c - 'a' + 'A');  // region
    } else if (!first && part.size() == 4 && std::all_of(part.begin(), part.end(), IsLetter)) {
      part[0] = static_cast<char>(part[0] - 'a' + 'A');  // script
    }
    out += (first ? "" : "-") + part;
    first = false;
    start = end + 1;
  }
  return out;
}

EpubPage::EpubPage(const Book& book, const BookItem& item, LinkResolver& links, Warnings& warnings,
                   std::string language)
    : book_(book), item_(item), links_(links), warnings_(warnings), language_(std::move(language)) {
  out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n";
}

EpubPage::Content EpubPage::CurrentContent() const {
  for (auto open = open_.rbegin(); open != open_.rend(); ++open)
    if (!open->name.empty()) return open->content;
  return Content::kHtml;
}

void EpubPage::WarnLeftOut(std::string_view what, long line) {
  if (!warned_.insert(std::string(what)).second) return;
  warnings_.Warn(WarningKind::kEpub, {item_.href, line},
                 "the page holds " + std::string(what) + "; it was left out of the EPUB" +
                     " (and so were more of its kind on this page, if any).");
}

std::optional<std::string> EpubPage::WebLink(std::string_view url, long line) {
  if (!HasUrlScheme(url) || IsJavaScript(url)) return std::nullopt;
  if (ReadersFollow(url)) return lumevra::CleanUrl(url);
  warnings_.Warn(WarningKind::kEpub, {item_.href, line},
                 "the link to " + Quoted(Trimmed(url)) +
                     " is of a kind EPUB readers do not open; in the EPUB it keeps its text and loses its link.");
  return std::nullopt;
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
    const std::string heading = Collapsed(headingText_);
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

void EpubPage::WriteHeadEnd() {
  if (headDone_) return;
  headDone_ = true;
  out_.append("<title>").append(1, kTitleMark).append("</title></head>");
}

void EpubPage::EnsureBody() {
  if (bodyOpen_) return;
  // Close whatever of the head is open, then open the body.
  while (!open_.empty() && CurrentContent() != Content::kHtml) Pop();
  if (!headDone_) {
    out_.append("<head>");
    WriteHeadEnd();
  }
  Push("body", Content::kFlow, "", Origin::kAuto);
  bodyOpen_ = true;
}

std::string EpubPage::IdAttribute(std::string_view wanted) {
  const std::string trimmed = Trimmed(wanted);
  if (trimmed.empty()) return "";
  if (const auto given = ids_.find(trimmed); given != ids_.end() && given->second.empty()) return "";
  std::string id;
  for (char c : trimmed) id.push_back(IsLetter(c) || IsDigit(c) || c == '_' || c == '-' || c == '.' ? c : '_');
  if (!IsLetter(id[0]) && id[0] != '_') id = "id_" + id;
  std::string unique = id;
  for (int n = 2; usedIds_.contains(unique); ++n) unique = id + "_" + std::to_string(n);
  usedIds_.insert(unique);
  ids_.emplace(trimmed, unique);  // links lead to the first element of a name, as in browsers
  return unique;
}

std::string EpubPage::IdFor(std::string_view name) const {
  const auto found = ids_.find(name);
  return found == ids_.end() ? "" : found->second;
}

std::string EpubPage::Attributes(std::string_view element, std::string_view original,
                                 std::span<const HtmlAttribute> attributes, long line, std::string style) {
  std::string out;
  const auto add = [&](std::string_view name, std::string_view value) {
    out.append(" ").append(name).append("=\"").append(EscapedXml(value, true)).append("\"");
  };
  std::string id;
  if (Has(attributes, "id")) id = IdAttribute(ValueOf(attributes, "id"));
  if (original == "a" && Has(attributes, "name")) {
    const std::string name = Trimmed(ValueOf(attributes, "name"));
    if (id.empty())
      id = IdAttribute(name);
    else if (!name.empty())
      ids_.emplace(name, id);
  }
  if (!id.empty()) add("id", id);
  std::string pageStyle;
  for (const HtmlAttribute& attribute : attributes) {
    const std::string_view name = attribute.name;
    const std::string_view value = attribute.value;
    if (name == "class" || name == "title") {
      if (!Trimmed(value).empty()) add(name, value);
    } else if (name == "lang" || name == "xml:lang") {
      if (name == "xml:lang" && Has(attributes, "lang")) continue;
      if (const std::string tag = LanguageTag(value); !tag.empty()) {
        add("lang", tag);
        add("xml:lang", tag);
      }
    } else if (name == "dir") {
      const std::string dir = AsciiLower(Trimmed(value));
      if (OneOf(dir, {"ltr", "rtl", "auto"})) add("dir", dir);
    } else if (name == "style") {
      pageStyle = Trimmed(value);
    } else if (name == "align") {
      const std::string align = AsciiLower(Trimmed(value));
      if (element == "img" || original == "table") {
        if (align == "left" || align == "right")
          AddStyle(style, "float", align);
        else if (align == "center" && original == "table")
          style += std::string(style.empty() ? "" : ";") + "margin-left:auto;margin-right:auto";
        else if (OneOf(align, {"top", "middle", "bottom"}))
          AddStyle(style, "vertical-align", align);
      } else if (OneOf(align, {"left", "right", "center", "justify"})) {
        AddStyle(style, "text-align", align);
      }
    } else if (name == "valign") {
      const std::string align = AsciiLower(Trimmed(value));
      if (OneOf(align, {"top", "middle", "bottom", "baseline"})) AddStyle(style, "vertical-align", align);
    } else if (name == "bgcolor") {
      AddStyle(style, "background-color", CssColor(value));
    } else if (name == "color") {
      AddStyle(style, "color", CssColor(value));
    } else if (name == "text" && original == "body") {
      AddStyle(style, "color", CssColor(value));
    } else if (name == "face") {
      AddStyle(style, "font-family", CssFontFamily(value));
    } else if (name == "size" && original == "font") {
      AddStyle(style, "font-size", CssFontSize(value));
    } else if (name == "size" && original == "hr") {
      AddStyle(style, "height", CssLength(value));
    } else if (name == "noshade" && original == "hr") {
      AddStyle(style, "border-style", "solid");
    } else if (name == "nowrap") {
      AddStyle(style, "white-space", "nowrap");
    } else if (name == "clear" && element == "br") {
      const std::string clear = AsciiLower(Trimmed(value));
      AddStyle(style, "clear", clear == "all" ? "both" : OneOf(clear, {"left", "right", "both"}) ? clear : "");
    } else if (name == "cellspacing") {
      AddStyle(style, "border-spacing", CssLength(value));
    } else if (name == "hspace") {
      if (const std::string length = CssLength(value); !length.empty())
        AddStyle(style, "margin-left", length), AddStyle(style, "margin-right", length);
    } else if (name == "vspace") {
      if (const std::string length = CssLength(value); !length.empty())
        AddStyle(style, "margin-top", length), AddStyle(style, "margin-bottom", length);
    } else if (name == "width" || name == "height") {
      if (element == "img" && WholeNumber(value))
        add(name, std::to_string(*WholeNumber(value)));
      else
        AddStyle(style, name, CssLength(value));
    } else if (name == "border" && element == "img") {
      const std::string length = CssLength(value);
      if (!length.empty()) AddStyle(style, "border", length == "0" ? "0" : length + " solid");
    } else if (name == "border" && element == "table") {
      const std::optional<long> border = WholeNumber(value);
      if (!border || *border > 0) add("border", "1");
    } else if ((name == "colspan" || name == "rowspan") && (element == "td" || element == "th")) {
      const std::optional<long> span = WholeNumber(value);
      if (span && *span >= (name == "colspan" ? 1 : 0) && *span < 1000) add(name, std::to_string(*span));
    } else if (name == "scope" && element == "th") {
      const std::string scope = AsciiLower(Trimmed(value));
      if (OneOf(scope, {"row", "col", "rowgroup", "colgroup"})) add(name, scope);
    } else if (name == "span" && (element == "col" || element == "colgroup")) {
      if (const std::optional<long> span = WholeNumber(value); span && *span >= 1 && *span < 1000)
        add(name, std::to_string(*span));
    } else if (name == "start" && element == "ol") {
      if (const std::optional<long> start = WholeNumber(value)) add(name, std::to_string(*start));
    } else if (name == "reversed" && element == "ol") {
      add(name, "reversed");
    } else if (name == "type" && element == "ol") {
      const std::string type = Trimmed(value);
      if (OneOf(type, {"1", "a", "A", "i", "I"})) add(name, type);
    } else if (name == "type" && (element == "ul" || element == "li")) {
      const std::string type = AsciiLower(Trimmed(value));
      if (OneOf(type, {"disc", "circle", "square"})) AddStyle(style, "list-style-type", type);
    } else if (name == "value" && element == "li" && !open_.empty() && open_.back().name == "ol") {
      if (const std::optional<long> number = WholeNumber(value)) add(name, std::to_string(*number));
    } else if (name == "alt" && element == "img") {
      add(name, value);
    }
    // Everything else (event handlers, accesskey, target, name, ...) has
    // no place in an EPUB content document.
  }
  if (!pageStyle.empty()) style += (style.empty() ? "" : ";") + pageStyle;
  if (!style.empty()) add("style", style);
  (void)line;
  return out;
}

void EpubPage::StartElement(std::string_view name, std::span<const HtmlAttribute> attributes, long line) {
  if (svg_) {
    svg_->StartElement(name, attributes, line);
    return;
  }
  if (skipped_ > 0) {
    ++skipped_;
    return;
  }
  PopTextWrappers();
  if (inTitle_) {  // markup inside a title counts as nothing
    ++skipped_;
    return;
  }
  std::string lower = AsciiLower(name);
  if (open_.empty() && lower != "html") {
    StartElement("html", {}, line);
    open_.back().origin = Origin::kAuto;
  }
  if (lower == "html") {
    if (!open_.empty()) {
      open_.push_back({"", CurrentContent(), Origin::kPage});
      return;
    }
    std::string language = LanguageTag(ValueOf(attributes, "lang"));
    if (language.empty()) language = LanguageTag(ValueOf(attributes, "xml:lang"));
    if (language.empty()) language = language_;
    std::string start = "<html xmlns=\"http://www.w3.org/1999/xhtml\"";
    if (!language.empty())
      start += " lang=\"" + EscapedXml(language, true) + "\" xml:lang=\"" + EscapedXml(language, true) + "\"";
    const std::string_view dir = ValueOf(attributes, "dir");
    if (OneOf(AsciiLower(Trimmed(dir)), {"ltr", "rtl"})) start += " dir=\"" + AsciiLower(Trimmed(dir)) + "\"";
    out_.append(start).append(">");
    open_.push_back({"html", Content::kHtml, Origin::kPage});
    return;
  }
  const Content content = CurrentContent();
  if (lower == "head" && content == Content::kHtml && !headDone_ && !bodyOpen_) {
    Push("head", Content::kHead, "", Origin::kPage);
    return;
  }
  const bool headElement = OneOf(lower, {"title", "meta", "link", "style", "base", "script"});
  if ((content == Content::kHead && (headElement || !headEnded_)) ||
      (content == Content::kHtml && !bodyOpen_ && !headDone_ && headElement)) {
    if (content == Content::kHtml) Push("head", Content::kHead, "", Origin::kAuto);
    if (lower == "title" && !titleSeen_) {
      titleSeen_ = inTitle_ = true;
      open_.push_back({"", Content::kText, Origin::kPage});
      return;
    }
    if (lower == "meta" && Has(attributes, "name") && Has(attributes, "content") &&
        !Trimmed(ValueOf(attributes, "name")).empty()) {
      out_.append("<meta name=\"")
          .append(EscapedXml(Trimmed(ValueOf(attributes, "name")), true))
          .append("\" content=\"")
          .append(EscapedXml(ValueOf(attributes, "content"), true))
          .append("\"/>");
    } else if (lower == "link" && AsciiLower(ValueOf(attributes, "rel")).find("stylesheet") != std::string::npos &&
               AsciiLower(ValueOf(attributes, "rel")).find("alternate") == std::string::npos) {
      const std::string resolved = links_.Resolve(ValueOf(attributes, "href"), line);
      if (resolved.starts_with(markup::kInternalReference)) {
        const std::string id = resolved.substr(1, resolved.find('#') - 1);
        const BookItem* target = book_.FindByInternalId(id);
        if (target != nullptr && target->kind == ItemKind::kStyleSheet) {
          pageLinks_.push_back({id, "href", "", std::string(ValueOf(attributes, "href")), line, false, {}});
          out_.append("<link rel=\"stylesheet\" type=\"text/css\"")
              .append(1, kLinkMark)
              .append(std::to_string(pageLinks_.size() - 1))
              .append(1, kLinkMark)
              .append("/>");
        }
      }
    } else if (lower == "style") {
      out_.append("<style type=\"text/css\">");
      open_.push_back({"style", Content::kText, Origin::kPage});
      return;
    } else if (lower == "script") {
      WarnLeftOut(*LeftOutNoun("script"), line);
    }
    ++skipped_;  // whatever else the head holds is not shown
    return;
  }
  if (lower == "body") {
    if (bodyOpen_) {
      open_.push_back({"", CurrentContent(), Origin::kPage});
      return;
    }
    while (!open_.empty() && CurrentContent() != Content::kHtml) Pop();
    if (!headDone_) {
      out_.append("<head>");
      WriteHeadEnd();
    }
    Push("body", Content::kFlow, Attributes("body", "body", attributes, line, ""), Origin::kPage);
    bodyOpen_ = true;
    return;
  }
  EnsureBody();
  StartKnown(std::move(lower), attributes, line);
}

void EpubPage::StartKnown(std::string original, std::span<const HtmlAttribute> attributes, long line) {
  if (original == "svg") {
    StartSvg(attributes, line);
    return;
  }
  Mapping mapping = MapElement(original);
  if (mapping.action == Action::kSkipWithWarning) {
    WarnLeftOut(*LeftOutNoun(original), line);
    skipped_ = 1;
    return;
  }
  if (mapping.action == Action::kSkip ||
      (original == "col" && CurrentContent() != Content::kColumns && CurrentContent() != Content::kTable)) {
    skipped_ = 1;
    return;
  }
  if (mapping.action == Action::kUnwrap) {
    open_.push_back({"", CurrentContent(), Origin::kPage});
    return;
  }

  std::string element = mapping.name;
  // A picture goes in only when the book holds it; otherwise its
  // alternative text stands in its place.
  std::string pictureId;
  if (element == "img") {
    const std::string_view source = ValueOf(attributes, "src");
    const std::string resolved = Trimmed(source).empty() ? "" : links_.Resolve(source, line);
    if (resolved.starts_with(markup::kInternalReference)) {
      const std::string id = resolved.substr(1, resolved.find('#') - 1);
      const BookItem* target = book_.FindByInternalId(id);
      // A picture written into the page as a data: URL joins the book once
      // the page is read.
      if (target == nullptr || target->kind == ItemKind::kImage) pictureId = id;
    }
    if (pictureId.empty()) {
      open_.push_back({"", Content::kVoid, Origin::kPage});
      Text(ValueOf(attributes, "alt"));
      return;
    }
    ++facts_.pictures;
    if (!Has(attributes, "alt")) {
      ++facts_.picturesWithoutAlt;
      warnings_.Warn(WarningKind::kEpub, {item_.href, line},
                     "the picture " + Quoted(Trimmed(source)) +
                         " has no alternative text (alt), so readers that speak the book cannot tell what it shows.");
    }
  }

  // Elements that need a certain parent get it, or become ones that fit.
  WrapFor(element, Origin::kWrapper);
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
  bool link = false;
  if (element == "a" && Has(attributes, "href") && linkDepth_ > 0) element = "span";  // no link inside a link
  if (parent == Content::kPhrasing && IsFlowElement(element)) {
    AddStyle(mapping.style, "display", DisplayOf(element));
    element = "span";
  }

  Content content = Content::kFlow;
  if (IsVoidElement(element))
    content = Content::kVoid;
  else if (IsPhrasingElement(element) || element == "p" || element == "pre" || IsHeading(element))
    content = Content::kPhrasing;
  else if (IsTransparentElement(element))
    content = parent == Content::kPhrasing ? Content::kPhrasing : Content::kFlow;
  else if (element == "ul" || element == "ol")
    content = Content::kList;
  else if (element == "dl")
    content = Content::kDefinitions;
  else if (element == "table")
    content = Content::kTable;
  else if (OneOf(element, {"thead", "tbody", "tfoot"}))
    content = Content::kRows;
  else if (element == "tr")
    content = Content::kRow;
  else if (element == "colgroup")
    content = Content::kColumns;

  std::string attributeText = Attributes(element, original, attributes, line, mapping.style);
  if (pictureId.empty() && element == "a" && Has(attributes, "href")) {
    const std::string_view href = ValueOf(attributes, "href");
    const std::string resolved = links_.Resolve(href, line);
    if (resolved.starts_with(markup::kInternalReference)) {
      const size_t hash = resolved.find('#');
      PageLink pageLink{resolved.substr(1, hash - 1),
                        "href",
                        hash == std::string::npos ? "" : resolved.substr(hash + 1),
                        Trimmed(href),
                        line,
                        true,
                        {}};
      pageLinks_.push_back(std::move(pageLink));
      currentLink_ = pageLinks_.size() - 1;
      attributeText += std::string(1, kLinkMark) + std::to_string(currentLink_) + std::string(1, kLinkMark);
      link = true;
    } else if (resolved.starts_with(markup::kLiteralUrl)) {
      const std::string url = Trimmed(std::string_view(resolved).substr(1));
      // A URL of the web or mail stays; a file the book does not hold
      // (reported by the LIT's reading of the page) loses its link.
      if (const std::optional<std::string> web = WebLink(url, line))
        attributeText += " href=\"" + EscapedXml(*web, true) + "\"";
    }
  }
  if (!pictureId.empty()) {
    pageLinks_.push_back({pictureId, "src", "", Trimmed(ValueOf(attributes, "src")), line, false, {}});
    attributeText =
        std::string(1, kLinkMark) + std::to_string(pageLinks_.size() - 1) + std::string(1, kLinkMark) + attributeText;
  }
  Push(element, content, attributeText, Origin::kPage);
  if (link) {
    open_.back().link = true;
    ++linkDepth_;
  }
  if (IsHeading(original)) {
    open_.back().heading = true;
    facts_.hasHeadings = true;
    ++headingDepth_;
  }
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

void EpubPage::Text(std::string_view text) {
  if (svg_) {
    svg_->Text(text);
    return;
  }
  if (skipped_ > 0 || text.empty()) return;
  if (inTitle_) {
    titleText_.append(text);
    return;
  }
  if (open_.empty()) {
    if (IsBlank(text)) return;
    StartElement("html", {}, 0);
    open_.back().origin = Origin::kAuto;
  }
  Content content = CurrentContent();
  if (content == Content::kVoid) return;
  if (content == Content::kHtml || content == Content::kHead) {
    if (IsBlank(text)) return;
    EnsureBody();
    content = CurrentContent();
  }
  if (content == Content::kList || content == Content::kDefinitions || content == Content::kTable ||
      content == Content::kRows || content == Content::kRow || content == Content::kColumns) {
    if (IsBlank(text)) {
      out_.append(text);
      return;
    }
    if (content == Content::kColumns) return;
    WrapFor("#text", Origin::kTextWrapper);
  }
  out_.append(EscapedXml(text));
  if (headingDepth_ > 0) headingText_.append(text);
  if (linkDepth_ > 0 && pageLinks_[currentLink_].text.size() < 1000)
    AppendCollapsed(pageLinks_[currentLink_].text, text);
}

void EpubPage::StartSvg(std::span<const HtmlAttribute> attributes, long line) {
  WrapFor("svg", Origin::kWrapper);
  // Stands for the picture among the open elements; its markup goes in
  // whole at its end.
  open_.push_back({"", Content::kVoid, Origin::kPage});
  svgIds_.clear();
  svg_.emplace(attributes, line, std::numeric_limits<size_t>::max(),
               [this](std::string_view element, std::string_view name, std::string_view value, long at) {
                 return SvgAttribute(element, name, value, at);
               });
}

void EpubPage::EndSvg() {
  const SvgMarkup svg = std::move(*svg_);
  svg_.reset();
  const std::string label = svg.Label();
  bool shown = true;
  // A link inside a link is no content an EPUB takes, nor a reference to
  // a part of the page that is not SVG.
  std::string problem = svg.epubProblem();
  if (problem.empty() && linkDepth_ > 0 && svg.hasLinks()) problem = "a link inside a link";
  for (const std::string& name : svg.localReferences())
    if (problem.empty() && !pageSvgIds_.contains(name))
      problem = "a reference to " + Quoted("#" + name) + ", which no SVG picture of the page defines";
  if (!problem.empty()) {
    // The ids of a picture not kept as SVG are given to nothing.
    for (const std::string& id : svgIds_) {
      ids_.erase(id);
      usedIds_.erase(id);
      pageSvgIds_.erase(id);
    }
  }
  if (!problem.empty() && svg.ShowsNothing()) {
    shown = false;  // nothing to draw, nor to keep
  } else if (problem.empty()) {
    out_.append(svg.markup());
    facts_.hasSvg = true;
    for (const std::string& part : svg.leftOut()) WarnLeftOut(part + " inside an SVG picture", svg.line());
  } else {
    // What EPUB does not take as SVG goes in as the ebook's drawing of it.
    const std::optional<StoredPicture> picture = links_.StoreInlineSvg(svg);
    shown = picture.has_value();
    if (picture) {
      const std::string id = picture->reference.substr(1);
      pageLinks_.push_back({id, "src", "", "", svg.line(), false, {}});
      out_.append("<img").append(1, kLinkMark).append(std::to_string(pageLinks_.size() - 1)).append(1, kLinkMark);
      if (const std::string_view rootId = svg.RootAttribute("id"); !rootId.empty()) {
        const std::string given = IdAttribute(rootId);
        if (!given.empty()) out_.append(" id=\"").append(EscapedXml(given, true)).append("\"");
      }
      out_.append(" width=\"" + std::to_string(picture->width) + "\" height=\"" + std::to_string(picture->height) +
                  "\" alt=\"" + EscapedXml(label, true) + "\"/>");
      warnings_.Warn(WarningKind::kEpub, {item_.href, svg.line()},
                     "an SVG picture written into the page uses " + problem +
                         "; an EPUB cannot hold that as SVG, so it holds the picture drawn as a PNG picture, as the "
                         "ebook does.");
    }
  }
  if (shown && !svg.ShowsNothing()) {
    ++facts_.pictures;
    if (label.empty()) {
      ++facts_.picturesWithoutAlt;
      warnings_.Warn(WarningKind::kEpub, {item_.href, svg.line()},
                     "an SVG picture written into the page has no title (a <title> in it or an aria-label), so "
                     "readers that speak the book cannot tell what it shows.");
    }
  }
  EndElement();  // the picture's place among the open elements
}

std::optional<std::string> EpubPage::SvgAttribute(std::string_view element, std::string_view name,
                                                  std::string_view value, long line) {
  const auto attribute = [&](std::string_view text) {
    return " " + std::string(name) + "=\"" + EscapedXml(text, true) + "\"";
  };
  if (name == "id") {
    // Ids stay as written, for the picture's parts refer to each other by
    // them. A second element of a name loses it: references lead to the
    // first, as in browsers.
    const std::string id = Trimmed(value);
    const bool valid =
        !id.empty() && (IsLetter(id[0]) || id[0] == '_') && std::all_of(id.begin(), id.end(), [](char c) {
          return IsLetter(c) || IsDigit(c) || c == '_' || c == '-' || c == '.';
        });
    if (!valid || usedIds_.contains(id) || ids_.contains(id)) return "";
    usedIds_.insert(id);
    ids_.emplace(id, id);
    svgIds_.push_back(id);
    pageSvgIds_.insert(id);
    return attribute(id);
  }
  // Pictures written as data: URLs stay in the picture.
  if (lumevra::EqualsIgnoreCase(Trimmed(value).substr(0, 5), "data:")) return std::nullopt;
  const std::string resolved = Trimmed(value).empty() ? "" : links_.Resolve(value, line);
  const bool hyperlink = element == "a";
  if (resolved.starts_with(markup::kInternalReference)) {
    const size_t hash = resolved.find('#');
    const std::string id = resolved.substr(1, hash - 1);
    const BookItem* target = book_.FindByInternalId(id);
    if (!hyperlink && (target == nullptr || target->kind != ItemKind::kImage)) return "";
    pageLinks_.push_back({id,
                          std::string(name),
                          hash == std::string::npos ? "" : resolved.substr(hash + 1),
                          Trimmed(value),
                          line,
                          hyperlink,
                          {}});
    return std::string(1, kLinkMark) + std::to_string(pageLinks_.size() - 1) + std::string(1, kLinkMark);
  }
  const std::string url = resolved.empty() ? "" : Trimmed(std::string_view(resolved).substr(1));
  // A link to the web or mail stays; a file the book does not hold (reported
  // by the LIT's reading of the page) is left out.
  if (hyperlink)
    if (const std::optional<std::string> web = WebLink(url, line)) return attribute(*web);
  return "";
}

void EpubPage::Finish() {
  if (svg_) {
    while (svg_->EndElement()) {
    }
    EndSvg();
  }
  skipped_ = 0;
  inTitle_ = false;
  PopTextWrappers();
  if (!bodyOpen_) {
    if (open_.empty()) StartElement("html", {}, 0);
    EnsureBody();
  }
  while (!open_.empty()) Pop();
  facts_.title = Collapsed(titleText_);
  if (facts_.title.empty()) facts_.title = facts_.firstHeading;
  if (facts_.title.empty()) facts_.title = lumevra::FileNamePart(item_.href);
  for (PageLink& link : pageLinks_) link.text = Collapsed(link.text);
  const size_t mark = out_.find(kTitleMark);
  if (mark != std::string::npos) out_.replace(mark, 1, EscapedXml(facts_.title));
}

}  // namespace tessarc
