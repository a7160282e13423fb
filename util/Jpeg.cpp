#include "util/Jpeg.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h uses FILE and size_t without declaring them
#include <new>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace lumevra {

namespace {

// libjpeg reports an error by calling error_exit, which must not return.
// Ours keeps the message and jumps back to the guard that ran the failing
// libjpeg call (RunGuarded), which then reports failure.
struct ErrorHandler {
  jpeg_error_mgr manager;  // first member: libjpeg sees only this part
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void JumpBackOnError(j_common_ptr info) {
  auto* handler = reinterpret_cast<ErrorHandler*>(info->err);
  (*info->err->format_message)(info, handler->message);
  std::longjmp(handler->jump, 1);
}

// Warnings and trace messages would go to stderr; a decodable picture with a
// flaw is simply decoded.
void DiscardMessage(j_common_ptr) {}

jpeg_error_mgr* Install(ErrorHandler& handler) {
  jpeg_std_error(&handler.manager);
  handler.manager.error_exit = JumpBackOnError;
  handler.manager.output_message = DiscardMessage;
  return &handler.manager;
}

// Runs `calls`, a sequence of libjpeg calls, and returns false when libjpeg
// reported an error (the message is then in handler.message). An error
// leaves `calls` by longjmp, so nothing it runs may create an object with a
// destructor: every such object lives in the caller.
template <typename Calls>
bool RunGuarded(ErrorHandler& handler, const Calls& calls) {
  if (setjmp(handler.jump) != 0) return false;
  calls();
  return true;
}

// ---- Decoding ----

struct Decoder {
  Decoder() { info.err = Install(errors); }
  ~Decoder() { jpeg_destroy_decompress(&info); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  ErrorHandler errors;
  jpeg_decompress_struct info{};
};

bool HoldsInks(J_COLOR_SPACE space) { return space == JCS_CMYK || space == JCS_YCCK; }

// Reads the header: the picture's size is known before anything is decoded.
void ReadHeader(jpeg_decompress_struct& info, std::string_view bytes) {
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
}

// Starts decompression to RGB, or to CMYK for a picture stored as inks
// (libjpeg turns YCCK into CMYK but no further).
void StartDecoding(jpeg_decompress_struct& info) {
  info.out_color_space = HoldsInks(info.jpeg_color_space) ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&info);
}

// The light left by one ink over black, both given as amounts of ink.
JSAMPLE LightLeft(int ink, int black) { return static_cast<JSAMPLE>(((255 - ink) * (255 - black) + 127) / 255); }

// Adobe's applications store CMYK inverted (255 meaning no ink) and mark
// their files with an APP14 "Adobe" marker; other writers store amounts of
// ink.
void InksToRgb(const JSAMPLE* inks, int width, bool inverted, JSAMPLE* rgb) {
  for (int x = 0; x < width; ++x, inks += 4, rgb += Bitmap::kBytesPerPixel) {
    int cmyk[4];
    for (int i = 0; i < 4; ++i) cmyk[i] = inverted ? 255 - inks[i] : inks[i];
    for (int i = 0; i < 3; ++i) rgb[i] = LightLeft(cmyk[i], cmyk[3]);
  }
}

// Decodes every row into `bitmap`; `inkRow` holds one CMYK row when the
// picture is decoded as inks.
void ReadRows(jpeg_decompress_struct& info, JSAMPLE* inkRow, Bitmap& bitmap) {
  const bool inks = info.out_color_space == JCS_CMYK;
  while (info.output_scanline < info.output_height) {
    JSAMPLE* pixels = bitmap.row(static_cast<int>(info.output_scanline));
    JSAMPROW target = inks ? inkRow : pixels;
    jpeg_read_scanlines(&info, &target, 1);
    if (inks) InksToRgb(inkRow, bitmap.width(), info.saw_Adobe_marker, pixels);
  }
  jpeg_finish_decompress(&info);
}

// ---- Encoding ----

// A libjpeg destination that appends the compressed bytes to a string.
struct StringDestination {
  jpeg_destination_mgr manager;  // first member: libjpeg sees only this part
  std::string* output = nullptr;
  JOCTET buffer[4096];
};

StringDestination& DestinationOf(j_compress_ptr info) { return *reinterpret_cast<StringDestination*>(info->dest); }

void StartBuffer(j_compress_ptr info) {
  StringDestination& destination = DestinationOf(info);
  destination.manager.next_output_byte = destination.buffer;
  destination.manager.free_in_buffer = sizeof destination.buffer;
}

// Moves the buffer's first `count` bytes to the output. Running out of memory
// is reported through libjpeg, so no exception crosses its C code.
void Flush(j_compress_ptr info, std::size_t count) {
  StringDestination& destination = DestinationOf(info);
  bool appended = false;
  try {
    destination.output->append(reinterpret_cast<const char*>(destination.buffer), count);
    appended = true;
  } catch (const std::bad_alloc&) {
  }
  if (!appended) ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
}

boolean FlushFullBuffer(j_compress_ptr info) {
  Flush(info, sizeof DestinationOf(info).buffer);
  StartBuffer(info);
  return TRUE;
}

void FlushLastBytes(j_compress_ptr info) {
  const StringDestination& destination = DestinationOf(info);
  Flush(info, sizeof destination.buffer - destination.manager.free_in_buffer);
}

struct Encoder {
  explicit Encoder(std::string& output) {
    info.err = Install(errors);
    destination.output = &output;
    destination.manager.init_destination = StartBuffer;
    destination.manager.empty_output_buffer = FlushFullBuffer;
    destination.manager.term_destination = FlushLastBytes;
  }
  ~Encoder() { jpeg_destroy_compress(&info); }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  ErrorHandler errors;
  StringDestination destination;
  jpeg_compress_struct info{};
};

void WriteRows(jpeg_compress_struct& info, jpeg_destination_mgr& destination, const Bitmap& bitmap, int quality) {
  jpeg_create_compress(&info);
  info.dest = &destination;
  info.image_width = static_cast<JDIMENSION>(bitmap.width());
  info.image_height = static_cast<JDIMENSION>(bitmap.height());
  info.input_components = Bitmap::kBytesPerPixel;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg takes rows as non-const but only reads them.
    JSAMPROW row = const_cast<JSAMPLE*>(bitmap.row(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
}

}  // namespace

namespace {

// The eighths (1 to 8) at which a width x height picture is decoded to fit
// a box: the fewest that still give it its fitted size.
unsigned EighthsToFit(unsigned width, unsigned height, int boxWidth, int boxHeight) {
  if (boxWidth <= 0 || boxHeight <= 0 || width == 0 || height == 0) return 8;
  const double scale = std::min(static_cast<double>(boxWidth) / width, static_cast<double>(boxHeight) / height);
  return static_cast<unsigned>(std::clamp(std::ceil(scale * 8), 1.0, 8.0));
}

FittingJpeg Decode(std::string_view bytes, std::string_view pictureName, int boxWidth, int boxHeight) {
  Decoder decoder;
  jpeg_decompress_struct& info = decoder.info;
  const auto failure = [&] {
    if (decoder.errors.manager.msg_code == JERR_NO_BACKING_STORE ||
        decoder.errors.manager.msg_code == JERR_OUT_OF_MEMORY)
      return JpegError("The picture \"" + std::string(pictureName) + "\" would take more than " +
                       std::to_string(kLargestJpegDecodingMemory >> 20) +
                       " MB of memory to decode, the most a picture may take.");
    return JpegError("The picture \"" + std::string(pictureName) +
                     "\" cannot be read as JPEG: " + decoder.errors.message);
  };
  if (!RunGuarded(decoder.errors, [&] { ReadHeader(info, bytes); })) throw failure();
  // Judged from the header, before a pixel is decoded or memory is taken
  // for them: a few hundred bytes can claim 65,500 pixels a side.
  if (info.image_width > kLargestJpegSide || info.image_height > kLargestJpegSide)
    throw JpegError("The picture \"" + std::string(pictureName) + "\" is " + std::to_string(info.image_width) + " x " +
                    std::to_string(info.image_height) + " pixels; a picture may be at most " +
                    std::to_string(kLargestJpegSide) +
                    " pixels wide and high, many times what an ebook's cover or screen shows.");
  info.mem->max_memory_to_use = kLargestJpegDecodingMemory;
  info.scale_num = EighthsToFit(info.image_width, info.image_height, boxWidth, boxHeight);
  info.scale_denom = 8;
  if (!RunGuarded(decoder.errors, [&] { StartDecoding(info); })) throw failure();

  FittingJpeg picture{Bitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height)),
                      static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
  std::vector<JSAMPLE> inkRow;
  if (info.out_color_space == JCS_CMYK) inkRow.resize(std::size_t{info.output_width} * 4);
  if (!RunGuarded(decoder.errors, [&] { ReadRows(info, inkRow.data(), picture.bitmap); })) throw failure();
  return picture;
}

}  // namespace

Bitmap DecodeJpeg(std::string_view bytes, std::string_view pictureName) {
  return Decode(bytes, pictureName, 0, 0).bitmap;
}

FittingJpeg DecodeJpegToFit(std::string_view bytes, std::string_view pictureName, int boxWidth, int boxHeight) {
  return Decode(bytes, pictureName, boxWidth, boxHeight);
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
  std::string output;
  Encoder encoder(output);
  const bool encoded =
      RunGuarded(encoder.errors, [&] { WriteRows(encoder.info, encoder.destination.manager, bitmap, quality); });
  if (!encoded) {
    throw JpegError(std::string("The picture cannot be saved as JPEG: ") + encoder.errors.message);
  }
  return output;
}

}  // namespace lumevra
