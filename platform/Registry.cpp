/*
 * Passes the reader question on to the desktop object and builds the library path on Qt's
 * documents location, creating no folder.
 */
#include "platform/Registry.h"

#include <QStandardPaths>

#include "platform/Desktop.h"

namespace lumevra::platform {

bool ReaderInstalled() { return Desktop().ReaderInstalled(); }

std::string PersonalFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

std::string EbookContentDir() { return PersonalFolder() + "/My Library"; }

}  // namespace lumevra::platform
