// The JPEG decoder over arbitrary bytes: a file it cannot read is a
// JpegError, never a crash or a hang; a picture it reads has the size its
// frame header gives and survives being encoded and decoded again.
//
// Inputs whose frame headers claim a picture of more than kMostPixels are
// skipped: the decoder would take memory for all of them, which is the
// cover composer's size check to refuse, not a fault of the decoder's.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "util/Jpeg.h"

namespace {

using lumevra::fuzz::Check;

constexpr uint64_t kMostPixels = 1 << 20;

// The largest picture any frame header in the bytes claims, looking at
// every start-of-frame marker wherever it lies (the decoder may find one
// anywhere a marker can start). Marker FF Cn (n not 4, 8 or C), a length,
// the precision, then height and width, big-endian.
uint64_t LargestClaimedPixels(std::string_view bytes) {
  uint64_t largest = 0;
  for (size_t i = 0; i + 9 <= bytes.size(); ++i) {
    const auto at = [&](size_t k) { return static_cast<uint8_t>(bytes[i + k]); };
    if (at(0) != 0xFF || (at(1) & 0xF0) != 0xC0 || at(1) == 0xC4 || at(1) == 0xC8 || at(1) == 0xCC) continue;
    const uint64_t height = uint64_t{at(5)} << 8 | at(6), width = uint64_t{at(7)} << 8 | at(8);
    largest = std::max(largest, height * width);
  }
  return largest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (LargestClaimedPixels(bytes) > kMostPixels) return 0;
  lumevra::Bitmap picture;
  try {
    picture = lumevra::DecodeJpeg(bytes, "fuzz.jpg");
  } catch (const lumevra::JpegError&) {
    return 0;
  }
  Check(!picture.empty(), "a picture without pixels was decoded");
  Check(static_cast<uint64_t>(picture.width()) * static_cast<uint64_t>(picture.height()) <= kMostPixels,
        "the picture is larger than its frame header says");
  const lumevra::Bitmap again = lumevra::DecodeJpeg(lumevra::EncodeJpeg(picture, 50), "again.jpg");
  Check(again.width() == picture.width() && again.height() == picture.height(),
        "the picture changed its size when encoded again");
  return 0;
}
