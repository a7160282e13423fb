#include "compiler/ReplacingFile.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "util/Text.h"

namespace tessarc {

namespace {

// How every ebook starts: a LIT file, and the ZIP container of an EPUB
// (its first entry is always the stored "mimetype").
constexpr std::string_view kEbookSignature = "ITOLITLS";
constexpr std::string_view kEpubSignature = std::string_view("PK\x03\x04\x14\x00", 6);
// The letters mkstemp puts in place of "XXXXXX".
constexpr size_t kUniqueLetters = 6;

// The temporary being written, for the termination handler, which may only
// make async-signal-safe calls: its path is copied into a fixed buffer,
// and the pointer to it published, before a single byte is written.
char temporaryForHandler[PATH_MAX];
std::atomic<const char*> temporaryBeingWritten{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void RemoveTemporaryAndEnd(int signal) {
  const int savedErrno = errno;
  if (const char* path = temporaryBeingWritten.exchange(nullptr)) unlink(path);
  errno = savedErrno;
  // The handler was reset to the default action on entry; the signal,
  // blocked until this handler returns, then ends the program as usual.
  raise(signal);
}

// Blocks the termination signals while it lives, so that a temporary file
// is never created without its path being known to the handler.
class TerminationBlocked {
 public:
  TerminationBlocked() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kTerminationSignals) sigaddset(&set, signal);
    pthread_sigmask(SIG_BLOCK, &set, &previous_);
  }
  ~TerminationBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  TerminationBlocked(const TerminationBlocked&) = delete;
  TerminationBlocked& operator=(const TerminationBlocked&) = delete;

 private:
  sigset_t previous_;
};

void PublishTemporary(const std::string& path) {
  if (path.size() >= sizeof temporaryForHandler) return;  // mkstemp would have failed
  path.copy(temporaryForHandler, path.size());
  temporaryForHandler[path.size()] = '\0';
  temporaryBeingWritten.store(temporaryForHandler);
}

void WithdrawTemporary() { temporaryBeingWritten.store(nullptr); }

std::string Problem(const std::string& what) {
  if (errno == ENOSPC || errno == EDQUOT) return what + ": the disk is full (" + std::strerror(errno) + ").";
  return what + ": " + std::strerror(errno) + ".";
}

mode_t PermissionsForNewFiles() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the file open as `fd` at `path` is still that name's file.
bool StillNamed(int fd, const std::string& path) {
  struct stat opened {
  }, named{};
  return fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0 && SameFile(opened, named);
}

bool LooksLikeTemporaryName(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix) || name.size() != prefix.size() + kUniqueLetters) return false;
  for (char c : name.substr(prefix.size()))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// Whether the open file is a temporary of ours: a regular file of this
// user holding nothing or the start of an ebook.
bool LooksLikeTemporaryContent(int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) return false;
  char head[kEbookSignature.size()];
  const ssize_t got = pread(fd, head, sizeof head, 0);
  if (got < 0) return false;
  const std::string_view start(head, static_cast<size_t>(got));
  return kEbookSignature.starts_with(start) || start.starts_with(kEpubSignature) || kEpubSignature.starts_with(start);
}

// FNV-1a: the same final name gives the same hash in every run.
uint64_t NameHash(std::string_view name) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

}  // namespace

std::string TemporaryPrefixFor(const std::string& finalPath) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx",
                static_cast<unsigned long long>(NameHash(lumevra::FileNamePart(finalPath))));
  return lumevra::FolderPart(finalPath) + "tessarc-" + hash + ".part-";
}

void RemoveTemporaryOnTermination() {
  struct sigaction action {};
  action.sa_handler = RemoveTemporaryAndEnd;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int signal : kTerminationSignals) sigaddset(&action.sa_mask, signal);
  for (int signal : kTerminationSignals) {
    // A signal ignored by whoever started the program stays ignored.
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

int RemoveStaleTemporaries(const std::string& finalPath) {
  const std::string folder = lumevra::FolderPart(finalPath);
  const std::string prefix = lumevra::FileNamePart(TemporaryPrefixFor(finalPath));
  std::vector<std::string> candidates;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (LooksLikeTemporaryName(name, prefix)) candidates.push_back(folder + name);
  }
  int removed = 0;
  for (const std::string& path : candidates) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    // A writer holds the lock of its temporary until it is renamed or
    // removed; one that can be locked now belongs to no running writer.
    if (LooksLikeTemporaryContent(fd) && flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, path) &&
        unlink(path.c_str()) == 0)
      ++removed;
    close(fd);
  }
  return removed;
}

ReplacingFile::ReplacingFile(std::string finalPath) : finalPath_(std::move(finalPath)) {
  RemoveStaleTemporaries(finalPath_);
  int fd = -1;
  // A run removing stale temporaries may take a new one between its
  // creation and its locking; then it is gone, and another name is tried.
  for (int attempt = 0; fd < 0; ++attempt) {
    const std::string pattern = TemporaryPrefixFor(finalPath_) + std::string(kUniqueLetters, 'X');
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const TerminationBlocked blocked;
    fd = mkstemp(name.data());
    if (fd >= 0) PublishTemporary(name.data());
    if (fd < 0) throw ContainerError(Problem("The ebook file \"" + finalPath_ + "\" could not be created"));
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, name.data())) {
      temporaryPath_ = name.data();
    } else {
      WithdrawTemporary();
      close(fd);
      fd = -1;
      if (attempt == 10) {
        errno = EBUSY;
        throw ContainerError(Problem("The ebook file \"" + finalPath_ + "\" could not be created"));
      }
    }
  }
  fchmod(fd, PermissionsForNewFiles());
  stream_ = fdopen(fd, "wb");
  if (stream_ == nullptr) {
    unlink(temporaryPath_.c_str());
    WithdrawTemporary();
    close(fd);
    throw ContainerError(Problem("The ebook file \"" + finalPath_ + "\" could not be created"));
  }
}

ReplacingFile::~ReplacingFile() {
  if (stream_ != nullptr) {
    // Removed while still locked, so that no other run takes it for stale.
    unlink(temporaryPath_.c_str());
    WithdrawTemporary();
    std::fclose(stream_);
  }
}

void ReplacingFile::Commit() {
  // Renamed while still locked; closing releases the lock. Once the data is
  // on disk, closing cannot lose any of it.
  const bool committed = std::fflush(stream_) == 0 && fsync(fileno(stream_)) == 0 &&
                         std::rename(temporaryPath_.c_str(), finalPath_.c_str()) == 0;
  const int problem = errno;
  if (!committed) unlink(temporaryPath_.c_str());
  // Only now: a signal before the rename must still remove the temporary.
  WithdrawTemporary();
  std::fclose(stream_);
  stream_ = nullptr;
  if (!committed) {
    errno = problem;
    throw ContainerError(Problem("The ebook file \"" + finalPath_ + "\" could not be written"));
  }
}

}  // namespace tessarc
