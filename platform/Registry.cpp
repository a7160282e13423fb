#include "platform/Registry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "util/Text.h"

namespace fs = std::filesystem;

namespace lumevra::platform {

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string Home() { return Env("HOME"); }

std::string ConfigHome() {
  const std::string value = Env("XDG_CONFIG_HOME");
  return !value.empty() ? value : Home() + "/.config";
}

std::string DataHome() {
  const std::string value = Env("XDG_DATA_HOME");
  return !value.empty() ? value : Home() + "/.local/share";
}

std::vector<std::string> DataDirs() {
  std::string value = Env("XDG_DATA_DIRS");
  if (value.empty()) value = "/usr/local/share:/usr/share";
  std::vector<std::string> dirs;
  size_t begin = 0;
  while (begin <= value.size()) {
    size_t end = value.find(':', begin);
    if (end == std::string::npos) end = value.size();
    if (end > begin) dirs.push_back(value.substr(begin, end - begin));
    begin = end + 1;
  }
  return dirs;
}

// True when the [Desktop Entry] group of a desktop file lists `mimeType`.
bool DesktopEntryHandles(const fs::path& file, std::string_view mimeType) {
  std::ifstream in(file);
  std::string line;
  bool inMainGroup = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      inMainGroup = line == "[Desktop Entry]";
      continue;
    }
    if (!inMainGroup || line.rfind("MimeType", 0) != 0) continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string_view key = std::string_view(line).substr(0, eq);
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    if (key != "MimeType") continue;
    std::string_view list = std::string_view(line).substr(eq + 1);
    size_t begin = 0;
    while (begin <= list.size()) {
      size_t end = list.find(';', begin);
      if (end == std::string_view::npos) end = list.size();
      std::string_view item = list.substr(begin, end - begin);
      while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
      while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
      if (item == mimeType) return true;
      begin = end + 1;
    }
  }
  return false;
}

bool ApplicationsFolderHandles(const fs::path& folder, std::string_view mimeType) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->path().extension() == ".desktop" && it->is_regular_file(typeError) &&
        DesktopEntryHandles(it->path(), mimeType))
      return true;
  }
  return false;
}

// Reads XDG_DOCUMENTS_DIR from user-dirs.dirs: a quoted "$HOME/..." or
// absolute path. Empty when the file or the line is missing.
std::string DocumentsDirFromUserDirs() {
  std::ifstream in(fs::path(ConfigHome()) / "user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string key = "XDG_DOCUMENTS_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    std::string unescaped;
    for (size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      unescaped += value[i];
    }
    if (unescaped == "$HOME") return Home();
    if (unescaped.rfind("$HOME/", 0) == 0) return Home() + unescaped.substr(5);
    if (!unescaped.empty() && unescaped.front() == '/') return unescaped;
    return {};
  }
  return {};
}

}  // namespace

bool ReaderInstalled() {
  if (ApplicationsFolderHandles(fs::path(DataHome()) / "applications", kEbookMimeType)) return true;
  for (const auto& dir : DataDirs())
    if (ApplicationsFolderHandles(fs::path(dir) / "applications", kEbookMimeType)) return true;
  return false;
}

std::string PersonalFolder() {
  std::string documents = DocumentsDirFromUserDirs();
  if (documents.empty()) documents = Home() + "/Documents";
  return documents;
}

std::string EbookContentDir() { return PersonalFolder() + "/My Library"; }

}  // namespace lumevra::platform
