// The LZX window encoder over arbitrary windows, quickly: every input is
// one window, encoded by one encoder that keeps its buffers from input to
// input, as each thread of the section encoder does. Whatever it writes
// must decode to the same bytes with the tests' strict reader. The section
// encoder's threads and windows after the first are fuzz_lzx_section's.
//
// Input: a byte k, then a piece of data (its first 256 bytes count: the
// fuzzer's coverage instrumentation makes every byte encoded cost about two
// microseconds, and a thousand inputs a second need small windows). The
// window is the piece followed by k * 2 more bytes made of copies of it,
// each with its first byte counted up, so that matches of every length and
// the repeated offsets come up. Windows that reach a frame end are
// fuzz_lzx_section's: one costs as much as fifty of these.
#include <algorithm>
#include <string>

#include "compiler/LzxReader.h"
#include "compiler/lit/Bytes.h"
#include "compiler/lzx/LzxEncoder.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The reset table of a section of this one window.
std::string ResetTableOf(const tessarc::EncodedLzxWindow& encoded, size_t windowLength) {
  std::string table;
  for (uint32_t value : {3u, static_cast<uint32_t>(encoded.frameStarts.size()), 8u, 0x28u})
    tessarc::AppendU32(table, value);
  tessarc::AppendU64(table, windowLength);
  tessarc::AppendU64(table, encoded.bytes.size());
  tessarc::AppendU64(table, tessarc::kLzxFrameSize);
  for (uint32_t start : encoded.frameStarts) tessarc::AppendU64(table, start);
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lumevra::fuzz::FuzzInput input(data, size);
  const size_t k = input.Byte();
  const size_t extra = k * 2;
  const std::string_view piece = input.Bytes(256);
  if (piece.empty()) return 0;
  static std::string window;
  window = piece;
  for (size_t copy = 1; window.size() < piece.size() + extra; ++copy) {
    window += piece;
    window[window.size() - piece.size()] = static_cast<char>(piece[0] + copy);
  }
  window.resize(std::min({window.size(), piece.size() + extra, size_t{tessarc::kLzxWindowSize} - 1}));

  static tessarc::LzxWindowEncoder encoder;
  static tessarc::EncodedLzxWindow encoded;
  encoder.Encode(window, encoded);
  try {
    lumevra::fuzz::Check(tessarc::testing::ReadLzx(encoded.bytes, ResetTableOf(encoded, window.size()),
                                                   tessarc::kLzxWindowSize) == window,
                         "the window decodes to other bytes");
  } catch (const tessarc::testing::BadLzx& error) {
    lumevra::fuzz::Fail("the encoded window does not read", error.what());
  }
  return 0;
}
