// The SHA-1 variant that LIT files use to derive the key that seals a book.
// It is SHA-1 with other initial values and, in a few rounds, other round
// functions; padding, message schedule, constants and rotations are those
// of SHA-1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessarc {

using LitSha1Digest = std::array<uint8_t, 20>;

// The digest of `data`, its five words written big-endian.
LitSha1Digest LitSha1(std::string_view data);

// The same digest of data handed over in pieces.
class LitSha1Hasher {
 public:
  LitSha1Hasher();
  void Add(std::string_view data);
  // The digest of everything added so far; more may be added after.
  LitSha1Digest Digest() const;

 private:
  uint32_t state_[5];
  std::string pending_;  // fewer than 64 bytes not yet processed
  uint64_t length_ = 0;
};

}  // namespace tessarc
