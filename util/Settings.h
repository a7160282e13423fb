// The settings file "Lumevra.ini" in the data folder (util/DataFolder.h):
// Name=Value lines, CR LF, no sections. Three settings are read: SourcePath,
// the folder the last source file was chosen in, PicturePath, the folder the
// last cover picture was chosen in, and MakeEpub, whether a publication also
// makes an EPUB edition.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumevra {

inline constexpr const char* kSettingsFileName = "Lumevra.ini";

// The lines written when the file does not exist yet; `firstFolder` is where
// the first dialogs start (FirstSourceFolder).
std::vector<std::string> FirstRunSettings(const std::string& firstFolder);

// Where the first dialogs start: the program folder in a build; for an
// installed copy, whose program folder holds nothing of the user's, the
// documents folder, else the home folder when there is none.
std::string FirstSourceFolder(const std::string& appFolder, bool installed, const std::string& documentsFolder,
                              const std::string& homeFolder);

// The lines written at close: SourcePath, then MakeEpub ("1" or "0"), then
// PicturePath when a picture was ever chosen.
std::vector<std::string> ClosingSettings(const std::string& sourceFolder, bool makeEpub,
                                         const std::string& pictureFolder = "");

// The value of the first line whose name (the text before its first "=")
// is "SourcePath" in any case; the value is everything after that "=",
// untrimmed. Nothing when no line has that name.
std::optional<std::string> ReadSourcePath(const std::vector<std::string>& lines);

// The PicturePath setting, read the same way.
std::optional<std::string> ReadPicturePath(const std::vector<std::string>& lines);

// The MakeEpub setting of the first line of that name (in any case):
// false for the value "0", true for "1" and for a file without the line
// (the EPUB is made unless the user turned it off); any other value counts
// as the default too.
bool ReadMakeEpub(const std::vector<std::string>& lines);

}  // namespace lumevra
