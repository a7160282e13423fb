/*
 * Encrypts and decrypts strings of whole 8-byte blocks with a DES variant. The constructor expands
 * the key once into sixteen subkeys, which the const methods only read, so one object can serve
 * many calls in both directions. Encrypt and Decrypt both go through Run, which turns each block
 * into a big-endian 64-bit number and passes it to Block for the sixteen rounds. The two
 * directions differ only in the order in which Block takes the subkeys.
 */
#include "compiler/lit/LitDes.h"

#include <stdexcept>

namespace tessarc {

namespace {

// The tables of FIPS 46, bit numbers counted from 1 at the most
// significant bit, as the standard writes them.
constexpr uint8_t kInitialPermutation[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                                             62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                                             57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                                             61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

// The inverse of kInitialPermutation: that table moves input bit 58 to place 1, and entry 58 here
// is 1, which moves it back. The two tables can only change together.
constexpr uint8_t kFinalPermutation[64] = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                                           38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                                           36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                                           34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};

// Each run of six entries feeds one S-box, and neighbours share two bits: the first box gets bits
// 32, 1, 2, 3, 4, 5 and the second 4, 5, 6, 7, 8, 9. That is how 32 bits become 48.
constexpr uint8_t kExpansion[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                                    12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                                    22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};

// LIT's permutation of the 32 S-box output bits, in place of DES's P.
constexpr uint8_t kLitPermutation[32] = {11, 22, 6,  30, 13, 19, 9,  3,  27, 32, 14, 24, 8, 2,  10, 31,
                                         18, 5,  26, 23, 15, 1,  17, 28, 12, 29, 21, 20, 7, 16, 25, 4};

// Picks 56 of the 64 key bits. The multiples of 8, the lowest bit of each key byte, do not occur,
// so two keys that differ only there give the same subkeys. The first 28 entries form the half c,
// the last 28 the half d.
constexpr uint8_t kPermutedChoice1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                                          35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                                          46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

// The first 24 entries are all at most 28 and the last 24 all above it, so one half of a subkey
// comes from c and the other from d.
constexpr uint8_t kPermutedChoice2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                          26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                          51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

constexpr uint8_t kKeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// S-boxes by row (0-3) and column (0-15).
constexpr uint8_t kSBoxes[8][4][16] = {{{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7},
                                        {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
                                        {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0},
                                        {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
                                       {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10},
                                        {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
                                        {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15},
                                        {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
                                       {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8},
                                        {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
                                        {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7},
                                        {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
                                       {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15},
                                        {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
                                        {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4},
                                        {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
                                       {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9},
                                        {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
                                        {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14},
                                        {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
                                       {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11},
                                        {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
                                        {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6},
                                        {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
                                       {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1},
                                        {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
                                        {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2},
                                        {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
                                       {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7},
                                        {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
                                        {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8},
                                        {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}}};

// Output bit j (from the most significant of `outBits`) is input bit
// table[j] (from the most significant of `inBits`).
template <size_t N>
uint64_t Permute(uint64_t input, int inBits, const uint8_t (&table)[N]) {
  uint64_t output = 0;
  // Table entries must lie between 1 and inBits, which keeps the shift between 0 and inBits - 1.
  // For the first entry of kInitialPermutation, 58, the shift is 64 - 58 = 6, and that bit, pushed
  // left by the 63 that follow, ends up on top.
  for (size_t j = 0; j < N; ++j) output = (output << 1) | ((input >> (inBits - table[j])) & 1);
  return output;
}

// Expects a half below 2^28. The mask drops the bits that left the half at the top, which the
// right shift has already brought back at the bottom: 0x8000000 turned by 1 is 0x10000001 before
// the mask and 1 after it.
uint32_t RotateLeft28(uint32_t half, int bits) { return ((half << bits) | (half >> (28 - bits))) & 0x0FFFFFFF; }

uint32_t Bit(uint32_t value, int position) { return (value >> position) & 1; }

// The round function with LIT's two changes: the six bits b1..b6 feeding
// an S-box pick row b6b1 and column b5b4b3b2 (DES: b1b6 and b2b3b4b5), and
// the outputs are permuted with LIT's permutation.
uint32_t RoundFunction(uint32_t right, uint64_t subkey) {
  const uint64_t mixed = Permute(right, 32, kExpansion) ^ subkey;
  uint32_t boxed = 0;
  for (int box = 0; box < 8; ++box) {
    const uint32_t six = static_cast<uint32_t>((mixed >> (42 - 6 * box)) & 0x3F);  // b1 is bit 5
    // For b1 to b6 = 110010, b6b1 is 01, row 1, and b5b4b3b2 is 1001, column 9, so box 0 gives 6.
    const uint32_t row = (Bit(six, 0) << 1) | Bit(six, 5);
    const uint32_t column = (Bit(six, 1) << 3) | (Bit(six, 2) << 2) | (Bit(six, 3) << 1) | Bit(six, 4);
    boxed = (boxed << 4) | kSBoxes[box][row][column];
  }
  return static_cast<uint32_t>(Permute(boxed, 32, kLitPermutation));
}

uint64_t LoadBigEndian(const char* bytes) {
  uint64_t value = 0;
  // The cast to unsigned char matters where char is signed: a byte such as 0x80 would otherwise
  // widen with ones above it and overwrite the bytes already loaded.
  for (int i = 0; i < 8; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  return value;
}

}  // namespace

LitDes::LitDes(const DesKey& key) {
  uint64_t packed = 0;
  for (uint8_t byte : key) packed = (packed << 8) | byte;
  const uint64_t chosen = Permute(packed, 64, kPermutedChoice1);
  uint32_t c = static_cast<uint32_t>(chosen >> 28), d = static_cast<uint32_t>(chosen & 0x0FFFFFFF);
  for (int round = 0; round < 16; ++round) {
    // The halves keep their rotation from one round to the next, so the subkeys must be made in
    // this order.
    c = RotateLeft28(c, kKeyShifts[round]);
    d = RotateLeft28(d, kKeyShifts[round]);
    subkeys_[round] = Permute((uint64_t{c} << 28) | d, 56, kPermutedChoice2);
  }
}

uint64_t LitDes::Block(uint64_t block, bool decrypt) const {
  const uint64_t permuted = Permute(block, 64, kInitialPermutation);
  uint32_t left = static_cast<uint32_t>(permuted >> 32), right = static_cast<uint32_t>(permuted);
  for (int round = 0; round < 16; ++round) {
    // Each round changes one half by XOR with a function of the other, so running the rounds again
    // with the subkeys reversed cancels them, and RoundFunction itself needs no inverse.
    const uint32_t next = left ^ RoundFunction(right, subkeys_[decrypt ? 15 - round : round]);
    left = right;
    right = next;
  }
  // The halves are swapped once more before the final permutation.
  return Permute((uint64_t{right} << 32) | left, 64, kFinalPermutation);
}

std::string LitDes::Run(std::string_view bytes, bool decrypt) const {
  // Nothing is padded here, so callers must bring whole blocks, as SealBook does. Empty input
  // passes and gives an empty string.
  if (bytes.size() % 8 != 0) throw std::invalid_argument("DES works on whole 8-byte blocks");
  std::string out;
  out.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size(); at += 8) {
    const uint64_t block = Block(LoadBigEndian(bytes.data() + at), decrypt);
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<char>((block >> shift) & 0xFF));
  }
  return out;
}

std::string LitDes::Encrypt(std::string_view bytes) const { return Run(bytes, false); }
std::string LitDes::Decrypt(std::string_view bytes) const { return Run(bytes, true); }

}  // namespace tessarc
