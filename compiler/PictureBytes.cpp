/*
 * Tells a picture's format from its first bytes, then walks its structure without decoding any
 * pixels. ReadPictureBytes picks the format and hands the bytes to that format's checker, which
 * returns the first problem met or an empty string. A damaged picture still gets its media type
 * and extension, so the problem must be tested separately.
 */
#include "compiler/PictureBytes.h"

#include <libdeflate.h>

#include <cstdint>

namespace tessarc {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

// Reads four bytes unchecked, so callers first make sure they exist. The casts keep bytes above
// 0x7F from being sign-extended.
uint32_t Big32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8 | static_cast<uint8_t>(b[at + 3]);
}

uint32_t Big16(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 8 | static_cast<uint8_t>(b[at + 1]);
}

// A PNG: the header chunk first, each chunk whole and matching its CRC,
// image data, and the end chunk.
std::string PngProblem(std::string_view b) {
  bool header = false, data = false;
  // Twelve bytes are a chunk's length, type and CRC: a 13-byte header chunk at 8 puts the next at
  // 33.
  for (size_t at = kPngSignature.size(); at + 12 <= b.size();) {
    const uint32_t length = Big32(b, at);
    // Subtracting from the size, which the loop condition keeps from wrapping, avoids overflow
    // from a huge length.
    if (length > b.size() - at - 12) return "ends in the middle of its data";
    const std::string_view type = b.substr(at + 4, 4);
    // The CRC covers type and data, but not the length.
    const uint32_t crc = libdeflate_crc32(0, b.data() + at + 4, length + 4);
    if (crc != Big32(b, at + 8 + length)) return "is damaged (a checksum of its data does not match)";
    if (!header && (type != "IHDR" || length != 13 || Big32(b, at + 8) == 0 || Big32(b, at + 12) == 0))
      return "has no valid PNG header";
    header = true;
    if (type == "IDAT") data = true;
    if (type == "IEND") return data ? "" : "holds no picture data";
    at += 12 + length;
  }
  return "ends in the middle of its data";
}

// A JPEG: its segments up to a frame header with a size, then the scan.
std::string JpegProblem(std::string_view b) {
  bool frame = false;
  for (size_t at = 2; at + 4 <= b.size();) {
    if (static_cast<uint8_t>(b[at]) != 0xFF) return "is damaged (its segments do not follow each other)";
    const uint8_t marker = static_cast<uint8_t>(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xDA) return frame ? "" : "has no frame header before its picture data";
    // These markers stand alone, with no length to read.
    if ((marker >= 0xD0 && marker <= 0xD9) || marker == 0x01) {
      at += 2;
      continue;
    }
    // The length counts its own two bytes, hence the minimum of 2.
    const uint32_t length = Big16(b, at + 2);
    if (length < 2 || at + 2 + length > b.size()) return "ends in the middle of its data";
    // C4, C8 and CC lie in the range but start no frame.
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    // The width follows marker, length, precision and height, 2 + 2 + 1 + 2 = 7 bytes in. A zero
    // height passes, since JPEG may give it after the scan.
    if (isFrame && (length < 8 || Big16(b, at + 7) == 0)) return "has a frame header without a width";
    frame = frame || isFrame;
    at += 2 + length;
  }
  return "ends before its picture data";
}

std::string GifProblem(std::string_view b) {
  // Six signature bytes plus the seven-byte screen descriptor.
  if (b.size() < 13) return "ends in the middle of its header";
  const auto little16 = [&](size_t at) { return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8; };
  if (little16(6) == 0 || little16(8) == 0) return "has a screen without a size";
  return "";
}

}  // namespace

PictureBytes ReadPictureBytes(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return {"image/png", ".png", PngProblem(bytes)};
  if (bytes.starts_with("\xFF\xD8\xFF")) return {"image/jpeg", ".jpg", JpegProblem(bytes)};
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return {"image/gif", ".gif", GifProblem(bytes)};
  return {"", "", "is no PNG, JPEG or GIF picture"};
}

}  // namespace tessarc
