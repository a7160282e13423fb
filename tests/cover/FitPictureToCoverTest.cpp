#include <gtest/gtest.h>

#include <ostream>

#include "TestPictures.h"
#include "publish/CoverComposer.h"

namespace lumevra {
namespace {

using testing::CoordinateBitmap;
using testing::CoordinatesOf;
using testing::kNotACoordinate;
using testing::Point;

struct FitCase {
  int pictureWidth, pictureHeight;
  CoverFormat cover;
  int width, height;  // of the fitted picture
  int left, top;      // its place on the cover
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) {
  return out << c.pictureWidth << "x" << c.pictureHeight << " on " << c.cover.fileName;
}

class FitPictureToCoverTable : public ::testing::TestWithParam<FitCase> {};

// The cover shows the background outside the fitted area and, inside it,
// for each pixel the source pixel the nearest-neighbour stretch picks:
// column floor(i * picture width / fitted width), and likewise for rows.
TEST_P(FitPictureToCoverTable, GivesTheWorkedSizeAndPlacement) {
  const FitCase c = GetParam();
  Bitmap bitmap = CoordinateBitmap(c.pictureWidth, c.pictureHeight);

  FitPictureToCover(bitmap, c.cover.width, c.cover.height, kNotACoordinate);

  ASSERT_EQ(bitmap.width(), c.cover.width);
  ASSERT_EQ(bitmap.height(), c.cover.height);
  int wrongPixels = 0;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      const bool inside = x >= c.left && x < c.left + c.width && y >= c.top && y < c.top + c.height;
      const Rgb pixel = bitmap.pixel(x, y);
      bool right = false;
      if (!inside) {
        right = pixel == kNotACoordinate;
      } else {
        const Point expected{static_cast<int>(static_cast<long long>(x - c.left) * c.pictureWidth / c.width),
                             static_cast<int>(static_cast<long long>(y - c.top) * c.pictureHeight / c.height)};
        right = pixel != kNotACoordinate && CoordinatesOf(pixel) == expected;
      }
      if (!right && ++wrongPixels <= 5) ADD_FAILURE() << "wrong pixel at " << x << "," << y;
    }
  }
  EXPECT_EQ(wrongPixels, 0);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedSizes, FitPictureToCoverTable,
    ::testing::Values(
        // The height product lies just below 680: one background row at the bottom.
        FitCase{1020, 1360, kStandardCover, 510, 679, 0, 0}, FitCase{1020, 680, kStandardCover, 510, 339, 0, 170},
        FitCase{100, 100, kStandardCover, 510, 510, 0, 85}, FitCase{700, 1000, kStandardCover, 475, 680, 17, 0},
        // The width product lies just below 320.
        FitCase{640, 480, kPocketPCCover, 319, 240, 80, 0}, FitCase{510, 680, kPocketPCCover, 180, 240, 150, 0},
        FitCase{960, 480, kPocketPCCover, 480, 240, 0, 0},
        // A square gets 120 background columns on each side.
        FitCase{300, 300, kPocketPCCover, 240, 240, 120, 0},
        // Any 3 x 4 picture but 510 x 680 loses the bottom row, tiny ones too.
        FitCase{3, 4, kStandardCover, 510, 679, 0, 0}, FitCase{30, 40, kStandardCover, 510, 679, 0, 0},
        // Too narrow to keep a single column: all background.
        FitCase{1, 2000, kPocketPCCover, 0, 240, 240, 0}));

TEST(FitPictureToCover, TheTableNeedsMoreThanPlainDoubleProducts) {
  // Rounding the products to double would give 680 and 320 above.
  EXPECT_EQ(static_cast<int>(510 * (1360.0 / 1020)), 680);
  EXPECT_EQ(static_cast<int>(240 * (640.0 / 480)), 320);
}

TEST(FitPictureToCover, LeavesEmptyAndExactSizeBitmapsAlone) {
  Bitmap exact = CoordinateBitmap(480, 240);
  const Bitmap original = exact;
  FitPictureToCover(exact, 480, 240, kNotACoordinate);
  EXPECT_TRUE(exact == original) << "no background may be painted over an exact-size picture";

  Bitmap noColumns(0, 5);
  FitPictureToCover(noColumns, 510, 680, kNotACoordinate);
  EXPECT_EQ(noColumns.width(), 0);
  EXPECT_EQ(noColumns.height(), 5);
}

}  // namespace
}  // namespace lumevra
