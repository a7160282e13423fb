// What a page tells assistive technology: its roles, aria-* attributes and
// epub:type, kept where they are valid and left out with a warning where not.
#include <optional>

#include "compiler/epub/EpubPage.h"
#include "compiler/epub/EpubPageText.h"
#include "markup/HtmlAria.h"
#include "util/Text.h"

namespace tessarc {

namespace {

using epub_page::Has;
using epub_page::Trimmed;
using epub_page::ValueOf;
using lumevra::AriaListHas;
using lumevra::AriaValue;

// The words of `text` between HTML spaces.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (!lumevra::IsHtmlSpace(c)) {
      word.push_back(c);
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      // A moved-from string holds an unspecified value, so it is emptied before the next word is
      // gathered.
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Reads a sign, digits and, with `fraction`, a point and an exponent, then checks that nothing is
// left over. "-1.5e-3" passes with `fraction`; without it the scan stops at the point and the last
// check refuses it. "+1", ".5", "5." and "1e+3" fail either way, since no plus is read and each
// run of digits needs at least one.
bool IsNumber(std::string_view text, bool fraction) {
  size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
  const size_t digits = at;
  while (at < text.size() && epub_page::IsDigit(text[at])) ++at;
  if (at == digits) return false;
  if (fraction && at < text.size() && text[at] == '.') {
    const size_t point = ++at;
    while (at < text.size() && epub_page::IsDigit(text[at])) ++at;
    if (at == point) return false;
  }
  if (fraction && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    if (++at < text.size() && text[at] == '-') ++at;
    const size_t exponent = at;
    while (at < text.size() && epub_page::IsDigit(text[at])) ++at;
    if (at == exponent) return false;
  }
  return at == text.size();
}

// The value the EPUB writes for `value` of `attribute`, or none when the
// attribute does not take it. Id references are checked once the page's
// ids are known.
std::optional<std::string> KeptValue(const lumevra::AriaAttribute& attribute, std::string_view value) {
  const std::string trimmed = Trimmed(value);
  switch (attribute.value) {
    case AriaValue::kOneOf: {
      const std::string word = lumevra::AsciiLower(trimmed);
      if (!word.empty() && AriaListHas(attribute.choices, word)) return word;
      return std::nullopt;
    }
    case AriaValue::kSomeOf: {
      const std::vector<std::string> words = Words(lumevra::AsciiLower(trimmed));
      std::string kept;
      for (const std::string& word : words) {
        // One unknown or repeated word refuses the whole value. `kept` is both the result and the
        // record of words already seen: with the choices "a b", "b a" is kept as it stands and "a
        // b a" gives none.
        if (!AriaListHas(attribute.choices, word) || AriaListHas(kept, word)) return std::nullopt;
        kept += (kept.empty() ? "" : " ") + word;
      }
      // "all" stands alone.
      if (kept.empty() || (words.size() > 1 && AriaListHas(kept, "all"))) return std::nullopt;
      return kept;
    }
    case AriaValue::kIdReference:
    case AriaValue::kIdReferences:
      if (trimmed.empty()) return std::nullopt;
      return trimmed;
    case AriaValue::kPositiveInteger:
    case AriaValue::kWholeNumber:
    case AriaValue::kInteger: {
      if (!IsNumber(trimmed, false)) return std::nullopt;
      const bool negative = trimmed[0] == '-';
      // Works on the text, so a number too long for an integer type cannot overflow. "-0" counts
      // as zero: it is kept for a whole number and refused for a positive one, while "-3" passes
      // for kInteger alone.
      const bool zero = trimmed.find_first_not_of("-0") == std::string::npos;
      if ((attribute.value != AriaValue::kInteger && negative && !zero) ||
          (attribute.value == AriaValue::kPositiveInteger && (negative || zero)))
        return std::nullopt;
      return trimmed;
    }
    case AriaValue::kNumber:
      if (!IsNumber(trimmed, true)) return std::nullopt;
      return trimmed;
    case AriaValue::kText:
      if (trimmed.empty()) return std::nullopt;
      return std::string(value);
  }
  return std::nullopt;
}

// Whether `element` may carry `name` with role `role` (null: its own role).
bool Allowed(const lumevra::AriaAttribute& attribute, const lumevra::AriaElement* element,
             const lumevra::AriaRole* role) {
  if (attribute.global) return true;
  // A role that was accepted replaces what the element allows by itself, so its implicit
  // attributes no longer count.
  if (role != nullptr) return AriaListHas(role->attributes, attribute.name);
  return element != nullptr && AriaListHas(element->implicitAttributes, attribute.name);
}

// The first role of `value` that `element` may take and whose required
// attributes the element has, valid.
const lumevra::AriaRole* RoleFor(const lumevra::AriaElement* element, std::string_view value,
                                 std::span<const HtmlAttribute> attributes) {
  if (element == nullptr) return nullptr;
  for (const std::string& word : Words(lumevra::AsciiLower(value))) {
    const lumevra::AriaRole* role = lumevra::AriaRoleNamed(word);
    if (role == nullptr || (element->roles != "*" && !AriaListHas(element->roles, word))) continue;
    bool complete = true;
    for (const std::string& required : Words(role->required)) {
      const lumevra::AriaAttribute* attribute = lumevra::AriaAttributeNamed(required);
      // The null check must come before `attribute` is dereferenced. An attribute whose value
      // KeptValue refuses counts as lacking, because AriaAttributes would leave it out and the
      // role would stand without it.
      complete = complete && attribute != nullptr && Has(attributes, required) &&
                 KeptValue(*attribute, ValueOf(attributes, required));
    }
    if (complete) return role;
  }
  return nullptr;
}

}  // namespace

void EpubPage::WarnAria(std::string_view what, long line) {
  // The set is keyed by the message and shared with WarnFallback, so a page reports one problem
  // once, with the line where it first came up.
  if (!warned_.insert(std::string(what)).second) return;
  warnings_.Warn(
      WarningKind::kEpub, {item_.href, line},
      std::string(what) + "; it was left out of the EPUB (and so was the same elsewhere on this page, if any).");
}

// Returns attribute text with a space before each name, and a mark where an id reference will go.
// The role is settled before the loop, wherever it stands in the tag, because Allowed judges the
// other attributes by it.
std::string EpubPage::AriaAttributes(std::string_view element, std::span<const HtmlAttribute> attributes, long line) {
  std::string out;
  const auto add = [&](std::string_view name, std::string_view value) {
    out.append(" ").append(name).append("=\"");
    AppendEscapedXml(out, value, true);
    out.push_back('"');
  };
  const lumevra::AriaElement* row = lumevra::AriaElementNamed(element);
  const lumevra::AriaRole* role = nullptr;
  if (Has(attributes, "role")) {
    const std::string_view value = ValueOf(attributes, "role");
    // After a null result the loop below judges the attributes by the element's own role; a blank
    // role goes without a warning.
    role = RoleFor(row, value, attributes);
    if (role != nullptr)
      add("role", role->name);
    else if (!Trimmed(value).empty())
      WarnAria("the role " + Quoted(Trimmed(value)) + " is not one a <" + std::string(element) +
                   "> may take (or lacks the attributes it needs)",
               line);
  }
  for (const HtmlAttribute& attribute : attributes) {
    if (attribute.name == "epub:type") {
      std::string kept;
      // Words with a prefix are dropped without a warning: "footnote x:note" becomes "footnote",
      // and if nothing is left the attribute goes too.
      for (const std::string& word : Words(attribute.value))
        if (word.find(':') == std::string::npos) kept += (kept.empty() ? "" : " ") + word;
      if (!kept.empty()) add("epub:type", kept);
      continue;
    }
    if (!attribute.name.starts_with("aria-")) continue;
    const lumevra::AriaAttribute* aria = lumevra::AriaAttributeNamed(lumevra::AsciiLower(attribute.name));
    // An active descendant must be one of the element's own, which the
    // page's order cannot promise.
    const std::optional<std::string> value =
        aria != nullptr && aria->name != "aria-activedescendant" && Allowed(*aria, row, role)
            ? KeptValue(*aria, attribute.value)
            : std::nullopt;
    if (!value) {
      WarnAria("the attribute " + std::string(attribute.name) + "=" + Quoted(Trimmed(attribute.value)) +
                   " is not one a <" + std::string(element) + "> may have here",
               line);
    } else if (aria->value == AriaValue::kIdReference || aria->value == AriaValue::kIdReferences) {
      // The mark holds the place until the page's ids are known, as the target may come later in
      // the page than the reference.
      out += IdReference(aria->name, *value, line, false);
    } else {
      add(aria->name, *value);
    }
  }
  return out;
}

// Has to run once the page's ids are known, or references to later elements would be reported as
// missing. Names are looked up one by one, so a single attribute can lead to several warnings.
void EpubPage::WarnMissingIdReferences() {
  for (const IdReferenceTo& reference : idReferences_) {
    if (reference.labelOnly) continue;
    for (const std::string& name : Words(reference.names))
      if (IdFor(name).empty())
        WarnAria("the attribute " + reference.attribute + " names " + Quoted(name) +
                     ", which no element of the page has as its id",
                 reference.line);
  }
}

// Makes the text for a reference recorded by IdReference, with its leading space. Unknown names
// fall away: of "a b" with "b" unknown, the id for "a" is written. With no id left the attribute
// disappears, space included, rather than being written empty.
std::string EpubPage::IdReferencesWritten(const IdReferenceTo& reference) const {
  std::string ids;
  if (reference.labelOnly) {
    // The whole string is one name here and is not split at spaces. An id missing from
    // labelableIds_ gives nothing, since a label may not point to such an element.
    if (const std::string id = IdFor(reference.names); labelableIds_.contains(id)) ids = id;
  } else {
    for (const std::string& name : Words(reference.names))
      if (const std::string id = IdFor(name); !id.empty()) ids += (ids.empty() ? "" : " ") + id;
  }
  return ids.empty() ? "" : " " + reference.attribute + "=\"" + EscapedXml(ids, true) + "\"";
}

}  // namespace tessarc
