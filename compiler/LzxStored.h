// LZX framing without compression: each window of a section's data as one
// "uncompressed" block, which every LZX decoder accepts. Readers decode a
// LIT section with a brand-new decoder per window (cutting the stream at
// the reset-table entries of the window starts), so every window starts a
// fresh LZX stream: its own E8-translation bit and its own block header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessarc {

// The window (2^17 bytes) and the frame, the unit of the reset table.
inline constexpr uint32_t kLzxWindowSize = 0x20000;
inline constexpr uint32_t kLzxFrameSize = 0x8000;

// The decoded length a section is given before it is encoded: readers
// fail on a length that is an exact multiple of the window, so such a
// section gets one more (unused) byte.
uint64_t LzxSectionLength(uint64_t dataLength);

class LzxStoredEncoder {
 public:
  // Encodes the next window of the section: at most kLzxWindowSize bytes,
  // and only the last window may be shorter.
  std::string EncodeWindow(std::string_view window);

  uint64_t decodedLength() const { return decoded_; }
  uint64_t encodedLength() const { return encoded_; }

  // The reset table: where each frame of the decoded data starts in the
  // encoded stream.
  std::string ResetTable() const;

 private:
  uint64_t decoded_ = 0;
  uint64_t encoded_ = 0;
  std::vector<uint64_t> frameStarts_;
};

}  // namespace tessarc
