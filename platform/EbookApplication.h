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

#include <optional>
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

// An application started on a book, while the wizard watches whether it
// ends at once with an error (a reader that cannot run here).
struct StartedApplication {
  int pid = -1;          // -1: started without a process of ours to watch
  int errorOutput = -1;  // an unnamed file that collects its error output
  std::string name;      // as the desktop shows it
};

// Starts that application on the ebook (that application, whatever the
// desktop would open the file with) at `path`. False, with the reason in
// `error`, when there is none or it could not be started.
bool LaunchEbookApplication(const std::string& path, StartedApplication& started, std::string& error);

// The same for EPUB books.
std::string EpubApplication();
bool LaunchEpubApplication(const std::string& path, StartedApplication& started, std::string& error);

// Looks once, without waiting, whether a started application has ended.
// Running: std::nullopt. Ended well: an empty text. Ended with an error or
// by a signal: a sentence that says so, with the first line of its error
// output. Once it has ended, `started` is released.
std::optional<std::string> StartedApplicationFailure(StartedApplication& started);

// Stops watching: the process is reaped in the background whenever it ends,
// and its error output is closed.
void ReleaseStartedApplication(StartedApplication& started);

}  // namespace lumevra::platform
