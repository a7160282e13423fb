#include "compiler/LzxStored.h"

#include <stdexcept>

#include "compiler/Bytes.h"

namespace tessarc {

namespace {

constexpr uint32_t kUncompressedBlock = 3;
// The header before the data: two 16-bit words of block header, then the
// three repeated-match offsets R0, R1, R2.
constexpr uint32_t kHeaderSize = 16;

}  // namespace

uint64_t LzxSectionLength(uint64_t dataLength) {
  return dataLength > 0 && dataLength % kLzxWindowSize == 0 ? dataLength + 1 : dataLength;
}

std::string LzxStoredEncoder::EncodeWindow(std::string_view window) {
  if (window.empty() || window.size() > kLzxWindowSize || decoded_ % kLzxWindowSize != 0)
    throw std::logic_error("LZX windows must be full except for the last");

  // Every frame of the window starts at the same place within the block's
  // data as within the window: one stored block spans them all.
  for (uint64_t frame = 0; frame < window.size(); frame += kLzxFrameSize)
    frameStarts_.push_back(frame == 0 ? encoded_ : encoded_ + kHeaderSize + frame);

  // The bit stream is read in 16-bit little-endian words, most significant
  // bit first: E8 translation off (1 bit), block type (3 bits), block length
  // (24 bits), then 4 zero bits that bring it to a word boundary.
  const uint32_t header = (kUncompressedBlock << 28) | (static_cast<uint32_t>(window.size()) << 4);
  std::string out;
  out.reserve(kHeaderSize + window.size() + 1);
  AppendU16(out, static_cast<uint16_t>(header >> 16));
  AppendU16(out, static_cast<uint16_t>(header & 0xFFFF));
  for (int r = 0; r < 3; ++r) AppendU32(out, 1);
  out.append(window);
  if (window.size() % 2 != 0) out.push_back('\0');  // blocks end on a word boundary

  decoded_ += window.size();
  encoded_ += out.size();
  return out;
}

std::string LzxStoredEncoder::ResetTable() const {
  std::string table;
  AppendU32(table, 3);  // version
  AppendU32(table, static_cast<uint32_t>(frameStarts_.size()));
  AppendU32(table, 8);     // entry size
  AppendU32(table, 0x28);  // header size
  AppendU64(table, decoded_);
  AppendU64(table, encoded_);
  AppendU64(table, kLzxFrameSize);
  for (uint64_t start : frameStarts_) AppendU64(table, start);
  return table;
}

}  // namespace tessarc
