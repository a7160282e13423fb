#include "publish/LinkedFiles.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <locale>
#include <stdexcept>
#include <unordered_set>

#include "publish/TagText.h"
#include "util/ConfinedFolder.h"
#include "util/Files.h"
#include "util/Text.h"

namespace lumevra {

namespace {

bool HasExtension(std::string_view value, std::initializer_list<std::string_view> extensions) {
  const std::string extension = AsciiLower(ExtensionOf(value));
  return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

// A page link's value without its fragment: cut before a "#" found from the
// second character on; rejected when it holds a "#" only at its start.
std::optional<std::string_view> WithoutFragment(std::string_view value) {
  if (value.find('#') == std::string_view::npos) return value;
  const size_t hash = value.find('#', 1);
  if (hash == std::string_view::npos) return std::nullopt;
  return value.substr(0, hash);
}

void ScanPageLinks(std::string_view text, std::vector<std::string>& found) {
  TagReader tags(text);
  ForEachOpening(text, "<a", [&](size_t open) {
    std::optional<std::string_view> value = tags.FirstQuotedValue(open);
    if (value) value = WithoutFragment(*value);
    if (value && HasExtension(*value, {".htm", ".html", ".txt", ".xml"}))
      found.emplace_back(*value);
  });
}

void ScanImages(std::string_view text, std::vector<std::string>& found) {
  TagReader tags(text);
  ForEachOpening(text, "<img", [&](size_t open) {
    const std::optional<std::string_view> value = tags.FirstQuotedValue(open);
    if (value && HasExtension(*value, {".gif", ".jpg", ".png"})) found.emplace_back(*value);
  });
}

void ScanStyleSheets(std::string_view text, std::vector<std::string>& found) {
  TagReader tags(text);
  ForEachOpening(text, "<link", [&](size_t open) {
    const std::optional<std::string_view> value = tags.HrefValue(open);
    if (value && HasExtension(*value, {".css"})) found.emplace_back(*value);
  });
}

// The user's locale, or the classic one when the environment names a locale
// the system does not have.
const std::locale& UserLocale() {
  static const std::locale locale = [] {
    try {
      return std::locale("");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return locale;
}

// The length of the UTF-8 sequence that `lead` starts, or 0 when it cannot
// start one.
size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

// File names are UTF-8; the locale's wide facets want code points. Bytes
// that are not valid UTF-8 stand for themselves.
std::wstring WideFromUtf8(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = Utf8SequenceLength(lead);
    bool valid = length != 0 && i + length <= text.size();
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    if (valid) {
      wide += static_cast<wchar_t>(code);
      i += length;
    } else {
      wide += static_cast<wchar_t>(lead);
      ++i;
    }
  }
  return wide;
}

// A key whose plain comparison orders names like the locale's collation of
// their lower-cased forms.
std::wstring CollationKey(const std::string& name) {
  const std::locale& locale = UserLocale();
  std::wstring wide = WideFromUtf8(name);
  std::use_facet<std::ctype<wchar_t>>(locale).tolower(wide.data(), wide.data() + wide.size());
  return std::use_facet<std::collate<wchar_t>>(locale).transform(wide.data(),
                                                                 wide.data() + wide.size());
}

}  // namespace

std::vector<std::string> LinkedFilesIn(std::string_view documentText) {
  std::vector<std::string> found;
  ScanPageLinks(documentText, found);
  ScanImages(documentText, found);
  ScanStyleSheets(documentText, found);
  return found;
}

void SortFileNames(std::vector<std::string>& names) {
  struct Keyed {
    std::wstring key;
    std::string name;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(names.size());
  for (auto& name : names) keyed.push_back({CollationKey(name), std::move(name)});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.key != b.key ? a.key < b.key : a.name < b.name;
  });
  for (size_t i = 0; i < names.size(); ++i) names[i] = std::move(keyed[i].name);
}

void CollectLinkedFiles(std::vector<std::string>& list, const std::string& sourceFolder) {
  if (list.empty()) return;
  std::vector<std::string> found;
  // Only distinct values are kept: the list ends up sorted without exact
  // duplicates anyway, and a large document repeats its links many times.
  std::unordered_set<std::string> seen;
  const ConfinedFolder source(sourceFolder);
  for (const auto& entry : list) {
    if (!source.Holds(entry)) continue;
    const std::string path = sourceFolder + entry;
    // The file's own line breaks are scanned as they stand: a reference is
    // found at the same place whatever its line breaks, and one that spans
    // lines is split into its lines below in any case.
    for (auto& link : LinkedFilesIn(ReadFileBytes(path)))
      if (seen.insert(link).second) found.push_back(std::move(link));
  }
  list.insert(list.end(), std::make_move_iterator(found.begin()),
              std::make_move_iterator(found.end()));
  // A value that spans lines becomes one entry per line.
  list = SplitLines(JoinLinesCrLf(list));
  SortFileNames(list);
  list.erase(std::unique(list.begin(), list.end()), list.end());
}

}  // namespace lumevra
