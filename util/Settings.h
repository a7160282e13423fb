// The settings file "Lumevra.ini" in the data folder (util/DataFolder.h):
// Name=Value lines, CR LF, no sections. Two settings are read: SourcePath,
// the folder the last source file was chosen in, and MakeEpub, whether a
// publication also makes an EPUB edition.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumevra {

inline constexpr const char* kSettingsFileName = "Lumevra.ini";

// The lines written when the file does not exist yet.
std::vector<std::string> FirstRunSettings(const std::string& appFolder);

// The lines written at close: SourcePath, then MakeEpub ("1" or "0").
std::vector<std::string> ClosingSettings(const std::string& sourceFolder, bool makeEpub);

// The value of the first line whose name (the text before its first "=")
// is "SourcePath" in any case; the value is everything after that "=",
// untrimmed. Nothing when no line has that name.
std::optional<std::string> ReadSourcePath(const std::vector<std::string>& lines);

// The MakeEpub setting of the first line of that name (in any case):
// false for the value "0", true for "1" and for a file without the line
// (the EPUB is made unless the user turned it off); any other value counts
// as the default too.
bool ReadMakeEpub(const std::vector<std::string>& lines);

}  // namespace lumevra
