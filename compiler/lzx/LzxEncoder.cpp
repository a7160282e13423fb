#include "compiler/lzx/LzxEncoder.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <span>
#include <stdexcept>
#include <thread>

#include "compiler/lzx/HuffmanCode.h"
#include "compiler/lzx/LittleEndian.h"
#include "compiler/lzx/LzxParser.h"

namespace tessarc {

namespace {

using lzx::Token;

// Bits in 16-bit little-endian words, most significant bit first, written
// into a string the caller keeps (and may reuse).
class BitWriter {
 public:
  explicit BitWriter(std::string& bytes) : bytes_(bytes) { bytes_.clear(); }
  void Put(uint32_t value, int count) {
    pending_ = (pending_ << count) | value;
    for (count_ += count; count_ >= 16;) {
      count_ -= 16;
      const auto word = static_cast<uint16_t>(pending_ >> count_);
      bytes_.push_back(static_cast<char>(word & 0xFF));
      bytes_.push_back(static_cast<char>(word >> 8));
    }
  }
  // Zero bits up to the next word boundary, if not on one.
  void AlignToWord() {
    if (count_ > 0) Put(0, 16 - count_);
  }
  size_t size() const { return bytes_.size(); }

 private:
  std::string& bytes_;
  uint64_t pending_ = 0;
  int count_ = 0;
};

struct Code {
  std::vector<uint8_t> lengths;
  std::vector<uint16_t> codes;

  Code(std::span<const uint32_t> frequencies, int maxLength)
      : lengths(HuffmanLengths(frequencies, maxLength)), codes(CanonicalCodes(lengths)) {}
  void Put(BitWriter& bits, uint32_t symbol) const { bits.Put(codes[symbol], lengths[symbol]); }
  uint64_t Cost(std::span<const uint32_t> frequencies) const {
    uint64_t total = 0;
    for (size_t s = 0; s < frequencies.size(); ++s) total += uint64_t{frequencies[s]} * lengths[s];
    return total;
  }
};

// The footer of a match: its formatted offset minus the slot's base.
struct Footer {
  uint32_t bits = 0;   // how many
  uint32_t value = 0;  // 0 for the repeated offsets
};

Footer FooterOf(const Token& token) {
  if (token.IsLiteral() || token.value < lzx::kRepeats) return {};
  const uint32_t slot = lzx::PositionSlot(token.value);
  return {lzx::FooterBits(slot), token.value - lzx::kSlotBases[slot]};
}

// In an aligned-offset block, the low 3 bits of every footer of at least 3
// bits are coded with the aligned-offset tree.
constexpr uint32_t kAlignedBits = 3;

// How often a run of tokens uses each symbol. Fixed arrays: the block
// planner makes one for every piece of a window and copies them as it
// joins pieces.
struct Statistics {
  std::array<uint32_t, lzx::kMainSymbols> main{};
  std::array<uint32_t, lzx::kLengthSymbols> length{};
  std::array<uint32_t, lzx::kAlignedSymbols> aligned{};
  uint64_t footerBits = 0;          // all footers sent as plain bits
  uint64_t plainBitsIfAligned = 0;  // the footer bits left plain in an aligned block
  uint32_t bytes = 0;

  void Add(const Token& token) {
    bytes += token.Size();
    ++main[token.MainSymbol()];
    if (token.HasLengthSymbol()) ++length[token.LengthSymbol()];
    const Footer footer = FooterOf(token);
    footerBits += footer.bits;
    if (footer.bits >= kAlignedBits) {
      ++aligned[footer.value & 7];
      plainBitsIfAligned += footer.bits - kAlignedBits;
    } else {
      plainBitsIfAligned += footer.bits;
    }
  }
  void Add(const Statistics& other) {
    for (size_t s = 0; s < main.size(); ++s) main[s] += other.main[s];
    for (size_t s = 0; s < length.size(); ++s) length[s] += other.length[s];
    for (size_t s = 0; s < aligned.size(); ++s) aligned[s] += other.aligned[s];
    footerBits += other.footerBits;
    plainBitsIfAligned += other.plainBitsIfAligned;
    bytes += other.bytes;
  }
};

// A quick estimate, in bits, of a block coding these tokens: the entropy
// of its symbols, its footers, and about what its trees cost to send.
double EstimatedBlockBits(const Statistics& stats) {
  auto entropy = [](std::span<const uint32_t> frequencies, uint32_t& used) {
    uint64_t total = 0;
    for (uint32_t f : frequencies) total += f;
    double bits = 0;
    for (uint32_t f : frequencies)
      if (f > 0) {
        bits += f * std::log2(static_cast<double>(total) / f);
        ++used;
      }
    return bits;
  };
  uint32_t used = 0, alignedUsed = 0;
  double bits = entropy(stats.main, used) + entropy(stats.length, used);
  const double aligned = entropy(stats.aligned, alignedUsed) + stats.plainBitsIfAligned + 24;
  bits += std::min<double>(static_cast<double>(stats.footerBits), aligned);
  constexpr double kBlockHeaderAndPretrees = 27 + 3 * 80;
  constexpr double kPerCodeLength = 3;
  return bits + kBlockHeaderAndPretrees + kPerCodeLength * used;
}

// One pretree symbol and the plain bits that follow it.
struct PretreeItem {
  uint8_t symbol;
  uint8_t extraBits;
  uint8_t extra;
};

// Code lengths are sent as changes to the previous lengths of the same
// tree (0 before the first block of the stream): symbol d (0-16) sets
// (previous - d) mod 17; 17 and 18 set runs of 4-19 and 20-51 zeros; 19
// followed by a symbol d sets a run of 4 or 5 equal lengths. Runs of 19 are
// only used where the previous lengths are equal too, so that every reading
// of which previous length d applies to gives the same result.
std::vector<PretreeItem> PretreeItems(const uint8_t* lengths, const uint8_t* previous, size_t count) {
  std::vector<PretreeItem> items;
  auto change = [&](size_t i) { return static_cast<uint8_t>((previous[i] + 17 - lengths[i]) % 17); };
  for (size_t i = 0; i < count;) {
    size_t run = 1;
    while (i + run < count && lengths[i + run] == lengths[i] && (lengths[i] == 0 || previous[i + run] == previous[i]))
      ++run;
    if (lengths[i] == 0 && run >= 20) {
      const size_t take = std::min<size_t>(run, 51);
      items.push_back({18, 5, static_cast<uint8_t>(take - 20)});
      i += take;
    } else if (lengths[i] == 0 && run >= 4) {
      items.push_back({17, 4, static_cast<uint8_t>(run - 4)});
      i += run;
    } else if (lengths[i] != 0 && run >= 4) {
      const size_t take = std::min<size_t>(run, 5);
      items.push_back({19, 1, static_cast<uint8_t>(take - 4)});
      items.push_back({change(i), 0, 0});
      i += take;
    } else {
      items.push_back({change(i), 0, 0});
      ++i;
    }
  }
  return items;
}

// Sends lengths[begin, end) with their own pretree.
void PutLengths(BitWriter& bits, const std::vector<uint8_t>& lengths, std::vector<uint8_t>& previous, size_t begin,
                size_t end) {
  const std::vector<PretreeItem> items = PretreeItems(&lengths[begin], &previous[begin], end - begin);
  std::array<uint32_t, lzx::kPretreeSymbols> frequencies{};
  for (const PretreeItem& item : items) ++frequencies[item.symbol];
  const Code pretree(frequencies, lzx::kMaxPretreeLength);
  for (uint8_t length : pretree.lengths) bits.Put(length, 4);
  for (const PretreeItem& item : items) {
    pretree.Put(bits, item.symbol);
    if (item.extraBits > 0) bits.Put(item.extra, item.extraBits);
  }
  std::copy(lengths.begin() + begin, lengths.begin() + end, previous.begin() + begin);
}

// Block boundaries: the tokens are cut into pieces of about this many
// bytes, and neighbouring pieces share a block while one set of trees
// for both is estimated to cost less than two.
constexpr uint32_t kPieceBytes = 8192;

struct Block {
  size_t firstToken, endToken;
  Statistics stats;
};

std::vector<Block> PlanBlocks(const std::vector<Token>& tokens) {
  std::vector<Block> pieces;
  for (size_t t = 0; t < tokens.size();) {
    Block piece{t, t, {}};
    while (piece.endToken < tokens.size() && piece.stats.bytes < kPieceBytes) piece.stats.Add(tokens[piece.endToken++]);
    t = piece.endToken;
    pieces.push_back(std::move(piece));
  }
  std::vector<Block> blocks;
  double blockBits = 0;
  for (Block& piece : pieces) {
    if (!blocks.empty()) {
      Statistics joined = blocks.back().stats;
      joined.Add(piece.stats);
      const double joinedBits = EstimatedBlockBits(joined);
      if (joinedBits <= blockBits + EstimatedBlockBits(piece.stats)) {
        blocks.back().stats = std::move(joined);
        blocks.back().endToken = piece.endToken;
        blockBits = joinedBits;
        continue;
      }
    }
    blockBits = EstimatedBlockBits(piece.stats);
    blocks.push_back(std::move(piece));
  }
  return blocks;
}

// The header of an uncompressed block: two words of block header, then
// the three repeated offsets.
constexpr uint32_t kStoredHeaderSize = 16;

// What storing a window takes.
constexpr size_t StoredSize(size_t windowSize) { return kStoredHeaderSize + windowSize + windowSize % 2; }

// Room for a window's stream: a stored window, and what a compressed one
// that turns out larger may write before the next frame end shows it.
constexpr size_t kStreamRoom = StoredSize(kLzxWindowSize) + 2 * kLzxFrameSize + 1024;

// Compresses the window into `out`; false, leaving `out` unfinished, as
// soon as the result cannot be smaller than the stored window.
bool CompressWindow(uint32_t windowSize, const std::vector<Token>& tokens, EncodedLzxWindow& out) {
  BitWriter bits(out.bytes);
  out.frameStarts.assign(1, 0);
  bits.Put(0, 1);  // no E8 call translation

  std::vector<uint8_t> previousMain(lzx::kMainSymbols, 0), previousLength(lzx::kLengthSymbols, 0);
  uint32_t position = 0;
  for (const Block& block : PlanBlocks(tokens)) {
    const Statistics& stats = block.stats;
    const Code main(stats.main, lzx::kMaxCodeLength);
    const Code length(stats.length, lzx::kMaxCodeLength);
    const Code aligned(stats.aligned, lzx::kMaxAlignedLength);
    const bool useAligned =
        aligned.Cost(stats.aligned) + stats.plainBitsIfAligned + lzx::kAlignedSymbols * 3 < stats.footerBits;

    bits.Put(useAligned ? lzx::kAligned : lzx::kVerbatim, 3);
    bits.Put(stats.bytes, 24);
    if (useAligned)
      for (uint8_t l : aligned.lengths) bits.Put(l, 3);
    PutLengths(bits, main.lengths, previousMain, 0, lzx::kLiterals);
    PutLengths(bits, main.lengths, previousMain, lzx::kLiterals, lzx::kMainSymbols);
    PutLengths(bits, length.lengths, previousLength, 0, lzx::kLengthSymbols);

    for (size_t t = block.firstToken; t < block.endToken; ++t) {
      const Token& token = tokens[t];
      main.Put(bits, token.MainSymbol());
      if (token.HasLengthSymbol()) length.Put(bits, token.LengthSymbol());
      const Footer footer = FooterOf(token);
      if (useAligned && footer.bits >= kAlignedBits) {
        bits.Put(footer.value >> kAlignedBits, footer.bits - kAlignedBits);
        aligned.Put(bits, footer.value & 7);
      } else if (footer.bits > 0) {
        bits.Put(footer.value, footer.bits);
      }
      position += token.Size();
      // Every frame ends on a word boundary; the reset table points at the
      // next one.
      if (position % kLzxFrameSize == 0) {
        bits.AlignToWord();
        if (bits.size() >= StoredSize(windowSize)) return false;
        if (position < windowSize) out.frameStarts.push_back(static_cast<uint32_t>(bits.size()));
      }
    }
  }
  bits.AlignToWord();
  return bits.size() < StoredSize(windowSize);
}

}  // namespace

namespace {

void StoreWindow(std::string_view window, EncodedLzxWindow& out) {
  out.frameStarts.clear();
  out.bytes.clear();
  // Every frame starts at the same place within the block's data as
  // within the window: one stored block spans them all.
  for (uint32_t frame = 0; frame < window.size(); frame += kLzxFrameSize)
    out.frameStarts.push_back(frame == 0 ? 0 : kStoredHeaderSize + frame);
  // E8 translation off (1 bit), block type (3 bits), block length (24
  // bits), then 4 zero bits that bring it to a word boundary.
  const uint32_t header = (lzx::kUncompressed << 28) | (static_cast<uint32_t>(window.size()) << 4);
  out.bytes.reserve(kStoredHeaderSize + window.size() + 1);
  AppendU16(out.bytes, static_cast<uint16_t>(header >> 16));
  AppendU16(out.bytes, static_cast<uint16_t>(header & 0xFFFF));
  for (uint32_t r = 0; r < lzx::kRepeats; ++r) AppendU32(out.bytes, 1);
  out.bytes.append(window);
  if (window.size() % 2 != 0) out.bytes.push_back('\0');  // blocks end on a word boundary
}

}  // namespace

EncodedLzxWindow StoreLzxWindow(std::string_view window) {
  EncodedLzxWindow out;
  StoreWindow(window, out);
  return out;
}

void LzxWindowEncoder::Encode(std::string_view window, EncodedLzxWindow& out) {
  if (window.empty() || window.size() > kLzxWindowSize) throw std::logic_error("an LZX window holds 1 to 2^17 bytes");
  // Reserved once: the stream never outgrows it, so `out` asks for no
  // memory again however the windows after it compress.
  out.bytes.reserve(kStreamRoom);
  if (!CompressWindow(static_cast<uint32_t>(window.size()), parser_.Parse(window), out)) StoreWindow(window, out);
}

EncodedLzxWindow EncodeLzxWindow(std::string_view window) {
  EncodedLzxWindow out;
  LzxWindowEncoder().Encode(window, out);
  return out;
}

LzxSectionEncoder::LzxSectionEncoder(size_t threads)
    : threads_(std::clamp<size_t>(threads, 1, std::max(1u, std::thread::hardware_concurrency()))) {}

std::string LzxSectionEncoder::EncodeWindows(std::string_view windows) {
  if (decoded_ % kLzxWindowSize != 0) throw std::logic_error("LZX windows must be full except for the last");
  std::vector<std::string_view> pieces;
  for (size_t at = 0; at < windows.size(); at += kLzxWindowSize) pieces.push_back(windows.substr(at, kLzxWindowSize));

  // Windows are independent streams: encode them on several threads, each
  // with its own encoder, taking the next window not yet taken. Encoders
  // and the windows' results keep their memory for the next batch.
  if (encoded_windows_.size() < pieces.size()) encoded_windows_.resize(pieces.size());
  std::vector<EncodedLzxWindow>& encoded = encoded_windows_;
  std::vector<std::exception_ptr> failures(pieces.size());
  std::atomic<size_t> next = 0;
  auto work = [&](LzxWindowEncoder& encoder) {
    for (size_t i; (i = next++) < pieces.size();) try {
        encoder.Encode(pieces[i], encoded[i]);
      } catch (...) {
        failures[i] = std::current_exception();
      }
  };
  const size_t threads = std::min(pieces.size(), threads_);
  while (encoders_.size() < threads) encoders_.push_back(std::make_unique<LzxWindowEncoder>());
  std::vector<std::jthread> helpers;
  for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work, std::ref(*encoders_[t]));
  work(*encoders_[0]);
  helpers.clear();  // joins them
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);

  std::string out;
  size_t total = 0;
  for (size_t i = 0; i < pieces.size(); ++i) total += encoded[i].bytes.size();
  out.reserve(total);
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (uint32_t start : encoded[i].frameStarts) frameStarts_.push_back(encoded_ + out.size() + start);
    out.append(encoded[i].bytes);
    decoded_ += pieces[i].size();
  }
  encoded_ += out.size();
  return out;
}

std::string LzxSectionEncoder::ResetTable() const {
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
