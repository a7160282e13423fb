// A strict reader of LIT's LZX sections for the tests, limited to stored
// ("uncompressed") blocks and following the rules of the independent
// reader: the stream is cut at the reset-table entries of the window starts
// and each piece is read by a fresh decoder into exactly one window of
// output (the last piece: what is left). A decoded length that is an exact
// multiple of the window is refused, as that reader fails on it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessarc::testing {

class BadLzx : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `stream` may carry padding after the encoded length the reset table
// gives (a DES layer pads to whole blocks).
std::string ReadStoredLzx(std::string_view stream, std::string_view resetTable, uint32_t windowSize);

}  // namespace tessarc::testing
