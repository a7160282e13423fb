// What a picture's bytes are, whatever its name or listed type says: the
// format its signature shows, and whether its header and structure hold
// together so that a reader can decode it (the chunks of a PNG with their
// checksums, the segments of a JPEG up to its frame, a GIF's screen).
#pragma once

#include <string>
#include <string_view>

namespace tessarc {

struct PictureBytes {
  std::string mediaType;  // "image/png", "image/jpeg", "image/gif"; empty when the bytes are none of them
  std::string extension;  // ".png", ".jpg", ".gif" to match; empty with the media type
  std::string problem;    // why no reader can decode it, in words that follow "it": empty when it is sound
};

PictureBytes ReadPictureBytes(std::string_view bytes);

}  // namespace tessarc
