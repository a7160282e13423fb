/*
 * Makes the pictures the cover tests compare against, and stores them as JPEG through libjpeg
 * itself rather than the encoder under test. CoordinateBitmap and CoordinatesOf are a pair, one
 * packing a position into a colour and the other unpacking it. WriteTestJpeg sets up the
 * compressor for a kind and takes its samples from RowFor, which turns to ColourToInks for the ink
 * kinds.
 */
#include "TestPictures.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>  // jpeglib.h uses FILE and size_t without declaring them
#include <cstdlib>

#include <jpeglib.h>

namespace lumevra::testing {

// Red and green hold the low 8 bits of x and y; blue holds the next 4 bits of x in its low half
// and those of y in its high half. 1000,300 becomes 232,44,19.
Bitmap CoordinateBitmap(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.setPixel(x, y,
                      {static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>(y & 0xFF),
                       static_cast<std::uint8_t>((x >> 8) | ((y >> 8) << 4))});
    }
  }
  return bitmap;
}

// For 232,44,19 this gives 232 + 3 * 256 = 1000 and 44 + 1 * 256 = 300. It needs unaltered pixels,
// so it cannot follow lossy coding.
Point CoordinatesOf(Rgb pixel) {
  return {pixel.red | ((pixel.blue & 0x0F) << 8), pixel.green | ((pixel.blue >> 4) << 8)};
}

Bitmap PatternBitmap(int width, int height) {
  Bitmap bitmap(width, height);
  unsigned noise = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      noise = noise * 1103515245u + 12345u;
      const int speckle = static_cast<int>((noise >> 16) & 0x1F);
      // Cells of 7 x 5 pixels drift against the 8 x 8 blocks of JPEG, which puts edges inside the
      // blocks.
      const bool stripe = (x / 7 + y / 5) % 3 == 0;
      bitmap.setPixel(
          x, y,
          {static_cast<std::uint8_t>(x * 255 / width), static_cast<std::uint8_t>(stripe ? 230 : y * 200 / height),
           static_cast<std::uint8_t>((x * y + speckle) & 0xFF)});
    }
  }
  return bitmap;
}

Bitmap QuadrantBitmap() {
  Bitmap bitmap(32, 32);
  for (int y = 0; y < 32; ++y) {
    // 20,5 gives index 1 and 5,20 gives index 2, the numbering ExpectQuadrants relies on.
    for (int x = 0; x < 32; ++x) bitmap.setPixel(x, y, kQuadrantColours[(y / 16) * 2 + x / 16]);
  }
  return bitmap;
}

namespace {

// Amounts of ink for a colour: the simple conversion with black taking the
// common part.
void ColourToInks(Rgb colour, bool inverted, JSAMPLE* inks) {
  // 220,30,40 gives 35, 225 and 215, so black is 35 and the inks become 0, 220, 208 and 35, or
  // 255, 35, 47 and 220 when inverted.
  const int cyan = 255 - colour.red, magenta = 255 - colour.green, yellow = 255 - colour.blue;
  const int black = std::min({cyan, magenta, yellow});
  // Pure black would divide by zero here, so it gets black ink alone.
  const int amounts[4] = {black == 255 ? 0 : (cyan - black) * 255 / (255 - black),
                          black == 255 ? 0 : (magenta - black) * 255 / (255 - black),
                          black == 255 ? 0 : (yellow - black) * 255 / (255 - black), black};
  for (int i = 0; i < 4; ++i) inks[i] = static_cast<JSAMPLE>(inverted ? 255 - amounts[i] : amounts[i]);
}

// Gives one, four or three samples a pixel, which must agree with input_components in
// WriteTestJpeg.
std::vector<JSAMPLE> RowFor(const Bitmap& picture, int y, JpegKind kind) {
  std::vector<JSAMPLE> row;
  for (int x = 0; x < picture.width(); ++x) {
    const Rgb colour = picture.pixel(x, y);
    switch (kind) {
      case JpegKind::Greyscale:
        row.push_back(static_cast<JSAMPLE>((colour.red * 299 + colour.green * 587 + colour.blue * 114) / 1000));
        break;
      case JpegKind::AdobeCmyk:
      case JpegKind::AdobeYcck:
      case JpegKind::PlainCmyk: {
        JSAMPLE inks[4];
        ColourToInks(colour, kind != JpegKind::PlainCmyk, inks);
        row.insert(row.end(), inks, inks + 4);
        break;
      }
      default:
        row.insert(row.end(), {colour.red, colour.green, colour.blue});
    }
  }
  return row;
}

}  // namespace

std::string WriteTestJpeg(const Bitmap& picture, JpegKind kind) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors;
  // The error handler must be in place before jpeg_create_compress, which may already report
  // through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = picture.width();
  info.image_height = picture.height();
  const bool inks = kind == JpegKind::AdobeCmyk || kind == JpegKind::PlainCmyk || kind == JpegKind::AdobeYcck;
  info.input_components = kind == JpegKind::Greyscale ? 1 : inks ? 4 : 3;
  info.in_color_space = kind == JpegKind::Greyscale ? JCS_GRAYSCALE : inks ? JCS_CMYK : JCS_RGB;
  // Reads in_color_space and resets the other settings, so it must come after the former and
  // before the changes below.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (kind == JpegKind::AdobeYcck) jpeg_set_colorspace(&info, JCS_YCCK);
  // The defaults for CMYK turn the Adobe marker on; a plain file must lack it.
  if (kind == JpegKind::PlainCmyk) info.write_Adobe_marker = FALSE;
  if (kind == JpegKind::Progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < picture.height(); ++y) {
    std::vector<JSAMPLE> row = RowFor(picture, y, kind);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // libjpeg allocated the buffer and sets its final address and size on finishing, so the copy
  // belongs between that and the free.
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

std::string PngBytes() {
  static const unsigned char kPng[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
      0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x04, 0x00, 0x00, 0x00, 0xb5, 0x1c, 0x0c, 0x02, 0x00,
      0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x64, 0x60, 0x00, 0x00, 0x00, 0x06, 0x00,
      0x02, 0x30, 0x81, 0xd0, 0x2f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  // The length is passed because the bytes include zeros, where a C string would end.
  return std::string(reinterpret_cast<const char*>(kPng), sizeof kPng);
}

}  // namespace lumevra::testing
