// epubcheck, the EPUB checker the interop tests hold our EPUBs to: where
// Debian installs it, and how to run it.
#pragma once

#include <string>

#include "support/Commands.h"
#include "util/Files.h"

namespace lumevra::testing {

inline constexpr const char* kEpubCheckJar = "/usr/share/java/epubcheck.jar";

// What epubcheck's report says of an EPUB it finds nothing wrong in.
inline constexpr const char* kEpubCheckClean = "Messages: 0 fatals / 0 errors / 0 warnings";

// True when epubcheck and a Java to run it are installed.
inline bool HasEpubCheck() { return HasProgram("java") && FileExists(kEpubCheckJar); }

// The shell command that checks `epub`, its report on standard output.
inline std::string EpubCheckCommand(const std::string& epub) {
  return "java -jar " + Quote(kEpubCheckJar) + " " + Quote(epub);
}

// epubcheck's report of `epub`, by way of `outputFile`.
inline std::string EpubCheck(const std::string& epub, const std::string& outputFile) {
  return RunCommand(EpubCheckCommand(epub), outputFile);
}

}  // namespace lumevra::testing
