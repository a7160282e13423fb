/*
 * Keeps the entries in one vector in the order they were added; reading, testing and storing share
 * one linear search, so they agree on which duplicate counts.
 */
#include "util/NameValueList.h"

#include "util/Text.h"

namespace lumevra {

long NameValueList::IndexOfName(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (EqualsIgnoreCase(entries_[i].first, name)) return static_cast<long>(i);
  return -1;
}

std::string NameValueList::Value(std::string_view name) const {
  const long index = IndexOfName(name);
  // An entry appended with an empty value also gives ""; Contains tells the two cases apart.
  return index < 0 ? std::string() : entries_[static_cast<size_t>(index)].second;
}

bool NameValueList::Contains(std::string_view name) const { return IndexOfName(name) >= 0; }

void NameValueList::Store(std::string_view name, std::string_view value) {
  const long index = IndexOfName(name);
  if (value.empty()) {
    // A later duplicate, if Append added one, now becomes the match.
    if (index >= 0) entries_.erase(entries_.begin() + index);
    return;
  }
  // The entry keeps its position but takes the new spelling: storing "A.htm" over "a.htm" leaves
  // "A.htm".
  if (index >= 0)
    entries_[static_cast<size_t>(index)] = {std::string(name), std::string(value)};
  else
    entries_.emplace_back(std::string(name), std::string(value));
}

void NameValueList::Append(std::string_view name, std::string_view value) {
  entries_.emplace_back(std::string(name), std::string(value));
}

std::vector<std::string> NameValueList::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(entries_.size());
  for (const auto& [name, value] : entries_) lines.push_back(name + "=" + value);
  return lines;
}

}  // namespace lumevra
