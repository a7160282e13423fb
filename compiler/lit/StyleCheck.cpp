#include "compiler/lit/StyleCheck.h"

#include <algorithm>

#include "util/Text.h"

namespace tessarc {

namespace {

std::string ListedWithAnd(const std::vector<std::string>& items) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'; }

// The style sheet in lower case with its comments made blanks (line
// breaks kept, so offsets and lines stay those of the sheet).
std::string WithoutComments(std::string_view css) {
  std::string text = lumevra::AsciiLower(css);
  for (size_t at = text.find("/*"); at != std::string::npos; at = text.find("/*", at)) {
    const size_t end = text.find("*/", at + 2);
    const size_t stop = end == std::string::npos ? text.size() : end + 2;
    for (size_t i = at; i < stop; ++i)
      if (text[i] != '\n') text[i] = ' ';
    at = stop;
  }
  return text;
}

// Where `word` first stands as a whole name (not part of a longer one).
size_t FindWord(std::string_view text, std::string_view word) {
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool startOk = at == 0 || !IsNameChar(text[at - 1]) || word.front() == '@';
    const size_t after = at + word.size();
    const bool endOk = after >= text.size() || !IsNameChar(text[after]) || word.back() == '(';
    if (startOk && endOk) return at;
  }
  return std::string_view::npos;
}

// Where the declaration "property: value" first appears.
size_t FindDeclaration(std::string_view text, std::string_view property, std::string_view value) {
  for (size_t at = FindWord(text, property); at != std::string_view::npos;) {
    size_t i = at + property.size();
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    if (i < text.size() && text[i] == ':') {
      ++i;
      while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
      if (text.substr(i).starts_with(value) && (i + value.size() >= text.size() || !IsNameChar(text[i + value.size()])))
        return at;
    }
    const size_t next = FindWord(text.substr(at + 1), property);
    at = next == std::string_view::npos ? next : at + 1 + next;
  }
  return std::string_view::npos;
}

}  // namespace

std::string Ignored::Listed() const { return ListedWithAnd(constructs); }

Ignored IgnoredStyle(std::string_view css, long startLine) {
  const std::string text = WithoutComments(css);
  struct Found {
    size_t at;
    std::string name;
  };
  std::vector<Found> found;
  auto note = [&](size_t at, std::string name) {
    if (at != std::string::npos) found.push_back({at, std::move(name)});
  };
  for (std::string_view rule : {"@media", "@supports", "@keyframes", "@font-face"})
    note(FindWord(text, rule), std::string(rule));
  for (std::string_view position : {"fixed", "sticky"})
    note(FindDeclaration(text, "position", position), "position: " + std::string(position));
  for (std::string_view layout : {"flex", "inline-flex", "grid", "inline-grid"})
    note(FindDeclaration(text, "display", layout), "display: " + std::string(layout));
  note(FindWord(text, "var("), "var()");
  note(FindWord(text, "calc("), "calc()");

  Ignored ignored;
  if (found.empty()) return ignored;
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.at < b.at; });
  for (const Found& entry : found) ignored.constructs.push_back(entry.name);
  ignored.firstLine = startLine + static_cast<long>(std::count(text.begin(), text.begin() + found.front().at, '\n'));
  return ignored;
}

void IgnoredElements::Note(std::string_view lowerName, long line) {
  std::string_view kind;
  if (lowerName == "script") kind = "script";
  if (lowerName == "iframe" || lowerName == "frame") kind = "frame";
  if (lowerName == "form") kind = "form";
  if (lowerName == "video") kind = "video";
  if (lowerName == "audio") kind = "sound";
  if (lowerName == "embed" || lowerName == "applet") kind = "embedded program";
  if (lowerName == "canvas") kind = "canvas";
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
  for (const auto& [kind, count] : counts_)
    items.push_back(std::to_string(count) + " " + kind + (count == 1 ? "" : "s"));
  return ListedWithAnd(items);
}

}  // namespace tessarc
