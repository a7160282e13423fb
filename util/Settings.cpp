/*
 * Builds the settings lines for a first run and for closing, and picks single values back out of
 * such lines. The lines come and go as lists; nothing here opens the settings file. The readers
 * share one lookup, so the first matching name wins for each of them.
 */
#include "util/Settings.h"

#include "util/Files.h"
#include "util/Product.h"
#include "util/Text.h"

namespace lumevra {

namespace {

// The value of the first line named `name` (any case), untrimmed.
std::optional<std::string> ReadSetting(const std::vector<std::string>& lines, std::string_view name) {
  for (const auto& line : lines) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos && EqualsIgnoreCase(std::string_view(line).substr(0, eq), name))
      return line.substr(eq + 1);
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> FirstRunSettings(const std::string& firstFolder) {
  return {std::string("ProductName=") + kProductNameAndVersion, "SourcePath=" + firstFolder};
}

std::string FirstSourceFolder(const std::string& appFolder, bool installed, const std::string& documentsFolder,
                              const std::string& homeFolder) {
  if (!installed) return appFolder;
  return FolderExists(documentsFolder) ? documentsFolder : homeFolder;
}

std::vector<std::string> ClosingSettings(const std::string& sourceFolder, bool makeEpub,
                                         const std::string& pictureFolder) {
  std::vector<std::string> lines = {"SourcePath=" + sourceFolder, std::string("MakeEpub=") + (makeEpub ? "1" : "0")};
  // Without this test an empty "PicturePath=" line would read back as a present but empty value
  // instead of as nothing.
  if (!pictureFolder.empty()) lines.push_back("PicturePath=" + pictureFolder);
  return lines;
}

std::optional<std::string> ReadSourcePath(const std::vector<std::string>& lines) {
  return ReadSetting(lines, "SourcePath");
}

std::optional<std::string> ReadPicturePath(const std::vector<std::string>& lines) {
  return ReadSetting(lines, "PicturePath");
}

// An absent setting compares unequal to "0", so it yields true without a separate check.
bool ReadMakeEpub(const std::vector<std::string>& lines) { return ReadSetting(lines, "MakeEpub") != "0"; }

}  // namespace lumevra
