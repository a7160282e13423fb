// A file written under a temporary name beside its final place and renamed
// over it only when complete, so that no reader ever sees half a file.
#pragma once

#include <cstdio>
#include <string>

namespace tessarc {

class ReplacingFile {
 public:
  // Creates the temporary file; throws ContainerError when it cannot.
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

}  // namespace tessarc
