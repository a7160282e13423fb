// The work folder of one running wizard, in its data folder.
//
// Each running wizard has a work folder of its own, locked by its process
// for as long as it runs (flock on a lock file inside it, which the system
// releases when the process ends in any way). The first takes "Temporary
// Ebook Files", a wizard started while it runs the next free "Temporary
// Ebook Files 2", "… 3", and so on. A folder whose process no longer runs
// is emptied and reused. Only a real folder of this user is ever used,
// emptied or removed: a link, a file or another user's folder in its place
// is left exactly as it is (never followed, never deleted), and the claim
// says what it found there.
#pragma once

#include <string>
#include <vector>

namespace lumevra {

class WorkFolder {
 public:
  // Claims the first free work folder in `dataFolder` (ending in "/"),
  // making it when missing and emptying it when a process that ended left
  // it behind. When none can be claimed, path() is empty and notes() says why.
  static WorkFolder Claim(const std::string& dataFolder);

  WorkFolder() = default;
  WorkFolder(WorkFolder&& other) noexcept;
  WorkFolder& operator=(WorkFolder&& other) noexcept;
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  // Keeps the folder (Remove() removes it) and lets the lock go.
  ~WorkFolder();

  // The folder, ending in "/"; empty when none could be claimed.
  const std::string& path() const { return path_; }
  // Its number: 1 for "Temporary Ebook Files", 2 for "… 2", and so on.
  int number() const { return number_; }
  // The compiler's log of the wizard working here, a name of its own so
  // that two wizards never share one: "Tessarc.log" for the first work
  // folder, "Tessarc 2.log" for the second, and so on.
  std::string CompilerLogName() const;
  // What was found in the place of work folders and left alone, one
  // sentence each.
  const std::vector<std::string>& notes() const { return notes_; }

  // Empties the folder of everything in it but its lock (files, links as
  // links, sub-folders; nothing followed out of it), while it stays claimed.
  void Empty() const;
  // Empties and removes the folder, and lets the lock go.
  void Remove();

  // The name of the work folder numbered `number` (no trailing "/").
  static std::string NameOf(int number);
  // The lock file inside every work folder.
  static constexpr const char* kLockFile = ".lumevra-work-folder.lock";

 private:
  std::string path_;
  int number_ = 0;
  int folderFd_ = -1;
  int lockFd_ = -1;
  std::vector<std::string> notes_;
};

// Removes the temporary files that a write or copy of this program
// (".lumevra-<process id>-<number>.tmp", util/Files.h) left in `folder` or
// its sub-folders when its process was killed: only names of that pattern,
// only regular files of this user (no link is followed, into a folder or
// out of one), only when that process no longer runs.
// Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::string& folder);

}  // namespace lumevra
