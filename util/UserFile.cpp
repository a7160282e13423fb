/*
 * Opens a file in two stages and keeps the one descriptor that later reads and copies use. Open
 * first gets a path handle beneath the folder, by openat2 or by a checked fallback walk, and
 * examines it before anything is opened for reading. It then reopens the file through that handle,
 * compares the two and passes the descriptor to Judge, which alone sets kOpen. OpenNamed goes
 * straight to a read descriptor and Judge. Failures don't throw here: they become a status and a
 * reason, which ReadAll, ReadInPieces and CopyTo put into the FileError they throw.
 */
#include "util/UserFile.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

#include "util/Files.h"
#include "util/Text.h"

namespace lumevra {

namespace {

// O_NONBLOCK lets the open of a named pipe with no writer return at once instead of waiting;
// O_NOCTTY keeps a terminal from becoming the process's controlling one.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// Shared by the whole process: while set, HandleBeneath skips openat2 for every UserFile.
std::atomic<bool> forceFallback{false};

// Owns one descriptor and closes it at the end of its scope, so early returns leak nothing.
// release() gives the descriptor up without closing it.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// The real path of an open descriptor, as the kernel keeps it; empty when
// /proc cannot tell.
std::string RealPathOf(int fd) {
  char path[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  // readlink writes no terminating zero, so the string is built from the returned length.
  const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
  if (length <= 0) return {};
  return std::string(path, static_cast<size_t>(length));
}

// The separator at the end of the prefix keeps "/a/bookshelf/x" from passing as beneath "/a/book".
// The folder itself doesn't count as beneath, since the path must be longer than the prefix.
bool Beneath(const std::string& real, const std::string& realFolder) {
  const std::string prefix = WithTrailingSeparator(realFolder);
  return real.size() > prefix.size() && real.compare(0, prefix.size(), prefix) == 0;
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a named pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  return "is not an ordinary file";
}

// Whole multiples of 1048576 are shown in MB, so 5242880 gives "5 MB"; other sizes are given in
// exact bytes, so that no limit is misstated by rounding.
std::string Megabytes(uint64_t bytes) {
  if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  return std::to_string(bytes) + " bytes";
}

// A path handle (O_PATH) of the name beneath the folder: it cannot read,
// block or open a device, it only says what the name led to.
struct Handle {
  // A plain number that nothing closes by itself: whoever receives the Handle must take it over,
  // as Open does with a Descriptor.
  int fd = -1;
  bool byOpenat2 = false;  // found strictly beneath by the kernel's own walk
  UserFile::Status status = UserFile::Status::kNotFound;
  std::string reason;
};

Handle Failed(UserFile::Status status, std::string reason) { return {-1, false, status, std::move(reason)}; }

// Serves the path walks, the reopening for reading and OpenNamed alike, so one errno gives the
// same status and words wherever it arises.
Handle FromOpenError(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return Failed(UserFile::Status::kNotFound, "does not exist");
    case EXDEV:
      return Failed(UserFile::Status::kOutside, "is a link that leads out of the folder");
    case ELOOP:
      return Failed(UserFile::Status::kBrokenLink, "is a symbolic link that leads round in a loop");
    default:
      return Failed(UserFile::Status::kUnreadable, std::string("could not be opened (") + std::strerror(error) + ")");
  }
}

long Openat2(int folderFd, const std::string& name, int flags) {
  // Zeroed first, since the kernel refuses a mode without a creating flag.
  open_how how{};
  how.flags = static_cast<uint64_t>(flags);
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  long fd;
  int attempts = 0;
  // EAGAIN: a rename raced the walk; walk again.
  do fd = ::syscall(SYS_openat2, folderFd, name.c_str(), &how, sizeof how);
  while (fd < 0 && (errno == EAGAIN || errno == EINTR) && ++attempts < 8);
  return fd;
}

// Where openat2 is missing, or refused an absolute link (which it never
// follows beneath a folder): the name is resolved as the system resolves
// it, to a path handle whose real path must lie in the folder.
Handle HandleChecked(int folderFd, const std::string& name) {
  const int fd = ::openat(folderFd, name.c_str(), O_PATH | O_CLOEXEC);
  if (fd < 0) {
    // Saved at once, because the fstatat below may overwrite errno.
    const int error = errno;
    struct stat link {};
    if (error == ENOENT && ::fstatat(folderFd, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(link.st_mode))
      return Failed(UserFile::Status::kBrokenLink, "is a symbolic link to a file that does not exist");
    return FromOpenError(error);
  }
  Descriptor handle(fd);
  // Both paths come from /proc, so a folder that was itself reached through a link is compared by
  // its real path too.
  const std::string realFolder = RealPathOf(folderFd);
  const std::string real = RealPathOf(handle.get());
  if (realFolder.empty() || real.empty())
    return Failed(UserFile::Status::kUnreadable, "could not be checked (the system does not show open files' paths)");
  if (!Beneath(real, realFolder)) return Failed(UserFile::Status::kOutside, "is a link that leads out of the folder");
  // Released so that the handle outlives the local Descriptor.
  return {handle.release(), false, UserFile::Status::kOpen, {}};
}

// The kernel's walk goes first because it refuses an escape during the walk itself, while the
// fallback can only check where the walk ended.
Handle HandleBeneath(int folderFd, const std::string& name) {
  if (!forceFallback.load()) {
    const long fd = Openat2(folderFd, name, O_PATH | O_CLOEXEC);
    if (fd >= 0) return {static_cast<int>(fd), true, UserFile::Status::kOpen, {}};
    // ENOSYS: no openat2; EXDEV: perhaps an absolute link that stays
    // inside; ENOENT: perhaps a dangling link. The checked walk tells.
    if (errno != ENOSYS && errno != EXDEV && errno != ENOENT) return FromOpenError(errno);
  }
  return HandleChecked(folderFd, name);
}

// Opens the handle's file for reading, through the handle itself where
// /proc allows, else by a second walk beneath the folder; -1 with errno.
int OpenForReading(const Handle& handle, int folderFd, const std::string& name) {
  // Opening this entry leads to the very file the handle holds, even if its name has since been
  // given to another.
  const std::string reopen = "/proc/self/fd/" + std::to_string(handle.fd);
  const int fd = ::open(reopen.c_str(), kReadFlags);
  // A handle from the checked walk gets no second try, as openat2 was missing, switched off or had
  // already refused the name.
  if (fd >= 0 || !handle.byOpenat2) return fd;
  return static_cast<int>(Openat2(folderFd, name, kReadFlags));
}

// Device and inode together identify a file. The comparison holds only while the first descriptor
// is still open, as a freed inode number can be used again.
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

UserFile UserFile::Open(const std::string& folder, std::string_view name, uint64_t sizeLimit) {
  UserFile file;
  file.name_ = std::string(name);
  file.sizeLimit_ = sizeLimit;
  file.reason_ = "does not exist";
  // c_str() would end at an inner zero byte, so a different, shorter name would be opened than the
  // one given.
  if (folder.find('\0') != std::string::npos || name.find('\0') != std::string_view::npos) return file;
  if (IsUnsafeListedName(name)) {
    // Absolute, drive and ".." names lead out by their spelling alone.
    if (!name.empty()) {
      file.status_ = Status::kOutside;
      file.reason_ = "points outside the folder";
    }
    return file;
  }
  // Moves `file` out, so each call must be the last use of it and be returned directly.
  auto missing = [&file](Status status, std::string reason) {
    file.status_ = status;
    file.reason_ = std::move(reason);
    return std::move(file);
  };
  // An empty folder means the current directory. O_PATH is enough, as the descriptor only serves
  // as the starting point of the walks.
  Descriptor folderFd(::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.get() < 0) return file;

  const Handle handle = HandleBeneath(folderFd.get(), file.name_);
  // Takes over handle.fd, which OpenForReading still uses below, and keeps it open until the
  // SameFile check is done.
  Descriptor handleFd(handle.fd);
  if (handleFd.get() < 0) return missing(handle.status, handle.reason);
  struct stat found {};
  if (::fstat(handleFd.get(), &found) != 0)
    return missing(Status::kUnreadable, std::string("could not be examined (") + std::strerror(errno) + ")");
  // Checked on the path handle, before the real open, because merely opening a device can have
  // effects.
  if (!S_ISREG(found.st_mode)) return missing(Status::kNotAFile, KindOf(found.st_mode));
  if (static_cast<uint64_t>(found.st_size) > sizeLimit) {
    file.size_ = static_cast<uint64_t>(found.st_size);
    return missing(Status::kTooLarge, "is larger than " + Megabytes(sizeLimit));
  }

  const int fd = OpenForReading(handle, folderFd.get(), file.name_);
  if (fd < 0) {
    const Handle failed = FromOpenError(errno);
    return missing(failed.status, failed.reason);
  }
  struct stat opened {};
  // The file read is the file judged; a name swapped in between counts as missing.
  if (::fstat(fd, &opened) != 0 || !SameFile(found, opened)) {
    ::close(fd);
    return missing(Status::kUnreadable, "was replaced while it was opened");
  }
  // Judge examines type and size again on the read descriptor, as the file may have grown since
  // the first look.
  file.Judge(fd);
  return file;
}

// No path handle comes first here: kReadFlags keeps the open from waiting on a pipe, and Judge
// then turns down whatever is not a regular file.
UserFile UserFile::OpenNamed(const std::string& path, uint64_t sizeLimit) {
  UserFile file;
  file.name_ = path;
  file.sizeLimit_ = sizeLimit;
  file.reason_ = "does not exist";
  if (path.empty() || path.find('\0') != std::string::npos) return file;
  const int fd = ::open(path.c_str(), kReadFlags);
  if (fd < 0) {
    const Handle failed = FromOpenError(errno);
    file.status_ = failed.status;
    file.reason_ = failed.reason;
    return file;
  }
  file.Judge(fd);
  return file;
}

void UserFile::Judge(int fd) {
  // Closes `fd` on every early return; only the release at the end hands it to fd_.
  Descriptor owned(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    status_ = Status::kUnreadable;
    reason_ = std::string("could not be examined (") + std::strerror(errno) + ")";
    return;
  }
  if (!S_ISREG(info.st_mode)) {
    status_ = Status::kNotAFile;
    reason_ = KindOf(info.st_mode);
    return;
  }
  // Set before the limit check, so size() also tells how large a refused file is. A file of
  // exactly sizeLimit_ bytes is accepted.
  size_ = static_cast<uint64_t>(info.st_size);
  if (size_ > sizeLimit_) {
    status_ = Status::kTooLarge;
    reason_ = "is larger than " + Megabytes(sizeLimit_);
    return;
  }
  status_ = Status::kOpen;
  reason_.clear();
  fd_ = owned.release();
}

UserFile::UserFile(UserFile&& other) noexcept
    : status_(other.status_),
      reason_(std::move(other.reason_)),
      name_(std::move(other.name_)),
      size_(other.size_),
      sizeLimit_(other.sizeLimit_),
      fd_(other.fd_) {
  // The source gives up the descriptor, so it is closed once only, and no longer reports itself
  // open.
  other.fd_ = -1;
  other.status_ = Status::kNotFound;
}

UserFile& UserFile::operator=(UserFile&& other) noexcept {
  // Without this test, assigning an object to itself would close its own descriptor.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    status_ = other.status_;
    reason_ = std::move(other.reason_);
    name_ = std::move(other.name_);
    size_ = other.size_;
    sizeLimit_ = other.sizeLimit_;
    fd_ = other.fd_;
    other.fd_ = -1;
    other.status_ = Status::kNotFound;
  }
  return *this;
}

UserFile::~UserFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::string UserFile::ReadAll() const {
  // reason_ completes the sentence, as in: Cannot read file "notes.htm": it is a named pipe, not a
  // file.
  if (fd_ < 0) throw FileError("Cannot read file \"" + name_ + "\": it " + reason_ + ".");
  return ReadDescriptor(fd_, name_, size_, sizeLimit_);
}

void UserFile::ReadInPieces(const std::function<void(std::string_view)>& take) const {
  if (fd_ < 0) throw FileError("Cannot read file \"" + name_ + "\": it " + reason_ + ".");
  // The limit goes along because the file can still grow after Judge measured it.
  ReadDescriptorInPieces(fd_, name_, sizeLimit_, take);
}

void UserFile::CopyTo(const std::string& to, bool flushToDisk) const {
  if (fd_ < 0) throw FileError("Cannot copy file \"" + name_ + "\": it " + reason_ + ".");
  CopyDescriptorSafely(fd_, name_, to, flushToDisk, sizeLimit_);
}

void UserFile::UseFallbackForTesting(bool fallback) { forceFallback.store(fallback); }

}  // namespace lumevra
