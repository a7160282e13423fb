// File systems for tests that need what a plain folder cannot give: a tiny
// one that fills up, or one that nobody can write, the superuser included
// (CI runs as root, who writes through permissions). The mounts are made in
// a mount namespace of this process alone, so they never show outside the
// test and go with the process should it crash (programs the test starts
// see them too). Mounting needs root; without it the factories return null
// and `why` says so, and the test skips.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace lumevra::testing {

class ScopedMount {
 public:
  // A fresh file system of `bytes` bytes mounted on the existing `folder`.
  static std::unique_ptr<ScopedMount> TinyFileSystem(const std::string& folder, size_t bytes,
                                                     std::string* why = nullptr);
  // The existing `folder` mounted over itself read-only: its files stay
  // readable and nothing can be created, changed or deleted in it.
  static std::unique_ptr<ScopedMount> ReadOnly(const std::string& folder, std::string* why = nullptr);

  // A file inside a folder that exists but cannot be read: for an ordinary
  // user a file without read permission; for the superuser, who reads
  // through permissions, a file with a file system that fails every read
  // (the process's memory file) mounted over it. The mount, if any, is
  // returned; `*ready` tells whether the file could be made unreadable.
  static std::unique_ptr<ScopedMount> UnreadableFile(const std::string& path, bool* ready);

  ~ScopedMount();
  ScopedMount(const ScopedMount&) = delete;
  ScopedMount& operator=(const ScopedMount&) = delete;

 private:
  explicit ScopedMount(std::string folder) : folder_(std::move(folder)) {}
  std::string folder_;
};

}  // namespace lumevra::testing
