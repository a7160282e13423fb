// Names, each with a text or a number, looked up once no more are added:
// what the book keeps of its pages' anchors until it is written. Their
// letters lie in one block with a sorted index beside, some 20 bytes a
// name beyond its letters where a map node takes about a hundred, so that
// a book of many anchors keeps little more than their names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tessarc {

class FrozenNames {
 public:
  // Adds `name` with `text` (written once when it is the name itself) and
  // `number`. Each name once; Freeze before the first look-up.
  void Add(std::string_view name, std::string_view text, uint32_t number = 0);
  // Takes room for `names` names of `letters` letters in all (texts
  // included), so that adding them copies nothing.
  void Reserve(size_t names, size_t letters) {
    entries_.reserve(names);
    text_.reserve(letters);
  }
  // Adds every name of `map` with its text (a map of strings to strings) or
  // its position (to numbers), emptying the map as it goes so that the two
  // never take their memory at once.
  template <typename Map>
  void TakeAll(Map& map) {
    size_t letters = 0;
    for (const auto& [name, value] : map) letters += name.size() + LettersOf(name, value);
    Reserve(map.size(), letters);
    while (!map.empty()) {
      auto node = map.extract(map.begin());
      if constexpr (std::is_arithmetic_v<typename Map::mapped_type>)
        Add(node.key(), {}, static_cast<uint32_t>(node.mapped()));
      else
        Add(node.key(), node.mapped());
    }
    Freeze();
  }
  void Freeze();

  // The text or number of `name`, when it was added.
  std::optional<std::string_view> TextOf(std::string_view name) const;
  std::optional<uint32_t> NumberOf(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  // Calls `take(name)` for every name, in sorted order.
  template <typename Take>
  void ForEachName(Take take) const {
    for (const Entry& entry : entries_) take(NameOf(entry));
  }

 private:
  struct Entry {
    uint32_t nameAt, nameLength;
    uint32_t textAt, textLength;
    uint32_t number;
  };
  std::string_view NameOf(const Entry& entry) const {
    return std::string_view(text_).substr(entry.nameAt, entry.nameLength);
  }
  const Entry* Find(std::string_view name) const;
  template <typename Value>
  static size_t LettersOf(const std::string& name, const Value& value) {
    if constexpr (std::is_arithmetic_v<Value>)
      return 0;
    else
      return value == name ? 0 : value.size();
  }

  std::string text_;
  std::vector<Entry> entries_;
};

}  // namespace tessarc
