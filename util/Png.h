// PNG decoding to a 24-bit RGB Bitmap, on libpng.
//
// Every error libpng reports becomes a PngError carrying the library's
// message, so a damaged file is reported and the program goes on.
#pragma once

#include <stdexcept>
#include <string_view>

#include "util/Bitmap.h"

namespace lumevra {

class PngError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True when `bytes` start with the PNG signature.
bool LooksLikePng(std::string_view bytes);

// Decodes a whole PNG file at full size: any bit depth, palette, greyscale
// or colour, interlaced or not, with or without transparency. Transparent
// and translucent pixels are blended onto `background`, as the picture
// would show on it. `pictureName` names the picture in the error message,
// which reads for example:
//   The picture "x.png" cannot be read as PNG: IDAT: invalid distance too far back
// Pictures wider or taller than 65500 pixels are refused the same way.
Bitmap DecodePng(std::string_view bytes, std::string_view pictureName, Rgb background);

}  // namespace lumevra
