// The DES variant of LIT files, which seals a book's key and encrypts the
// encrypted sections. It is DES (FIPS 46: the same initial and final
// permutations, expansion, key schedule and S-box contents, ECB on 8-byte
// blocks) with two changes in the round function: each S-box takes its six
// input bits in reverse order, and the S-box outputs go through another
// permutation than DES's P. A stock DES library therefore cannot be used.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessarc {

using DesKey = std::array<uint8_t, 8>;

class LitDes {
 public:
  explicit LitDes(const DesKey& key);

  // ECB over whole blocks: `bytes.size()` must be a multiple of 8
  // (std::invalid_argument otherwise).
  std::string Encrypt(std::string_view bytes) const;
  std::string Decrypt(std::string_view bytes) const;

 private:
  std::string Run(std::string_view bytes, bool decrypt) const;
  uint64_t Block(uint64_t block, bool decrypt) const;

  std::array<uint64_t, 16> subkeys_;  // 48 bits each
};

}  // namespace tessarc
