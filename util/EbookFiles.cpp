/*
 * Answers questions about a file from its name's extension alone, without opening it. One constant
 * table, searched by KindOf, covers text and pictures; a separate one covers sound and video. The
 * size limit and its message follow from the first table's media type, so changing a type there
 * can also change how large a file may be.
 */
#include "util/EbookFiles.h"

#include <array>
#include <string>
#include <utility>

#include "util/Text.h"

namespace lumevra {

namespace {

struct FileKind {
  std::string_view extension;
  std::string_view mediaType;
  bool packageable;  // an existing package may list it
};

// Extensions here must be lower case, because KindOf lowers only the file's own. A new row needs
// the array size raised too.
constexpr std::array<FileKind, 11> kFileKinds{{
    {".bmp", "image/x-bmp", false},
    {".css", "text/css", true},
    {".gif", "image/gif", true},
    {".htm", "text/html", true},
    {".html", "text/html", true},
    {".jpg", "image/jpeg", true},
    {".jpeg", "image/jpeg", true},
    {".png", "image/png", true},
    // Drawn as a PNG for the LIT, kept as it is in the EPUB.
    {".svg", "image/svg+xml", true},
    {".txt", "text/html", true},
    {".xml", "text/xml", true},
}};

const FileKind* KindOf(std::string_view fileName) {
  const std::string extension = AsciiLower(ExtensionOf(fileName));
  for (const FileKind& kind : kFileKinds)
    if (extension == kind.extension) return &kind;
  return nullptr;
}

constexpr std::pair<std::string_view, std::string_view> kSoundAndVideoTypes[] = {
    {".aac", "audio/aac"},       {".flac", "audio/flac"}, {".m4a", "audio/mp4"},   {".m4v", "video/mp4"},
    {".mov", "video/quicktime"}, {".mp3", "audio/mpeg"},  {".mp4", "video/mp4"},   {".oga", "audio/ogg"},
    {".ogg", "audio/ogg"},       {".ogv", "video/ogg"},   {".opus", "audio/opus"}, {".wav", "audio/wav"},
    {".webm", "video/webm"},
};

}  // namespace

std::string_view SoundOrVideoMediaTypeOf(std::string_view fileName) {
  const std::string extension = AsciiLower(ExtensionOf(fileName));
  for (const auto& [ending, type] : kSoundAndVideoTypes)
    if (extension == ending) return type;
  return {};
}

std::string_view MediaTypeOf(std::string_view fileName) {
  const FileKind* kind = KindOf(fileName);
  return kind ? kind->mediaType : std::string_view();
}

uint64_t LargestFileOfKind(std::string_view fileName) {
  // An unlisted extension has an empty type and so gets the 64 MB limit, as .xml does; .txt gets
  // 256 MB through its text/html type.
  return MediaTypeOf(fileName) == "text/html" ? kLargestDocument : kLargestOtherFile;
}

std::string TooLargeForAnEbook(std::string_view fileName) {
  const bool document = LargestFileOfKind(fileName) == kLargestDocument;
  return "is larger than " + std::to_string(LargestFileOfKind(fileName) >> 20) +
         " MB, more than an ebook takes for one " + (document ? "document" : "picture, style sheet or other file");
}

bool IsPackageableFile(std::string_view fileName) {
  // Sound and video names give null here, since KindOf does not search their table; .bmp is found
  // but its flag refuses it.
  const FileKind* kind = KindOf(fileName);
  return kind && kind->packageable;
}

}  // namespace lumevra
