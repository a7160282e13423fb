// The cover pictures of an ebook: their fixed names and sizes, fitting a
// picture onto a cover, and composing a cover file from a chosen JPEG or PNG
// picture, or from a picture drawn by the program.
//
// A cover is a JPEG file of a fixed name and size in the work folder. A
// chosen JPEG of exactly that size is used as it is; any other picture is
// scaled to fit inside the cover with its aspect ratio kept, centred on a
// background colour, and encoded at the cover quality. A PNG's transparent
// parts show the background colour.
#pragma once

#include <string>
#include <string_view>

#include "publish/PackageFile.h"
#include "util/Bitmap.h"

namespace lumevra {

struct CoverFormat {
  const char* fileName;  // in the work folder
  int width;
  int height;
};

// The file names are those the package lists the covers under.
inline constexpr CoverFormat kStandardCover{kStandardCoverFile, 510, 680};
inline constexpr CoverFormat kPocketPCCover{kPocketPcCoverFile, 480, 240};

// The JPEG quality of covers: the default and the two choices of the
// optimisation box.
inline constexpr int kHighestQualityCover = 76;
inline constexpr int kSmallestSizeCover = 60;
inline constexpr int kDefaultCoverQuality = kHighestQualityCover;
inline constexpr const char* kHighestQualityChoice = "highest quality";
inline constexpr const char* kSmallestSizeChoice = "smallest size";

// The cover quality after the optimisation box's text changed to `choice`:
// 76 for "highest quality", 60 for "smallest size" (exact texts), otherwise
// (a typed text) `currentQuality` unchanged.
int CoverQualityForChoice(std::string_view choice, int currentQuality);

// Fits `bitmap` in place onto a width x height cover of `background`.
// An empty bitmap, or one that already has the cover size, is left as it is.
// Otherwise the picture is stretched (nearest neighbour, no smoothing) to the
// largest size of its proportions that fits the cover, the sides taken as
// the exact products height * (bw / bh) and width * (bh / bw) of the cover
// size and the picture's ratios (each ratio a double), truncated; it is
// placed at ((width - w) / 2, (height - h) / 2), an odd leftover pixel going
// to the right or bottom margin, on a cover filled with `background`.
void FitPictureToCover(Bitmap& bitmap, int width, int height, Rgb background);

// The cover file made from `picture`, a picture already decoded or drawn:
// fitted onto `background` and encoded at `quality`.
std::string ComposeCover(Bitmap picture, const CoverFormat& cover, Rgb background, int quality);

// The cover file made from the picture file `pictureBytes`, a PNG file
// (recognised by its signature) or else a JPEG file. A JPEG that already has
// the cover's size is returned byte for byte, whatever the quality and
// background; any other picture is composed as above. Throws PngError or
// JpegError, naming `pictureName`, when the bytes are not a readable picture.
std::string ComposeCover(std::string_view pictureBytes, const CoverFormat& cover, Rgb background, int quality,
                         std::string_view pictureName);

// Composes the cover file at `coverPath` in place: reads it, composes it as
// ComposeCover does and writes the result back. Throws FileError when the
// file cannot be read or written and PngError or JpegError (the file then
// stays as it was) when it is not a readable picture.
void ComposeCoverFile(const std::string& coverPath, const CoverFormat& cover, Rgb background, int quality,
                      std::string_view pictureName);

}  // namespace lumevra
