// The LZX compression format as LIT sections use it (the profile of CAB
// files): a window of 2^17 bytes, output counted in frames of 32 KiB, and a
// stream that restarts at every window, since readers decode each window
// with a fresh decoder.
//
// An LZX stream is a sequence of bits read in 16-bit little-endian words,
// most significant bit first. It opens with one bit for the E8 call
// translation (always off here) and then holds blocks: verbatim, aligned
// offset or uncompressed. A compressed block codes literals and matches
// with Huffman trees whose code lengths it transmits first; a match is a
// length of 2 to 257 bytes and a "formatted offset": 0, 1 and 2 repeat one
// of the three most recent distances (R0, R1, R2), any other value is the
// distance plus 2. At every frame end the stream skips to a word boundary,
// and the reset table records where the next frame starts. A match never
// runs across a frame end here: the frame's entry would then point into
// the middle of a token, where no decoder can start (calibre's decoder
// happens to accept such a match, re-aligning after it, but the entry
// still means nothing).
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace tessarc {

// The window (2^17 bytes) and the frame, the unit of the reset table.
inline constexpr uint32_t kLzxWindowSize = 0x20000;
inline constexpr uint32_t kLzxFrameSize = 0x8000;

// The decoded length a section is given before it is encoded: readers
// fail on a length that is an exact multiple of the window, so such a
// section gets one more (unused) byte.
constexpr uint64_t LzxSectionLength(uint64_t dataLength) {
  return dataLength > 0 && dataLength % kLzxWindowSize == 0 ? dataLength + 1 : dataLength;
}

namespace lzx {

enum BlockType : uint32_t { kVerbatim = 1, kAligned = 2, kUncompressed = 3 };

inline constexpr uint32_t kMinMatch = 2;
inline constexpr uint32_t kMaxMatch = 257;
inline constexpr uint32_t kRepeats = 3;  // R0, R1, R2
// The largest distance: formatted offsets must fit the window's slots.
inline constexpr uint32_t kMaxDistance = kLzxWindowSize - 3;

// The main tree codes a literal (0-255) or a match's position slot
// together with its length header: the length minus 2, where 7 means "7 or
// more, the rest follows in the length tree".
inline constexpr uint32_t kLiterals = 256;
inline constexpr uint32_t kLengthHeaders = 8;
inline constexpr uint32_t kPositionSlots = 34;  // for a window of 2^17
inline constexpr uint32_t kMainSymbols = kLiterals + kPositionSlots * kLengthHeaders;
inline constexpr uint32_t kLengthSymbols = kMaxMatch - kMinMatch - (kLengthHeaders - 1) + 1;  // 249
inline constexpr uint32_t kAlignedSymbols = 8;
inline constexpr uint32_t kPretreeSymbols = 20;

// Longest codes: main and length trees send their lengths as values 0-16,
// the pretree in 4 bits, the aligned-offset tree in 3 bits.
inline constexpr int kMaxCodeLength = 16;
inline constexpr int kMaxPretreeLength = 15;
inline constexpr int kMaxAlignedLength = 7;

// Every position slot covers a range of formatted offsets: its base plus
// a footer of FooterBits(slot) bits. Slots 0-2 are the repeated offsets.
constexpr uint32_t FooterBits(uint32_t slot) { return slot < 4 ? 0 : std::min<uint32_t>(slot / 2 - 1, 17); }

inline constexpr std::array<uint32_t, kPositionSlots> kSlotBases = [] {
  std::array<uint32_t, kPositionSlots> bases{};
  for (uint32_t slot = 1; slot < kPositionSlots; ++slot)
    bases[slot] = bases[slot - 1] + (uint32_t{1} << FooterBits(slot - 1));
  return bases;
}();

// The slot of a formatted offset: below 4 the offset itself, above that two
// slots per power of two, told apart by the bit below the leading one.
constexpr uint32_t PositionSlot(uint32_t formattedOffset) {
  if (formattedOffset < 4) return formattedOffset;
  const uint32_t top = std::bit_width(formattedOffset) - 1;
  return 2 * top + ((formattedOffset >> (top - 1)) & 1);
}

static_assert(kSlotBases[kPositionSlots - 1] + (uint32_t{1} << FooterBits(kPositionSlots - 1)) == kMaxDistance + 3);
static_assert(PositionSlot(kMaxDistance + 2) == kPositionSlots - 1);

}  // namespace lzx
}  // namespace tessarc
