#include "compiler/LzxReader.h"

#include <vector>

namespace tessarc::testing {

namespace {

uint64_t Little(std::string_view bytes, size_t at, int size) {
  if (at + size > bytes.size()) throw BadLzx("reset table too short");
  uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Bits in 16-bit little-endian words, most significant bit first.
class BitReader {
 public:
  BitReader(std::string_view bytes, size_t at) : bytes_(bytes), at_(at) {}

  uint32_t Read(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
      if (left_ == 0) {
        if (at_ + 2 > bytes_.size()) throw BadLzx("bit stream past the end of its piece");
        word_ = static_cast<uint32_t>(Little(bytes_, at_, 2));
        at_ += 2;
        left_ = 16;
      }
      value = (value << 1) | ((word_ >> --left_) & 1);
    }
    return value;
  }

  // A stored block's data starts on a word boundary; the decoder skips 1 to
  // 16 bits to reach it (a whole word when none are buffered).
  void SkipToWordBoundary() {
    if (Read(left_ == 0 ? 16 : left_) != 0) throw BadLzx("alignment bits are not zero");
  }

  size_t position() const { return at_; }
  void MoveTo(size_t at) {
    at_ = at;
    left_ = 0;
  }

 private:
  std::string_view bytes_;
  size_t at_;
  uint32_t word_ = 0;
  int left_ = 0;
};

// One fresh decoder over one piece, producing exactly `length` bytes.
std::string DecodePiece(std::string_view piece, uint64_t length) {
  BitReader bits(piece, 0);
  if (bits.Read(1) != 0) throw BadLzx("E8 translation is on");
  std::string out;
  while (out.size() < length) {
    const uint32_t type = bits.Read(3);
    const uint32_t blockLength = bits.Read(24);
    if (type != 3) throw BadLzx("block type " + std::to_string(type) + " is not a stored block");
    if (blockLength == 0 || out.size() + blockLength > length) throw BadLzx("block length runs past the window");
    bits.SkipToWordBoundary();
    size_t at = bits.position();
    for (int r = 0; r < 3; ++r, at += 4)
      if (Little(piece, at, 4) == 0) throw BadLzx("repeated offset R" + std::to_string(r) + " is zero");
    if (at + blockLength > piece.size()) throw BadLzx("stored block past the end of its piece");
    out.append(piece.substr(at, blockLength));
    at += blockLength + blockLength % 2;
    bits.MoveTo(at);
  }
  if (bits.position() != piece.size()) throw BadLzx("piece holds bytes after its window");
  return out;
}

}  // namespace

std::string ReadStoredLzx(std::string_view stream, std::string_view resetTable, uint32_t windowSize) {
  if (Little(resetTable, 0, 4) != 3 || Little(resetTable, 8, 4) != 8 || Little(resetTable, 12, 4) != 0x28)
    throw BadLzx("reset table header");
  const uint64_t entryCount = Little(resetTable, 4, 4);
  const uint64_t decodedLength = Little(resetTable, 16, 8);
  const uint64_t encodedLength = Little(resetTable, 24, 8);
  const uint64_t frameSize = Little(resetTable, 32, 8);
  if (frameSize != 0x8000 || windowSize % frameSize != 0) throw BadLzx("frame size");
  if (resetTable.size() != 0x28 + 8 * entryCount) throw BadLzx("reset table length");
  if (entryCount != (decodedLength + frameSize - 1) / frameSize) throw BadLzx("one entry per frame expected");
  if (encodedLength > stream.size() || stream.size() - encodedLength >= 8) throw BadLzx("encoded length");
  if (decodedLength > 0 && decodedLength % windowSize == 0) throw BadLzx("decoded length is a multiple of the window");
  std::vector<uint64_t> entries;
  for (uint64_t i = 0; i < entryCount; ++i) entries.push_back(Little(resetTable, 0x28 + 8 * i, 8));
  if (!entries.empty() && entries[0] != 0) throw BadLzx("first entry is not 0");

  const std::string_view encoded = stream.substr(0, encodedLength);
  const uint64_t framesPerWindow = windowSize / frameSize;
  std::string out;
  for (uint64_t first = 0; first < entryCount; first += framesPerWindow) {
    const uint64_t start = entries[first];
    const uint64_t end = first + framesPerWindow < entryCount ? entries[first + framesPerWindow] : encodedLength;
    if (start > end || end > encodedLength) throw BadLzx("reset table entries out of order");
    const uint64_t length = std::min<uint64_t>(windowSize, decodedLength - out.size());
    const std::string_view piece = encoded.substr(start, end - start);
    out.append(DecodePiece(piece, length));
    // A stored block keeps its data in order, so each later frame of the
    // window starts at the same distance from the block's data.
    for (uint64_t j = 1; j < framesPerWindow && first + j < entryCount; ++j)
      if (entries[first + j] != start + 16 + j * frameSize) throw BadLzx("frame entry does not point at its frame");
  }
  return out;
}

}  // namespace tessarc::testing
