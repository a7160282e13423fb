// Drawing SVG pictures as PNG, which LIT readers show (they show no SVG).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessarc {

// Pictures are drawn at most this many pixels on a side; a larger one is
// drawn smaller, keeping its proportions.
inline constexpr int kMaxDrawnSide = 4096;

// Pictures of more elements than this are not drawn: the drawing library
// keeps a few kilobytes for each, so that 320,000 paths in 20 MB of markup
// would take over a gigabyte.
inline constexpr size_t kMaxDrawnElements = 50000;

struct DrawnPicture {
  std::string png;
  int width = 0;
  int height = 0;
  bool scaledDown = false;
};

// Draws an SVG picture at its intrinsic size (its width and height, or
// else its viewBox; 300 x 150 pixels when it gives neither, as browsers
// do). Nothing outside the picture is loaded. On failure (also for a
// picture of more than kMaxDrawnElements elements) `error` says why, as a
// clause without closing punctuation, and the PNG is empty.
DrawnPicture DrawSvg(std::string_view svg, std::string& error);

}  // namespace tessarc
