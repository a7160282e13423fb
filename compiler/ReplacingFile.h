// A file written under a temporary name beside its final place and renamed
// over it only when complete, so that no reader ever sees half a file.
//
// The temporary is "tessarc-<hash of the final name>.part-XXXXXX", locked
// while it is written: a short name of its own, so that a final name as long
// as its folder allows is written like any other, and one that the next run
// writing the same final name still recognises.
// A program ended by SIGTERM, SIGINT or SIGHUP removes it (see
// RemoveTemporaryOnTermination); one that is killed outright leaves it
// behind, unlocked, and the next ReplacingFile for the same final path
// removes such leftovers.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

namespace tessarc {

// The book cannot be stored (a limit of the format) or written.
class ContainerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ReplacingFile {
 public:
  // Removes stale temporaries of `finalPath`, then creates and locks the
  // temporary file; throws ContainerError when it cannot.
  explicit ReplacingFile(std::string finalPath);
  // Removes the temporary file unless Commit succeeded.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  std::FILE* stream() { return stream_; }
  // Flushes to disk and renames into place; throws ContainerError.
  void Commit();

 private:
  std::string finalPath_;
  std::string temporaryPath_;
  std::FILE* stream_ = nullptr;
};

// Makes SIGTERM, SIGINT and SIGHUP remove the temporary file a
// ReplacingFile is writing before they end the program as they would have
// (their default action). Meant for programs: call once at start.
void RemoveTemporaryOnTermination();

// What the names of the temporaries for `finalPath` start with, folder
// included: "tessarc-", 16 hexadecimal digits of the final name's hash and
// ".part-"; six letters or digits follow.
std::string TemporaryPrefixFor(const std::string& finalPath);

// Removes the temporaries that earlier runs writing `finalPath` left: files
// named with its prefix and six letters or digits, owned by this user,
// empty or starting as an ebook or an EPUB starts, and locked by no running
// writer.
// Anything else is left alone. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& finalPath);

}  // namespace tessarc
