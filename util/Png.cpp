#include "util/Png.h"

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

namespace lumevra {

namespace {

// The sides a cover picture may have; JPEG files cannot be larger either.
constexpr png_uint_32 kLargestSide = 65500;

[[noreturn]] void Refuse(std::string_view pictureName, std::string_view reason) {
  throw PngError("The picture \"" + std::string(pictureName) + "\" cannot be read as PNG: " + std::string(reason));
}

// libpng's simplified reader; it keeps its own error state, so no jump
// crosses our code.
struct Reader {
  Reader() {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
  }
  ~Reader() { png_image_free(&image); }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  png_image image;
};

}  // namespace

bool LooksLikePng(std::string_view bytes) {
  return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

Bitmap DecodePng(std::string_view bytes, std::string_view pictureName, Rgb background) {
  Reader reader;
  png_image& image = reader.image;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) Refuse(pictureName, image.message);
  if (image.width > kLargestSide || image.height > kLargestSide)
    Refuse(pictureName, "the picture is larger than 65500 pixels on a side");

  // Read with alpha and blended here, on the stored values as viewers and
  // browsers blend them (libpng's own blending works in linear light).
  image.format = PNG_FORMAT_RGBA;
  const auto width = static_cast<int>(image.width);
  const auto height = static_cast<int>(image.height);
  std::vector<png_byte> rgba(static_cast<size_t>(width) * height * 4);
  if (!png_image_finish_read(&image, nullptr, rgba.data(), width * 4, nullptr)) Refuse(pictureName, image.message);

  Bitmap bitmap(width, height);
  const std::uint8_t onto[3] = {background.red, background.green, background.blue};
  const png_byte* in = rgba.data();
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = bitmap.row(y);
    for (int x = 0; x < width; ++x, in += 4, out += Bitmap::kBytesPerPixel) {
      const int alpha = in[3];
      for (int i = 0; i < 3; ++i)
        out[i] = static_cast<std::uint8_t>((in[i] * alpha + onto[i] * (255 - alpha) + 127) / 255);
    }
  }
  return bitmap;
}

}  // namespace lumevra
