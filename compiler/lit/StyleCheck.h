// What of a page or a style sheet an ebook reader leaves aside: the CSS
// constructs LIT readers ignore, and the elements they neither run nor
// show (scripts, frames, forms, media). The ebook keeps all of it as
// written; the log says what a reader will not show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessarc {

struct Ignored {
  std::vector<std::string> constructs;  // each once, in the order first found
  long firstLine = 0;                   // of the first one found
  bool Any() const { return !constructs.empty(); }
  // "@media, position: fixed and var()"
  std::string Listed() const;
};

// The constructs of a style sheet (UTF-8 or any ASCII-based encoding) that
// LIT readers ignore: @media, @supports, @keyframes and @font-face rules,
// fixed and sticky positions, flex and grid layouts, var() and calc().
// Comments are skipped. `firstLine` counts from `startLine`.
Ignored IgnoredStyle(std::string_view css, long startLine = 1);

// Counts the elements of a page that readers neither run nor show.
class IgnoredElements {
 public:
  void Note(std::string_view lowerName, long line);
  bool Any() const { return !counts_.empty(); }
  // "2 scripts, 1 form and 1 video".
  std::string Listed() const;
  long firstLine() const { return firstLine_; }

 private:
  std::vector<std::pair<std::string, size_t>> counts_;  // by kind, in the order first found
  long firstLine_ = 0;
};

}  // namespace tessarc
