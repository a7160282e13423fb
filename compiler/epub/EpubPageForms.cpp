// Forms, frames and embedded objects of an EPUB page. EPUB 3 holds forms
// and their controls (without the address a form sends itself to, and
// without scripts); a frame or object stays when it shows a file of the
// book, and otherwise its fallback content, what a browser shows in its
// place, stands for it.
#include "compiler/epub/EpubPageForms.h"

#include "compiler/epub/EpubPage.h"
#include "compiler/epub/EpubPageText.h"
#include "markup/HtmlElements.h"
#include "util/Text.h"

#include <algorithm>

namespace tessarc {

namespace epub_page {

using lumevra::AsciiLower;

namespace {

bool IsControl(std::string_view element) {
  return OneOf(element, {"input", "button", "select", "textarea", "option", "optgroup", "output", "fieldset"});
}

// A whole number of at least `least`, as written, or none.
std::optional<std::string> Count(std::string_view value, long least) {
  const std::string number = Trimmed(value);
  // The limit of nine digits keeps std::stol within even a 32-bit long, so the length and the
  // digits are tested before it runs.
  if (number.empty() || number.size() > 9 || !std::all_of(number.begin(), number.end(), IsDigit) ||
      std::stol(number) < least)
    return std::nullopt;
  // Writing the number anew drops leading zeros: "007" becomes "7".
  return std::to_string(std::stol(number));
}

std::optional<std::string> InputType(std::string_view value) {
  static constexpr std::string_view kTypes[] = {"text",  "search", "tel",      "url",   "email",          "password",
                                                "date",  "month",  "week",     "time",  "datetime-local", "number",
                                                "range", "color",  "checkbox", "radio", "file",           "submit",
                                                "image", "reset",  "button",   "hidden"};
  const std::string type = AsciiLower(Trimmed(value));
  // An unknown type gives none instead of a guess; " EMAIL " has already become "email" by now and
  // is found.
  if (std::find(std::begin(kTypes), std::end(kTypes), type) == std::end(kTypes)) return std::nullopt;
  return type;
}

}  // namespace

// Gives one of three answers: false when the attribute is not handled for this element, true with
// `kept` set, or true with `kept` empty when the attribute belongs here but its value does not. A
// `size` of "0" on an input is of the last kind, an `action` on a form of the first.
bool KeptFormAttribute(std::string_view element, std::string_view name, std::string_view value,
                       std::optional<std::string>& kept) {
  // A value from an earlier call must not survive, since an empty `kept` has a meaning of its own.
  kept.reset();
  const bool control = IsControl(element) || element == "form";
  // IsControl counts option and optgroup too, but HTML gives neither of them a name.
  if (name == "name" && control && element != "option" && element != "optgroup") {
    if (!Trimmed(value).empty()) kept = std::string(value);
  } else if (name == "value" && OneOf(element, {"input", "button", "option"})) {
    kept = std::string(value);
  } else if (name == "type" && element == "input") {
    kept = InputType(value);
  } else if (name == "type" && element == "button") {
    const std::string type = AsciiLower(Trimmed(value));
    if (OneOf(type, {"submit", "reset", "button"})) kept = type;
  } else if ((name == "checked" && element == "input") || (name == "selected" && element == "option") ||
             (name == "disabled" && IsControl(element)) ||
             (name == "readonly" && (element == "input" || element == "textarea")) ||
             (name == "multiple" && (element == "input" || element == "select")) ||
             (name == "required" && OneOf(element, {"input", "select", "textarea"}))) {
    // The page's value is ignored, because in HTML the mere presence of such an attribute turns it
    // on: a `disabled` of "false" is written as "disabled".
    kept = std::string(name);  // a flag, written as XHTML writes them
  } else if (name == "size" && (element == "input" || element == "select")) {
    kept = Count(value, 1);
  } else if (name == "maxlength" && (element == "input" || element == "textarea")) {
    kept = Count(value, 0);
  } else if ((name == "rows" || name == "cols") && element == "textarea") {
    kept = Count(value, 1);
  } else if ((name == "placeholder" && (element == "input" || element == "textarea")) ||
             (name == "label" && (element == "option" || element == "optgroup"))) {
    kept = std::string(value);
  } else {
    return false;
  }
  return true;
}

bool IsLabelable(std::string_view element, std::span<const HtmlAttribute> attributes) {
  // Every type but hidden counts, even an unknown one, which browsers treat as a text field.
  if (element == "input") return !lumevra::EqualsIgnoreCase(Trimmed(ValueOf(attributes, "type")), "hidden");
  return OneOf(element, {"button", "select", "textarea", "output"});
}

bool IsImageButton(std::span<const HtmlAttribute> attributes) {
  return lumevra::EqualsIgnoreCase(Trimmed(ValueOf(attributes, "type")), "image");
}

std::vector<HtmlAttribute> ImageButtonWithAlt(std::span<const HtmlAttribute> attributes, std::string& alt) {
  std::vector<HtmlAttribute> button;
  // The old `alt` is left out before the new one is added, because XML does not permit the same
  // attribute twice.
  for (const HtmlAttribute& attribute : attributes)
    if (attribute.name != "alt") button.push_back(attribute);
  alt = Collapsed(ValueOf(attributes, "alt"));
  if (alt.empty()) alt = Collapsed(ValueOf(attributes, "value"));
  if (alt.empty()) alt = TitleFromFileName(Trimmed(ValueOf(attributes, "src")));
  button.push_back({"alt", alt});
  return button;
}

// The old `type` and `value` are taken out so that neither appears twice, and `src` and `alt`
// because they belong to an image button. The picture's text becomes the caption: an `alt` of "Go"
// gives the type "submit" and the value "Go".
std::vector<HtmlAttribute> ImageButtonAsSubmit(std::span<const HtmlAttribute> attributes) {
  std::vector<HtmlAttribute> button;
  for (const HtmlAttribute& attribute : attributes)
    if (attribute.name != "type" && attribute.name != "src" && attribute.name != "value" && attribute.name != "alt")
      button.push_back(attribute);
  button.push_back({"type", "submit"});
  if (Has(attributes, "alt")) button.push_back({"value", ValueOf(attributes, "alt")});
  return button;
}

}  // namespace epub_page

using epub_page::Has;
using epub_page::Trimmed;
using epub_page::ValueOf;

// Answers with the name to write for `element` under the limits in `excluded_`: its own, a neutral
// one that can still hold its content, or an empty one when the element is void and has no content
// to hold. A form becomes a div, which is block content as well.
std::string_view EpubPage::Excluded(std::string_view element) const {
  const lumevra::HtmlElement& row = lumevra::HtmlElementNamed(element);
  const bool interactive = row.Has(lumevra::kInteractive);
  if (((excluded_ & kExcludesInteractive) != 0 && interactive) || ((excluded_ & kExcludesLabel) && element == "label"))
    return row.Has(lumevra::kEpubVoid) ? "" : "span";
  if ((excluded_ & kExcludesForm) != 0 && element == "form") return "div";
  return element;
}

void EpubPage::WarnFallback(std::string_view what, long line) {
  if (!warned_.insert(std::string(what)).second) return;
  warnings_.Warn(WarningKind::kEpub, {item_.href, line},
                 "the page holds " + std::string(what) +
                     "; in the EPUB the text it holds for readers that cannot show it stands in its place (and so "
                     "for more of its kind on this page, if any).");
}

// Records the reference and returns its index between two marks; the third one recorded gets index
// 2. The index is a position in idReferences_, so entries must be neither removed nor reordered
// while marks are in use. Blank names leave no entry and no text.
std::string EpubPage::IdReference(std::string_view attribute, std::string_view names, long line, bool labelOnly) {
  const std::string anchor = Trimmed(names);
  if (anchor.empty()) return "";
  idReferences_.push_back({std::string(attribute), anchor, line, labelOnly});
  std::string reference(1, kIdMark);
  reference.append(std::to_string(idReferences_.size() - 1));
  reference.push_back(kIdMark);
  return reference;
}

// True means the element has been opened; false means nothing was written for it, so that its
// fallback content can stand in its place.
bool EpubPage::StartEmbedded(std::string_view element, std::span<const HtmlAttribute> attributes, long line,
                             const std::string& style) {
  const bool frame = element == "iframe";
  const std::string_view source = ValueOf(attributes, frame ? "src" : "data");
  const std::string resolved = Trimmed(source).empty() ? "" : links_.Resolve(source, line);
  const BookItem* target = nullptr;
  std::string anchor;
  if (resolved.starts_with(markup::kInternalReference)) {
    const size_t hash = resolved.find('#');
    // The reference is a one-character mark, the id and perhaps an anchor. With "ch1#top" after
    // the mark, `hash` is 4, so three characters from position 1 give "ch1". Without a hash the
    // count is huge and substr takes all that is left.
    target = book_.FindByInternalId(resolved.substr(1, hash - 1));
    if (hash != std::string::npos) anchor = resolved.substr(hash + 1);
  }
  // A frame shows a page of the book; an object, a picture of it.
  if (target == nullptr || (frame ? !target->IsDocument() : target->kind != ItemKind::kImage)) {
    // An element without an address is reported by its kind, once on the page; one that names a
    // file is reported each time, with the file's name.
    const std::string file = Trimmed(source);
    if (file.empty())
      WarnFallback(lumevra::HtmlElementNamed(element).epubLeftOutAs, line);
    else
      warnings_.Warn(WarningKind::kEpub, {item_.href, line},
                     std::string(frame ? "the frame's page " : "the embedded object's file ") + Quoted(file) +
                         " is not " + (frame ? "a page" : "a picture") +
                         " of the book; in the EPUB the text it holds for readers that cannot show it stands in "
                         "its place.");
    return false;
  }
  std::string attributeText =
      LinkPlaceholder({target->internalId, frame ? "src" : "data", anchor, Trimmed(source), line, false});
  if (!frame && !target->mediaType.empty()) attributeText += " type=\"" + EscapedXml(target->mediaType, true) + "\"";
  attributeText += Attributes(element, element, attributes, style);
  // What a frame holds is for browsers without frames; readers show its page.
  Push(element, frame ? Content::kVoid : ContentOf(element, CurrentContent()), attributeText, Origin::kPage);
  return true;
}

}  // namespace tessarc
