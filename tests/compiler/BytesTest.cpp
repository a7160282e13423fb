/*
 * Compares what the byte writers append with literal bytes. A case for a valid value starts from
 * an empty string, appends the value and passes the result through Hex, so that a failure prints
 * readable bytes. Many of the values sit on either side of a point where an encoding grows by a
 * byte.
 */
#include <gtest/gtest.h>

#include "compiler/lit/Bytes.h"

namespace tessarc {
namespace {

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  // The loop variable is unsigned because a plain char can be negative, and shifting a byte such
  // as 0x81 would then give an index outside the digits.
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

TEST(Encint, WritesSevenBitGroupsMostSignificantFirst) {
  // A set top bit means that more groups follow: 128 is 1 * 128 + 0, so it becomes 81 00.
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "00"},
      {127, "7F"},
      {128, "81 00"},
      {0x2000, "C0 00"},
      {0x3FFF, "FF 7F"},
      {0x4000, "81 80 00"},
      {0xFFFFFFFFull, "8F FF FF FF 7F"},
      {1ull << 63, "81 80 80 80 80 80 80 80 80 00"},
  };
  for (const auto& [value, expected] : cases) {
    std::string out;
    AppendEncint(out, value);
    EXPECT_EQ(Hex(out), expected) << value;
    EXPECT_EQ(EncintSize(value), out.size()) << value;
  }
}

TEST(MarkupChar, UsesTheNormalUtf8Forms) {
  const std::pair<uint32_t, const char*> cases[] = {
      {0x41, "41"},
      {0x7F, "7F"},
      {0x80, "C2 80"},
      {0x7FF, "DF BF"},
      {0x800, "E0 A0 80"},
      {0x83EB, "E8 8F AB"},
      {0xD7FF, "ED 9F BF"},
      {0xFFFF, "EF BF BF"},
      {0x1F600, "F0 9F 98 80"},
      {0x10FFFF, "F4 8F BF BF"},
  };
  for (const auto& [value, expected] : cases) {
    std::string out;
    AppendMarkupChar(out, value);
    EXPECT_EQ(Hex(out), expected) << value;
  }
}

TEST(MarkupChar, RefusesSurrogatesAndValuesBeyondUnicode) {
  // One string serves the three calls, so it stays empty only if each throws before it appends.
  std::string out;
  EXPECT_THROW(AppendMarkupChar(out, 0xD800), std::out_of_range);
  EXPECT_THROW(AppendMarkupChar(out, 0xDFFF), std::out_of_range);
  EXPECT_THROW(AppendMarkupChar(out, 0x110000), std::out_of_range);
  EXPECT_TRUE(out.empty());
}

TEST(CodePointCount, CountsCodePointsNotBytes) {
  EXPECT_EQ(CodePointCount(""), 0u);
  EXPECT_EQ(CodePointCount("abc"), 3u);
  EXPECT_EQ(CodePointCount("caf\xC3\xA9"), 4u);
  EXPECT_EQ(CodePointCount("\xE2\x82\xAC"), 1u);
  EXPECT_EQ(CodePointCount("a\xF0\x9F\x98\x80z"), 3u);  // U+1F600 counts once
}

TEST(Guid, IsStoredInTheWindowsLayout) {
  std::string out;
  // The first three fields are stored low byte first, the last eight bytes as written.
  AppendGuid(out, "{0A9007C6-4076-11D3-8789-0000F8105754}");
  EXPECT_EQ(Hex(out), "C6 07 90 0A 76 40 D3 11 87 89 00 00 F8 10 57 54");
}

}  // namespace
}  // namespace tessarc
