/*
 * Exercises JPEG coding from both ends: the encoder's bytes are matched against the cjpeg program,
 * and the decoder reads six kinds of file written by WriteTestJpeg. Colour checks go through
 * ExpectQuadrants, which samples a four-colour picture. Size checks go through ClaimingSize, which
 * patches a small file's header so that a huge picture costs next to nothing to prepare. Refusals
 * must arrive as JpegError with the wording the tests spell out.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <sstream>

#include "TestPictures.h"
#include "support/TestFolders.h"
#include "util/Files.h"
#include "util/Jpeg.h"

namespace lumevra {
namespace {

using testing::JpegKind;
using testing::kQuadrantColours;

// The full path of a program found on PATH, or empty.
std::string FindProgram(const std::string& name) {
  // getenv gives null when PATH is unset, and a string may not be built from null; the empty text
  // holds no folders, so the search finds nothing.
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::string candidate = folder + "/" + name;
    // An empty PATH entry is skipped, since it would turn the candidate into "/cjpeg" in the root
    // folder.
    if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Binary PPM, which cjpeg reads: a text header, then red, green and blue bytes with no padding
// between rows. A 123 x 77 picture gives 28413 bytes after the header.
std::string Ppm(const Bitmap& picture) {
  std::string bytes = "P6\n" + std::to_string(picture.width()) + " " + std::to_string(picture.height()) + "\n255\n";
  for (int y = 0; y < picture.height(); ++y) {
    bytes.append(reinterpret_cast<const char*>(picture.row(y)),
                 static_cast<size_t>(picture.width()) * Bitmap::kBytesPerPixel);
  }
  return bytes;
}

class EncoderAgainstCjpeg : public ::testing::TestWithParam<int> {};

// cjpeg applies libjpeg's defaults and sets the quality through the same
// tables; "-baseline" makes it limit them to baseline as we do (which
// changes nothing above quality 25 or so), so the bytes must be identical.
TEST_P(EncoderAgainstCjpeg, WritesTheSameBytes) {
  const std::string cjpeg = FindProgram("cjpeg");
  if (cjpeg.empty()) GTEST_SKIP() << "cjpeg (package libjpeg-turbo-progs) is not installed";
  const int quality = GetParam();
  testing::TestFolders world;
  // Neither side is a multiple of 8, so both encoders must also fill the incomplete blocks at the
  // right and bottom edges alike.
  const Bitmap picture = testing::PatternBitmap(123, 77);
  const std::string ppm = world.Write(world.root() + "pattern.ppm", Ppm(picture));
  const std::string reference = world.root() + "reference.jpg";
  const std::string command =
      cjpeg + " -baseline -quality " + std::to_string(quality) + " -outfile '" + reference + "' '" + ppm + "'";
  // Stops here if cjpeg failed, as there would be no reference file to compare with.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const std::string ours = EncodeJpeg(picture, quality);
  EXPECT_TRUE(ours == ReadFileBytes(reference))
      << "quality " << quality << ": " << ours.size() << " bytes against cjpeg's " << ReadFileBytes(reference).size();
}

// Quality 10 is where the baseline limit matters: libjpeg scales its tables by 5000 / 10 = 500
// percent, so an entry of 99 becomes 495 and is cut to 255.
INSTANTIATE_TEST_SUITE_P(Qualities, EncoderAgainstCjpeg, ::testing::Values(76, 60, 10));

// The largest difference in a single channel, not a sum: 220,30,40 against 215,33,40 gives 5.
int Distance(Rgb a, Rgb b) {
  return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// The weights add up to 1000, so a grey stays as it is; 220,30,40 gives 87950 / 1000 = 87. RowFor
// in TestPictures.cpp uses the same formula for greyscale files, and the two must stay equal.
Rgb Grey(Rgb colour) {
  const auto level = static_cast<std::uint8_t>((colour.red * 299 + colour.green * 587 + colour.blue * 114) / 1000);
  return {level, level, level};
}

// The centre pixel of each quadrant keeps its colour (its grey for a
// greyscale file) within the loss of the coding.
void ExpectQuadrants(const Bitmap& decoded, bool greyscale) {
  // The pixels are read at fixed places up to 24,24, so a wrong size has to end the check first.
  ASSERT_EQ(decoded.width(), 32);
  ASSERT_EQ(decoded.height(), 32);
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    const Rgb expected = greyscale ? Grey(kQuadrantColours[quadrant]) : kQuadrantColours[quadrant];
    // Quadrants count row by row: number 2, bottom left, is sampled at 8,24. The centre lies well
    // away from the colour edges, where coding loss is greatest.
    const Rgb actual = decoded.pixel(8 + 16 * (quadrant % 2), 8 + 16 * (quadrant / 2));
    EXPECT_LE(Distance(actual, expected), 6)
        << "quadrant " << quadrant << " is " << int(actual.red) << "," << int(actual.green) << "," << int(actual.blue);
  }
}

std::string KindName(const ::testing::TestParamInfo<JpegKind>& info) {
  // Indexed by the enumerator's value, so the names must keep the order of JpegKind and a new kind
  // needs an entry here.
  static const char* const kNames[] = {"Baseline", "Progressive", "Greyscale", "AdobeCmyk", "PlainCmyk", "AdobeYcck"};
  return kNames[static_cast<int>(info.param)];
}

class DecoderKinds : public ::testing::TestWithParam<JpegKind> {};

TEST_P(DecoderKinds, GivesTheColoursAsRgb) {
  const std::string file = testing::WriteTestJpeg(testing::QuadrantBitmap(), GetParam());
  ExpectQuadrants(DecodeJpeg(file, "kind.jpg"), GetParam() == JpegKind::Greyscale);
}

INSTANTIATE_TEST_SUITE_P(UsualFiles, DecoderKinds,
                         ::testing::Values(JpegKind::Baseline, JpegKind::Progressive, JpegKind::Greyscale,
                                           JpegKind::AdobeCmyk, JpegKind::PlainCmyk, JpegKind::AdobeYcck),
                         KindName);

TEST(Jpeg, ReadsBackWhatItWrites) {
  ExpectQuadrants(DecodeJpeg(EncodeJpeg(testing::QuadrantBitmap(), 76), "ours.jpg"), false);
}

TEST(Jpeg, ReportsAFileThatIsNotAJpegAndGoesOn) {
  try {
    DecodeJpeg(testing::PngBytes(), "x.jpg");
    FAIL() << "a PNG was decoded";
  } catch (const JpegError& error) {
    EXPECT_STREQ(error.what(), "The picture \"x.jpg\" cannot be read as JPEG: Not a JPEG file: starts with 0x89 0x50");
  }

  // A fixed seed makes the noise the same on every run. The top byte is taken because the low bits
  // of such a generator repeat after a short period.
  std::string noise;
  for (unsigned i = 0, state = 7; i < 2000; ++i) {
    state = state * 1103515245u + 12345u;
    noise.push_back(static_cast<char>(state >> 24));
  }
  const struct {
    std::string bytes;
    const char* message;
  } bad[] = {
      {noise, "The picture \"bad.jpg\" cannot be read as JPEG: Not a JPEG file: starts with"},
      {"\xFF\xD8" + noise, "The picture \"bad.jpg\" cannot be read as JPEG: "},
      {"", "The picture \"bad.jpg\" cannot be read as JPEG: Empty input file"},
  };
  for (const auto& file : bad) {
    try {
      DecodeJpeg(file.bytes, "bad.jpg");
      ADD_FAILURE() << "decoded bytes starting " << file.bytes.substr(0, 4);
    } catch (const JpegError& error) {
      // rfind from position 0 can match only at the start, so this tests a prefix; what libjpeg
      // says after it depends on the noise.
      EXPECT_EQ(std::string(error.what()).rfind(file.message, 0), 0u) << error.what();
    }
  }

  // A good file must still decode after the failures above.
  ExpectQuadrants(DecodeJpeg(testing::WriteTestJpeg(testing::QuadrantBitmap(), JpegKind::Baseline), "good.jpg"), false);
}

// A small JPEG whose header claims `width` x `height` pixels.
std::string ClaimingSize(unsigned width, unsigned height, JpegKind kind = JpegKind::Baseline) {
  // Pass only Baseline or Progressive: any other kind would be searched for a progressive frame
  // header.
  std::string bytes = kind == JpegKind::Baseline ? EncodeJpeg(testing::PatternBitmap(16, 16), 76)
                                                 : testing::WriteTestJpeg(testing::PatternBitmap(16, 16), kind);
  // The frame header (baseline C0, progressive C2): length, precision, height, width.
  const size_t frame = bytes.find(kind == JpegKind::Baseline ? "\xFF\xC0" : "\xFF\xC2");
  EXPECT_NE(frame, std::string::npos);
  // Counted from the marker, the length is at 2, the precision at 4, the height at 5 and the width
  // at 7, high byte first. 20000 is stored as 0x4E 0x20. The coded data still covers only 16 x 16
  // pixels.
  bytes[frame + 5] = static_cast<char>(height >> 8);
  bytes[frame + 6] = static_cast<char>(height & 0xFF);
  bytes[frame + 7] = static_cast<char>(width >> 8);
  bytes[frame + 8] = static_cast<char>(width & 0xFF);
  return bytes;
}

TEST(Jpeg, DecodesToFitABoxAtTheFewestEighthsThatKeepTheFittedSize) {
  // 600 x 800 fits the first box at 510 x 680: six eighths, 450 x 600, would be too small, so
  // seven are decoded. The progressive 4000 x 4000 below needs 510 pixels of width; one eighth
  // gives 500, so it takes two, 1000.
  const struct {
    unsigned width, height;
    int boxWidth, boxHeight;
    int decodedWidth, decodedHeight;
  } cases[] = {
      {510, 680, 510, 680, 510, 680},        // the box's size: whole
      {1020, 1360, 510, 680, 510, 680},      // twice: a half
      {600, 800, 510, 680, 525, 700},        // 0.85 of it: seven eighths
      {100, 50, 510, 680, 100, 50},          // smaller: never enlarged
      {20000, 20000, 510, 680, 2500, 2500},  // far larger: an eighth
      {20000, 16, 480, 240, 2500, 2},
  };
  for (const auto& c : cases) {
    const FittingJpeg picture = DecodeJpegToFit(ClaimingSize(c.width, c.height), "p.jpg", c.boxWidth, c.boxHeight);
    // The reported size is the one in the header, whatever the scale of the decoded bitmap.
    EXPECT_EQ(picture.width, static_cast<int>(c.width));
    EXPECT_EQ(picture.height, static_cast<int>(c.height));
    EXPECT_EQ(picture.bitmap.width(), c.decodedWidth) << c.width << " x " << c.height;
    EXPECT_EQ(picture.bitmap.height(), c.decodedHeight) << c.width << " x " << c.height;
  }
  // A progressive picture too, whose whole coefficients libjpeg keeps.
  EXPECT_EQ(DecodeJpegToFit(ClaimingSize(4000, 4000, JpegKind::Progressive), "p.jpg", 510, 680).bitmap.width(), 1000);
}

TEST(Jpeg, APictureThatWouldTakeTooMuchMemoryToDecodeIsRefusedWithTheReason) {
  // Progressive: libjpeg keeps every coefficient of the picture, 1.2 GB.
  try {
    // Exactly 20000 a side passes the limit on dimensions, so the refusal must come from the
    // memory limit. With colour at half resolution there are 1.5 coefficients a pixel, two bytes
    // each: 400 million pixels make 1.2 GB.
    DecodeJpeg(ClaimingSize(20000, 20000, JpegKind::Progressive), "huge.jpg");
    ADD_FAILURE() << "decoded";
  } catch (const JpegError& error) {
    EXPECT_EQ(std::string(error.what()),
              "The picture \"huge.jpg\" would take more than 80 MB of memory to decode, the most a picture may take.");
  }
}

TEST(Jpeg, RefusesAPictureLargerThan20000PixelsASideFromItsHeader) {
  // Both sides too large, then the width alone, then the height alone by a single pixel. None
  // exceeds libjpeg's own maximum of 65500.
  for (const auto& [width, height] : {std::pair{30000u, 30000u}, {65500u, 16u}, {16u, 20001u}}) {
    try {
      DecodeJpeg(ClaimingSize(width, height), "huge.jpg");
      ADD_FAILURE() << width << " x " << height << " was decoded";
    } catch (const JpegError& error) {
      EXPECT_EQ(std::string(error.what()),
                "The picture \"huge.jpg\" is " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels; a picture may be at most 20000 pixels wide and high, many times what an "
                    "ebook's cover or screen shows.");
    }
  }
  // At the limit the header is believed (the data then runs out: grey rows).
  const Bitmap wide = DecodeJpeg(ClaimingSize(20000, 16), "wide.jpg");
  EXPECT_EQ(wide.width(), 20000);
}

TEST(Jpeg, DecodesATruncatedFileQuietly) {
  const std::string whole = EncodeJpeg(testing::PatternBitmap(200, 150), 76);
  ::testing::internal::CaptureStderr();
  // libjpeg's standard handler prints a warning to stderr when the data ends early, so the capture
  // has to begin before this call. The missing rows still count towards the size.
  const Bitmap decoded = DecodeJpeg(whole.substr(0, whole.size() / 2), "half.jpg");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(decoded.width(), 200);
  EXPECT_EQ(decoded.height(), 150);
}

TEST(Jpeg, ReportsAPictureItCannotEncode) {
  // One picture has no pixels, the other is one pixel wider than libjpeg can write.
  const struct {
    Bitmap picture;
    const char* message;
  } refused[] = {
      {Bitmap(), "The picture cannot be saved as JPEG: Empty JPEG image (DNL not supported)"},
      {Bitmap(65501, 1), "The picture cannot be saved as JPEG: Maximum supported image dimension is 65500 pixels"},
  };
  for (const auto& c : refused) {
    try {
      EncodeJpeg(c.picture, 76);
      ADD_FAILURE() << "encoded a " << c.picture.width() << "x" << c.picture.height() << " picture";
    } catch (const JpegError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace lumevra
