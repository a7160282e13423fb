// Where the pages of an EPUB keep their markup until the book is written,
// once every page's ids are known: an anonymous temporary file, removed
// when closed, so that a book's pages take disk rather than memory however
// many and large they are.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace tessarc {

class MarkupSpill {
 public:
  MarkupSpill();
  ~MarkupSpill();
  MarkupSpill(const MarkupSpill&) = delete;
  MarkupSpill& operator=(const MarkupSpill&) = delete;

  // A page spills its markup in pieces of at least this many bytes.
  static constexpr size_t kPieceBytes = 1 << 20;

  // Appends `bytes` and gives where they start; false when the file could
  // not take them (none could be made, or the disk is full), and then the
  // page keeps them itself.
  bool Append(std::string_view bytes, uint64_t& offset);
  // The `length` bytes at `offset`; throws std::runtime_error when they
  // cannot be read back.
  void Read(uint64_t offset, size_t length, std::string& into) const;

 private:
  std::FILE* file_ = nullptr;
  uint64_t size_ = 0;
};

}  // namespace tessarc
