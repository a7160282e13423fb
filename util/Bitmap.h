// A plain 24-bit RGB bitmap held in memory, and the two drawing operations
// the cover composer needs: a nearest-neighbour stretch and an unscaled copy.
//
// Pixels are stored top row first, left to right, three bytes each in the
// order red, green, blue, with no padding between rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumevra {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

class Bitmap {
 public:
  static constexpr int kBytesPerPixel = 3;

  // An empty bitmap of 0 x 0 pixels.
  Bitmap() = default;
  // A bitmap of the given size filled with `fill`. Throws
  // std::invalid_argument for a negative width or height.
  Bitmap(int width, int height, Rgb fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  // True when the bitmap has no pixels (its width or its height is 0).
  bool empty() const { return width_ == 0 || height_ == 0; }

  // Coordinates must lie inside the bitmap.
  Rgb pixel(int x, int y) const;
  void setPixel(int x, int y, Rgb color);

  // The bytes of row `y`: width() pixels of kBytesPerPixel bytes each.
  std::uint8_t* row(int y) { return pixels_.data() + Offset(0, y); }
  const std::uint8_t* row(int y) const { return pixels_.data() + Offset(0, y); }

  void Fill(Rgb color);

  // Same size and same pixels.
  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * kBytesPerPixel; }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

// The whole of `source` stretched to width x height by dropping or repeating
// whole rows and columns, without smoothing: output column x shows source
// column floor(x * source width / width), and likewise for rows. A zero
// target size gives an empty bitmap of that size.
Bitmap StretchNearest(const Bitmap& source, int width, int height);

// Copies `source` unscaled into `target` with its top-left corner at
// (left, top); whatever falls outside `target` is dropped.
void Draw(Bitmap& target, const Bitmap& source, int left, int top);

}  // namespace lumevra
