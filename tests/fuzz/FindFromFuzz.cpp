// FindFrom against a plain reference: fold both texts when the mode asks
// for it, then let std::string::find search from the clamped start. Any
// difference is a finding.
//
// Input: a mode byte, a start (a byte choosing a small 16-bit start or one
// near either end of the range, then the 16-bit number), the pattern
// (length byte first) and the text (the rest).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "util/Text.h"

namespace {

using lumevra::fuzz::FuzzInput;

std::string Folded(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  return out;
}

long long ReferenceFind(std::string_view pattern, std::string_view text, long long start, int mode) {
  if (mode != 0 && mode != 1) return 0;
  if (pattern.empty() || text.empty() || pattern.size() > text.size()) return 0;
  const long long last = static_cast<long long>(text.size() - pattern.size()) + 1;
  const long long from = std::max(1LL, std::min(start, last));
  const std::string haystack = mode == 0 ? Folded(text) : std::string(text);
  const std::string needle = mode == 0 ? Folded(pattern) : std::string(pattern);
  const size_t at = haystack.find(needle, static_cast<size_t>(from - 1));
  return at == std::string::npos ? 0 : static_cast<long long>(at) + 1;
}

int ModeOf(uint8_t selector) {
  constexpr int kModes[] = {0, 1, 2, -1};
  return kModes[selector % 4];
}

long long StartOf(uint8_t selector, int16_t number) {
  switch (selector % 4) {
    case 1:
      return LLONG_MAX - (number & 0xFF);
    case 2:
      return LLONG_MIN + (number & 0xFF);
    default:
      return number;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const int mode = ModeOf(input.Byte());
  const uint8_t startSelector = input.Byte();
  const long long start = StartOf(startSelector, input.Short());
  const std::string_view pattern = input.ShortString();
  const std::string_view text = input.Rest();

  const long long found = lumevra::FindFrom(pattern, text, start, mode);
  const long long expected = ReferenceFind(pattern, text, start, mode);
  if (found != expected)
    lumevra::fuzz::Fail("FindFrom differs from the reference",
                        "found " + std::to_string(found) + ", expected " + std::to_string(expected));
  return 0;
}
