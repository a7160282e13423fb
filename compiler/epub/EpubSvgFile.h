// An SVG file of the book as the EPUB holds it: the picture itself, as SVG
// markup, when EPUB takes it as it is (SVG 1.1 and ARIA alone, nothing
// left out, nothing loaded from outside); otherwise the EPUB holds the
// PNG drawing the LIT holds, and `problem` says why.
#pragma once

#include <string>
#include <string_view>

namespace tessarc {

struct EpubSvgFile {
  std::string markup;   // a standalone SVG document in UTF-8; empty when the EPUB cannot hold it
  std::string problem;  // what in it EPUB does not take
};

EpubSvgFile ReadSvgFileForEpub(std::string_view bytes);

}  // namespace tessarc
