// Finding a row of a constant table by its name with one hash and a probe
// or two, the index built when the program is compiled: for the tables that
// every element and attribute of every page is looked up in.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lumevra {

// FNV-1a over the name's bytes.
constexpr uint32_t NameHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// An open-addressing index of `kRows` rows that have a `name`: each slot
// holds a row's position plus one, or 0 when it is free. At least twice as
// many slots as rows keep the probes short. Of rows with the same name, the
// first is found.
template <size_t kRows>
class NameIndex {
 public:
  template <typename Row>
  constexpr explicit NameIndex(const Row (&rows)[kRows]) {
    static_assert(kRows < UINT16_MAX);
    for (size_t i = 0; i < kRows; ++i) {
      size_t slot = NameHash(rows[i].name) & kMask;
      while (slots_[slot] != 0) slot = (slot + 1) & kMask;
      slots_[slot] = static_cast<uint16_t>(i + 1);
    }
  }

  // The row of `rows` (the table the index was built from) named `name`, or
  // null.
  template <typename Row>
  constexpr const Row* Find(const Row (&rows)[kRows], std::string_view name) const {
    for (size_t slot = NameHash(name) & kMask; slots_[slot] != 0; slot = (slot + 1) & kMask)
      if (const Row& row = rows[slots_[slot] - 1]; row.name == name) return &row;
    return nullptr;
  }

 private:
  static constexpr size_t kSlots = std::bit_ceil(2 * kRows);
  static constexpr size_t kMask = kSlots - 1;
  std::array<uint16_t, kSlots> slots_{};
};

}  // namespace lumevra
