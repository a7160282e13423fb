// JPEG decoding to and encoding from a 24-bit RGB Bitmap, on libjpeg.
//
// libjpeg's own error handling ends the process; here every error the
// library reports becomes a JpegError carrying the library's message, so a
// file that is not a JPEG is reported and the program goes on. The library's
// warnings (for example about a file that ends early) are not printed; such
// a file decodes as far as its data goes, the rest grey.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "util/Bitmap.h"

namespace lumevra {

class JpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The widest and tallest picture decoded: far beyond any cover's or
// screen's needs (the JPEG format itself allows 65,500). Decoded for a
// cover, at an eighth of its size, such a picture takes 19 MB.
inline constexpr unsigned kLargestJpegSide = 20000;

// Decodes a whole JPEG file at full size (a picture larger than
// kLargestJpegSide on a side is refused from its header, before decoding): baseline, progressive or
// arithmetic-coded; colour, greyscale, CMYK or YCCK (inks are converted to
// RGB, taking Adobe's inverted CMYK into account). `pictureName` names the
// picture in the error message, which reads for example:
//   The picture "x.jpg" cannot be read as JPEG: Not a JPEG file: starts with 0x89 0x50
Bitmap DecodeJpeg(std::string_view bytes, std::string_view pictureName);

// The most memory libjpeg may take for one picture's decoding (its
// coefficient buffers above all, which a progressive picture of 20,000
// pixels a side needs whole at full size, 1.2 GB): a picture that needs more
// is refused with that reason (a camera's 24 million pixels pass). A cover's
// picture decoded at a reduced scale
// needs a fraction of it.
inline constexpr long kLargestJpegDecodingMemory = 80L << 20;

// A JPEG picture decoded to fit a box: `bitmap` at a reduced scale, `width`
// and `height` the picture's own size.
struct FittingJpeg {
  Bitmap bitmap;
  int width = 0;
  int height = 0;
};

// Decodes a JPEG file as DecodeJpeg does, at the smallest of libjpeg's
// scales (eighths, down to one) that still gives the picture at least the
// size it takes fitted into `boxWidth` x `boxHeight` with its proportions
// kept: at most twice that size, or an eighth of its own when that is
// larger. A 20,000 x 20,000 picture fitted onto a cover is decoded at
// 2,500 x 2,500 pixels (19 MB), not 1.2 GB.
FittingJpeg DecodeJpegToFit(std::string_view bytes, std::string_view pictureName, int boxWidth, int boxHeight);

// Encodes a baseline colour JPEG (JFIF, YCbCr, 2x2 subsampled chroma) with
// libjpeg's default settings at `quality` on its 0 to 100 scale (values
// outside are clamped; quantisation tables are limited to baseline).
// Throws JpegError when libjpeg refuses the picture, for example an empty
// one or one wider or taller than 65500 pixels.
std::string EncodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace lumevra
