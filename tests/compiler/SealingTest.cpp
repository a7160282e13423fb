#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "compiler/LitSha1.h"
#include "compiler/lit/LitDes.h"
#include "compiler/lit/Sealing.h"

namespace tessarc {
namespace {

using ::testing::EndsWith;

std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string Unhex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

DesKey KeyFromHex(std::string_view hex) {
  const std::string bytes = Unhex(hex);
  DesKey key{};
  std::copy(bytes.begin(), bytes.end(), key.begin());
  return key;
}

// Test input: byte i of a message of `length` bytes.
std::string Pattern(size_t length, int seed) {
  std::string bytes;
  for (size_t i = 0; i < length; ++i) bytes.push_back(static_cast<char>((i * 31 + seed * 7 + (i >> 3)) & 0xFF));
  return bytes;
}

// Digests recorded once from the SHA-1 variant of the independent reader
// (calibre 6.13) on this machine, for Pattern(length, seed). Its routine
// fails on inputs shorter than 64 bytes, so the table starts there.
TEST(LitSha1, MatchesTheIndependentReadersDigests) {
  struct Case {
    size_t length;
    int seed;
    const char* digest;
  };
  const Case cases[] = {
      {64, 3, "78d7b0287cdd15802e858cc9ebf673e5ffae9797"},   {100, 4, "13d76bf81d3f1ad5a1e243544f61d24071208df4"},
      {128, 5, "ced1552f402b4ea1e0496eb51d97e2e0df8cfe5a"},  {192, 8, "28f366285896f78fc8c0e8b17f1cdffc43208e71"},
      {1000, 6, "569125482c1fa43b22664c17a4f5696a9132fa36"}, {1024, 9, "9b87307354560b81150452ffe8518b6aa249b5ea"},
      {4096, 7, "a68a64c6dece00556bcc4e695aed7944ac831c39"},
  };
  for (const Case& c : cases) {
    const LitSha1Digest digest = LitSha1(Pattern(c.length, c.seed));
    EXPECT_EQ(Hex(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size())), c.digest) << c.length;
  }
}

// Blocks recorded once from the DES variant of the independent reader
// (calibre 6.13) on this machine: key, plain block, encrypted block. The
// third key is the classic FIPS example, whose stock DES result is
// 85e813540f0ab405 for the second block.
TEST(LitDes, MatchesTheIndependentReadersBlocks) {
  const char* cases[][3] = {
      {"0000000000000000", "0000000000000000", "9fab9a5b428477f2"},
      {"0000000000000000", "4d53526561646572", "ce9a86769af00b9a"},
      {"0000000000000000", "ffffffffffffffff", "36f3647d189c21c5"},
      {"0123456789abcdef", "0000000000000000", "f0b262d9d6c9af1d"},
      {"0123456789abcdef", "0123456789abcdef", "93a9feb1ad94a903"},
      {"0123456789abcdef", "00a1b2c3d4e5f607", "359dfd303bf9a7b8"},
      {"133457799bbcdff1", "0123456789abcdef", "b95a0c9072207039"},
      {"133457799bbcdff1", "4d53526561646572", "00651c1ecfdec36d"},
      {"fedcba9876543210", "ffffffffffffffff", "0f4d9d26293650e2"},
      {"fedcba9876543210", "00a1b2c3d4e5f607", "ab68c40de26595ff"},
      {"a1b2c3d4e5f60718", "0000000000000000", "3288a447375b84d5"},
      {"a1b2c3d4e5f60718", "4d53526561646572", "e95f63e36110deb1"},
  };
  for (const auto& [key, plain, encrypted] : cases) {
    const LitDes des(KeyFromHex(key));
    EXPECT_EQ(Hex(des.Encrypt(Unhex(plain))), encrypted) << key << " " << plain;
    EXPECT_EQ(Hex(des.Decrypt(Unhex(encrypted))), plain) << key << " " << encrypted;
  }
}

TEST(LitDes, WorksBlockByBlockAndRefusesPartialBlocks) {
  const LitDes des(KeyFromHex("0123456789abcdef"));
  EXPECT_EQ(Hex(des.Encrypt(Unhex("00000000000000000123456789abcdef"))), "f0b262d9d6c9af1d93a9feb1ad94a903");
  EXPECT_EQ(des.Encrypt(""), "");
  EXPECT_THROW(des.Encrypt("MSReade"), std::invalid_argument);
}

TEST(Sealing, TheSealedKeyDecryptsToALeadingZeroAndTheBookKey) {
  const BookKey bookKey = KeyFromHex("a1b2c3d4e5f60718");
  for (const std::string& meta : {std::string("\x00\x01\x01", 3), Pattern(62, 1), Pattern(63, 2), Pattern(1000, 3)}) {
    const SealStreams seal = SealBook(meta, bookKey);
    ASSERT_EQ(seal.sealed.size(), 16u);
    const std::string plain = LitDes(SealKey(meta, seal.source)).Decrypt(seal.sealed);
    EXPECT_EQ(Hex(plain), "00a1b2c3d4e5f60718" + std::string(14, '0')) << meta.size();
  }
  // The source is UTF-16LE text ended by U+0000.
  const std::string source = SealBook("x", bookKey).source;
  EXPECT_EQ(source.size() % 2, 0u);
  EXPECT_THAT(source, EndsWith(std::string(2, '\0')));
}

}  // namespace
}  // namespace tessarc
