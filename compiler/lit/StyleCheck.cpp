/*
 * Scans CSS tokens for constructs from fixed tables and counts page elements by kind, then turns
 * either result into a phrase for a message. IgnoredStyle starts afresh on each call and keeps
 * each construct once, while IgnoredElements adds up over successive Note calls. Both keep the
 * order of first finding and the line of the first find, and both end in ListedWithAnd.
 */
#include "compiler/lit/StyleCheck.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "markup/CssReader.h"
#include "markup/HtmlElements.h"
#include "util/Text.h"

namespace tessarc {

namespace {

std::string ListedWithAnd(const std::vector<std::string>& items) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    // Three items give "a, b and c", two give "a and b", and one or none gets no separator.
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

// The constructs of one name that LIT readers ignore: at-rules, functions,
// and the values of a property.
constexpr std::string_view kIgnoredAtRules[] = {"media", "supports", "keyframes", "font-face"};
constexpr std::string_view kIgnoredFunctions[] = {"var", "calc"};
struct IgnoredValues {
  std::string_view property;
  std::initializer_list<std::string_view> values;
};
const IgnoredValues kIgnoredValues[] = {{"position", {"fixed", "sticky"}},
                                        {"display", {"flex", "inline-flex", "grid", "inline-grid"}}};

bool OneOf(std::string_view name, std::span<const std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// "position: fixed" when the property and value are one LIT readers ignore.
std::string IgnoredDeclaration(std::string_view property, std::string_view value) {
  for (const IgnoredValues& entry : kIgnoredValues)
    if (property == entry.property && std::find(entry.values.begin(), entry.values.end(), value) != entry.values.end())
      return std::string(property) + ": " + std::string(value);
  return "";
}

}  // namespace

std::string Ignored::Listed() const { return ListedWithAnd(constructs); }

Ignored IgnoredStyle(std::string_view css, long startLine) {
  using lumevra::CssTokenType;
  Ignored ignored;
  auto note = [&](std::string name, long line) {
    if (std::find(ignored.constructs.begin(), ignored.constructs.end(), name) != ignored.constructs.end()) return;
    // Must come before the push, since an empty list is what marks the first find.
    if (ignored.constructs.empty()) ignored.firstLine = line;
    ignored.constructs.push_back(std::move(name));
  };
  // A declaration under way: its property, and whether its colon was read.
  lumevra::CssToken property;
  bool afterColon = false;
  lumevra::CssTokenizer tokens(css, startLine);
  for (lumevra::CssToken token = tokens.Next(); token.type != CssTokenType::kEnd; token = tokens.Next()) {
    // Skipped before the state below is touched, so "position : fixed" reads like
    // "position:fixed".
    if (token.type == CssTokenType::kWhitespace) continue;
    const std::string name = lumevra::AsciiLower(token.value);
    if (token.type == CssTokenType::kAtKeyword && OneOf(name, kIgnoredAtRules)) note("@" + name, token.line);
    if (token.type == CssTokenType::kFunction && OneOf(name, kIgnoredFunctions)) note(name + "()", token.line);
    if (token.type == CssTokenType::kIdent && afterColon) {
      const std::string declaration = IgnoredDeclaration(lumevra::AsciiLower(property.value), name);
      // The line is that of the property, even when its value stands on a later one.
      if (!declaration.empty()) note(declaration, property.line);
    }
    const bool colonOfProperty = token.type == CssTokenType::kColon && property.type == CssTokenType::kIdent;
    // Only the token right after a single colon counts as a value: in "position: fixed" the colon
    // sets this and "fixed" is checked, while the second colon of "a::before" clears it again.
    afterColon = colonOfProperty && !afterColon;
    // A colon keeps the property for the value to come; any other token replaces or clears it. The
    // move comes last because the checks above still read the token.
    if (!colonOfProperty) property = token.type == CssTokenType::kIdent ? std::move(token) : lumevra::CssToken{};
  }
  return ignored;
}

void IgnoredElements::Note(std::string_view lowerName, long line) {
  // Elements are counted under their kind, so names that share one add to the same entry; an empty
  // kind means there is nothing to report.
  const std::string_view kind = lumevra::HtmlElementNamed(lowerName).ignoredByReadersAs;
  if (kind.empty()) return;
  if (counts_.empty()) firstLine_ = line;
  const auto entry = std::find_if(counts_.begin(), counts_.end(), [&](const auto& e) { return e.first == kind; });
  if (entry == counts_.end())
    counts_.emplace_back(std::string(kind), 1);
  else
    ++entry->second;
}

std::string IgnoredElements::Listed() const {
  std::vector<std::string> items;
  // The plural only adds an "s", so a kind must be a word that allows this: 1 gives "1 form", 2
  // gives "2 forms".
  for (const auto& [kind, count] : counts_)
    items.push_back(std::to_string(count) + " " + kind + (count == 1 ? "" : "s"));
  return ListedWithAnd(items);
}

}  // namespace tessarc
