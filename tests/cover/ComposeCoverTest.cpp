/*
 * Tests making a cover out of a chosen JPEG, first in memory with ComposeCover, then in place on
 * disk with ComposeCoverFile, and the mapping of a quality choice to a number. The pictures are
 * made by the tests themselves, and results are mostly compared byte for byte: a picture already
 * of the cover's size must come back untouched, and another must equal one encoding of the
 * expected bitmap.
 */
#include <gtest/gtest.h>

#include "TestPictures.h"
#include "publish/CoverComposer.h"
#include "support/PeakMemory.h"
#include "support/TestFolders.h"
#include "util/Files.h"
#include "util/Jpeg.h"

namespace lumevra {
namespace {

constexpr Rgb kRed{255, 0, 0};

TEST(ComposeCover, KeepsAPictureOfTheCoverSizeByteForByte) {
  for (const CoverFormat& cover : {kStandardCover, kPocketPCCover}) {
    // Written at another quality than either choice, so encoding it again
    // could not give the same bytes.
    const std::string chosen =
        testing::WriteTestJpeg(testing::PatternBitmap(cover.width, cover.height), testing::JpegKind::Baseline);
    for (const int quality : {kHighestQualityCover, kSmallestSizeCover}) {
      EXPECT_TRUE(ComposeCover(chosen, cover, kRed, quality, "exact.jpg") == chosen)
          << cover.fileName << " at quality " << quality;
    }
  }
}

// A flat square picture on the Pocket PC cover: the result is exactly the
// encoding, at the quality given, of a red cover with a 240 x 240 square of
// the picture's colour 120 columns from the left.
TEST(ComposeCover, FitsAnyOtherPictureOntoTheBackgroundAtTheQuality) {
  const std::string chosen = testing::WriteTestJpeg(Bitmap(100, 100, {30, 90, 150}), testing::JpegKind::Baseline);
  // JPEG is lossy, so the colour is read back from the decoded picture; 30, 90, 150 itself might
  // be off by a little and change the encoded bytes.
  const Rgb decodedColour = DecodeJpeg(chosen, "square.jpg").pixel(50, 50);
  Bitmap expected(240, 240, decodedColour);
  Bitmap cover(480, 240, kRed);
  Draw(cover, expected, 120, 0);

  for (const int quality : {kHighestQualityCover, kSmallestSizeCover}) {
    EXPECT_TRUE(ComposeCover(chosen, kPocketPCCover, kRed, quality, "square.jpg") == EncodeJpeg(cover, quality))
        << "quality " << quality;
  }
}

TEST(ComposeCover, APictureOfTwentyThousandPixelsASideTakesUnder100MegabytesAsACover) {
  // A small file whose header claims 20,000 x 20,000 pixels (the largest
  // allowed): decoded whole, 1.2 GB.
  std::string huge = EncodeJpeg(testing::PatternBitmap(16, 16), 76);
  // FF C0 opens the baseline frame header. After the marker (2 bytes), the length (2) and the
  // precision (1) come the height at +5 and the width at +7, each two bytes with the high one
  // first: 20,000 is 0x4E20, so 4E then 20.
  const size_t frame = huge.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  for (const size_t at : {frame + 5, frame + 7}) {
    huge[at] = static_cast<char>(20000 >> 8);
    huge[at + 1] = static_cast<char>(20000 & 0xFF);
  }
  // The picture data still covers only 16 x 16 pixels, yet a cover must come out; an empty result
  // makes the callback return false.
  const long grownKb = lumevra::testing::PeakGrowthKilobytes(
      [&] { return !ComposeCover(huge, kStandardCover, kRed, kDefaultCoverQuality, "huge.jpg").empty(); });
  ASSERT_GE(grownKb, 0) << "the child ended without a cover";
  EXPECT_LT(grownKb, 100 * 1024) << "peak kB";
}

TEST(ComposeCoverFile, ReplacesTheCoverFileWithTheComposedCover) {
  testing::TestFolders world;
  const std::string chosen = testing::WriteTestJpeg(testing::PatternBitmap(300, 400), testing::JpegKind::Progressive);
  const std::string path = world.Write(world.work() + kStandardCover.fileName, chosen);

  ComposeCoverFile(path, kStandardCover, kRed, kSmallestSizeCover, "portrait.jpg");

  // The file was overwritten, so the expected cover is composed from the bytes kept in memory.
  EXPECT_EQ(ReadFileBytes(path), ComposeCover(chosen, kStandardCover, kRed, kSmallestSizeCover, "portrait.jpg"));
  const Bitmap written = DecodeJpeg(ReadFileBytes(path), kStandardCover.fileName);
  EXPECT_EQ(written.width(), 510);
  EXPECT_EQ(written.height(), 680);
}

TEST(ComposeCoverFile, ReportsAFileThatIsNoPictureAndLeavesTheFile) {
  testing::TestFolders world;
  const std::string notAPicture = "GIF89a\x01\x00\x01\x00";
  const std::string path = world.Write(world.work() + kPocketPCCover.fileName, notAPicture);

  try {
    // The name passed last differs from the file's own name, which shows that the error message
    // uses the passed one.
    ComposeCoverFile(path, kPocketPCCover, kRed, kDefaultCoverQuality, "renamed.jpg");
    FAIL() << "a GIF was accepted";
  } catch (const JpegError& error) {
    EXPECT_STREQ(error.what(),
                 "The picture \"renamed.jpg\" cannot be read as JPEG: Not a JPEG file: starts "
                 "with 0x47 0x49");
  }
  EXPECT_EQ(ReadFileBytes(path), notAPicture);

  // A file that cannot be read is a FileError, unlike the JpegError for unreadable contents.
  EXPECT_THROW(
      ComposeCoverFile(world.work() + "missing.jpg", kPocketPCCover, kRed, kDefaultCoverQuality, "missing.jpg"),
      FileError);
}

TEST(CoverQualityForChoice, FollowsTheTwoChoicesAndIgnoresTypedText) {
  EXPECT_EQ(kDefaultCoverQuality, 76);
  // Each fallback is the other choice's quality, so returning the fallback by mistake would fail
  // here.
  EXPECT_EQ(CoverQualityForChoice("highest quality", 60), 76);
  EXPECT_EQ(CoverQualityForChoice("smallest size", 76), 60);
  for (const char* typed : {"", "Smallest size", "smallest size ", "best"}) {
    // Matching is exact: a capital letter or a trailing space is enough to get the fallback, 42.
    EXPECT_EQ(CoverQualityForChoice(typed, 42), 42) << '"' << typed << '"';
  }
}

}  // namespace
}  // namespace lumevra
