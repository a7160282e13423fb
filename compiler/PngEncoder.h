// Writing a small drawn picture as PNG with libdeflate.
//
// libpng deflates through zlib, whose set-up for every picture (a quarter
// of a megabyte asked for and cleared) costs more than drawing a 32 x 32
// icon: 0.2 ms a picture against 0.03 ms here, for the same size of file.
// The whole picture is held twice while it is written, so large drawings
// go through libpng, which writes them row by row.
#pragma once

#include <cstdint>
#include <string>

namespace tessarc {

// Pictures of up to this many pixels are best written by EncodePng.
inline constexpr int64_t kMostPixelsEncodedWhole = 1024 * 1024;

// The PNG file of a width x height picture in cairo's ARGB32 layout: rows
// `stride` bytes apart, each pixel a native-endian 32-bit word of alpha,
// red, green and blue, the colours premultiplied by alpha. The file holds
// 8-bit RGBA, each row filtered by the usual heuristic of PNG writers (the
// filter whose differences sum least). Empty when libdeflate fails.
std::string EncodePng(const unsigned char* pixels, int width, int height, int stride);

}  // namespace tessarc
