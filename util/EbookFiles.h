// The names and kinds of files that the wizard and the compiler share: the
// compiler program and its log, the files the wizard adds to every ebook,
// and the media type each kind of file is declared with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumevra {

// The compiler program, its log, and the log's first line when the ebook
// was made.
inline constexpr const char* kCompilerProgram = "Tessarc";
inline constexpr const char* kCompilerLog = "Tessarc.log";
inline constexpr const char* kCompilerSuccess = "[ERROR_NONE]";

// The files the compiler makes beside the package, named like it: the
// ebook, and with its "--epub" option the EPUB edition too, whose
// container declares the EPUB media type (readers and desktops know EPUB
// books by it).
inline constexpr const char* kEbookExtension = ".lit";
inline constexpr const char* kEpubExtension = ".epub";
inline constexpr const char* kEpubOption = "--epub";
inline constexpr const char* kEpubMediaType = "application/epub+zip";

// The generated table-of-contents page.
inline constexpr const char* kTocPageFile = "toc.htm";

// The composed cover pictures.
inline constexpr const char* kStandardCoverFile = "cover_image.jpg";
inline constexpr const char* kPocketPcCoverFile = "PocketPC_cover_image.jpg";

// The created-with page and its picture, present only while the compiler runs.
inline constexpr const char* kCreatedWithPageFile = "Lumevra_ad.htm";
inline constexpr const char* kCreatedWithPictureFile = "Lumevra_ad.jpg";

// The media type a file is declared with, by its extension in any case
// (plain text documents are declared as HTML); empty for other kinds.
std::string_view MediaTypeOf(std::string_view fileName);

// The media type of a sound or video file on the web, by its extension in
// any case ("film.mp4" -> "video/mp4"); empty for other kinds.
std::string_view SoundOrVideoMediaTypeOf(std::string_view fileName);

// The largest file an ebook takes: a document (HTML or plain text) of
// 256 MB, any other file (a picture, a style sheet) of 64 MB.
inline constexpr uint64_t kLargestDocument = 256ull << 20;
inline constexpr uint64_t kLargestOtherFile = 64ull << 20;

// The largest package file, and the largest settings file, read at all:
// no real one comes near, and a larger one is refused before it is read.
inline constexpr uint64_t kLargestPackageFile = 64ull << 20;
inline constexpr uint64_t kLargestSettingsFile = 1ull << 20;

// The largest file of the kind `fileName` names by its extension.
uint64_t LargestFileOfKind(std::string_view fileName);

// Why a file of that kind larger than that is left out, as a clause:
// "is larger than 256 MB, more than an ebook takes for one document".
std::string TooLargeForAnEbook(std::string_view fileName);

// True for the kinds of file an existing package may list: htm, html, txt,
// css, xml, gif, jpg, jpeg and png, in any case.
bool IsPackageableFile(std::string_view fileName);

}  // namespace lumevra
