// Length-limited canonical Huffman codes, as LZX transmits them: only the
// code length of every symbol is sent, and both sides derive the codes from
// the lengths (shorter codes first, equal lengths in symbol order).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessarc {

// Code lengths (0 = unused) for symbols with the given frequencies, none
// longer than `maxLength`. The code is always complete (every bit string
// starts a code): when fewer than two symbols occur, the first unused ones
// take the missing places, since decoders may refuse a code of one symbol
// or of none. Needs 2 to 2^maxLength symbols.
std::vector<uint8_t> HuffmanLengths(std::span<const uint32_t> frequencies, int maxLength);

// The canonical code of every symbol with a length (bits read from the
// most significant end); 0 for unused symbols.
std::vector<uint16_t> CanonicalCodes(const std::vector<uint8_t>& lengths);

}  // namespace tessarc
