// A user's file opened once, beneath a folder, and read only through that
// one descriptor.
//
// Checking a name and then opening it again leaves a gap in which the name
// can be swapped for a link to a private file, a named pipe or a device.
// UserFile closes that gap: the name is resolved strictly beneath the
// folder's own descriptor (links that stay inside the folder work, links and
// ".." parts that lead out of it do not), opened without blocking and
// without becoming a terminal's owner, and then judged by what the
// descriptor is: a regular file within the size limit is used, anything
// else counts as missing, with a reason a warning can quote. Reading and
// copying go through the same descriptor, so what was judged is what is
// read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lumevra {

class UserFile {
 public:
  enum class Status {
    kOpen,        // a regular file within the limit, ready to read
    kNotFound,    // nothing by that name, or a name that cannot name a file
    kOutside,     // a link or name that leads out of the folder
    kBrokenLink,  // a link that leads nowhere or round in a loop
    kNotAFile,    // a folder, named pipe, device or socket
    kTooLarge,    // a regular file larger than the limit
    kUnreadable,  // the system refused to open it (permissions, say)
  };

  // Opens `name` (relative, "/"-separated) beneath `folder` (ending in "/").
  // Files larger than `sizeLimit` bytes count as missing.
  static UserFile Open(const std::string& folder, std::string_view name, uint64_t sizeLimit);

  // Opens the file the user named by its path (a package, a picture, the
  // settings file): links in the path are followed, as the user chose it,
  // and the same checks of what it is and how large apply.
  static UserFile OpenNamed(const std::string& path, uint64_t sizeLimit);

  UserFile(UserFile&& other) noexcept;
  UserFile& operator=(UserFile&& other) noexcept;
  UserFile(const UserFile&) = delete;
  UserFile& operator=(const UserFile&) = delete;
  ~UserFile();

  bool IsOpen() const { return status_ == Status::kOpen; }
  Status status() const { return status_; }
  // Why the file counts as missing, in words that follow its quoted name:
  // "\"notes.htm\" " + reason(), e.g. "is a named pipe, not a file".
  // Empty when it is open.
  const std::string& reason() const { return reason_; }
  // The size the descriptor had when it was opened (or the size found too large).
  uint64_t size() const { return size_; }
  int descriptor() const { return fd_; }

  // The whole content, read from the descriptor; throws FileError when the
  // file is not open, cannot be read or has grown past the size limit.
  std::string ReadAll() const;

  // Hands the content to `take` piece by piece, from the descriptor; throws
  // FileError like ReadAll.
  void ReadInPieces(const std::function<void(std::string_view)>& take) const;

  // Copies the content to `to` by a temporary file beside it that replaces
  // `to` in one step (util/Files.h, CopyFileSafely); throws FileError.
  void CopyTo(const std::string& to, bool flushToDisk = true) const;

  // For tests: resolve as on a system without openat2 (the fallback walk).
  static void UseFallbackForTesting(bool fallback);

 private:
  UserFile() = default;
  // Judges the open descriptor `fd` (taking it over): a regular file within the limit.
  void Judge(int fd);

  Status status_ = Status::kNotFound;
  std::string reason_;
  std::string name_;  // the name as given, for messages
  uint64_t size_ = 0;
  uint64_t sizeLimit_ = 0;
  int fd_ = -1;
};

}  // namespace lumevra
