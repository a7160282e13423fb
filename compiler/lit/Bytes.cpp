/*
 * Appends LIT values to the end of a caller's string and measures some of them. The functions
 * share no state: each works from its arguments alone, and input that has no valid form raises an
 * exception.
 */
#include "compiler/lit/Bytes.h"

#include <stdexcept>

namespace tessarc {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::invalid_argument("bad hex digit in GUID");
}

}  // namespace

// With the order below, a text starting 0A9007C1-4076-11D3 comes out as C1 07 90 0A 76 40 D3 11.
void AppendGuid(std::string& out, std::string_view text) {
  // Collect the 32 hex digits, ignoring braces and dashes.
  std::string digits;
  for (char c : text)
    if (c != '{' && c != '}' && c != '-') digits.push_back(c);
  if (digits.size() != 32) throw std::invalid_argument("GUID needs 32 hex digits");
  auto byteAt = [&](size_t i) { return (HexDigit(digits[2 * i]) << 4) | HexDigit(digits[2 * i + 1]); };
  // The first three groups are integers stored little-endian, the last
  // eight bytes in their written order.
  static constexpr int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  for (int i : kOrder) out.push_back(static_cast<char>(byteAt(i)));
}

void AppendEncint(std::string& out, uint64_t value) {
  // Ten groups are enough: 64 bits in groups of 7 need at most ten.
  char groups[10];
  int count = 0;
  // The body runs once even for 0, which becomes the single byte 00. 300 splits into 2C and 02 and
  // is written as 82 2C.
  do {
    groups[count++] = static_cast<char>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<char>(groups[i] | (i > 0 ? 0x80 : 0)));
}

// Must agree with the number of bytes AppendEncint writes: 1 for 127, 2 for 128.
size_t EncintSize(uint64_t value) {
  size_t size = 1;
  while (value >>= 7) ++size;
  return size;
}

void AppendMarkupChar(std::string& out, uint32_t c) {
  // Checked before anything is appended, so a refused value leaves the output unchanged.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
    throw std::out_of_range("value cannot be written as a markup character");
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    // Example: 0x20AC becomes E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

size_t CodePointCount(std::string_view utf8) {
  size_t count = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace tessarc
