/*
 * Builds Name=Value lines for writing and looks values up again in such lines. Both readers share
 * one lookup, in which the first matching line wins.
 */
#include "util/Settings.h"

#include "util/Product.h"
#include "util/Text.h"

namespace lumevra {

namespace {

// The value of the first line named `name` (any case), untrimmed.
std::optional<std::string> ReadSetting(const std::vector<std::string>& lines, std::string_view name) {
  for (const auto& line : lines) {
    const size_t eq = line.find('=');
    // The text before "=" must match whole, spaces included, so "MakeEpub =0" is passed over.
    if (eq != std::string::npos && EqualsIgnoreCase(std::string_view(line).substr(0, eq), name))
      return line.substr(eq + 1);
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> FirstRunSettings(const std::string& appFolder) {
  return {std::string("ProductName=") + kProductNameAndVersion, "SourcePath=" + appFolder};
}

std::vector<std::string> ClosingSettings(const std::string& sourceFolder, bool makeEpub) {
  return {"SourcePath=" + sourceFolder, std::string("MakeEpub=") + (makeEpub ? "1" : "0")};
}

std::optional<std::string> ReadSourcePath(const std::vector<std::string>& lines) {
  return ReadSetting(lines, "SourcePath");
}

// A missing line gives nullopt, which differs from "0", so the answer is true. The value is
// compared untrimmed.
bool ReadMakeEpub(const std::vector<std::string>& lines) { return ReadSetting(lines, "MakeEpub") != "0"; }

}  // namespace lumevra
