// A strict reader of LIT's LZX sections for the tests, written from the
// format's description and sharing no code or tables with the encoder. It
// follows the rules of the independent reader: the stream is cut at the
// reset-table entries of the window starts and each piece is read by a
// fresh decoder into exactly one window of output (the last piece: what is
// left). A decoded length that is an exact multiple of the window is
// refused, as that reader fails on it.
//
// Beyond what the format requires it refuses what a careful writer avoids:
// Huffman codes that are not complete, matches that cross a frame end (a
// frame must start a token of its own for its reset-table entry to mean
// anything), runs of equal code lengths over unequal previous lengths
// (decoders differ in which previous length they apply), non-zero padding,
// and reset-table entries that do not point where their frames start.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessarc::testing {

class BadLzx : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a section was made of, for tests that check the encoder's choices.
struct LzxStats {
  int verbatimBlocks = 0;
  int alignedBlocks = 0;
  int uncompressedBlocks = 0;
  int matches = 0;
  int repeatedOffsetMatches[3] = {0, 0, 0};  // by R0, R1, R2
  uint32_t longestMatch = 0;
  uint32_t farthestMatch = 0;  // the largest distance
};

// `stream` may carry padding after the encoded length the reset table
// gives (a DES layer pads to whole blocks).
std::string ReadLzx(std::string_view stream, std::string_view resetTable, uint32_t windowSize,
                    LzxStats* stats = nullptr);

}  // namespace tessarc::testing
