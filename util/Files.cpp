#include "util/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "util/Text.h"
#include "util/UserFile.h"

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

// A new, hidden file beside `target` (a temporary name of its own),
// which Commit() moves over the target in one step. Until then the target
// is untouched; a file that is never committed is removed again. Failures
// throw FileError naming the target, with the system's reason.
class FileBeside {
 public:
  explicit FileBeside(std::string target) : target_(std::move(target)) {
    if (!CanNameAnything(target_)) throw FileError("Cannot create file \"" + target_ + "\": the name is not valid.");
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    const std::string folder = FolderPart(target_);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      path_ = folder + std::string(kTemporaryFilePrefix) + std::to_string(::getpid()) + "-" +
              std::to_string(seed ^ counter.fetch_add(1)) + std::string(kTemporaryFileSuffix);
      // 0666 less the user's umask, like any file the program creates.
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) throw FileError(Describe("Cannot create file", target_, errno));
  }
  ~FileBeside() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(path_.c_str());
  }
  FileBeside(const FileBeside&) = delete;
  FileBeside& operator=(const FileBeside&) = delete;

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) throw FileError(Describe("Cannot write file", target_, written < 0 ? errno : ENOSPC));
      bytes.remove_prefix(static_cast<size_t>(written));
    }
  }

  // Makes the content durable before it replaces the target.
  void Sync() {
    if (::fsync(fd_) != 0) throw FileError(Describe("Cannot write file", target_, errno));
  }

  void Commit() {
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) throw FileError(Describe("Cannot write file", target_, errno));
    if (::rename(path_.c_str(), target_.c_str()) != 0) throw FileError(Describe("Cannot write file", target_, errno));
    committed_ = true;
  }

 private:
  std::string target_;
  std::string path_;
  int fd_ = -1;
  bool committed_ = false;
};

bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 10 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

fs::path WithoutTrailingSeparators(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && (trimmed.back() == '/' || trimmed.back() == '\\')) trimmed.pop_back();
  return fs::path(trimmed);
}

}  // namespace

int TemporaryFileProcess(std::string_view name) {
  if (!name.starts_with(kTemporaryFilePrefix) || !name.ends_with(kTemporaryFileSuffix)) return 0;
  name.remove_prefix(kTemporaryFilePrefix.size());
  name.remove_suffix(kTemporaryFileSuffix.size());
  const size_t dash = name.find('-');
  if (dash == std::string_view::npos || !AllDigits(name.substr(0, dash)) || !AllDigits(name.substr(dash + 1))) return 0;
  const long long pid = std::stoll(std::string(name.substr(0, dash)));
  return pid > 0 && pid <= INT32_MAX ? static_cast<int>(pid) : 0;
}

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

void ClearFolder(const std::string& folder, const std::string& mask, bool removeFolder) {
  const std::string base = WithTrailingSeparator(folder);
  const std::string effectiveMask = mask.empty() ? "*.*" : mask;

  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(PathOf(base), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsHiddenName(name) || !IsOrdinaryEntry(*it)) continue;
    if (MatchesMask(name, effectiveMask)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return AsciiLower(a) < AsciiLower(b); });
  names.erase(std::unique(names.begin(), names.end()), names.end());

  for (const auto& name : names) DeleteFileQuiet(base + name);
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
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) bytes.append(buffer, static_cast<size_t>(in.gcount()));
  if (in.bad()) throw FileError(Describe("Cannot read file", path, errno));
  return bytes;
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  FileBeside file(path);
  file.Write(bytes);
  file.Commit();
}

namespace {

// Reads the file through its descriptor and splits it into lines as
// SplitLines does: `text` gets each line's text in runs (a line may span
// two pieces of the file) and `end` is called where the line ends (CR, LF,
// or CR LF even when the pair spans two pieces; the last line also ends
// without one). Returns how many bytes were read.
template <typename Text, typename End>
uint64_t SplitLinesInPieces(const UserFile& file, Text text, End end) {
  uint64_t bytes = 0;
  bool afterCr = false, lineOpen = false;
  file.ReadInPieces([&](std::string_view piece) {
    bytes += piece.size();
    size_t begin = 0;
    for (size_t i = 0; i < piece.size(); ++i) {
      const char c = piece[i];
      const bool secondHalfOfCrLf = c == '\n' && afterCr;
      afterCr = c == '\r';
      if (secondHalfOfCrLf) {
        begin = i + 1;
      } else if (c == '\r' || c == '\n') {
        text(piece.substr(begin, i - begin));
        end();
        lineOpen = false;
        begin = i + 1;
      }
    }
    if (begin < piece.size()) {
      text(piece.substr(begin));
      lineOpen = true;
    }
  });
  if (lineOpen) end();
  return bytes;
}

}  // namespace

std::vector<std::string> ReadTextLines(const std::string& path, uint64_t limit) {
  const UserFile file = UserFile::OpenNamed(path, limit);
  if (!file.IsOpen()) throw FileError("Cannot read file \"" + path + "\": it " + file.reason() + ".");
  // Read twice through the one descriptor and never held whole: the first
  // pass counts the lines, so that a file of tiny lines is refused before
  // any is kept and the list is made once at its size; the second keeps
  // them. Memory is then the lines alone, each its bytes plus a string.
  uint64_t lines = 0;
  const uint64_t bytes = SplitLinesInPieces(
      file, [](std::string_view) {}, [&] { ++lines; });
  // Lines so short that their strings would outweigh the text are not
  // taken in.
  constexpr uint64_t kAllowance = 1 << 20;
  if (lines * sizeof(std::string) > bytes + kAllowance)
    throw FileError("Cannot read file \"" + path + "\": it holds " + std::to_string(lines) + " lines in " +
                    std::to_string(bytes) + " bytes, too many short lines to be a text of ours.");

  std::vector<std::string> result;
  result.reserve(static_cast<size_t>(lines));
  std::string line;
  SplitLinesInPieces(
      file, [&](std::string_view run) { line.append(run); },
      [&] {
        if (result.size() == lines) throw FileError("Cannot read file \"" + path + "\": it changed while it was read.");
        result.push_back(std::move(line));
        line = std::string();
      });
  return result;
}

void SaveTextLines(const std::string& path, const std::vector<std::string>& lines) {
  WriteFileBytes(path, JoinLinesCrLf(lines));
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
  std::error_code ec;
  return fs::copy_file(PathOf(from), PathOf(to), fs::copy_options::overwrite_existing, ec) && !ec;
}

void CopyFileSafely(const std::string& from, const std::string& to, bool flushToDisk) {
  if (!CanNameAnything(from)) throw FileError("Cannot open file \"" + from + "\": the name is not valid.");
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) throw FileError(Describe("Cannot open file", from, errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{in};
  CopyDescriptorSafely(in, from, to, flushToDisk, UINT64_MAX);
}

namespace {

// Calls `take` with each piece of the descriptor's content from its start;
// throws when more than `limit` bytes come.
template <typename Take>
void ReadPieces(int from, const std::string& fromName, uint64_t limit, size_t pieceSize, Take take) {
  std::string buffer(pieceSize, '\0');
  uint64_t offset = 0;
  for (;;) {
    const ssize_t got = ::pread(from, buffer.data(), buffer.size(), static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileError(Describe("Cannot read file", fromName, errno));
    if (got == 0) break;
    offset += static_cast<uint64_t>(got);
    if (offset > limit) throw FileError("Cannot read file \"" + fromName + "\": it grew while it was read.");
    take(std::string_view(buffer.data(), static_cast<size_t>(got)));
  }
}

}  // namespace

void CopyDescriptorSafely(int from, const std::string& fromName, const std::string& to, bool flushToDisk,
                          uint64_t limit) {
  FileBeside copy(to);
  ReadPieces(from, fromName, limit, 1 << 20, [&](std::string_view piece) { copy.Write(piece); });
  if (flushToDisk) copy.Sync();
  copy.Commit();
}

void ReadDescriptorInPieces(int from, const std::string& fromName, uint64_t limit,
                            const std::function<void(std::string_view)>& take) {
  ReadPieces(from, fromName, limit, 1 << 16, take);
}

std::string ReadDescriptor(int from, const std::string& fromName, uint64_t expectedSize, uint64_t limit) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(std::min(expectedSize, limit)));
  ReadPieces(from, fromName, limit, 1 << 16, [&](std::string_view piece) { bytes.append(piece); });
  return bytes;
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

std::string CurrentFolder() {
  std::error_code ec;
  return WithTrailingSeparator(fs::current_path(ec).string());
}

bool SamePlace(const std::string& a, const std::string& b) {
  if (!CanNameAnything(a) || !CanNameAnything(b)) return false;
  const fs::path first = WithoutTrailingSeparators(a);
  const fs::path second = WithoutTrailingSeparators(b);
  std::error_code ec;
  if (fs::exists(first, ec) && fs::exists(second, ec)) return fs::equivalent(first, second, ec) && !ec;
  std::error_code firstError, secondError;
  const fs::path resolvedFirst = fs::weakly_canonical(first, firstError);
  const fs::path resolvedSecond = fs::weakly_canonical(second, secondError);
  return !firstError && !secondError && resolvedFirst == resolvedSecond;
}

}  // namespace lumevra
