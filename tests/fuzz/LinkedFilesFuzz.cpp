// The linked-file scanner over arbitrary document bytes.
//
// LinkedFilesIn is compared with a reference that reads every tag opening
// afresh (the scanner remembers earlier hits to stay linear on long texts;
// the reference shows that this changes nothing). CollectLinkedFiles then
// scans the same bytes as a listed document, and its list must be sorted,
// free of line breaks and adjacent duplicates, and hold exactly the lines of
// the listed names and the references found.
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "publish/LinkedFiles.h"
#include "util/Text.h"

namespace {

using lumevra::fuzz::Check;

constexpr size_t npos = std::string_view::npos;

// Tag text: from after the "<" up to the first ">" after it.
size_t TagEnd(std::string_view text, size_t open) { return text.find('>', open + 1); }

std::optional<std::string_view> FirstQuoted(std::string_view text, size_t open) {
  const size_t end = TagEnd(text, open);
  if (end == npos) return std::nullopt;
  const size_t first = text.find('"', open + 1);
  if (first == npos || first >= end) return std::nullopt;
  const size_t second = text.find('"', first + 1);
  if (second == npos || second >= end) return std::nullopt;
  return text.substr(first + 1, second - first - 1);
}

// `lower` is `text` with ASCII letters lower-cased.
std::optional<std::string_view> Href(std::string_view text, std::string_view lower, size_t open) {
  const size_t end = TagEnd(text, open);
  if (end == npos) return std::nullopt;
  const size_t href = lower.find("href=\"", open + 1);
  if (href == npos || href >= end) return std::nullopt;
  const size_t closing = text.find('"', href + 6);
  if (closing == npos || closing >= end) return std::nullopt;
  return text.substr(href + 6, closing - href - 6);
}

bool ExtensionIsOneOf(std::string_view value, std::initializer_list<std::string_view> extensions) {
  const std::string extension = lumevra::AsciiLower(lumevra::ExtensionOf(value));
  for (std::string_view wanted : extensions)
    if (extension == wanted) return true;
  return false;
}

std::vector<std::string> ReferenceLinks(std::string_view text) {
  const std::string lower = lumevra::AsciiLower(text);
  std::vector<std::string> found;
  for (size_t open = lower.find("<a"); open != npos; open = lower.find("<a", open + 1)) {
    std::optional<std::string_view> value = FirstQuoted(text, open);
    if (!value) continue;
    if (value->find('#') != npos) {
      const size_t hash = value->find('#', 1);
      if (hash == npos) continue;
      value = value->substr(0, hash);
    }
    if (ExtensionIsOneOf(*value, {".htm", ".html", ".txt", ".xml"})) found.emplace_back(*value);
  }
  for (size_t open = lower.find("<img"); open != npos; open = lower.find("<img", open + 1)) {
    const std::optional<std::string_view> value = FirstQuoted(text, open);
    if (value && ExtensionIsOneOf(*value, {".gif", ".jpg", ".png"})) found.emplace_back(*value);
  }
  for (size_t open = lower.find("<link"); open != npos; open = lower.find("<link", open + 1)) {
    const std::optional<std::string_view> value = Href(text, lower, open);
    if (value && ExtensionIsOneOf(*value, {".css"})) found.emplace_back(*value);
  }
  return found;
}

// The entries a name turns into once line breaks split it.
void AddLinesOf(const std::string& name, std::set<std::string>& entries) {
  for (std::string& line : lumevra::SplitLines(name + "\r\n")) entries.insert(std::move(line));
}

void CheckCollectedList(std::string_view document, const std::vector<std::string>& links) {
  lumevra::fuzz::WriteScratchFile("page.htm", document);
  const std::vector<std::string> listed = {"page.htm", "toc.htm", "missing.htm", "../page.htm"};
  std::vector<std::string> list = listed;
  lumevra::CollectLinkedFiles(list, lumevra::fuzz::KnownFilesFolder());

  std::set<std::string> expected;
  for (const std::string& name : listed) AddLinesOf(name, expected);
  for (const std::string& link : links) AddLinesOf(link, expected);
  Check(std::set<std::string>(list.begin(), list.end()) == expected,
        "the collected list is not the listed names and the references found");

  for (const std::string& entry : list)
    Check(entry.find_first_of("\r\n") == npos, "a collected entry holds a line break", entry);
  for (size_t i = 1; i < list.size(); ++i) Check(list[i] != list[i - 1], "adjacent duplicates", list[i]);
  std::vector<std::string> sorted = list;
  lumevra::SortFileNames(sorted);
  Check(sorted == list, "the collected list is not sorted");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> links = lumevra::LinkedFilesIn(document);
  Check(links == ReferenceLinks(document), "LinkedFilesIn differs from the reference");
  CheckCollectedList(document, links);
  return 0;
}
