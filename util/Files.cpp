#include "util/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "util/Text.h"

namespace fs = std::filesystem;

namespace lumevra {

namespace {

fs::path PathOf(const std::string& path) { return fs::path(path); }

bool IsHiddenName(const std::string& name) { return !name.empty() && name.front() == '.'; }

// Regular files and symbolic links (dangling ones too) count as ordinary.
bool IsOrdinaryEntry(const fs::directory_entry& entry) {
  std::error_code ec;
  if (entry.is_symlink(ec)) return true;
  return entry.is_regular_file(ec);
}

std::string Describe(const std::string& what, const std::string& path, int error) {
  return what + " \"" + path + "\": " + std::strerror(error) + ".";
}

// The system reads a path up to its first NUL byte, so a path holding one
// would stand for the file its first part names; it names nothing.
bool CanNameAnything(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

}  // namespace

bool FolderExists(const std::string& path) {
  if (!CanNameAnything(path)) return false;
  std::error_code ec;
  return fs::is_directory(PathOf(path), ec);
}

bool FileExists(const std::string& path) {
  if (!CanNameAnything(path)) return false;
  // Only regular files (directly or through links) count: a pipe or a device
  // named like a document would block or never end when read.
  std::error_code ec;
  return fs::is_regular_file(PathOf(path), ec);
}

bool MatchesMask(std::string_view name, std::string_view mask) {
  if (mask.empty() || mask == "*.*" || mask == "*") return true;
  // Iterative wildcard match with backtracking to the last "*".
  size_t n = 0, m = 0, starM = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || AsciiLower(mask[m]) == AsciiLower(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starM = m++;
      starN = n;
    } else if (starM != std::string_view::npos) {
      m = starM + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

void ClearFolder(const std::string& folder, const std::string& mask, bool removeFolder,
                 const std::string& returnFolder) {
  const std::string base = WithTrailingSeparator(folder);
  const std::string effectiveMask = mask.empty() ? "*.*" : mask;
  SetCurrentFolder(base);

  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(PathOf(base), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsHiddenName(name) || !IsOrdinaryEntry(*it)) continue;
    if (MatchesMask(name, effectiveMask)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return AsciiLower(a) < AsciiLower(b);
  });
  names.erase(std::unique(names.begin(), names.end()), names.end());

  for (const auto& name : names) DeleteFileQuiet(base + name);

  SetCurrentFolder(returnFolder);
  if (removeFolder) RemoveFolder(base);
}

std::vector<std::string> ListPlainFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(PathOf(folder), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsHiddenName(name)) continue;
    std::error_code statusError;
    if (fs::is_regular_file(it->path(), statusError)) names.push_back(name);
  }
  return names;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  if (!in) throw FileError(Describe("Cannot open file", path, errno));
  // Block reads: large documents are read in one pass without growing the
  // string a character at a time.
  std::string bytes;
  std::error_code ec;
  const auto size = fs::file_size(PathOf(path), ec);
  if (!ec) bytes.reserve(static_cast<size_t>(size));
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
  if (in.bad()) throw FileError(Describe("Cannot read file", path, errno));
  return bytes;
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
  if (!out) throw FileError(Describe("Cannot create file", path, errno));
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) throw FileError(Describe("Cannot write file", path, errno));
}

std::vector<std::string> ReadTextLines(const std::string& path) {
  return SplitLines(ReadFileBytes(path));
}

void SaveTextLines(const std::string& path, const std::vector<std::string>& lines) {
  WriteFileBytes(path, JoinLinesCrLf(lines));
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
  std::error_code ec;
  return fs::copy_file(PathOf(from), PathOf(to), fs::copy_options::overwrite_existing, ec) && !ec;
}

bool DeleteFileQuiet(const std::string& path) {
  std::error_code ec;
  const auto status = fs::symlink_status(PathOf(path), ec);
  if (ec || fs::is_directory(status)) return false;
  return fs::remove(PathOf(path), ec) && !ec;
}

bool CreateFolder(const std::string& path) {
  std::error_code ec;
  return fs::create_directory(PathOf(path), ec) && !ec;
}

bool RemoveFolder(const std::string& path) {
  std::error_code ec;
  const auto status = fs::symlink_status(PathOf(path), ec);
  if (ec || !fs::is_directory(status)) return false;
  return fs::remove(PathOf(path), ec) && !ec;  // only an empty folder goes
}

bool SetCurrentFolder(const std::string& path) {
  std::error_code ec;
  fs::current_path(PathOf(path), ec);
  return !ec;
}

std::string CurrentFolder() {
  std::error_code ec;
  return WithTrailingSeparator(fs::current_path(ec).string());
}

}  // namespace lumevra
