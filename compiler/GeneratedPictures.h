// Pictures the ebook holds without a file of their own in the package: those
// written into pages as "data:" URLs, and the pages' inline SVG pictures
// drawn as PNG.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "compiler/SvgPicture.h"

namespace tessarc {

// Each distinct picture is stored once, under a name of its own:
// "data-picture-1.png" (internal id "d0001") for a data: URL,
// "svg-picture-1.png" ("s0001") for a drawing. Pictures are known by a
// digest of their source, so a page's text is not kept once it is read.
class GeneratedPictures {
 public:
  struct Picture {
    std::string internalId;
    std::string href;
    std::string mediaType;
    std::string bytes;  // until taken by TakeFresh
    int width = 0;      // of a drawing, in pixels
    int height = 0;
    std::string smallerBecause;  // why it was drawn smaller than its own size, if it was
    bool drawn = false;          // an inline SVG picture, drawn for LIT readers
  };

  // The picture a "data:" URL holds, noted for the ebook; null (with
  // `why` set the first time) when it holds no PNG, JPEG or GIF picture.
  // `known` tells whether the same URL was met before.
  const Picture* Take(std::string_view url, std::string& why, bool& known);

  // The inline SVG picture `svg` (an SVG document) drawn as PNG at its
  // intrinsic size, noted for the ebook; null (with `why` set the first
  // time) when it cannot be drawn. `known` tells whether the same markup
  // was met before.
  const Picture* Draw(std::string_view svg, std::string& why, bool& known);

  // What the book's drawings may still take; SVG files of the book draw
  // from it too.
  DrawingBudget& drawingBudget() { return budget_; }

  // The pictures taken since the last call, with their bytes.
  std::vector<Picture> TakeFresh();

 private:
  const Picture* Read(std::string_view url, std::string& why, const std::string& key);
  const Picture* Add(Picture picture, const std::string& key);

  std::deque<Picture> pictures_;  // stable addresses
  std::unordered_map<std::string, size_t> byKey_;
  std::unordered_set<std::string> refused_;
  std::vector<size_t> fresh_;
  size_t dataCount_ = 0;
  size_t drawnCount_ = 0;
  DrawingBudget budget_;
};

}  // namespace tessarc
