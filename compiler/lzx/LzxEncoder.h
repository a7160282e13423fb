// LZX compression of LIT sections. A section is cut into windows of
// kLzxWindowSize bytes; each window becomes an LZX stream of its own (its
// own E8-translation bit, blocks and trees), because readers decode every
// window with a brand-new decoder, cutting the section's stream at the
// reset-table entries of the window starts. A window that does not
// compress is stored as one uncompressed block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/lzx/LzxFormat.h"
#include "compiler/lzx/LzxParser.h"

namespace tessarc {

struct EncodedLzxWindow {
  std::string bytes;
  // Where each frame of the window starts in `bytes`.
  std::vector<uint32_t> frameStarts;
};

// One window (at most kLzxWindowSize bytes, not empty) as a complete LZX
// stream: compressed, or stored when that is smaller. The same bytes give
// the same stream.
EncodedLzxWindow EncodeLzxWindow(std::string_view window);

// One window as a single uncompressed block.
EncodedLzxWindow StoreLzxWindow(std::string_view window);

// Encodes window after window as EncodeLzxWindow does, keeping its tables
// and buffers from one to the next: after the first window it asks for no
// new memory. One encoder serves one thread.
class LzxWindowEncoder {
 public:
  // Replaces `out` (whose memory is reused) with the stream of `window`.
  void Encode(std::string_view window, EncodedLzxWindow& out);

 private:
  lzx::WindowParser parser_;
};

// How many windows a section encoder is best given at once: enough to
// keep its threads busy, each thread starting once per batch (a thread's
// tables start cold in its core's caches).
inline constexpr size_t kLzxBatchWindows = 8;
// The most threads a section encoder encodes on, its caller's included.
// More finish no sooner on real books, as the pages are read before and
// the EPUB written after, and each one more costs processor time (the
// Debian handbook: 9% less on two than on four, the same wall time).
inline constexpr size_t kLzxThreads = 2;
// The section length from which a second thread is worth its cost. Below
// it, one thread takes less processor time in all, and the wall time a
// second saves is too short to notice (the Debian handbook's 2.1 MB: 100 ms
// of processor and wall time on one thread, 130 ms of processor time and
// 80 ms of wall time on two).
inline constexpr uint64_t kLzxSecondThreadFrom = uint64_t{8} << 20;

// The threads a section of `length` bytes is best encoded on.
constexpr size_t LzxThreadsFor(uint64_t length) { return length >= kLzxSecondThreadFrom ? kLzxThreads : 1; }

// The encoded stream of a whole section and its reset table.
class LzxSectionEncoder {
 public:
  // Encodes on `threads` threads (the caller's included), never more than
  // the processor has cores. The bytes are the same on any number.
  explicit LzxSectionEncoder(size_t threads = 1);

  // Encodes the next windows of the section, side by side on the
  // encoder's threads; all but the section's last window are full. Returns
  // their streams one after the other.
  std::string EncodeWindows(std::string_view windows);

  uint64_t decodedLength() const { return decoded_; }
  uint64_t encodedLength() const { return encoded_; }

  // The reset table: where each frame of the decoded data starts in the
  // encoded stream.
  std::string ResetTable() const;

 private:
  size_t threads_;
  uint64_t decoded_ = 0;
  uint64_t encoded_ = 0;
  std::vector<uint64_t> frameStarts_;
  // One encoder per thread, and the results of a batch's windows.
  std::vector<std::unique_ptr<LzxWindowEncoder>> encoders_;
  std::vector<EncodedLzxWindow> encoded_windows_;
};

}  // namespace tessarc
