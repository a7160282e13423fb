// Pictures for the cover tests: bitmaps whose pixels tell where they came
// from, fixed colour patterns, and JPEG files written with libjpeg directly
// in the colour spaces and modes the decoder must read.
#pragma once

#include <string>
#include <vector>

#include "util/Bitmap.h"

namespace lumevra::testing {

// A bitmap whose every pixel encodes its own coordinates (up to 4095 each).
Bitmap CoordinateBitmap(int width, int height);
struct Point {
  int x;
  int y;
  friend bool operator==(const Point&, const Point&) = default;
};
Point CoordinatesOf(Rgb pixel);
// A colour no pixel of a CoordinateBitmap below 1024 x 1024 has.
inline constexpr Rgb kNotACoordinate{0x12, 0x34, 0xFF};

// A deterministic picture with gradients, edges and noise: hard work for an
// encoder, the same on every run.
Bitmap PatternBitmap(int width, int height);

// Four 16 x 16 quadrants of these colours (top left, top right, bottom
// left, bottom right): flat areas that survive lossy coding nearly exactly.
inline const std::vector<Rgb> kQuadrantColours{{220, 30, 40}, {30, 200, 60}, {40, 50, 210}, {240, 240, 240}};
Bitmap QuadrantBitmap();

// How a test JPEG is stored.
enum class JpegKind { Baseline, Progressive, Greyscale, AdobeCmyk, PlainCmyk, AdobeYcck };

// Writes `picture` as a JPEG of that kind at quality 95 with libjpeg. Ink
// kinds convert each colour to CMYK (inverted for the Adobe kinds, as
// Adobe's applications store it).
std::string WriteTestJpeg(const Bitmap& picture, JpegKind kind);

// Every byte of a 1 x 1 PNG picture.
std::string PngBytes();

}  // namespace lumevra::testing
