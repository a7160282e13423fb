#include "compiler/LzxReader.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tessarc::testing {

namespace {

constexpr uint32_t kFrameSize = 0x8000;

uint64_t Little(std::string_view bytes, size_t at, int size) {
  if (at + size > bytes.size()) throw BadLzx("read past the end of the data");
  uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Bits in 16-bit little-endian words, most significant bit first.
class BitReader {
 public:
  explicit BitReader(std::string_view bytes) : bytes_(bytes) {}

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

  // The rest of the current word, which must be zero.
  void SkipToWordBoundary() {
    if (Read(left_) != 0) throw BadLzx("padding bits are not zero");
  }
  // An uncompressed block's header is followed by 1 to 16 zero bits up to
  // the next word boundary: a whole word when none are left in this one.
  void SkipToBlockData() {
    if (Read(left_ == 0 ? 16 : left_) != 0) throw BadLzx("padding bits are not zero");
  }

  // Bytes of whole words read; valid on a word boundary.
  size_t position() const { return at_; }
  bool onWordBoundary() const { return left_ == 0; }
  void MoveTo(size_t at) {
    at_ = at;
    left_ = 0;
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
  uint32_t word_ = 0;
  int left_ = 0;
};

// A canonical Huffman code given by its code lengths: shorter codes come
// first, equal lengths in symbol order. Only complete codes are accepted.
class Huffman {
 public:
  static constexpr int kLongest = 16;

  Huffman(const std::vector<uint8_t>& lengths, const char* name) {
    for (uint8_t length : lengths) ++count_[length];
    count_[0] = 0;
    int64_t room = 1;  // codes still free at the current length
    for (int length = 1; length <= kLongest; ++length) {
      room = room * 2 - count_[length];
      if (room < 0) throw BadLzx(std::string(name) + " code is over-subscribed");
    }
    if (room != 0) throw BadLzx(std::string(name) + " code is incomplete");
    for (int length = 1; length <= kLongest; ++length)
      for (size_t symbol = 0; symbol < lengths.size(); ++symbol)
        if (lengths[symbol] == length) symbols_.push_back(static_cast<uint16_t>(symbol));
  }

  uint32_t Decode(BitReader& bits) const {
    // `first` is the first code of the current length, `index` the place
    // of its symbol among the symbols in code order.
    uint32_t code = 0, first = 0, index = 0;
    for (int length = 1; length <= kLongest; ++length) {
      code |= bits.Read(1);
      if (code - first < count_[length]) return symbols_[index + code - first];
      index += count_[length];
      first = (first + count_[length]) << 1;
      code <<= 1;
    }
    throw BadLzx("no such code");  // unreachable for a complete code
  }

 private:
  std::array<uint32_t, kLongest + 1> count_{};
  std::vector<uint16_t> symbols_;
};

// Position slots: slots 0-2 repeat a recent offset; slot s >= 4 has
// s/2 - 1 footer bits (at most 17), and each slot's base follows on from
// the one before.
struct Slots {
  std::vector<uint32_t> base, footerBits;

  explicit Slots(uint32_t windowSize) {
    uint32_t next = 0;
    for (uint32_t slot = 0; next < windowSize; ++slot) {
      base.push_back(next);
      footerBits.push_back(slot < 4 ? 0 : std::min<uint32_t>(slot / 2 - 1, 17));
      next += uint32_t{1} << footerBits.back();
    }
  }
};

// One fresh decoder over one piece, producing exactly `length` bytes;
// returns them with where each frame starts in the piece.
class PieceDecoder {
 public:
  PieceDecoder(std::string_view piece, uint32_t windowSize, LzxStats& stats)
      : piece_(piece), bits_(piece), slots_(windowSize), stats_(stats) {
    mainLengths_.assign(256 + 8 * slots_.base.size(), 0);
    lengthLengths_.assign(249, 0);
  }

  std::string Decode(uint64_t length, std::vector<uint64_t>& frameStarts) {
    frameStarts_ = &frameStarts;
    frameStarts.push_back(0);
    if (bits_.Read(1) != 0) throw BadLzx("E8 translation is on");
    while (out_.size() < length) {
      const uint32_t type = bits_.Read(3);
      const uint32_t size = bits_.Read(24);
      if (size == 0 || out_.size() + size > length) throw BadLzx("block length runs past the window");
      if (type == 1 || type == 2)
        CompressedBlock(type == 2, size, length);
      else if (type == 3)
        UncompressedBlock(size, length);
      else
        throw BadLzx("block type " + std::to_string(type));
    }
    if (!bits_.onWordBoundary()) bits_.SkipToWordBoundary();
    if (bits_.position() != piece_.size()) throw BadLzx("piece holds bytes after its window");
    return std::move(out_);
  }

 private:
  // Code lengths as changes to the previous ones, with their own pretree.
  void ReadLengths(std::vector<uint8_t>& lengths, size_t begin, size_t end) {
    std::vector<uint8_t> pretreeLengths(20);
    for (uint8_t& l : pretreeLengths) l = static_cast<uint8_t>(bits_.Read(4));
    const Huffman pretree(pretreeLengths, "pretree");
    for (size_t i = begin; i < end;) {
      const uint32_t symbol = pretree.Decode(bits_);
      size_t run = 1;
      uint8_t value = 0;
      if (symbol <= 16) {
        value = static_cast<uint8_t>((lengths[i] + 17 - symbol) % 17);
      } else if (symbol == 17) {
        run = 4 + bits_.Read(4);
      } else if (symbol == 18) {
        run = 20 + bits_.Read(5);
      } else {
        run = 4 + bits_.Read(1);
        const uint32_t change = pretree.Decode(bits_);
        if (change > 16) throw BadLzx("run of equal lengths without a length");
        if (i + run > end) throw BadLzx("code lengths run past their tree");
        for (size_t k = i; k < i + run; ++k)
          if (lengths[k] != lengths[i]) throw BadLzx("run of equal lengths over unequal previous lengths");
        value = static_cast<uint8_t>((lengths[i] + 17 - change) % 17);
      }
      if (i + run > end) throw BadLzx("code lengths run past their tree");
      std::fill(lengths.begin() + i, lengths.begin() + i + run, value);
      i += run;
    }
  }

  void CompressedBlock(bool aligned, uint32_t size, uint64_t length) {
    ++(aligned ? stats_.alignedBlocks : stats_.verbatimBlocks);
    std::vector<uint8_t> alignedLengths(8);
    if (aligned)
      for (uint8_t& l : alignedLengths) l = static_cast<uint8_t>(bits_.Read(3));
    ReadLengths(mainLengths_, 0, 256);
    ReadLengths(mainLengths_, 256, mainLengths_.size());
    ReadLengths(lengthLengths_, 0, lengthLengths_.size());
    const Huffman main(mainLengths_, "main tree");
    const Huffman lengths(lengthLengths_, "length tree");
    const Huffman alignedCode(aligned ? alignedLengths : std::vector<uint8_t>{1, 1}, "aligned-offset tree");

    const uint64_t end = out_.size() + size;
    while (out_.size() < end) {
      const uint32_t symbol = main.Decode(bits_);
      if (symbol < 256) {
        out_.push_back(static_cast<char>(symbol));
      } else {
        const uint32_t slot = (symbol - 256) / 8;
        uint32_t matchLength = (symbol - 256) % 8 + 2;
        if (matchLength == 9) matchLength += lengths.Decode(bits_);
        uint32_t distance;
        if (slot < 3) {
          distance = repeats_[slot];
          std::swap(repeats_[0], repeats_[slot]);
          ++stats_.repeatedOffsetMatches[slot];
        } else {
          const uint32_t footerBits = slots_.footerBits[slot];
          uint32_t footer;
          if (aligned && footerBits >= 3)
            footer = (bits_.Read(footerBits - 3) << 3) + alignedCode.Decode(bits_);
          else
            footer = bits_.Read(footerBits);
          distance = slots_.base[slot] + footer - 2;
          repeats_ = {distance, repeats_[0], repeats_[1]};
        }
        if (distance == 0 || distance > out_.size()) throw BadLzx("match reaches before the window");
        if (out_.size() + matchLength > end) throw BadLzx("match runs past its block");
        if (out_.size() / kFrameSize != (out_.size() + matchLength - 1) / kFrameSize)
          throw BadLzx("match crosses a frame end");
        for (uint32_t k = 0; k < matchLength; ++k) out_.push_back(out_[out_.size() - distance]);
        ++stats_.matches;
        stats_.longestMatch = std::max(stats_.longestMatch, matchLength);
        stats_.farthestMatch = std::max(stats_.farthestMatch, distance);
      }
      if (out_.size() % kFrameSize == 0) {
        // Each frame ends on a word boundary.
        bits_.SkipToWordBoundary();
        if (out_.size() < length) frameStarts_->push_back(bits_.position());
      }
    }
  }

  void UncompressedBlock(uint32_t size, uint64_t length) {
    ++stats_.uncompressedBlocks;
    bits_.SkipToBlockData();
    size_t at = bits_.position();
    for (uint32_t& r : repeats_) {
      r = static_cast<uint32_t>(Little(piece_, at, 4));
      if (r == 0) throw BadLzx("repeated offset is zero");
      at += 4;
    }
    if (at + size > piece_.size()) throw BadLzx("stored block past the end of its piece");
    for (uint64_t frame = (out_.size() / kFrameSize + 1) * kFrameSize; frame < out_.size() + size && frame < length;
         frame += kFrameSize)
      frameStarts_->push_back(at + (frame - out_.size()));
    out_.append(piece_.substr(at, size));
    at += size + size % 2;
    if (at > piece_.size()) throw BadLzx("stored block past the end of its piece");
    bits_.MoveTo(at);
    if (out_.size() % kFrameSize == 0 && out_.size() < length) frameStarts_->push_back(at);
  }

  std::string_view piece_;
  BitReader bits_;
  Slots slots_;
  LzxStats& stats_;
  std::vector<uint8_t> mainLengths_, lengthLengths_;
  std::array<uint32_t, 3> repeats_ = {1, 1, 1};
  std::string out_;
  std::vector<uint64_t>* frameStarts_ = nullptr;
};

}  // namespace

std::string ReadLzx(std::string_view stream, std::string_view resetTable, uint32_t windowSize, LzxStats* stats) {
  if (Little(resetTable, 0, 4) != 3 || Little(resetTable, 8, 4) != 8 || Little(resetTable, 12, 4) != 0x28)
    throw BadLzx("reset table header");
  const uint64_t entryCount = Little(resetTable, 4, 4);
  const uint64_t decodedLength = Little(resetTable, 16, 8);
  const uint64_t encodedLength = Little(resetTable, 24, 8);
  const uint64_t frameSize = Little(resetTable, 32, 8);
  if (frameSize != kFrameSize || windowSize % frameSize != 0) throw BadLzx("frame size");
  if (resetTable.size() != 0x28 + 8 * entryCount) throw BadLzx("reset table length");
  if (entryCount != (decodedLength + frameSize - 1) / frameSize) throw BadLzx("one entry per frame expected");
  if (encodedLength > stream.size() || stream.size() - encodedLength >= 8) throw BadLzx("encoded length");
  if (decodedLength > 0 && decodedLength % windowSize == 0) throw BadLzx("decoded length is a multiple of the window");
  std::vector<uint64_t> entries;
  for (uint64_t i = 0; i < entryCount; ++i) entries.push_back(Little(resetTable, 0x28 + 8 * i, 8));
  if (!entries.empty() && entries[0] != 0) throw BadLzx("first entry is not 0");

  LzxStats seen;
  const std::string_view encoded = stream.substr(0, encodedLength);
  const uint64_t framesPerWindow = windowSize / frameSize;
  std::string out;
  for (uint64_t first = 0; first < entryCount; first += framesPerWindow) {
    const uint64_t start = entries[first];
    const uint64_t end = first + framesPerWindow < entryCount ? entries[first + framesPerWindow] : encodedLength;
    if (start > end || end > encodedLength) throw BadLzx("reset table entries out of order");
    const uint64_t length = std::min<uint64_t>(windowSize, decodedLength - out.size());
    std::vector<uint64_t> frameStarts;
    out.append(PieceDecoder(encoded.substr(start, end - start), windowSize, seen).Decode(length, frameStarts));
    for (uint64_t j = 0; j < frameStarts.size(); ++j)
      if (entries[first + j] != start + frameStarts[j]) throw BadLzx("frame entry does not point at its frame");
  }
  if (stats != nullptr) *stats = seen;
  return out;
}

}  // namespace tessarc::testing
