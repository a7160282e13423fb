/*
 * Hashes data by feeding 64-byte blocks to ProcessBlock, which folds each into five 32-bit state
 * words. Add accepts input cut anywhere and holds back the incomplete last block in pending_,
 * while Digest pads and processes copies of the state and that remainder, so the hasher itself is
 * unchanged and can go on. LitSha1 runs the two in turn for data held in one piece.
 */
#include "compiler/LitSha1.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace tessarc {

namespace {

constexpr uint32_t kInitialValues[5] = {0x32107654, 0x23016745, 0xC4E680A2, 0xDC679823, 0xD0857A34};

// `bits` must be 1 to 31, since a shift by 32 is undefined for a 32-bit value; the callers pass 1,
// 5 and 30.
uint32_t RotateLeft(uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

uint32_t Choose(uint32_t b, uint32_t c, uint32_t d) { return (b & c) | (~b & d); }
uint32_t Parity(uint32_t b, uint32_t c, uint32_t d) { return b ^ c ^ d; }
uint32_t Majority(uint32_t b, uint32_t c, uint32_t d) { return (b & c) | (b & d) | (c & d); }

// The round function of round `t`: SHA-1's choice per group of twenty
// rounds, except for the rounds the variant changes.
uint32_t RoundFunction(int t, uint32_t b, uint32_t c, uint32_t d) {
  // Tested before the ranges below, so the listed rounds override their group: round 3 takes
  // Parity where t < 20 would give Choose.
  switch (t) {
    case 3:
    case 10:
    case 15:
    case 51:
      return Parity(b, c, d);
    case 26:
    case 68:
      return Choose(b, c, d);
    case 31:
      return Majority(b, c, d);
    // The sum wraps modulo 2^32 and `d` plays no part in these two rounds.
    case 6:
    case 42:
      return (b + c) ^ c;
    default:
      break;
  }
  if (t < 20) return Choose(b, c, d);
  if (t < 40 || t >= 60) return Parity(b, c, d);
  return Majority(b, c, d);
}

uint32_t RoundConstant(int t) {
  if (t < 20) return 0x5A827999;
  if (t < 40) return 0x6ED9EBA1;
  if (t < 60) return 0x8F1BBCDC;
  return 0xCA62C1D6;
}

void ProcessBlock(uint32_t state[5], const unsigned char* block) {
  uint32_t w[80];
  for (int t = 0; t < 16; ++t)
    w[t] = (uint32_t{block[4 * t]} << 24) | (uint32_t{block[4 * t + 1]} << 16) | (uint32_t{block[4 * t + 2]} << 8) |
           block[4 * t + 3];
  for (int t = 16; t < 80; ++t) w[t] = RotateLeft(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);

  uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
  for (int t = 0; t < 80; ++t) {
    // Computed from the old a to e, so it has to come before the shifting below overwrites them.
    const uint32_t next = RotateLeft(a, 5) + RoundFunction(t, b, c, d) + e + w[t] + RoundConstant(t);
    e = d;
    d = c;
    c = RotateLeft(b, 30);
    b = a;
    a = next;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
}

}  // namespace

LitSha1Hasher::LitSha1Hasher() { std::copy(std::begin(kInitialValues), std::end(kInitialValues), state_); }

void LitSha1Hasher::Add(std::string_view data) {
  length_ += data.size();
  // A block begun earlier is completed first. With 60 bytes pending and 10 new ones, 4 fill the
  // block and 6 go on below. The early return keeps a block that is still short from being
  // overwritten by the final assign.
  if (!pending_.empty()) {
    const size_t taken = std::min(data.size(), 64 - pending_.size());
    pending_.append(data.substr(0, taken));
    data.remove_prefix(taken);
    if (pending_.size() < 64) return;
    ProcessBlock(state_, reinterpret_cast<const unsigned char*>(pending_.data()));
    pending_.clear();
  }
  const size_t whole = data.size() / 64 * 64;
  for (size_t at = 0; at < whole; at += 64)
    ProcessBlock(state_, reinterpret_cast<const unsigned char*>(data.data() + at));
  pending_.assign(data.substr(whole));
}

LitSha1Digest LitSha1Hasher::Digest() const {
  uint32_t state[5];
  std::copy(std::begin(state_), std::end(state_), state);
  // The usual padding: 0x80, zeros, then the message length in bits as a
  // big-endian 64-bit number, filling one or two last blocks.
  std::string tail = pending_;
  tail.push_back('\x80');
  // The size already counts the 0x80 byte, and 8 length bytes follow. So 55 pending bytes give 56
  // and one block, while 56 give 57, are stretched to 120 and make two blocks.
  tail.resize(tail.size() <= 56 ? 56 : 120, '\0');
  const uint64_t bits = length_ * 8;
  for (int shift = 56; shift >= 0; shift -= 8) tail.push_back(static_cast<char>((bits >> shift) & 0xFF));
  for (size_t at = 0; at < tail.size(); at += 64)
    ProcessBlock(state, reinterpret_cast<const unsigned char*>(tail.data() + at));

  LitSha1Digest digest;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<uint8_t>(state[i] >> (24 - 8 * j));
  return digest;
}

LitSha1Digest LitSha1(std::string_view data) {
  LitSha1Hasher hasher;
  hasher.Add(data);
  return hasher.Digest();
}

}  // namespace tessarc
