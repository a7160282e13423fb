// File and folder helpers over std::filesystem.
//
// Paths are UTF-8 strings built by concatenation; folder strings end in "/".
// Housekeeping operations (copy, delete, create, remove) report success as a
// bool and never throw. Reading and writing whole files throw FileError with
// a message a user can read, so a failure reaches the application's error
// box or the publishing run's error log.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "util/EbookFiles.h"

namespace lumevra {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True when `path` names an existing folder (a symbolic link to one counts).
bool FolderExists(const std::string& path);

// True when `path` names an existing regular file (a link to one counts);
// pipes, sockets and devices do not count.
bool FileExists(const std::string& path);

// Deletes the ordinary files of `folder` whose names match `mask` (an empty
// mask stands for "*.*"), in alphabetical order ignoring case. Ordinary files
// are regular files and symbolic links (removing a link never touches its
// target), read-only ones included; hidden files (name starting with ".")
// and anything else are left alone. With `removeFolder`, the folder itself
// is removed when it is then empty. Failures are swallowed.
void ClearFolder(const std::string& folder, const std::string& mask, bool removeFolder);

// Windows-style wildcard match ("*" and "?"), ignoring ASCII case; "*.*"
// matches every name, with or without a dot.
bool MatchesMask(std::string_view name, std::string_view mask);

// The names (without folder) of the plain files directly in `folder`: regular
// files and links to them, not hidden, in the order the folder lists them.
std::vector<std::string> ListPlainFiles(const std::string& folder);

std::string ReadFileBytes(const std::string& path);

// The temporary files the safe writes and copies below make beside their
// targets: ".lumevra-<process id>-<number>.tmp", a name of its own, never
// the target's name with more appended, so that a target whose name is as
// long as its folder allows (255 bytes) is written as safely as any other.
inline constexpr std::string_view kTemporaryFilePrefix = ".lumevra-";
inline constexpr std::string_view kTemporaryFileSuffix = ".tmp";
// The longest such name: a process id and a number of up to 10 digits each.
inline constexpr size_t kLongestTemporaryName = kTemporaryFilePrefix.size() + 10 + 1 + 10 + kTemporaryFileSuffix.size();

// The process that made the temporary file `name` (of the pattern above),
// or 0 when `name` is not of that pattern.
int TemporaryFileProcess(std::string_view name);

// Writes a whole file safely: the bytes go to a temporary file beside it,
// which then replaces `path` in one step, so a failure (a full disk, say)
// leaves the old file as it was and no partial file behind.
void WriteFileBytes(const std::string& path, std::string_view bytes);

// Reads a text file of at most `limit` bytes as lines split at CR, LF or
// CR LF. The file is opened once and checked before it is read (a pipe, a
// device or a larger file is refused), and the lines take little more than
// twice the file's size: a file of so many short lines (a flood of empty
// ones) that holding them as lines would take more, beyond a small allowance,
// is refused too. Throws FileError saying why.
std::vector<std::string> ReadTextLines(const std::string& path, uint64_t limit = kLargestPackageFile);
// Writes lines, each followed by CR LF, replacing the file.
void SaveTextLines(const std::string& path, const std::vector<std::string>& lines);

bool CopyFileReplacing(const std::string& from, const std::string& to);

// Copies `from` to `to` the safe way: into a temporary file in the target's
// folder (flushed to the disk with `flushToDisk`), which then replaces `to`
// in one step. On a failure `to` is untouched, the partial copy is removed
// and FileError says why.
void CopyFileSafely(const std::string& from, const std::string& to, bool flushToDisk = true);

// The same from an open descriptor, read from its start with pread (its
// offset is left alone); `fromName` names it in messages. Content beyond
// `limit` bytes (a file that grew while it was copied) fails the copy.
void CopyDescriptorSafely(int from, const std::string& fromName, const std::string& to, bool flushToDisk,
                          uint64_t limit);

// The whole content of an open descriptor, read from its start with pread;
// `expectedSize` reserves the string, and content beyond `limit` bytes
// fails the read. Throws FileError naming `fromName`.
std::string ReadDescriptor(int from, const std::string& fromName, uint64_t expectedSize, uint64_t limit);

// Hands the content of an open descriptor, read from its start with pread,
// to `take` piece by piece; throws FileError when it cannot be read or passes
// `limit` bytes.
void ReadDescriptorInPieces(int from, const std::string& fromName, uint64_t limit,
                            const std::function<void(std::string_view)>& take);

bool DeleteFileQuiet(const std::string& path);
bool CreateFolder(const std::string& path);
bool RemoveFolder(const std::string& path);

// The process's current folder, ending in "/" (the program never changes it).
std::string CurrentFolder();

// True when both paths name the same existing file or folder as the file
// system resolves them (symbolic links followed), or, when either does not
// exist, the same place once links in their existing parts are followed.
bool SamePlace(const std::string& a, const std::string& b);

}  // namespace lumevra
