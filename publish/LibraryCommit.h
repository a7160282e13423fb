// Filing a publication all at once: the ebook, its EPUB edition and the
// saved sources change together at the end of a run that succeeded, or not
// at all.
//
// Each new file is first copied under a hidden temporary name beside its
// place (".lumevra-staged-<process>-<number>"), flushed to the disk. Only
// when everything is there does Commit() write a journal into the library
// (".lumevra-commit-<key>", the staged and final paths) and rename each file
// into its place, then remove the journal. Should the process die between
// the renames, the next run of that name, or the next start of the wizard,
// finds the journal and finishes the renames: the library never keeps a new
// ebook beside an old EPUB. A commit that is abandoned (a failure, the user's
// stop) removes what it staged and the folders it made.
//
// One publication of a file name at a time: a run holds a lock file for its
// name in the library (".lumevra-<key>.lock", flock), which the system
// releases when the process ends in any way. The run removes it when it
// ends, and the library folder too when the run made it and left it empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/Translatable.h"

namespace lumevra {

// What a run tells the user when another holds its file name.
inline constexpr const char* kNameBeingPublished =
    LUMEVRA_TRANSLATABLE("Core", "Another Lumevra window is publishing an ebook of this name.");

// The hidden files of the library and the sources folder that filing uses.
inline constexpr const char* kLockFilePrefix = ".lumevra-";  // + key + kLockFileExtension
inline constexpr const char* kLockFileExtension = ".lock";
inline constexpr const char* kCommitJournalPrefix = ".lumevra-commit-";
inline constexpr const char* kStagedFilePrefix = ".lumevra-staged-";

// The lock of one file name in one library, held while it lives.
class PublicationLock {
 public:
  enum class State { kHeld, kBusy, kUnavailable };

  // Takes the lock for `fileName` in `libraryFolder` (ending in "/"; made
  // when missing) without waiting: kBusy when another run holds it,
  // kUnavailable (problem() says why) when the lock file cannot be made.
  static PublicationLock Take(const std::string& libraryFolder, const std::string& fileName);
  // The same by the key of a name, as a commit journal's name holds it.
  static PublicationLock TakeKey(const std::string& libraryFolder, uint64_t key);

  PublicationLock() = default;
  PublicationLock(PublicationLock&& other) noexcept;
  PublicationLock& operator=(PublicationLock&& other) noexcept;
  PublicationLock(const PublicationLock&) = delete;
  PublicationLock& operator=(const PublicationLock&) = delete;
  ~PublicationLock();

  State state() const { return state_; }
  const std::string& problem() const { return problem_; }

 private:
  void Release();

  State state_ = State::kUnavailable;
  int fd_ = -1;
  std::string path_;         // the lock file
  std::string madeLibrary_;  // the library folder, when this lock made it
  std::string problem_;
};

// The new files of one publication, staged beside their places until
// Commit(); whatever is not committed is removed again when it goes.
class LibraryCommit {
 public:
  LibraryCommit(std::string libraryFolder, std::string fileName);
  ~LibraryCommit();
  LibraryCommit(const LibraryCommit&) = delete;
  LibraryCommit& operator=(const LibraryCommit&) = delete;

  // Makes `folder` and its missing parents; the ones made are removed again
  // (when empty) should the commit not happen. Throws FileError.
  void MakeFolder(const std::string& folder);
  // Copies `from` under a staged name beside `to` (whose folder must
  // exist), flushed to the disk. Throws FileError naming `to`.
  void Stage(const std::string& from, const std::string& to);
  // The same for bytes held in memory.
  void StageBytes(std::string_view bytes, const std::string& to);
  // Drops what was staged for `to`, which then stays as it was.
  void Unstage(const std::string& to);

  // Renames every staged file into its place, journalled so that a crash
  // midway is finished later. Throws FileError when the journal cannot be
  // written (nothing changed then) or a rename fails (the journal stays
  // for the next run to finish).
  void Commit();

  // Abandons the commit now: the staged files and the folders made go.
  void Abandon();

  bool empty() const { return staged_.empty(); }

 private:
  std::string library_;
  std::string journal_;
  std::vector<std::pair<std::string, std::string>> staged_;  // staged path, final path
  std::vector<std::string> madeFolders_;                     // in the order made
  bool committed_ = false;
};

// Finishes the commit of `fileName` that a process ended in the middle of,
// if any; the caller holds the name's lock. Then removes the staged files
// that runs which no longer run left in `folders` (and their sub-folders)
// without a journal. Failures are left for the next run.
void RecoverInterruptedCommit(const std::string& libraryFolder, const std::string& fileName,
                              const std::vector<std::string>& folders);

// The same at the wizard's start for every name whose lock is free, and for
// the staged files left in the library itself. Returns how many commits
// were finished.
int RecoverInterruptedCommits(const std::string& libraryFolder);

}  // namespace lumevra
