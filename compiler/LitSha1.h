// The SHA-1 variant that LIT files use to derive the key that seals a book.
// It is SHA-1 with other initial values and, in a few rounds, other round
// functions; padding, message schedule, constants and rotations are those
// of SHA-1.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tessarc {

using LitSha1Digest = std::array<uint8_t, 20>;

// The digest of `data`, its five words written big-endian.
LitSha1Digest LitSha1(std::string_view data);

}  // namespace tessarc
