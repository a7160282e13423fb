// Drawing SVG pictures as PNG, which LIT readers show (they show no SVG).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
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

// And at most this many pixels in all (4096 x 2048, 32 MB as it is drawn):
// a larger one is drawn smaller. Drawing takes time and memory in
// proportion to the pixels, blurs and other filters many times over.
inline constexpr int64_t kMaxDrawnPixels = int64_t{4096} * 2048;

// A picture whose filtered elements (blurs, shadows), each of which draws
// its pixels again, would take more than eight such pictures' pixels drawn
// is drawn smaller: 20 blurred rectangles of 4096 x 4096 pixels took 20
// seconds and 550 MB at their own size.
inline constexpr int64_t kMaxDrawnWork = 8 * kMaxDrawnPixels;

// What all the SVG pictures of one book may take to draw: eight pictures of
// the largest size, and twenty seconds. A picture for which too little is
// left is drawn smaller (down to a quarter of its sides), and once the
// budget is spent the book's further pictures are left out, each with a
// warning; so that a page of 500 small markups each claiming 4096 x 4096
// pixels is done in seconds, not hours.
inline constexpr int64_t kMaxBookDrawnPixels = 8 * kMaxDrawnPixels;
inline constexpr std::chrono::seconds kMaxBookDrawingTime{20};

// The drawing budget of one book, spent by each picture drawn.
class DrawingBudget {
 public:
  int64_t pixelsLeft() const { return kMaxBookDrawnPixels - pixels_; }
  bool timeLeft() const { return time_ < kMaxBookDrawingTime; }
  void Spend(int64_t pixels, std::chrono::steady_clock::duration time) {
    pixels_ += pixels;
    time_ += time;
  }

 private:
  int64_t pixels_ = 0;
  std::chrono::steady_clock::duration time_{};
};

struct DrawnPicture {
  std::string png;
  int width = 0;
  int height = 0;
  // Why it was drawn smaller than its own size, as a clause ("its own size
  // is more than a reader's screen"); empty when it was not.
  std::string smallerBecause;
};

// librsvg draws filters (blurs, shadows) on a pool of worker threads, one
// for each processor, that spin while they wait for work: for the few small
// filtered pictures of a book that costs more processor time than the
// drawing itself (the Debian handbook's logo: 54 ms of processor time with
// 15 workers, 36 ms with one). Asks for a single worker, unless the
// environment already sets their number (RAYON_NUM_THREADS). It sets an
// environment variable, so it must be called before the program starts
// any thread.
void DrawSvgOnOneWorker();

// Draws an SVG picture at its intrinsic size (its width and height, or
// else its viewBox; 300 x 150 pixels when it gives neither, as browsers
// do). Nothing outside the picture is loaded. On failure (also for a
// picture of more than kMaxDrawnElements elements, or one the book's
// `budget` has no room left for) `error` says why, as a clause without
// closing punctuation, and the PNG is empty. What it draws is taken from
// `budget`.
DrawnPicture DrawSvg(std::string_view svg, std::string& error, DrawingBudget& budget);

}  // namespace tessarc
