#include "util/WorkFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "util/EbookFiles.h"
#include "util/Files.h"
#include "util/Text.h"

namespace lumevra {

namespace {

// More than anyone runs at once; a data folder crowded with links or files
// under every one of these names gets no work folder and says so.
constexpr int kMostWorkFolders = 100;
constexpr std::string_view kFirstWorkFolder = "Temporary Ebook Files";

bool ProcessGone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

std::vector<std::string> NamesIn(int folderFd) {
  std::vector<std::string> names;
  const int listing = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return names;
  DIR* dir = ::fdopendir(listing);
  if (dir == nullptr) {
    ::close(listing);
    return names;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

// Removes what the wizard made in the folder open as `folderFd`: every entry
// of this user but other hidden files (the wizard makes none but its
// temporary files), sub-folders emptied the same way first. Links are
// removed as links; nothing is followed out of the folder.
void EmptyOurs(int folderFd, bool top) {
  const uid_t me = ::geteuid();
  for (const std::string& name : NamesIn(folderFd)) {
    if (top && name == WorkFolder::kLockFile) continue;
    if (name.front() == '.' && TemporaryFileProcess(name) == 0) continue;
    struct stat info {};
    if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || info.st_uid != me) continue;
    if (S_ISDIR(info.st_mode)) {
      const int inner = ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (inner < 0) continue;
      EmptyOurs(inner, false);
      ::close(inner);
      ::unlinkat(folderFd, name.c_str(), AT_REMOVEDIR);  // only when it is now empty
    } else {
      ::unlinkat(folderFd, name.c_str(), 0);
    }
  }
}

std::string Quote(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

std::string WorkFolder::NameOf(int number) {
  return number <= 1 ? std::string(kFirstWorkFolder) : std::string(kFirstWorkFolder) + " " + std::to_string(number);
}

std::string WorkFolder::CompilerLogName() const {
  if (number_ <= 1) return kCompilerLog;
  const std::string log = kCompilerLog;
  return log.substr(0, log.rfind('.')) + " " + std::to_string(number_) + log.substr(log.rfind('.'));
}

WorkFolder WorkFolder::Claim(const std::string& dataFolder) {
  WorkFolder claim;
  const uid_t me = ::geteuid();
  for (int number = 1, retries = 0; number <= kMostWorkFolders; ++number) {
    const std::string path = dataFolder + NameOf(number);
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0) {
      if (errno != ENOENT || (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)) {
        claim.notes_.push_back("The work folder " + Quote(path) + " could not be made: " + std::strerror(errno) + ".");
        return claim;
      }
      if (::lstat(path.c_str(), &found) != 0) continue;
    }
    if (S_ISLNK(found.st_mode)) {
      claim.notes_.push_back(Quote(path) + " is a symbolic link, not a work folder; it was left as it is.");
      continue;
    }
    if (!S_ISDIR(found.st_mode)) {
      claim.notes_.push_back(Quote(path) + " is a file, not a work folder; it was left as it is.");
      continue;
    }
    const int folderFd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0) continue;
    struct stat opened {};
    if (::fstat(folderFd, &opened) != 0 || opened.st_uid != me) {
      claim.notes_.push_back(Quote(path) + " belongs to another user; it was left as it is.");
      ::close(folderFd);
      continue;
    }
    const int lockFd = ::openat(folderFd, kLockFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat lock {
    }, named{};
    if (lockFd < 0 || ::fstat(lockFd, &lock) != 0 || !S_ISREG(lock.st_mode)) {
      if (lockFd >= 0) ::close(lockFd);
      ::close(folderFd);
      continue;
    }
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {  // another wizard works here
      ::close(lockFd);
      ::close(folderFd);
      continue;
    }
    // A wizard that was closing removed the lock file between our opening
    // and locking it: the folder is on its way out; try the number again.
    if (::fstatat(folderFd, kLockFile, &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_ino != lock.st_ino ||
        named.st_dev != lock.st_dev) {
      ::close(lockFd);
      ::close(folderFd);
      if (++retries < 10) --number;
      continue;
    }
    claim.path_ = path + "/";
    claim.number_ = number;
    claim.folderFd_ = folderFd;
    claim.lockFd_ = lockFd;
    claim.Empty();
    return claim;
  }
  claim.notes_.push_back("No work folder could be claimed in " + Quote(dataFolder) + ".");
  return claim;
}

WorkFolder::WorkFolder(WorkFolder&& other) noexcept { *this = std::move(other); }

WorkFolder& WorkFolder::operator=(WorkFolder&& other) noexcept {
  if (this != &other) {
    if (lockFd_ >= 0) ::close(lockFd_);
    if (folderFd_ >= 0) ::close(folderFd_);
    path_ = std::move(other.path_);
    number_ = other.number_;
    folderFd_ = other.folderFd_;
    lockFd_ = other.lockFd_;
    notes_ = std::move(other.notes_);
    other.path_.clear();
    other.folderFd_ = other.lockFd_ = -1;
  }
  return *this;
}

WorkFolder::~WorkFolder() {
  if (lockFd_ >= 0) ::close(lockFd_);
  if (folderFd_ >= 0) ::close(folderFd_);
}

void WorkFolder::Empty() const {
  if (folderFd_ >= 0) EmptyOurs(folderFd_, true);
}

void WorkFolder::Remove() {
  if (folderFd_ < 0) return;
  Empty();
  // The lock file goes while the lock is held, so a wizard starting now
  // sees that the folder is going (see Claim); the folder goes when empty.
  ::unlinkat(folderFd_, kLockFile, 0);
  struct stat opened {
  }, named{};
  const std::string folder = path_.substr(0, path_.size() - 1);
  if (::fstat(folderFd_, &opened) == 0 && ::lstat(folder.c_str(), &named) == 0 && S_ISDIR(named.st_mode) &&
      named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
    ::rmdir(folder.c_str());
  ::close(lockFd_);
  ::close(folderFd_);
  lockFd_ = folderFd_ = -1;
}

namespace {

// Sub-folders deeper than this are not looked into: more than any book's
// folders nest, and a bound on the descriptors held open at once.
constexpr int kDeepestSubFolder = 32;

int RemoveStaleTemporaryFilesIn(int folderFd, int depth) {
  int removed = 0;
  const uid_t me = ::geteuid();
  for (const std::string& name : NamesIn(folderFd)) {
    struct stat info {};
    if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || info.st_uid != me) continue;
    if (S_ISDIR(info.st_mode) && depth < kDeepestSubFolder) {
      const int inner = ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (inner < 0) continue;
      removed += RemoveStaleTemporaryFilesIn(inner, depth + 1);
      ::close(inner);
      continue;
    }
    const pid_t pid = TemporaryFileProcess(name);
    if (pid == 0 || !ProcessGone(pid) || !S_ISREG(info.st_mode)) continue;
    if (::unlinkat(folderFd, name.c_str(), 0) == 0) ++removed;
  }
  return removed;
}

}  // namespace

int RemoveStaleTemporaryFiles(const std::string& folder) {
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return 0;
  const int removed = RemoveStaleTemporaryFilesIn(folderFd, 0);
  ::close(folderFd);
  return removed;
}

}  // namespace lumevra
