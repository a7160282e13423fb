#include "compiler/PngEncoder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "compiler/SvgPicture.h"

namespace tessarc {
namespace {

struct Rgba {
  uint8_t red, green, blue, alpha;
};

// The straight RGBA pixels of a PNG file, read by libpng.
std::vector<Rgba> Decoded(const std::string& png, int& width, int& height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
  image.format = PNG_FORMAT_RGBA;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  std::vector<Rgba> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) pixels.clear();
  png_image_free(&image);
  return pixels;
}

// A pixel as cairo holds it: alpha, red, green, blue in a native 32-bit
// word, the colours premultiplied by alpha.
uint32_t Premultiplied(Rgba pixel) {
  auto times = [&](uint8_t value) { return static_cast<uint32_t>((value * pixel.alpha + 127) / 255); };
  return uint32_t{pixel.alpha} << 24 | times(pixel.red) << 16 | times(pixel.green) << 8 | times(pixel.blue);
}

TEST(PngEncoder, PicturesComeBackAsTheyWereDrawn) {
  // Sizes and rows of padding, colours of every opacity, and patterns that
  // each suit another of the five row filters (flat, across, down, slopes).
  struct Case {
    int width, height, padding;
    Rgba (*pixel)(int x, int y);
  };
  const Case cases[] = {
      {1, 1, 0,
       [](int, int) {
         return Rgba{255, 0, 0, 255};
       }},
      {3, 2, 4,
       [](int x, int y) {
         return Rgba{uint8_t(x * 80), uint8_t(y * 200), 7, 255};
       }},
      {33, 17, 12,
       [](int x, int y) {
         return Rgba{uint8_t(x * 7), uint8_t(y * 13), uint8_t(x * y), uint8_t(x * 8)};
       }},
      {40, 30, 0,
       [](int x, int) {
         return Rgba{0, 128, 255, uint8_t(x % 2 == 0 ? 0 : 128)};
       }},
      {64, 64, 0,
       [](int x, int y) {
         return Rgba{uint8_t((x + y) * 2), uint8_t(x * 4), uint8_t(y * 4), uint8_t(255 - y)};
       }},
  };
  for (const Case& c : cases) {
    const int stride = c.width * 4 + c.padding;
    std::vector<unsigned char> surface(static_cast<size_t>(stride) * static_cast<size_t>(c.height), 0xEE);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const uint32_t word = Premultiplied(c.pixel(x, y));
        std::memcpy(&surface[static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4], &word, 4);
      }
    int width = 0, height = 0;
    const std::vector<Rgba> decoded = Decoded(EncodePng(surface.data(), c.width, c.height, stride), width, height);
    ASSERT_EQ(width, c.width);
    ASSERT_EQ(height, c.height);
    ASSERT_EQ(decoded.size(), static_cast<size_t>(c.width) * static_cast<size_t>(c.height));
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const Rgba want = c.pixel(x, y);
        const Rgba got = decoded[static_cast<size_t>(y) * c.width + x];
        ASSERT_EQ(got.alpha, want.alpha) << c.width << "x" << c.height << " at " << x << "," << y;
        if (want.alpha == 0) continue;  // a transparent pixel has no colour to keep
        // Premultiplying by alpha keeps about 8 bits of alpha * colour.
        const int slack = 255 / want.alpha + 1;
        EXPECT_NEAR(got.red, want.red, slack) << c.width << "x" << c.height << " at " << x << "," << y;
        EXPECT_NEAR(got.green, want.green, slack);
        EXPECT_NEAR(got.blue, want.blue, slack);
      }
  }
}

TEST(PngEncoder, SmallAndLargeDrawingsGetTheSameColours) {
  // Small drawings are written here, large ones by libpng: a translucent
  // red square on a transparent ground reads the same from both.
  for (const int side : {32, 1100}) {
    const std::string size = std::to_string(side);
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
                            "\"><rect width=\"50%\" height=\"100%\" fill=\"red\" fill-opacity=\"0.5\"/></svg>";
    std::string error;
    DrawingBudget budget;
    const DrawnPicture drawn = DrawSvg(svg, error, budget);
    ASSERT_FALSE(drawn.png.empty()) << error;
    int width = 0, height = 0;
    const std::vector<Rgba> pixels = Decoded(drawn.png, width, height);
    ASSERT_EQ(width, side);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(side) * static_cast<size_t>(side));
    const Rgba painted = pixels[static_cast<size_t>(side / 2) * side + 1];
    const Rgba bare = pixels[static_cast<size_t>(side / 2) * side + side - 2];
    EXPECT_EQ(painted.red, 255) << side;
    EXPECT_EQ(painted.green, 0) << side;
    EXPECT_NEAR(painted.alpha, 128, 1) << side;
    EXPECT_EQ(bare.alpha, 0) << side;
  }
}

}  // namespace
}  // namespace tessarc
