/*
 * Builds the mounts behind the test file systems. Every mount goes through one helper, which first
 * makes sure the process has left the shared mount namespace, and a ScopedMount is created only
 * once a mount exists, so its destructor has something to undo.
 */
#include "support/Mounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace lumevra::testing {

namespace {

// Moves this process into a mount namespace of its own, once, and keeps its
// mounts from spreading back. Returns why that failed, or "".
std::string EnterPrivateMountNamespace() {
  // The static runs the lambda on the first call only; later calls get the same answer, a failure
  // included.
  static const std::string problem = []() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0)
      return std::string("a mount namespace of its own needs root: ") + std::strerror(errno);
    // A new namespace starts with copies of the old mounts, which may still share events with
    // their originals. Marking the whole tree private stops that, so it must come before any other
    // mount.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return std::string("the mounts could not be made private: ") + std::strerror(errno);
    return "";
  }();
  return problem;
}

// Mounts, or says why not.
bool Mount(const char* source, const std::string& target, const char* type, unsigned long flags, const char* options,
           std::string* why) {
  std::string problem = EnterPrivateMountNamespace();
  if (problem.empty() && ::mount(source, target.c_str(), type, flags, options) != 0)
    problem = "cannot mount on " + target + ": " + std::strerror(errno);
  if (why) *why = problem;
  return problem.empty();
}

}  // namespace

std::unique_ptr<ScopedMount> ScopedMount::TinyFileSystem(const std::string& folder, size_t bytes, std::string* why) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (!Mount("tmpfs", folder, "tmpfs", 0, options.c_str(), why)) return nullptr;
  return std::unique_ptr<ScopedMount>(new ScopedMount(folder));
}

std::unique_ptr<ScopedMount> ScopedMount::ReadOnly(const std::string& folder, std::string* why) {
  if (!Mount(folder.c_str(), folder, nullptr, MS_BIND, nullptr, why)) return nullptr;
  // Owned before the remount, so that the bind mount is undone if the second step fails.
  std::unique_ptr<ScopedMount> mounted(new ScopedMount(folder));
  // Linux ignores the read-only flag on the first bind, so it takes a remount to apply it.
  if (!Mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr, why)) return nullptr;
  return mounted;
}

std::unique_ptr<ScopedMount> ScopedMount::UnreadableFile(const std::string& path, bool* ready) {
  std::ofstream(path) << "unreadable";
  // Here null does not mean failure: no mount was needed, and *ready alone tells the outcome.
  if (::geteuid() != 0) {
    *ready = ::chmod(path.c_str(), 0) == 0;
    return nullptr;
  }
  *ready = Mount("/proc/self/mem", path, nullptr, MS_BIND, nullptr, nullptr);
  return *ready ? std::unique_ptr<ScopedMount>(new ScopedMount(path)) : nullptr;
}

// MNT_DETACH removes the mount from the tree even while files in it are still open.
ScopedMount::~ScopedMount() { ::umount2(folder_.c_str(), MNT_DETACH); }

}  // namespace lumevra::testing
