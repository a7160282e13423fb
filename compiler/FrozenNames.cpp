/*
 * Packs names and their texts into one block of letters, with an index entry of offsets for each,
 * and answers look-ups by binary search. The order of calls matters: all names first, then Freeze
 * to sort the index, then the look-ups, which go through Find and rest on that order.
 */
#include "compiler/FrozenNames.h"

#include <algorithm>

namespace tessarc {

void FrozenNames::Add(std::string_view name, std::string_view text, uint32_t number) {
  Entry entry{static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(name.size()), 0,
              static_cast<uint32_t>(text.size()), number};
  text_.append(name);
  // A text equal to its name shares the name's letters: "a1" with text "a1" in an empty block
  // stores two letters, both offsets 0.
  entry.textAt = entry.nameAt;
  if (text != name) {
    entry.textAt = static_cast<uint32_t>(text_.size());
    text_.append(text);
  }
  entries_.push_back(entry);
}

void FrozenNames::Freeze() {
  // Only entries move; their offsets into the block stay true.
  std::sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) { return NameOf(a) < NameOf(b); });
  text_.shrink_to_fit();
  entries_.shrink_to_fit();
}

const FrozenNames::Entry* FrozenNames::Find(std::string_view name) const {
  const auto found =
      std::lower_bound(entries_.begin(), entries_.end(), name,
                       [&](const Entry& entry, std::string_view wanted) { return NameOf(entry) < wanted; });
  return found != entries_.end() && NameOf(*found) == name ? &*found : nullptr;
}

std::optional<std::string_view> FrozenNames::TextOf(std::string_view name) const {
  const Entry* entry = Find(name);
  if (entry == nullptr) return std::nullopt;
  return std::string_view(text_).substr(entry->textAt, entry->textLength);
}

std::optional<uint32_t> FrozenNames::NumberOf(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry == nullptr ? std::nullopt : std::optional<uint32_t>(entry->number);
}

}  // namespace tessarc
