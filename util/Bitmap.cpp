/*
 * Keeps the pixels in one vector, which pixel access, stretching and drawing reach through Offset
 * or row. Neither checks coordinates, so StretchNearest and Draw work out valid ranges first.
 */
#include "util/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace lumevra {

namespace {

// The source index shown at `target` index when `sourceSize` samples are
// spread over `targetSize` ones.
int NearestSourceIndex(int target, int sourceSize, int targetSize) {
  // Multiplying in 64 bits keeps large sizes from overflowing an int. Two samples over five
  // targets give 0, 0, 0, 1, 1; a target below targetSize stays below sourceSize.
  return static_cast<int>(static_cast<long long>(target) * sourceSize / targetSize);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgb fill) : width_(width), height_(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("A bitmap cannot have a negative size.");
  pixels_.resize(static_cast<std::size_t>(width) * height * kBytesPerPixel);
  Fill(fill);
}

Rgb Bitmap::pixel(int x, int y) const {
  const std::uint8_t* p = pixels_.data() + Offset(x, y);
  return {p[0], p[1], p[2]};
}

void Bitmap::setPixel(int x, int y, Rgb color) {
  std::uint8_t* p = pixels_.data() + Offset(x, y);
  p[0] = color.red;
  p[1] = color.green;
  p[2] = color.blue;
}

void Bitmap::Fill(Rgb color) {
  for (std::size_t i = 0; i < pixels_.size(); i += kBytesPerPixel) {
    pixels_[i] = color.red;
    pixels_[i + 1] = color.green;
    pixels_[i + 2] = color.blue;
  }
}

Bitmap StretchNearest(const Bitmap& source, int width, int height) {
  Bitmap result(width, height);
  // An empty source leaves the result in its default black fill; going on would read rows that do
  // not exist.
  if (result.empty() || source.empty()) return result;
  std::vector<int> sourceColumns(width);
  for (int x = 0; x < width; ++x) sourceColumns[x] = NearestSourceIndex(x, source.width(), width);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = source.row(NearestSourceIndex(y, source.height(), height));
    std::uint8_t* to = result.row(y);
    for (int x = 0; x < width; ++x) {
      std::memcpy(to + x * Bitmap::kBytesPerPixel, from + sourceColumns[x] * Bitmap::kBytesPerPixel,
                  Bitmap::kBytesPerPixel);
    }
  }
  return result;
}

void Draw(Bitmap& target, const Bitmap& source, int left, int top) {
  // With left = -2, a source 5 wide and a target 4 wide, source columns 2 to 4 are copied to
  // target columns 0 to 2.
  const int firstX = std::max(0, -left);
  const int lastX = std::min(source.width(), target.width() - left);  // exclusive
  const int firstY = std::max(0, -top);
  const int lastY = std::min(source.height(), target.height() - top);  // exclusive
  // A negative difference would become a huge byte count; an empty row range just skips the loop.
  if (firstX >= lastX) return;
  const std::size_t rowBytes = static_cast<std::size_t>(lastX - firstX) * Bitmap::kBytesPerPixel;
  for (int y = firstY; y < lastY; ++y) {
    std::memcpy(target.row(top + y) + (left + firstX) * Bitmap::kBytesPerPixel,
                source.row(y) + firstX * Bitmap::kBytesPerPixel, rowBytes);
  }
}

}  // namespace lumevra
