#include "compiler/lzx/LzxParser.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "compiler/lzx/HuffmanCode.h"

namespace tessarc::lzx {

namespace {

// Length of the common prefix of a and b, at most `limit`.
inline uint32_t CommonLength(const uint8_t* a, const uint8_t* b, uint32_t limit) {
  uint32_t n = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; n + 8 <= limit; n += 8) {
      uint64_t x, y;
      std::memcpy(&x, a + n, 8);
      std::memcpy(&y, b + n, 8);
      if (x != y) return n + static_cast<uint32_t>(std::countr_zero(x ^ y) >> 3);
    }
  }
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

struct Match {
  uint32_t length;
  uint32_t distance;
};

// Positions of the window chained by a hash of the `prefix` bytes that
// start there: each position links to the previous one with the same hash.
// Positions less than 16 bytes from the end are not hashed.
class HashChains {
 public:
  static constexpr uint32_t kTail = 16;

  HashChains(uint32_t prefix, int depth) : prefix_(prefix), depth_(depth) {}

  // Starts over on a new window. The tables keep their memory from one
  // window to the next and are not cleared: links hold positions stamped
  // with the window's base, which grows from window to window, so that a
  // link below the base belongs to an earlier window and ends the chain.
  void Reset(const uint8_t* data, uint32_t size) {
    data_ = data;
    base_ += size_;
    size_ = size;
    if (head_.empty() || base_ > std::numeric_limits<uint32_t>::max() - kLzxWindowSize) {
      head_.assign(kHeads, 0);
      base_ = 1;
    }
    if (previous_.size() < size) previous_.resize(kLzxWindowSize);
  }

  void Insert(uint32_t pos) {
    if (pos + kTail > size_) return;
    uint32_t& head = head_[Hash(pos)];
    previous_[pos] = head;
    head = base_ + pos;
  }

  // Inserts `pos` and appends to `out` the matches found there of up to
  // `limit` bytes, nearest first, each longer than the one before; returns
  // how many.
  uint32_t Find(uint32_t pos, uint32_t limit, Match* out) {
    if (pos + kTail > size_) return 0;
    uint32_t& head = head_[Hash(pos)];
    uint32_t link = head;
    previous_[pos] = link;
    head = base_ + pos;
    const uint8_t* here = data_ + pos;
    uint32_t best = kMinMatch - 1, count = 0;
    for (int steps = depth_; link >= base_ && pos - (link - base_) <= kMaxDistance && steps > 0;
         --steps, link = previous_[link - base_]) {
      const uint32_t candidate = link - base_;
      const uint8_t* there = data_ + candidate;
      if (there[best] != here[best]) continue;  // cannot be longer
      const uint32_t length = CommonLength(here, there, limit);
      if (length <= best) continue;
      best = length;
      out[count++] = {length, pos - candidate};
      if (length == limit) break;
    }
    return count;
  }

 private:
  static constexpr int kHashBits = 16;
  static constexpr uint32_t kHeads = 1u << kHashBits;

  uint32_t Hash(uint32_t pos) const {
    uint64_t low, high;
    std::memcpy(&low, data_ + pos, 8);
    std::memcpy(&high, data_ + pos + 8, 8);
    // Keep the first `prefix_` bytes (little-endian: the low ones).
    if (prefix_ < 8) {
      low &= (uint64_t{1} << 8 * prefix_) - 1;
      high = 0;
    } else if (prefix_ < 16) {
      high &= (uint64_t{1} << 8 * (prefix_ - 8)) - 1;
    }
    const uint64_t mixed = (low ^ (high * 0xC2B2AE3D27D4EB4Full)) * 0x9E3779B97F4A7C15ull;
    return static_cast<uint32_t>(mixed >> (64 - kHashBits));
  }

  const uint8_t* data_ = nullptr;
  uint32_t size_ = 0;
  uint32_t base_ = 1;  // the stamp of the window's first position; 0 is no link
  uint32_t prefix_;
  int depth_;
  std::vector<uint32_t> head_;
  std::vector<uint32_t> previous_;
};

// The matches at a position from two chains: the 4-byte one finds the
// nearest matches, the 12-byte one long matches further back that the
// short chain would need many steps to reach.
class MatchFinder {
 public:
  static constexpr uint32_t kMostMatches = 2 * kMaxMatch;

  MatchFinder() : short_(kShortPrefix, kShortDepth), long_(kLongPrefix, kLongDepth) {}

  void Reset(const uint8_t* data, uint32_t size) {
    short_.Reset(data, size);
    long_.Reset(data, size);
  }

  void Insert(uint32_t pos) {
    short_.Insert(pos);
    long_.Insert(pos);
  }

  // As HashChains::Find, over both chains.
  uint32_t Find(uint32_t pos, uint32_t limit, Match* out) {
    std::array<Match, kMaxMatch> near, far;
    const uint32_t nearCount = short_.Find(pos, limit, near.data());
    const uint32_t farCount = long_.Find(pos, limit, far.data());
    uint32_t count = 0, best = kMinMatch - 1;
    for (uint32_t i = 0, j = 0; i < nearCount || j < farCount;) {
      const bool takeNear = j == farCount || (i < nearCount && near[i].distance <= far[j].distance);
      const Match match = takeNear ? near[i++] : far[j++];
      if (match.length > best) {
        best = match.length;
        out[count++] = match;
      }
    }
    return count;
  }

 private:
  // Candidates looked at in each chain: enough for the long chain to find
  // runs of several words in text, few enough to keep the parse quick.
  static constexpr uint32_t kShortPrefix = 4;
  static constexpr int kShortDepth = 4;
  static constexpr uint32_t kLongPrefix = 12;
  static constexpr int kLongDepth = 8;

  HashChains short_, long_;
};

// The repeated offsets after a match with the formatted offset `value`.
void UpdateRepeats(std::array<uint32_t, kRepeats>& repeats, uint32_t value) {
  if (value == 0) return;
  if (value < kRepeats) {
    std::swap(repeats[0], repeats[value]);
    return;
  }
  repeats[2] = repeats[1];
  repeats[1] = repeats[0];
  repeats[0] = value - 2;
}

// Estimated bits of every token, by which the parse compares its choices.
// Literals are priced by how often the window uses each byte (plus a bit
// for the share of the main tree that matches take); matches by a fixed
// estimate that rises with the position slot, plus their footer bits.
class Prices {
 public:
  Prices() {
    for (uint32_t slot = 0; slot < kPositionSlots; ++slot)
      for (uint32_t length = kMinMatch; length <= kMaxMatch; ++length) {
        const uint32_t header = std::min(length - kMinMatch, kLengthHeaders - 1);
        uint32_t bits = (slot < 4 ? 7 : std::min<uint32_t>(9 + slot / 4, 15)) + FooterBits(slot);
        if (header == kLengthHeaders - 1) bits += std::min<uint32_t>(4 + (length - kMinMatch - header) / 8, 12);
        match_[slot][length] = static_cast<uint16_t>(bits);
      }
  }

  // Prices the literals of a new window.
  void Reset(std::string_view window) {
    literalSum_.reserve(kLzxWindowSize + 1);
    std::vector<uint32_t> counts(kLiterals, 0);
    for (unsigned char byte : window) ++counts[byte];
    const std::vector<uint8_t> lengths = HuffmanLengths(counts, kMaxCodeLength - 1);
    literalSum_.resize(window.size() + 1);
    literalSum_[0] = 0;
    for (size_t i = 0; i < window.size(); ++i)
      literalSum_[i + 1] = literalSum_[i] + lengths[static_cast<unsigned char>(window[i])] + 1;
  }

  // What coding [from, from + length) as a match saves against literals.
  int32_t Gain(uint32_t from, uint32_t length, uint32_t value) const {
    return static_cast<int32_t>(literalSum_[from + length] - literalSum_[from]) - match_[PositionSlot(value)][length];
  }

 private:
  std::vector<uint32_t> literalSum_;  // literal bits from the window's start
  std::array<std::array<uint16_t, kMaxMatch + 1>, kPositionSlots> match_;
};

// How far a match may be shortened to let the next token gain more.
constexpr uint32_t kEndAdjustment = 1;

}  // namespace

class WindowParser::Parser {
 public:
  void Parse(std::string_view window, std::vector<Token>& tokens) {
    data_ = reinterpret_cast<const uint8_t*>(window.data());
    size_ = static_cast<uint32_t>(window.size());
    prices_.Reset(window);
    finder_.Reset(data_, size_);
    inserted_ = 0;
    repeats_ = {1, 1, 1};
    for (Found& found : found_) found.pos = std::numeric_limits<uint32_t>::max();
    tokens.clear();
    next_ = {};
    for (uint32_t pos = 0; pos < size_;) {
      // BestEnd has often weighed this position already, under the same
      // repeated offsets.
      Choice current = next_.pos == pos ? next_.choice : Best(pos);
      // A match one byte later that gains more wins over this one.
      while (current.length > 0 && pos + 1 < size_) {
        const Choice next = Best(pos + 1);
        if (next.gain <= current.gain) break;
        tokens.push_back({0, data_[pos++]});
        current = next;
      }
      if (current.length == 0) {
        tokens.push_back({0, data_[pos++]});
        continue;
      }
      current.length = BestEnd(pos, current);
      // The literals just before a match often continue it backwards.
      const uint32_t distance = current.value < kRepeats ? repeats_[current.value] : current.value - 2;
      uint32_t start = pos;
      while (!tokens.empty() && tokens.back().IsLiteral() && start > distance && start % kLzxFrameSize != 0 &&
             current.length < kMaxMatch && data_[start - 1] == data_[start - 1 - distance]) {
        tokens.pop_back();
        --start;
        ++current.length;
      }
      tokens.push_back({current.length, current.value});
      UpdateRepeats(repeats_, current.value);
      pos = start + current.length;
    }
  }

 private:
  struct Choice {
    uint32_t length = 0;  // 0: no match gains anything
    uint32_t value = 0;
    int32_t gain = 0;
  };

  // The matches found at a position, kept for the few positions the parse
  // may look at more than once (the finder inserts each position once).
  struct Found {
    uint32_t pos = std::numeric_limits<uint32_t>::max();
    uint32_t count = 0;
    std::array<Match, MatchFinder::kMostMatches> matches;
  };

  const Found& MatchesAt(uint32_t pos, uint32_t limit) {
    Found& found = found_[pos % found_.size()];
    if (found.pos != pos) {
      found.pos = pos;
      found.count = 0;
      // The parse only comes back to the last few positions it looked at,
      // which the cache holds; the finder cannot search a position again.
      if (pos < inserted_) return found;
      while (inserted_ < pos) finder_.Insert(inserted_++);
      found.count = finder_.Find(pos, limit, found.matches.data());
      inserted_ = pos + 1;
    }
    return found;
  }

  // The match that gains most at `pos` under the current repeated offsets.
  Choice Best(uint32_t pos) {
    Choice choice;
    const uint32_t frameEnd = std::min(size_, (pos / kLzxFrameSize + 1) * kLzxFrameSize);
    const uint32_t limit = std::min(kMaxMatch, frameEnd - pos);
    if (limit < kMinMatch) return choice;
    auto consider = [&](uint32_t length, uint32_t value) {
      const int32_t gain = prices_.Gain(pos, length, value);
      if (gain > choice.gain) choice = {length, value, gain};
    };
    for (uint32_t r = 0; r < kRepeats; ++r) {
      if (repeats_[r] > pos) continue;
      const uint32_t length = CommonLength(data_ + pos, data_ + pos - repeats_[r], limit);
      if (length >= kMinMatch) consider(length, r);
    }
    const Found& found = MatchesAt(pos, limit);
    for (uint32_t k = 0; k < found.count; ++k) consider(found.matches[k].length, found.matches[k].distance + 2);
    return choice;
  }

  // The length for the match `current` at `pos` (at most its own) that
  // gains most together with the best token after it. The positions are
  // tried in order, as the finder must see them.
  uint32_t BestEnd(uint32_t pos, const Choice& current) {
    const std::array<uint32_t, kRepeats> before = repeats_;
    UpdateRepeats(repeats_, current.value);
    const uint32_t shortest = std::max(kMinMatch, current.length - std::min(current.length, kEndAdjustment));
    int32_t bestTotal = std::numeric_limits<int32_t>::min();
    uint32_t bestLength = current.length;
    next_ = {};
    for (uint32_t length = shortest; length <= current.length; ++length) {
      const uint32_t after = pos + length;
      const Choice next = after < size_ ? Best(after) : Choice{};
      const int32_t total = prices_.Gain(pos, length, current.value) + next.gain;
      if (total >= bestTotal) {
        bestTotal = total;
        bestLength = length;
        next_ = after < size_ ? Pending{after, next} : Pending{};
      }
    }
    repeats_ = before;
    return bestLength;
  }

  const uint8_t* data_ = nullptr;
  uint32_t size_ = 0;
  Prices prices_;
  MatchFinder finder_;
  uint32_t inserted_ = 0;  // positions below are in the finder
  std::array<uint32_t, kRepeats> repeats_ = {1, 1, 1};
  std::array<Found, 8> found_;
  // The choice BestEnd found at the end of the match it settled on, made
  // under the repeated offsets that follow that match.
  struct Pending {
    uint32_t pos = std::numeric_limits<uint32_t>::max();
    Choice choice;
  };
  Pending next_;
};

// A window has at most as many tokens as bytes.
WindowParser::WindowParser() : parser_(std::make_unique<Parser>()) { tokens_.reserve(kLzxWindowSize); }
WindowParser::~WindowParser() = default;

const std::vector<Token>& WindowParser::Parse(std::string_view window) {
  parser_->Parse(window, tokens_);
  return tokens_;
}

std::vector<Token> ParseWindow(std::string_view window) { return WindowParser().Parse(window); }

}  // namespace tessarc::lzx
