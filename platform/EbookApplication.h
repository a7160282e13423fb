// The desktop's applications for the two kinds of book a publication makes,
// found the way the desktop itself finds them (GIO). GIO reads the XDG
// folders once per process.
//
// For ".lit" ebooks: the user's or the system's default or added
// application for the type in mimeapps.list, or an application whose
// desktop entry declares the type; failing those, an installed reader known
// to read ".lit" files although its desktop entry does not say so.
//
// For EPUB books: the desktop's default application for the EPUB media type
// (util/EbookFiles.h), as long as it takes EPUB books as such. The type is a
// kind of ZIP archive to the desktop, whose default would otherwise fall
// back to an archive manager; that one does not count.
#pragma once

#include <string>

namespace lumevra::platform {

// The MIME type of ".lit" ebooks.
inline constexpr const char* kEbookMimeType = "application/x-ms-reader";

// Desktop-entry ids of readers that read ".lit" ebooks without declaring
// the type, in order of preference.
inline constexpr const char* kKnownEbookReaders[] = {
    "calibre-ebook-viewer.desktop",  // calibre's ebook viewer
};

// The desktop-entry id of the application ("reader.desktop"), or "" when
// there is none.
std::string EbookApplication();

// Starts that application on the ebook (that application, whatever the
// desktop would open the file with) at `path`. False, with the reason in
// `error`, when there is none or it could not be started.
bool LaunchEbookApplication(const std::string& path, std::string& error);

// The same for EPUB books.
std::string EpubApplication();
bool LaunchEpubApplication(const std::string& path, std::string& error);

}  // namespace lumevra::platform
