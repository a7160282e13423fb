#include "compiler/PngEncoder.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace tessarc {

namespace {

// The level the EPUB's entries are deflated at too: on drawings, within a
// per cent of the smallest at a fraction of its time.
constexpr int kLevel = 6;
constexpr size_t kBytesPerPixel = 4;
constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";

void PutBig32(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
  PutBig32(png, static_cast<uint32_t>(data.size()));
  const size_t typeAt = png.size();
  png.append(type);
  png.append(data);
  PutBig32(png, libdeflate_crc32(0, png.data() + typeAt, type.size() + data.size()));
}

// One row of cairo's premultiplied pixels as straight 8-bit RGBA.
void UnpremultiplyRow(const unsigned char* in, int width, uint8_t* out) {
  for (int x = 0; x < width; ++x, in += kBytesPerPixel, out += kBytesPerPixel) {
    uint32_t pixel;
    std::memcpy(&pixel, in, sizeof pixel);
    const uint32_t alpha = pixel >> 24;
    for (int channel = 0; channel < 3; ++channel) {
      const uint32_t value = (pixel >> (16 - 8 * channel)) & 0xFF;
      out[channel] = alpha == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>((value * 255 + alpha / 2) / alpha, 255));
    }
    out[3] = static_cast<uint8_t>(alpha);
  }
}

int Paeth(int left, int above, int aboveLeft) {
  const int estimate = left + above - aboveLeft;
  const int toLeft = std::abs(estimate - left), toAbove = std::abs(estimate - above),
            toAboveLeft = std::abs(estimate - aboveLeft);
  if (toLeft <= toAbove && toLeft <= toAboveLeft) return left;
  return toAbove <= toAboveLeft ? above : aboveLeft;
}

// Filters rows as PNG does before deflating them: each byte less a
// prediction from its neighbours to the left and above.
class RowFilter {
 public:
  // Appends `row` filtered against the row `above` it (zeros for the
  // first), preceded by the filter's type: of the five, the one whose
  // bytes, read as signed, sum least in magnitude.
  void Append(const std::vector<uint8_t>& row, const std::vector<uint8_t>& above, std::vector<uint8_t>& out) {
    size_t best = 0;
    uint64_t bestSum = UINT64_MAX;
    for (size_t type = 0; type < candidates_.size(); ++type) {
      const uint64_t sum = Filter(type, row, above, candidates_[type]);
      if (sum < bestSum) {
        bestSum = sum;
        best = type;
      }
    }
    out.push_back(static_cast<uint8_t>(best));
    out.insert(out.end(), candidates_[best].begin(), candidates_[best].end());
  }

 private:
  // Filters `row` by filter `type` into `filtered`; returns the sum.
  static uint64_t Filter(size_t type, const std::vector<uint8_t>& row, const std::vector<uint8_t>& above,
                         std::vector<uint8_t>& filtered) {
    filtered.resize(row.size());
    uint64_t sum = 0;
    for (size_t i = 0; i < row.size(); ++i) {
      const int left = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
      const int up = above[i];
      const int upLeft = i >= kBytesPerPixel ? above[i - kBytesPerPixel] : 0;
      const int predicted = type == 0   ? 0
                            : type == 1 ? left
                            : type == 2 ? up
                            : type == 3 ? (left + up) / 2
                                        : Paeth(left, up, upLeft);
      filtered[i] = static_cast<uint8_t>(row[i] - predicted);
      sum += static_cast<uint64_t>(std::abs(static_cast<int8_t>(filtered[i])));
    }
    return sum;
  }

  std::array<std::vector<uint8_t>, 5> candidates_;  // none, sub, up, average, Paeth
};

struct CompressorFree {
  void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

}  // namespace

std::string EncodePng(const unsigned char* pixels, int width, int height, int stride) {
  const size_t rowSize = static_cast<size_t>(width) * kBytesPerPixel;
  std::vector<uint8_t> filtered;
  filtered.reserve((rowSize + 1) * static_cast<size_t>(height));
  std::vector<uint8_t> row(rowSize), above(rowSize, 0);
  RowFilter filter;
  for (int y = 0; y < height; ++y) {
    UnpremultiplyRow(pixels + static_cast<size_t>(y) * static_cast<size_t>(stride), width, row.data());
    filter.Append(row, above, filtered);
    row.swap(above);
  }

  const std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(libdeflate_alloc_compressor(kLevel));
  if (!compressor) return {};
  std::string stream(libdeflate_zlib_compress_bound(compressor.get(), filtered.size()), '\0');
  const size_t written =
      libdeflate_zlib_compress(compressor.get(), filtered.data(), filtered.size(), stream.data(), stream.size());
  if (written == 0) return {};
  stream.resize(written);

  std::string header;
  PutBig32(header, static_cast<uint32_t>(width));
  PutBig32(header, static_cast<uint32_t>(height));
  header += std::string_view("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, filtered by row, no interlace
  std::string png(kSignature);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", stream);
  AppendChunk(png, "IEND", {});
  return png;
}

}  // namespace tessarc
