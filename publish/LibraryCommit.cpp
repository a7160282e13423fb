#include "publish/LibraryCommit.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>

#include "util/Files.h"
#include "util/Text.h"

namespace fs = std::filesystem;

namespace lumevra {

namespace {

constexpr std::string_view kJournalMagic = "lumevra commit 1";
constexpr size_t kKeyDigits = 16;

// A key of the file name, for the journal's name and the lock's offset:
// FNV-1a over its bytes.
uint64_t NameKey(std::string_view fileName) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : fileName) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  return hash;
}

std::string KeyDigits(uint64_t key) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string digits(kKeyDigits, '0');
  for (size_t i = kKeyDigits; i-- > 0; key >>= 4) digits[i] = kHex[key & 15];
  return digits;
}

std::string JournalPath(const std::string& libraryFolder, uint64_t key) {
  return libraryFolder + kCommitJournalPrefix + KeyDigits(key);
}

std::string SystemReason(int error) { return std::strerror(error); }

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes `bytes` to `path` durably: a new file flushed to the disk, renamed
// into place, and the folder flushed too.
void WriteDurably(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) throw FileError("Cannot create file \"" + path + "\": " + SystemReason(errno) + ".");
  int error = 0;
  for (std::string_view rest = bytes; !rest.empty() && error == 0;) {
    const ssize_t written = ::write(fd, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0)
      error = written < 0 ? errno : ENOSPC;
    else
      rest.remove_prefix(static_cast<size_t>(written));
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    throw FileError("Cannot write file \"" + path + "\": " + SystemReason(error) + ".");
  }
  SyncFolder(FolderPart(path));
}

// A staged file's path beside `to`; unique among the runs of this process
// and, through the process id, among those that run now.
std::string StagedPathFor(const std::string& to) {
  static std::atomic<unsigned> counter{0};
  return FolderPart(to) + kStagedFilePrefix + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// The process id a staged file's name holds, or 0.
pid_t StagedFileProcess(std::string_view name) {
  if (!name.starts_with(kStagedFilePrefix)) return 0;
  name.remove_prefix(std::strlen(kStagedFilePrefix));
  pid_t pid = 0;
  size_t digits = 0;
  for (; digits < name.size() && digits < 9 && name[digits] >= '0' && name[digits] <= '9'; ++digits)
    pid = pid * 10 + (name[digits] - '0');
  return digits > 0 && digits < name.size() && name[digits] == '-' ? pid : 0;
}

// A folder in a file's place would fail its rename only at the commit.
void RefuseFolderInPlace(const std::string& to) {
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(fs::path(to), ec)))
    throw FileError("Cannot write file \"" + to + "\": " + SystemReason(EISDIR) + ".");
}

bool ProcessGone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

// A journal's pairs (staged path, final path); empty when it is not one of
// ours. Each pair must name a staged file beside its final place, so that a
// journal can never move anything else.
std::vector<std::pair<std::string, std::string>> ReadJournal(const std::string& path) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const FileError&) {
    return pairs;
  }
  std::vector<std::string> fields;
  for (size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
    fields.push_back(bytes.substr(start, end - start));
  if (fields.empty() || fields.front() != kJournalMagic || fields.size() % 2 != 1) return {};
  for (size_t i = 1; i + 1 < fields.size(); i += 2) {
    const std::string& staged = fields[i];
    const std::string& final = fields[i + 1];
    if (FolderPart(staged) != FolderPart(final) || StagedFileProcess(FileNamePart(staged)) == 0 ||
        FileNamePart(final).empty())
      return {};
    pairs.emplace_back(staged, final);
  }
  return pairs;
}

// Renames what the journal lists into place (a staged file already gone was
// renamed before), then removes the journal. False when a rename failed.
bool RollForward(const std::string& journal) {
  std::set<std::string> folders;
  bool complete = true;
  for (const auto& [staged, final] : ReadJournal(journal)) {
    folders.insert(FolderPart(final));
    if (::rename(staged.c_str(), final.c_str()) != 0 && errno != ENOENT) complete = false;
  }
  for (const std::string& folder : folders) SyncFolder(folder);
  if (complete) ::unlink(journal.c_str());
  return complete;
}

std::vector<std::string> JournalsIn(const std::string& libraryFolder) {
  std::vector<std::string> journals;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(libraryFolder), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() == std::strlen(kCommitJournalPrefix) + kKeyDigits && name.starts_with(kCommitJournalPrefix))
      journals.push_back(libraryFolder + name);
  }
  return journals;
}

// Staged files of runs that no longer run, in `folder` (and its
// sub-folders, links not followed), that no journal still needs.
void RemoveOrphanedStagedFiles(const std::string& folder, const std::set<std::string>& needed, bool subFolders) {
  std::error_code ec;
  auto consider = [&](const fs::directory_entry& entry) {
    std::error_code statusError;
    if (!entry.is_regular_file(statusError) || entry.is_symlink(statusError)) return;
    const std::string path = entry.path().string();
    if (ProcessGone(StagedFileProcess(entry.path().filename().string())) && !needed.contains(path))
      ::unlink(path.c_str());
  };
  if (subFolders) {
    for (fs::recursive_directory_iterator it(fs::path(folder), ec), end; !ec && it != end; it.increment(ec))
      consider(*it);
  } else {
    for (fs::directory_iterator it(fs::path(folder), ec), end; !ec && it != end; it.increment(ec)) consider(*it);
  }
}

std::set<std::string> PathsJournalsNeed(const std::string& libraryFolder) {
  std::set<std::string> needed;
  for (const std::string& journal : JournalsIn(libraryFolder))
    for (const auto& pair : ReadJournal(journal)) needed.insert(pair.first);
  return needed;
}

}  // namespace

PublicationLock PublicationLock::Take(const std::string& libraryFolder, const std::string& fileName) {
  return TakeKey(libraryFolder, NameKey(fileName));
}

PublicationLock PublicationLock::TakeKey(const std::string& libraryFolder, uint64_t key) {
  PublicationLock lock;
  lock.path_ = libraryFolder + kLockFilePrefix + KeyDigits(key) + kLockFileExtension;
  auto unavailable = [&](int error) {
    lock.problem_ =
        "The library folder \"" + libraryFolder + "\" cannot be locked for publishing: " + SystemReason(error) + ".";
    return std::move(lock);
  };
  // A run that ends removes its lock file, so the file locked must still be
  // the one of that name; a few tries cover a race with such an end.
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (!FolderExists(libraryFolder)) {
      std::error_code ec;
      if (!fs::create_directories(fs::path(libraryFolder), ec) && ec) return unavailable(ec.value());
      lock.madeLibrary_ = libraryFolder;
    }
    const int fd = ::open(lock.path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
      if (errno == ENOENT) continue;  // the folder went meanwhile
      return unavailable(errno);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      if (error != EWOULDBLOCK) return unavailable(error);
      lock.state_ = State::kBusy;
      return lock;
    }
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) == 0 && ::lstat(lock.path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      lock.fd_ = fd;
      lock.state_ = State::kHeld;
      return lock;
    }
    ::close(fd);
  }
  return unavailable(EAGAIN);
}

PublicationLock::PublicationLock(PublicationLock&& other) noexcept { *this = std::move(other); }

PublicationLock& PublicationLock::operator=(PublicationLock&& other) noexcept {
  if (this != &other) {
    Release();
    state_ = std::exchange(other.state_, State::kUnavailable);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    madeLibrary_ = std::move(other.madeLibrary_);
    problem_ = std::move(other.problem_);
  }
  return *this;
}

PublicationLock::~PublicationLock() { Release(); }

// The lock file goes while it is still held, so that no run takes a lock on
// a file that is no longer there; closing it lets the lock go.
void PublicationLock::Release() {
  if (fd_ >= 0) {
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
  }
  if (!madeLibrary_.empty()) ::rmdir(madeLibrary_.c_str());
  madeLibrary_.clear();
  state_ = State::kUnavailable;
}

LibraryCommit::LibraryCommit(std::string libraryFolder, std::string fileName)
    : library_(std::move(libraryFolder)), journal_(JournalPath(library_, NameKey(fileName))) {}

LibraryCommit::~LibraryCommit() { Abandon(); }

void LibraryCommit::MakeFolder(const std::string& folder) {
  std::vector<std::string> missing;
  for (std::string at = WithTrailingSeparator(folder); !at.empty() && !FolderExists(at);
       at = FolderPart(at.substr(0, at.size() - 1)))
    missing.push_back(at);
  for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
    if (::mkdir(at->c_str(), 0777) != 0 && errno != EEXIST)
      throw FileError("Cannot make the folder \"" + *at + "\": " + SystemReason(errno) + ".");
    madeFolders_.push_back(*at);
  }
}

void LibraryCommit::Stage(const std::string& from, const std::string& to) {
  RefuseFolderInPlace(to);
  const std::string staged = StagedPathFor(to);
  try {
    CopyFileSafely(from, staged, /*flushToDisk=*/true);
  } catch (const FileError& failure) {
    // The user knows the file by its place, not by its staged name.
    std::string message = failure.what();
    for (size_t at; (at = message.find(staged)) != std::string::npos;) message.replace(at, staged.size(), to);
    throw FileError(message);
  }
  Unstage(to);
  staged_.emplace_back(staged, to);
}

void LibraryCommit::StageBytes(std::string_view bytes, const std::string& to) {
  RefuseFolderInPlace(to);
  const std::string staged = StagedPathFor(to);
  WriteDurably(staged, bytes);
  Unstage(to);
  staged_.emplace_back(staged, to);
}

void LibraryCommit::Unstage(const std::string& to) {
  std::erase_if(staged_, [&](const auto& pair) {
    if (pair.second != to) return false;
    ::unlink(pair.first.c_str());
    return true;
  });
}

void LibraryCommit::Commit() {
  if (staged_.empty()) return;
  std::set<std::string> folders;
  std::string journal(kJournalMagic);
  journal += '\0';
  for (const auto& [staged, final] : staged_) {
    journal += staged + '\0' + final + '\0';
    folders.insert(FolderPart(staged));
  }
  // The staged files' names are on the disk before the journal that needs them.
  for (const std::string& folder : folders) SyncFolder(folder);
  WriteDurably(journal_, journal);
  committed_ = true;
  if (!RollForward(journal_))
    throw FileError("The ebook could not be put in its place in \"" + library_ +
                    "\"; the next publication of this name finishes it.");
  staged_.clear();
}

void LibraryCommit::Abandon() {
  if (committed_) return;
  for (const auto& pair : staged_) ::unlink(pair.first.c_str());
  staged_.clear();
  for (auto folder = madeFolders_.rbegin(); folder != madeFolders_.rend(); ++folder) ::rmdir(folder->c_str());
  madeFolders_.clear();
}

void RecoverInterruptedCommit(const std::string& libraryFolder, const std::string& fileName,
                              const std::vector<std::string>& folders) {
  const std::string journal = JournalPath(libraryFolder, NameKey(fileName));
  if (FileExists(journal)) RollForward(journal);
  ::unlink((journal + ".new").c_str());  // a journal never finished: its commit never began
  const std::set<std::string> needed = PathsJournalsNeed(libraryFolder);
  RemoveOrphanedStagedFiles(libraryFolder, needed, /*subFolders=*/false);
  for (const std::string& folder : folders) RemoveOrphanedStagedFiles(folder, needed, /*subFolders=*/true);
}

int RecoverInterruptedCommits(const std::string& libraryFolder) {
  int finished = 0;
  for (const std::string& journal : JournalsIn(libraryFolder)) {
    uint64_t key = 0;
    for (const char c : FileNamePart(journal).substr(std::strlen(kCommitJournalPrefix)))
      key = key * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    // A run that holds the name is finishing its own commit.
    const PublicationLock lock = PublicationLock::TakeKey(libraryFolder, key);
    if (lock.state() == PublicationLock::State::kHeld && RollForward(journal)) ++finished;
  }
  RemoveOrphanedStagedFiles(libraryFolder, PathsJournalsNeed(libraryFolder), /*subFolders=*/false);
  return finished;
}

}  // namespace lumevra
