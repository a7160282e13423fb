// The three look-ups the wizard makes at start-up, answered from the
// desktop's XDG conventions. HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and
// XDG_DATA_DIRS are read at each call, so tests can point them elsewhere.
#pragma once

#include <string>

namespace lumevra::platform {

// The MIME type of ".lit" ebooks.
inline constexpr const char* kEbookMimeType = "application/x-ms-reader";

// True when an application for ".lit" ebooks is installed: a desktop entry in
// $XDG_DATA_HOME/applications or <dir>/applications for a dir of
// $XDG_DATA_DIRS whose MimeType list holds kEbookMimeType.
bool ReaderInstalled();

// The user's documents folder as configured (a trailing separator is kept
// when the configuration has one): XDG_DOCUMENTS_DIR of
// $XDG_CONFIG_HOME/user-dirs.dirs, else $HOME/Documents.
std::string PersonalFolder();

// The ebook library folder: the documents folder + "/My Library".
std::string EbookContentDir();

}  // namespace lumevra::platform
