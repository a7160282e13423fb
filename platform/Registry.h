// The three look-ups the wizard makes at start-up, answered by the desktop:
// whether an ebook application is installed, the user's documents folder
// and the ebook library folder inside it.
#pragma once

#include <string>

namespace lumevra::platform {

// True when the desktop knows an application for ".lit" ebooks (see
// EbookApplication.h; tests answer through the desktop seam).
bool ReaderInstalled();

// The user's documents folder as the desktop configures it
// (XDG_DOCUMENTS_DIR of user-dirs.dirs, else $HOME/Documents).
std::string PersonalFolder();

// The ebook library folder: the documents folder + "/My Library".
std::string EbookContentDir();

}  // namespace lumevra::platform
