#include "compiler/ReplacingFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "compiler/LitContainer.h"

namespace tessarc {

namespace {

std::string Problem(const std::string& what) { return what + ": " + std::strerror(errno) + "."; }

mode_t PermissionsForNewFiles() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ReplacingFile::ReplacingFile(std::string finalPath) : finalPath_(std::move(finalPath)) {
  std::vector<char> name(finalPath_.begin(), finalPath_.end());
  const std::string suffix = ".part-XXXXXX";
  name.insert(name.end(), suffix.begin(), suffix.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) throw ContainerError(Problem("The ebook file \"" + finalPath_ + "\" could not be created"));
  temporaryPath_ = name.data();
  fchmod(fd, PermissionsForNewFiles());
  stream_ = fdopen(fd, "wb");
  if (stream_ == nullptr) {
    close(fd);
    unlink(temporaryPath_.c_str());
    throw ContainerError(Problem("The ebook file \"" + finalPath_ + "\" could not be created"));
  }
}

ReplacingFile::~ReplacingFile() {
  if (stream_ != nullptr) {
    std::fclose(stream_);
    unlink(temporaryPath_.c_str());
  }
}

void ReplacingFile::Commit() {
  const bool written = std::fflush(stream_) == 0 && fsync(fileno(stream_)) == 0;
  const bool closed = std::fclose(stream_) == 0;
  stream_ = nullptr;
  if (!written || !closed || std::rename(temporaryPath_.c_str(), finalPath_.c_str()) != 0) {
    const std::string message = Problem("The ebook file \"" + finalPath_ + "\" could not be written");
    unlink(temporaryPath_.c_str());
    throw ContainerError(message);
  }
}

}  // namespace tessarc
