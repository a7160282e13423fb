/*
 * Builds the XHTML of one page as parse events arrive, appending to `out_` while the stack `open_`
 * tells what the current element may hold. StartElement first lets an open SVG picture, a skipped
 * element or the title claim the event, then hands it to the head, the body or StartKnown, which
 * drops, unwraps, replaces or writes the element. Text follows the same order of claims. Links go
 * into the markup as length-prefixed placeholders, so large pages can move to the spill before
 * their links are known. Finish closes what is open and freezes the ids, and has to come before
 * the page is written out with its links.
 */
#include "compiler/epub/EpubPage.h"

#include <algorithm>
#include <charconv>

#include "compiler/PackageFolder.h"
#include "compiler/epub/EpubPageForms.h"
#include "compiler/epub/EpubPagePresentation.h"
#include "compiler/epub/EpubPageText.h"
#include "compiler/epub/EpubStyleSheet.h"
#include "markup/CssReader.h"
#include "markup/HtmlElements.h"
#include "util/Text.h"
#include "util/Urls.h"

namespace tessarc {

namespace {

using epub_page::Has;
using epub_page::OneOf;
using epub_page::Trimmed;
using epub_page::ValueOf;
using epub_page::WholeNumber;
using lumevra::AsciiLower;

bool IsJavaScript(std::string_view url) {
  // Looking at the first 40 bytes is enough to see the scheme and spares lowering a copy of a long
  // script. Trimming comes first, so blanks before the scheme do not hide it.
  return AsciiLower(Trimmed(url.substr(0, std::min<size_t>(url.size(), 40)))).starts_with("javascript:");
}

// Whether an EPUB may link to `url`, a URL with a scheme: the schemes of
// the web, mail, telephone and news that EPUB readers hand to the system.
// Others (a browser's own pages, "file:" on the author's computer, program
// links) lead nowhere from a reader, and checkers warn of them.
bool ReadersFollow(std::string_view url) {
  static constexpr std::string_view kSchemes[] = {"http", "https", "ftp",  "mailto", "tel",  "news", "nntp",
                                                  "irc",  "sip",   "xmpp", "gopher", "rtsp", "urn",  "info"};
  // The whole text before the colon has to match: "HTTPS" is found once lowered, "https-x" is not.
  const std::string scheme = AsciiLower(Trimmed(url.substr(0, url.find(':'))));
  return std::find(std::begin(kSchemes), std::end(kSchemes), scheme) != std::end(kSchemes);
}

}  // namespace

bool epub_page::HasReadableHost(std::string_view url) {
  const size_t colon = url.find(':');
  const std::string scheme = AsciiLower(Trimmed(url.substr(0, colon)));
  if (scheme != "http" && scheme != "https" && scheme != "ftp") return true;
  const std::string_view rest = url.substr(colon + 1);
  if (!rest.starts_with("//")) return false;
  // Without a path, query or fragment the search gives npos, and npos - 2 is still far more than
  // the length, so the authority runs to the end.
  std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  // The last '@' ends the user part, so an '@' within a password does not end up in the host.
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  // A bracketed IPv6 address holds colons of its own, so it must not reach the split at the first
  // colon below; a closing bracket is all that is asked of it.
  if (authority.starts_with('[')) return authority.find(']') != std::string_view::npos;
  const std::string_view host = authority.substr(0, authority.find(':'));
  if (host.empty()) return false;
  for (const char c : host) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 on pass, which lets host names in other scripts through in UTF-8. Of ASCII,
    // letters, digits and these few signs may stand; a blank or a quote makes the host unreadable.
    if (byte < 0x80 && !epub_page::IsLetter(c) && !epub_page::IsDigit(c) && c != '-' && c != '.' && c != '_' &&
        c != '~' && c != '%')
      return false;
  }
  if (const size_t port = authority.find(':'); port != std::string_view::npos)
    return authority.substr(port + 1).find_first_not_of("0123456789") == std::string_view::npos;
  return true;
}

EpubPage::EpubPage(const Book& book, const BookItem& item, LinkResolver& links, Warnings& warnings,
                   std::string language, MarkupSpill* spill)
    : book_(book), item_(item), links_(links), warnings_(warnings), language_(std::move(language)), spill_(spill) {
  // Written before any event, so `out_` is never empty at the first spill and the declaration
  // stands at the very start of the document.
  out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n";
}

void EpubPage::SpillIfLarge() {
  // Without a spill this comes to nothing, as Spill returns at once and the markup stays in
  // `out_`.
  if (out_.size() >= MarkupSpill::kPieceBytes) Spill();
}

void EpubPage::Spill(bool release) {
  if (spill_ == nullptr || out_.empty()) return;
  uint64_t offset = 0;
  // When the spill takes nothing, the markup stays in `out_` and grows until a later try. The
  // order holds either way, because WriteResolved writes the spilled pieces first and `out_` last.
  if (!spill_->Append(out_, offset)) return;  // kept here
  spilled_.emplace_back(offset, out_.size());
  // clear() usually leaves the string its capacity, so the next piece fills the same memory; the
  // swap with a new string is what gives it up.
  out_.clear();
  if (release) std::string().swap(out_);
}

namespace {

// A field of a link placeholder: its length, a colon, its bytes, so that
// any bytes, marks included, read back as they were.
void AppendField(std::string& to, std::string_view field) {
  // "ch2" becomes "3:ch2". The length counts bytes, not characters.
  to.append(std::to_string(field.size())).push_back(':');
  to.append(field);
}

// Reads at `at` what AppendField wrote and moves `at` to the byte after it: from "3:ch24:href" at
// 0 it returns "ch2" and leaves `at` at 5, where "4:href" begins. It relies on the field being
// whole, for nothing here checks that a colon was found.
std::string_view ReadField(std::string_view markup, size_t& at) {
  const size_t colon = markup.find(':', at);
  const size_t length = EpubPage::NumberIn(markup.substr(at, colon - at));
  const std::string_view field = markup.substr(colon + 1, length);
  at = colon + 1 + length;
  return field;
}

}  // namespace

size_t EpubPage::NumberIn(std::string_view digits) {
  size_t number = 0;
  // Reading stops at the first byte that is no digit. With no digits at all, or a number too large
  // for size_t, `number` stays 0.
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

std::string EpubPage::LinkPlaceholder(const PageLink& link) {
  // The target is noted here, so making a placeholder is also what enters a file into
  // linkTargets().
  linkTargets_.insert(link.targetId);
  std::string placeholder(1, kLinkMark);
  for (std::string_view field : {std::string_view(link.targetId), std::string_view(link.attribute),
                                 std::string_view(link.anchor), std::string_view(link.written)})
    AppendField(placeholder, field);
  AppendField(placeholder, std::to_string(link.line));
  AppendField(placeholder, link.hyperlink ? "1" : "0");
  placeholder.push_back(kLinkMark);
  return placeholder;
}

PageLink EpubPage::ReadLinkPlaceholder(std::string_view markup, size_t& at) {
  // `at` comes in just after the opening mark. The calls must keep the order of LinkPlaceholder,
  // as the fields carry no names.
  PageLink link;
  link.targetId = ReadField(markup, at);
  link.attribute = ReadField(markup, at);
  link.anchor = ReadField(markup, at);
  link.written = ReadField(markup, at);
  const std::string_view line = ReadField(markup, at);
  std::from_chars(line.data(), line.data() + line.size(), link.line);
  link.hyperlink = ReadField(markup, at) == "1";
  ++at;  // the closing mark
  return link;
}

void EpubPage::WarnLeftOut(std::string_view what, long line) {
  // The text of `what` is the key, so a kind is reported once per page, with the line where it
  // first appeared.
  if (!warned_.insert(std::string(what)).second) return;
  warnings_.Warn(WarningKind::kEpub, {item_.href, line},
                 "the page holds " + std::string(what) + "; it was left out of the EPUB" +
                     " (and so were more of its kind on this page, if any).");
}

std::optional<std::string> EpubPage::WebLink(std::string_view url, long line) {
  // These two get no warning here: a URL without a scheme is a path to a file, and a script is
  // simply no link.
  if (!HasUrlScheme(url) || IsJavaScript(url)) return std::nullopt;
  if (ReadersFollow(url) && !epub_page::HasReadableHost(url)) {
    warnings_.Warn(WarningKind::kEpub, {item_.href, line},
                   "the link to " + Quoted(Trimmed(url)) +
                       " is no well-formed address; in the EPUB it keeps its text and loses its link.");
    return std::nullopt;
  }
  // Reached with a readable host, or with a scheme that has none to check, such as mailto.
  if (ReadersFollow(url)) return lumevra::CleanUrl(url);
  warnings_.Warn(WarningKind::kEpub, {item_.href, line},
                 "the link to " + Quoted(Trimmed(url)) +
                     " is of a kind EPUB readers do not open; in the EPUB it keeps its text and loses its link.");
  return std::nullopt;
}

std::string EpubPage::IdAttribute(std::string_view wanted) {
  const std::string_view trimmed = lumevra::TrimmedView(wanted);
  if (trimmed.empty()) return "";
  // A name already entered with an empty id stays without one, however often the page repeats it.
  if (const auto given = ids_.find(trimmed); given != ids_.end() && given->second.empty()) return "";
  const auto valid = [](char c) {
    return epub_page::IsLetter(c) || epub_page::IsDigit(c) || c == '_' || c == '-' || c == '.' ? c : '_';
  };
  std::string id;
  id.reserve(trimmed.size() + 3);
  // An XML id may not start with a digit, '-' or '.', so such names get a prefix: "1 a" becomes
  // "id_1_a", its blank turned into '_' by the loop below.
  if (const char first = valid(trimmed[0]); !epub_page::IsLetter(first) && first != '_') id = "id_";
  for (char c : trimmed) id.push_back(valid(c));
  std::string unique = id;
  if (!usedIds_.insert(unique).second) {
    // Numbering goes on from the last number a repeated id took, so that a
    // page repeating one id many times costs linear time.
    int& next = nextNumber_.try_emplace(id, 2).first->second;
    // On a page with three anchors "top" the second takes "top_2" and leaves 3 as the next number,
    // so the third takes "top_3". If the page has a "top_2" of its own already, the loop steps
    // over it.
    do unique = id + "_" + std::to_string(next++);
    while (!usedIds_.insert(unique).second);
  }
  ids_.emplace(trimmed, unique);  // links lead to the first element of a name, as in browsers
  return unique;
}

std::string EpubPage::IdFor(std::string_view name) const {
  // Finish moves the names from `ids_` to `givenIds_`, and `read_` tells which of the two holds
  // them now.
  if (read_) return std::string(givenIds_.TextOf(name).value_or(""));
  const auto found = ids_.find(name);
  return found == ids_.end() ? "" : found->second;
}

std::string EpubPage::IdAttributes(std::string_view original, std::span<const HtmlAttribute> attributes) {
  std::string id;
  if (Has(attributes, "id")) id = IdAttribute(ValueOf(attributes, "id"));
  // An <a> may carry both an id and a name, but the element can have one id. With id="x" and
  // name="y" it is written as "x", and "y" is entered as another name for "x", so links to either
  // arrive.
  if (original == "a" && Has(attributes, "name")) {
    const std::string name = Trimmed(ValueOf(attributes, "name"));
    if (id.empty())
      id = IdAttribute(name);
    else if (!name.empty())
      ids_.emplace(name, id);
  }
  // Kept for StartWritten, which needs the final id to note a control that a label may name.
  givenId_ = id;
  if (id.empty()) return id;
  std::string attribute = " id=\"";
  AppendEscapedXml(attribute, id, true);
  attribute.push_back('"');
  return attribute;
}

namespace {

// The attribute EPUB keeps of an HTML attribute of `element`, with its
// value made valid, as `add(name, value)`; whether there is one. `parent`
// is the element `element` stands in.
template <typename Add>
bool KeptAttribute(std::string_view element, std::string_view parent, std::span<const HtmlAttribute> attributes,
                   const HtmlAttribute& attribute, Add add) {
  // True means the attribute is dealt with here, even when its value was bad and nothing was
  // added. False lets Attributes go on to try it as presentational markup.
  const std::string_view name = attribute.name;
  const std::string_view value = attribute.value;
  if (name == "class" || name == "title") {
    if (!Trimmed(value).empty()) add(name, value);
  } else if (name == "lang" || name == "xml:lang") {
    // `lang` writes both attributes below, so an xml:lang beside it would write them twice, which
    // is not well-formed XML.
    if (name == "xml:lang" && Has(attributes, "lang")) return true;
    if (const std::string tag = LanguageTag(value); !tag.empty()) {
      add("lang", tag);
      add("xml:lang", tag);
    }
  } else if (name == "dir") {
    const std::string dir = AsciiLower(Trimmed(value));
    if (OneOf(dir, {"ltr", "rtl", "auto"})) add("dir", dir);
  } else if ((element == "video" || element == "audio") && OneOf(name, {"controls", "loop", "muted", "autoplay"})) {
    // XML has no attributes without a value, so these are written as controls="controls", whatever
    // the page gave.
    add(name, name);
  } else if ((element == "video" || element == "audio") && name == "preload") {
    const std::string preload = AsciiLower(Trimmed(value));
    if (OneOf(preload, {"none", "metadata", "auto"})) add(name, preload);
  } else if ((name == "width" || name == "height") && (element == "img" || element == "video") && WholeNumber(value)) {
    // A size that is no whole number fails the condition and falls through to the last branch, so
    // it may still become style.
    add(name, std::to_string(*WholeNumber(value)));
  } else if (name == "border" && element == "table") {
    const std::optional<long> border = WholeNumber(value);
    // A border without a readable number counts as a border, as a bare `border` does; a 0 or less
    // leaves the attribute out.
    if (!border || *border > 0) add("border", "1");
  } else if ((name == "colspan" || name == "rowspan") && (element == "td" || element == "th")) {
    const std::optional<long> span = WholeNumber(value);
    // A rowspan of 0 is kept, since in HTML it means all remaining rows of the group; a colspan of
    // 0 means nothing and goes. Values from 1000 on are dropped rather than cut down.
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
    // Compared without lowering, because "a" and "A" number a list differently.
    if (OneOf(type, {"1", "a", "A", "i", "I"})) add(name, type);
  } else if (name == "value" && element == "li" && parent == "ol") {
    if (const std::optional<long> number = WholeNumber(value)) add(name, std::to_string(*number));
  } else if (name == "alt" && (element == "img" || (element == "input" && epub_page::IsImageButton(attributes)))) {
    // Written even when empty: an empty alt says that the picture is mere decoration, which a
    // missing one does not.
    add(name, value);
  } else {
    std::optional<std::string> kept;
    // Two answers come back: false when the attribute is none of a form's, and an empty `kept`
    // when it is one but its value is not worth keeping.
    if (!epub_page::KeptFormAttribute(element, name, value, kept)) return false;
    if (kept) add(name, *kept);
  }
  return true;
}

}  // namespace

std::string EpubPage::StyleWithLinks(std::string_view css, long line, bool attribute) {
  const auto linked = [&](const lumevra::CssReference& found) -> std::optional<std::string> {
    const BookItem* target = StyleTarget(book_, item_, found.url);
    if (target == nullptr) return std::nullopt;
    // The empty attribute name makes WriteResolvedPiece write url(...) instead of an attribute.
    return LinkPlaceholder({target->internalId, "", "", found.url, found.line, false});
  };
  const auto escape = [&](std::string_view text) { return EscapedXml(text, attribute); };
  // A <style> element is a sheet, which EPUB checkers read as one; an
  // attribute's declarations only have their references followed.
  if (!attribute) return CheckableStyle(css, {item_.href, line, "the page's style"}, warnings_, linked, escape);
  // Copies the CSS from one reference to the next, `at` being the end of what is already copied.
  // The text between is escaped here, but the placeholder is not, since its lengths count the raw
  // bytes; its link is escaped when it is resolved.
  std::string out;
  size_t at = 0;
  for (const lumevra::CssReference& reference : lumevra::ReadStyleSheet(css, line).references) {
    // `at` stays where it is, so the data: URL goes out unchanged with the next stretch of text.
    if (lumevra::StartsWithIgnoreCase(reference.url, "data:")) continue;
    out.append(escape(css.substr(at, reference.begin - at)));
    at = reference.end;
    if (const BookItem* target = StyleTarget(book_, item_, reference.url)) {
      out.append(LinkPlaceholder({target->internalId, "", "", reference.url, reference.line, false}));
      continue;
    }
    warnings_.Warn(WarningKind::kEpub, {item_.href, reference.line},
                   "the page's style refers to " + Quoted(reference.url) +
                       ", which the book does not hold; in the EPUB the reference was left out.");
    // Stands where a url() stood, so the declaration around it still reads as CSS.
    out.append("none");
  }
  out.append(escape(css.substr(at)));
  return out;
}

std::string EpubPage::Attributes(std::string_view element, std::string_view original,
                                 std::span<const HtmlAttribute> attributes, std::string style) {
  std::string out = IdAttributes(original, attributes);
  const auto add = [&](std::string_view name, std::string_view value) {
    out.append(" ").append(name).append("=\"");
    AppendEscapedXml(out, value, true);
    out.push_back('"');
  };
  // Read before the element itself is pushed, so the top of the stack is still its parent.
  const std::string_view parent = open_.empty() ? std::string_view() : std::string_view(open_.back().name);
  std::string pageStyle;
  for (const HtmlAttribute& attribute : attributes) {
    if (attribute.name == "for" && element == "label") {
      // The control may come later in the page, so the reference is written as a placeholder and
      // settled once all ids are known.
      out += IdReference("for", attribute.value, line_, true);
      continue;
    }
    if (KeptAttribute(element, parent, attributes, attribute, add)) continue;
    // AriaAttributes takes these from the whole list after the loop, so they must not be tried as
    // presentational markup.
    if (attribute.name == "role" || attribute.name == "epub:type" || attribute.name.starts_with("aria-")) continue;
    if (attribute.name == "style")
      pageStyle = Trimmed(attribute.value);
    else
      epub_page::AddPresentationalStyle(element, original, attribute.name, attribute.value, style);
    // Everything else (event handlers, accesskey, target, name, ...) has
    // no place in an EPUB content document.
  }
  out += AriaAttributes(element, attributes, line_);
  if (element == "optgroup" && !Has(attributes, "label")) add("label", "");  // which a group must have
  // The page's own style goes last because the later of two equal CSS declarations wins:
  // "text-align:center" from an attribute gives way to "text-align:left" from the style.
  if (!pageStyle.empty()) style += (style.empty() ? "" : ";") + pageStyle;
  if (!style.empty()) out.append(" style=\"").append(StyleWithLinks(style, line_, true)).append("\"");
  return out;
}

void EpubPage::StartElement(std::string_view name, std::span<const HtmlAttribute> attributes, long line) {
  line_ = line;
  // Nothing of this element is written yet, so the piece ends between elements or text.
  SpillIfLarge();
  if (svg_) {
    svg_->StartElement(name, attributes, line);
    return;
  }
  if (skipped_ > 0) {
    // Counts depth, so that the end of a nested element is not taken for the end of the one left
    // out.
    ++skipped_;
    return;
  }
  // Wrappers opened around loose text end at the next tag. This waits until the skipped case is
  // past, as tags inside an element left out must not close anything.
  PopTextWrappers();
  if (inTitle_) {  // markup inside a title counts as nothing
    ++skipped_;
    return;
  }
  const std::string lowered = AsciiLower(name);
  const std::string_view lower = lowered;
  if (open_.empty() && lower != "html") {
    // The page began without <html>, so one is opened as if it had been there; kAuto marks that no
    // end tag of the page belongs to it.
    StartElement("html", {}, line);
    open_.back().origin = Origin::kAuto;
  }
  if (lower == "html") {
    if (open_.empty())
      StartHtml(attributes);
    else
      open_.push_back({"", CurrentContent(), Origin::kPage});
    return;
  }
  const lumevra::HtmlElement& row = lumevra::HtmlElementNamed(lower);
  if (StartInHead(lower, row, attributes, line)) return;
  if (lower == "body") {
    StartBody(attributes);
    return;
  }
  // Whatever the head did not take is content, so the body has to be open before it is placed.
  EnsureBody();
  StartKnown(lower, row, attributes, line);
}

std::string EpubPage::PictureOf(std::span<const HtmlAttribute> attributes, long line) {
  const std::string_view source = ValueOf(attributes, "src");
  const std::string resolved = Trimmed(source).empty() ? "" : links_.Resolve(source, line);
  if (!resolved.starts_with(markup::kInternalReference)) return "";
  // The reference is a one-byte mark, the id and perhaps '#' with an anchor: with the id 12 and
  // the anchor "p" the '#' is at 3, so two bytes are taken. Without '#', npos - 1 takes all the
  // rest.
  const std::string id = resolved.substr(1, resolved.find('#') - 1);
  const BookItem* target = book_.FindByInternalId(id);
  // A picture written into the page as a data: URL joins the book once
  // the page is read.
  return target == nullptr || target->kind == ItemKind::kImage ? id : "";
}

bool EpubPage::AddHyperlink(std::span<const HtmlAttribute> attributes, long line, std::string& attributeText) {
  const std::string_view href = ValueOf(attributes, "href");
  const std::string resolved = links_.Resolve(href, line);
  if (resolved.starts_with(markup::kInternalReference)) {
    // Splits the reference into the file's id and the anchor; the anchor stays empty when the link
    // is to the document itself.
    const size_t hash = resolved.find('#');
    attributeText +=
        LinkPlaceholder({resolved.substr(1, hash - 1), "href",
                         hash == std::string::npos ? "" : resolved.substr(hash + 1), Trimmed(href), line, true});
    return true;
  }
  if (resolved.starts_with(markup::kLiteralUrl)) {
    const std::string url = Trimmed(std::string_view(resolved).substr(1));
    // A URL of the web or mail stays; a file the book does not hold
    // (reported by the LIT's reading of the page) loses its link.
    if (const std::optional<std::string> web = WebLink(url, line))
      attributeText += " href=\"" + EscapedXml(*web, true) + "\"";
  }
  return false;
}

void EpubPage::StartKnown(std::string_view original, const lumevra::HtmlElement& row,
                          std::span<const HtmlAttribute> attributes, long line) {
  if (original == "svg") {
    StartSvg(attributes, line);
    return;
  }
  // Handled before MarkMediaContent, since the sources and tracks of a media element do not count
  // as its other content.
  if (original == "source" || original == "track") {
    StartMediaSource(original, attributes, line);
    return;
  }
  MarkMediaContent();
  if (row.epubAction == lumevra::EpubAction::kSkipWithWarning) {
    WarnLeftOut(row.epubLeftOutAs, line);
    // Counts this element itself; StartElement adds one for each element nested in it.
    skipped_ = 1;
    return;
  }
  // An empty part of a table outside its table shows nothing, nor does
  // what a frame that shows its page holds.
  if (row.epubAction == lumevra::EpubAction::kSkip || (row.Has(lumevra::kEpubVoid) && LacksItsParent(row.epubName)) ||
      CurrentContent() == Content::kVoid) {
    skipped_ = 1;
    return;
  }
  if (Unwraps(row, line)) {
    // The nameless entry takes over the content of its parent, so children are placed as if the
    // tag were not there.
    open_.push_back({"", CurrentContent(), Origin::kPage});
    return;
  }
  const std::string_view element = Excluded(row.epubName);
  if (element.empty()) {
    WarnLeftOut("a form field inside a link or a button, which an EPUB cannot hold", line);
    skipped_ = 1;
    return;
  }
  if (element == "video" || element == "audio") {
    // A media element's text holds no other: that one's text stands in its place.
    if ((excluded_ & kExcludesMedia) != 0) {
      open_.push_back({"", CurrentContent(), Origin::kPage});
      return;
    }
    WrapFor(element, Origin::kWrapper);
    StartMedia(element, attributes, line);
    return;
  }
  if (element == "iframe" || element == "object") {
    WrapFor(element, Origin::kWrapper);
    if (!StartEmbedded(element, attributes, line, std::string(row.epubStyle)))
      open_.push_back({"", CurrentContent(), Origin::kPage});  // its fallback content stands in its place
    return;
  }
  StartWritten(element, original, row, attributes, line);
}

bool EpubPage::Unwraps(const lumevra::HtmlElement& row, long line) {
  const Content here = CurrentContent();
  // Besides answering, this warns, so it should be asked once for an element.
  if (row.epubAction == lumevra::EpubAction::kUnwrapWithWarning) WarnFallback(row.epubLeftOutAs, line);
  // Its content stays without its tags (noscript, noframes, a tag of a word
  // processor, a video's fallback text); so does that of an element where
  // only options (and, in a <select>, groups of them) or text may stand.
  return row.epubAction == lumevra::EpubAction::kUnwrap || row.epubAction == lumevra::EpubAction::kUnwrapWithWarning ||
         here == Content::kText || (here == Content::kColumns && row.name != "col") ||
         (here == Content::kOptions &&
          ((row.epubParents & BitOf(Content::kOptions)) == 0 || (row.name == "optgroup" && CurrentName() != "select")));
}

void EpubPage::StartWritten(std::string_view element, std::string_view original, const lumevra::HtmlElement& row,
                            std::span<const HtmlAttribute> attributes, long line) {
  std::string style(row.epubStyle);
  // A picture goes in only when the book holds it; otherwise its
  // alternative text stands in its place.
  std::string pictureId;
  // `attributes` may come to view this vector, which therefore has to live until the end of the
  // method.
  std::vector<HtmlAttribute> asButton;
  std::string alt;
  if (element == "img") {
    pictureId = PictureOf(attributes, line);
    if (pictureId.empty()) {
      open_.push_back({"", Content::kVoid, Origin::kPage});
      Text(ValueOf(attributes, "alt"));
      return;
    }
    // Counted once the book is known to hold the picture, so the facts leave out pictures that are
    // missing.
    CountPicture(attributes, line);
  } else if (element == "input" && epub_page::IsImageButton(attributes)) {
    pictureId = PictureOf(attributes, line);
    attributes = asButton =
        pictureId.empty() ? epub_page::ImageButtonAsSubmit(attributes) : epub_page::ImageButtonWithAlt(attributes, alt);
  }

  // A table's caption and columns come first: a late caption goes into a
  // row of its own, late columns (which hold no text) go.
  if (LateInTable(element)) {
    if (element != "caption") {
      skipped_ = 1;
      return;
    }
    element = "div";
  }
  // Elements that need a certain parent get it, or become ones that fit.
  WrapFor(element, Origin::kWrapper);
  // Taken after WrapFor, which may have opened a new current element, and it is that one the
  // content is worked out from.
  const Content parent = CurrentContent();
  // May add to `style`, so it has to run before Attributes writes the style out.
  element = Fitted(element, style);
  // No link, nor anchor, inside a link or a button.
  if (element == "a" && (excluded_ & kExcludesInteractive) != 0) element = "span";

  givenId_.clear();
  std::string attributeText = Attributes(element, original, attributes, style);
  // The tests run from left to right: an <a> turned into a <span> above never reaches
  // AddHyperlink, and so gets no href.
  const bool link =
      pictureId.empty() && element == "a" && Has(attributes, "href") && AddHyperlink(attributes, line, attributeText);
  if (!pictureId.empty()) {
    // The placeholder resolves to a whole attribute with its leading blank, or to nothing, so it
    // can simply stand before the others.
    attributeText =
        LinkPlaceholder({pictureId, "src", "", Trimmed(ValueOf(attributes, "src")), line, false}) + attributeText;
  }
  // Comes after the attributes are made, which need the parent on top of the stack.
  Push(element, ContentOf(element, parent), attributeText, Origin::kPage);
  Open& open = open_.back();
  if (link) {
    open.link = true;
    ++linkDepth_;
  }
  if (epub_page::IsLabelable(element, attributes) && !givenId_.empty()) labelableIds_.insert(givenId_);
  open.excludes = element == "a" || element == "button" ? kExcludesInteractive
                  : element == "label"                  ? kExcludesLabel
                  : element == "form"                   ? kExcludesForm
                                                        : 0;
  excluded_ |= open.excludes;
  // Asks for the page's own element, so a heading that had to become something else to fit its
  // parent still counts as one.
  if (epub_page::IsHeading(original)) {
    open.heading = true;
    facts_.hasHeadings = true;
    ++headingDepth_;
  }
}

void EpubPage::CountPicture(std::span<const HtmlAttribute> attributes, long line) {
  ++facts_.pictures;
  // An empty alt is enough here, as it tells speaking readers to pass over the picture.
  if (Has(attributes, "alt")) return;
  ++facts_.picturesWithoutAlt;
  warnings_.Warn(WarningKind::kEpub, {item_.href, line},
                 "the picture " + Quoted(Trimmed(ValueOf(attributes, "src"))) +
                     " has no alternative text (alt), so readers that speak the book cannot tell what it shows.");
}

void EpubPage::Text(std::string_view text) {
  if (svg_) {
    svg_->Text(text);
    return;
  }
  if (skipped_ > 0 || text.empty()) return;
  if (inTitle_) {
    // Kept out of `out_`, because the title is escaped and put in place of its mark when the
    // document is written.
    titleText_.append(text);
    return;
  }
  if (!open_.empty() && open_.back().name == "style" && open_.back().content == Content::kText) {
    // Gathered instead of written, for the references in a sheet can be found only in its whole
    // text, which may come in several calls.
    styleText_.append(text);
    return;
  }
  if (open_.empty()) {
    // Blanks before the first tag do not start a document.
    if (epub_page::IsBlank(text)) return;
    StartElement("html", {}, 0);
    open_.back().origin = Origin::kAuto;
  }
  Content content = CurrentContent();
  if (content == Content::kVoid) return;
  if (!epub_page::IsBlank(text)) MarkMediaContent();
  if (content == Content::kHtml || content == Content::kHead) {
    if (epub_page::IsBlank(text)) return;
    EnsureBody();
    // The body is now the current element, so the content read above no longer holds.
    content = CurrentContent();
  }
  if (content == Content::kList || content == Content::kDefinitions || content == Content::kTable ||
      content == Content::kRows || content == Content::kRow || content == Content::kColumns ||
      content == Content::kOptions) {
    if (epub_page::IsBlank(text)) {
      // Blanks between items or rows keep the layout of the source and need no wrapper, nor
      // escaping.
      out_.append(text);
      return;
    }
    // Text has no place among a table's columns, nor between a list's
    // options.
    if (content == Content::kColumns) WarnLeftOut("text inside a table's column group", line_);
    if (content == Content::kColumns || content == Content::kOptions) return;
    // Opens the item or cell that lets the text stand here; it stays open for further text and
    // closes at the next tag.
    WrapFor("#text", Origin::kTextWrapper);
  }
  AppendEscapedXml(out_, text);
  // Long text without tags would otherwise pile up in memory until the next element.
  SpillIfLarge();
  if (headingDepth_ > 0) headingText_.append(text);
}

void EpubPage::Finish() {
  // The SVG picture goes first: while it is open, StartElement would hand it the elements opened
  // below.
  if (svg_) {
    while (svg_->EndElement()) {
    }
    EndSvg();
  }
  // A page can end inside an element left out or inside its title. Both states would swallow the
  // <html> started below, so they are cleared first.
  skipped_ = 0;
  inTitle_ = false;
  PopTextWrappers();
  if (!bodyOpen_) {
    // An empty page still becomes a whole document, with a root and a body.
    if (open_.empty()) StartElement("html", {}, 0);
    EnsureBody();
  }
  while (!open_.empty()) Pop();
  // Waits until all elements are closed, so the ids that come late in the page are known.
  WarnMissingIdReferences();
  WriteTitle();
  // Only links look ids up from now on: the page keeps them compactly.
  decltype(usedIds_)().swap(usedIds_);
  // Swapping with an empty map gives its memory back, which matters while many pages wait to be
  // written.
  decltype(nextNumber_)().swap(nextNumber_);
  givenIds_.TakeAll(ids_);
  // Set last, for from here on IdFor looks in `givenIds_`, which must be filled by then.
  read_ = true;
}

}  // namespace tessarc
