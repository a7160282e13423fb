// Drawing SVG pictures as PNG, which LIT readers show (they show no SVG).
#pragma once

#include <string>
#include <string_view>

namespace tessarc {

// Pictures are drawn at most this many pixels on a side; a larger one is
// drawn smaller, keeping its proportions.
inline constexpr int kMaxDrawnSide = 4096;

struct DrawnPicture {
  std::string png;
  int width = 0;
  int height = 0;
  bool scaledDown = false;
};

// Draws an SVG picture at its intrinsic size (its width and height, or
// else its viewBox; 300 x 150 pixels when it gives neither, as browsers
// do). Nothing outside the picture is loaded. On failure `error` says why
// and the PNG is empty.
DrawnPicture DrawSvg(std::string_view svg, std::string& error);

}  // namespace tessarc
