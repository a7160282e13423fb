#include "publish/CoverComposer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "util/Files.h"
#include "util/Jpeg.h"
#include "util/Png.h"
#include "util/UserFile.h"

namespace lumevra {

namespace {

// trunc(factor * ratio) for factor >= 0 and ratio > 0, taken from the exact
// product rather than the rounded one: rounding can lift a product that lies
// just below an integer onto it (510 * (1360.0 / 1020) gives exactly 680.0,
// the true product 679.99999999999997...). The product's rounding error is
// itself a double that fma yields exactly. A rounded product that is not a
// whole number truncates like the exact one, since the nearest whole numbers
// lie at least a unit in the last place away; a whole one is corrected by
// the error. Valid while the product stays below 2^63.
long long TruncatedExactProduct(int factor, double ratio) {
  const double rounded = factor * ratio;
  const double error = std::fma(factor, ratio, -rounded);  // factor * ratio == rounded + error
  const auto whole = static_cast<long long>(rounded);
  if (static_cast<double>(whole) != rounded) return whole;
  return whole + static_cast<long long>(std::floor(error));
}

// The fitted side: the exact product truncated, at most the cover's side.
int FittedSide(int otherCoverSide, double ratio, int coverSide) {
  return static_cast<int>(std::min<long long>(TruncatedExactProduct(otherCoverSide, ratio), coverSide));
}

}  // namespace

int CoverQualityForChoice(std::string_view choice, int currentQuality) {
  if (choice == kHighestQualityChoice) return kHighestQualityCover;
  if (choice == kSmallestSizeChoice) return kSmallestSizeCover;
  return currentQuality;
}

void FitPictureToCover(Bitmap& bitmap, int width, int height, Rgb background) {
  if (bitmap.empty()) return;
  if (bitmap.width() == width && bitmap.height() == height) return;

  const double widthPerHeight = static_cast<double>(bitmap.width()) / bitmap.height();
  const double heightPerWidth = static_cast<double>(bitmap.height()) / bitmap.width();
  const int fittedWidth = FittedSide(height, widthPerHeight, width);
  const int fittedHeight = FittedSide(width, heightPerWidth, height);

  const Bitmap picture = StretchNearest(bitmap, fittedWidth, fittedHeight);
  bitmap = Bitmap(width, height, background);
  Draw(bitmap, picture, (width - fittedWidth) / 2, (height - fittedHeight) / 2);
}

std::string ComposeCover(Bitmap picture, const CoverFormat& cover, Rgb background, int quality) {
  FitPictureToCover(picture, cover.width, cover.height, background);
  return EncodeJpeg(picture, quality);
}

std::string ComposeCover(std::string_view pictureBytes, const CoverFormat& cover, Rgb background, int quality,
                         std::string_view pictureName) {
  if (LooksLikePng(pictureBytes))
    return ComposeCover(DecodePng(pictureBytes, pictureName, background), cover, background, quality);
  // Decoded no larger than the cover needs: a picture of 20,000 pixels a
  // side takes 19 MB, not 1.2 GB.
  FittingJpeg picture = DecodeJpegToFit(pictureBytes, pictureName, cover.width, cover.height);
  if (picture.width == cover.width && picture.height == cover.height) return std::string(pictureBytes);
  return ComposeCover(std::move(picture.bitmap), cover, background, quality);
}

namespace {

// The picture's bytes, its size checked before it is read.
std::string ReadPicture(const std::string& path) {
  const UserFile file = UserFile::OpenNamed(path, kLargestOtherFile);
  if (!file.IsOpen()) throw FileError("Cannot read file \"" + path + "\": it " + file.reason() + ".");
  return file.ReadAll();
}

}  // namespace

void ComposeCoverFile(const std::string& coverPath, const CoverFormat& cover, Rgb background, int quality,
                      std::string_view pictureName) {
  const std::string composed = ComposeCover(ReadPicture(coverPath), cover, background, quality, pictureName);
  WriteFileBytes(coverPath, composed);
}

}  // namespace lumevra
