// The settings file "Lumevra.ini" in the data folder (util/DataFolder.h):
// Name=Value lines, CR LF, no sections. Only SourcePath is ever read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumevra {

inline constexpr const char* kSettingsFileName = "Lumevra.ini";

// The lines written when the file does not exist yet.
std::vector<std::string> FirstRunSettings(const std::string& appFolder);

// The lines written at close: the single SourcePath line.
std::vector<std::string> ClosingSettings(const std::string& sourceFolder);

// The value of the first line whose name (the text before its first "=")
// is "SourcePath" in any case; the value is everything after that "=",
// untrimmed. Nothing when no line has that name.
std::optional<std::string> ReadSourcePath(const std::vector<std::string>& lines);

}  // namespace lumevra
