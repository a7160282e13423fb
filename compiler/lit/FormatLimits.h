// The limit of the ebook format that a large book reaches first: the
// manifest, the anchor tables and the page-break index hold positions in
// the content of all documents as 32-bit numbers. Past it no ebook can be
// made; nothing is ever cut to fit.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace tessarc {

// The book holds more than the format can count.
class BeyondFormatLimits : public std::runtime_error {
 public:
  BeyondFormatLimits()
      : std::runtime_error(
            "The documents of the book come to more than 4 GB, and an ebook cannot hold more than 4 GB of documents. "
            "Split the book into several ebooks.") {}
};

inline constexpr uint64_t kMaxContentPosition = std::numeric_limits<uint32_t>::max();

// A position in the content of the documents as the format stores it.
inline uint32_t PositionField(uint64_t position) {
  if (position > kMaxContentPosition) throw BeyondFormatLimits();
  return static_cast<uint32_t>(position);
}

}  // namespace tessarc
