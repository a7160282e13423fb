// PNG decoding: the pixel formats a PNG file may hold, transparency blended
// onto the background, and damaged or oversized files reported by name.
// Test files are written with libpng's own writer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "TestPictures.h"
#include "publish/CoverComposer.h"
#include "util/Jpeg.h"
#include "util/Png.h"

namespace lumevra {
namespace {

using ::testing::StartsWith;

// A PNG file of `pixels` given in libpng's `format`, `width` x `height`
// (8 bits a channel); `colormap` for the palette formats.
std::string WritePng(png_uint_32 format, int width, int height, const std::vector<std::uint8_t>& pixels,
                     const std::vector<std::uint8_t>& colormap = {}, int colormapEntries = 0) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.format = format;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.colormap_entries = static_cast<png_uint_32>(colormapEntries);
  png_alloc_size_t size = 0;
  const void* map = colormap.empty() ? nullptr : colormap.data();
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, map));
  std::string bytes(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, map)) << image.message;
  bytes.resize(size);
  return bytes;
}

constexpr Rgb kBackground{0, 0, 200};

// One 2 x 1 picture in each format: its left pixel opaque, its right one
// transparent (when the format has alpha) or a second colour.
TEST(DecodePng, ReadsEveryPixelFormatAndBlendsTransparencyOntoTheBackground) {
  const struct {
    const char* what;
    std::string png;
    Rgb left, right;
  } cases[] = {
      {"colour", WritePng(PNG_FORMAT_RGB, 2, 1, {200, 30, 40, 10, 220, 30}), {200, 30, 40}, {10, 220, 30}},
      {"colour, transparent",
       WritePng(PNG_FORMAT_RGBA, 2, 1, {200, 30, 40, 255, 10, 220, 30, 0}),
       {200, 30, 40},
       kBackground},
      {"colour, half transparent",
       WritePng(PNG_FORMAT_RGBA, 2, 1, {200, 30, 40, 255, 255, 255, 255, 128}),
       {200, 30, 40},
       {128, 128, 227}},
      {"grey", WritePng(PNG_FORMAT_GRAY, 2, 1, {0, 255}), {0, 0, 0}, {255, 255, 255}},
      {"grey, transparent", WritePng(PNG_FORMAT_GA, 2, 1, {90, 255, 90, 0}), {90, 90, 90}, kBackground},
      {"palette",
       WritePng(PNG_FORMAT_RGB_COLORMAP, 2, 1, {1, 0}, {5, 6, 7, 250, 200, 100}, 2),
       {250, 200, 100},
       {5, 6, 7}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(LooksLikePng(c.png)) << c.what;
    const Bitmap bitmap = DecodePng(c.png, "p.png", kBackground);
    ASSERT_EQ(bitmap.width(), 2) << c.what;
    ASSERT_EQ(bitmap.height(), 1) << c.what;
    EXPECT_EQ(bitmap.pixel(0, 0), c.left) << c.what;
    const Rgb right = bitmap.pixel(1, 0);
    // Blending rounds within a step.
    EXPECT_NEAR(right.red, c.right.red, 1) << c.what;
    EXPECT_NEAR(right.green, c.right.green, 1) << c.what;
    EXPECT_NEAR(right.blue, c.right.blue, 1) << c.what;
  }
}

// The chunk `type` with `data`, its length and checksum as PNG wants them.
std::string Chunk(const std::string& type, const std::string& data) {
  auto bigEndian = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                       static_cast<char>(value)};
  };
  const std::string body = type + data;
  const auto crc =
      static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
  return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(crc);
}

TEST(DecodePng, ReportsADamagedOrOversizedFileByItsName) {
  const std::string good = WritePng(PNG_FORMAT_RGB, 4, 4, std::vector<std::uint8_t>(48, 99));
  std::string badChecksum = good;
  badChecksum[29] ^= 0x01;  // the header chunk's checksum
  const std::string signature = good.substr(0, 8);
  const std::string huge = signature +
                           Chunk("IHDR", std::string("\x00\x01\x11\x70\x00\x00\x00\x01\x08\x02\x00\x00\x00", 13)) +
                           good.substr(33);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut short", good.substr(0, good.size() / 2)},
      {"signature alone", signature},
      {"a damaged header", badChecksum},
      {"70000 pixels wide", huge},
  };
  for (const auto& c : cases) {
    try {
      DecodePng(c.bytes, "scan.png", kBackground);
      ADD_FAILURE() << c.what << " was read";
    } catch (const PngError& error) {
      EXPECT_THAT(std::string(error.what()), StartsWith("The picture \"scan.png\" cannot be read as PNG: "))
          << c.what << ": " << error.what();
    }
  }
}

// A PNG is composed like a JPEG, even at the cover's size: the cover file is
// always a JPEG, its transparent parts the background colour.
TEST(ComposeCover, TakesAPngPictureAndShowsTheBackgroundThroughIt) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < kPocketPCCover.height; ++y)
    for (int x = 0; x < kPocketPCCover.width; ++x) {
      const bool clear = x < kPocketPCCover.width / 2;
      pixels.insert(pixels.end(), {220, 30, 40, static_cast<std::uint8_t>(clear ? 0 : 255)});
    }
  const std::string png = WritePng(PNG_FORMAT_RGBA, kPocketPCCover.width, kPocketPCCover.height, pixels);
  const std::string cover = ComposeCover(png, kPocketPCCover, kBackground, kDefaultCoverQuality, "logo.png");
  const Bitmap decoded = DecodeJpeg(cover, "cover");
  ASSERT_EQ(decoded.width(), kPocketPCCover.width);
  ASSERT_EQ(decoded.height(), kPocketPCCover.height);
  Bitmap expected = DecodePng(png, "logo.png", kBackground);
  EXPECT_EQ(cover, EncodeJpeg(expected, kDefaultCoverQuality));

  // A small one is fitted onto the background as a JPEG would be.
  const std::string small = WritePng(PNG_FORMAT_RGB, 100, 100, std::vector<std::uint8_t>(30000, 180));
  Bitmap fitted(kPocketPCCover.width, kPocketPCCover.height, kBackground);
  Draw(fitted, Bitmap(240, 240, {180, 180, 180}), 120, 0);
  EXPECT_EQ(ComposeCover(small, kPocketPCCover, kBackground, kSmallestSizeCover, "small.png"),
            EncodeJpeg(fitted, kSmallestSizeCover));
}

}  // namespace
}  // namespace lumevra
