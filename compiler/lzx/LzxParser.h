// Turns one LZX window into literals and matches. Two hash chains find
// the matches (one over 4-byte prefixes for short, near matches, one over
// 12-byte prefixes for long ones), and a lazy parse prices the choices in
// bits: at each token it prefers a match starting one byte later when that
// gains more, ends a match a byte early when the token after it then gains
// more than the match loses, and lets a match take over the literals just
// before it that it continues.
//
// Chosen by measurement against a near-optimal parse (every position's
// matches from binary trees, the cheapest path through the window under
// the code lengths a first parse used): that one came out 8% smaller on
// generated text and 3% on a real book, but ran about ten times slower,
// more than the compiler's time budget allows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "compiler/lzx/LzxFormat.h"

namespace tessarc::lzx {

struct Token {
  uint32_t length = 0;  // 0 for a literal, else the match length
  uint32_t value = 0;   // the literal's byte, or the match's formatted offset

  bool IsLiteral() const { return length == 0; }
  uint32_t Size() const { return length == 0 ? 1 : length; }
  // The main-tree symbol that starts the token.
  uint32_t MainSymbol() const {
    return length == 0
               ? value
               : kLiterals + PositionSlot(value) * kLengthHeaders + std::min(length - kMinMatch, kLengthHeaders - 1);
  }
  bool HasLengthSymbol() const { return length >= kMinMatch + kLengthHeaders - 1; }
  uint32_t LengthSymbol() const { return length - kMinMatch - (kLengthHeaders - 1); }
};

// The tokens of a window, in order. Matches never cross a frame end, so
// that each frame starts a token of its own, and reach at most
// kMaxDistance back. The repeated offsets start at 1, as in a fresh stream.
std::vector<Token> ParseWindow(std::string_view window);

// The same parse, keeping its tables (about 1.5 MB of hash chains and
// prices) and its token list from one window to the next, so that a
// section's windows cost no new memory after the first. One parser serves
// one thread.
class WindowParser {
 public:
  WindowParser();
  ~WindowParser();
  WindowParser(const WindowParser&) = delete;
  WindowParser& operator=(const WindowParser&) = delete;

  // The tokens of `window`, valid until the next call.
  const std::vector<Token>& Parse(std::string_view window);

 private:
  class Parser;
  std::unique_ptr<Parser> parser_;
  std::vector<Token> tokens_;
};

}  // namespace tessarc::lzx
