#include "support/ReadOnlyMount.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace lumevra::testing {

namespace {

// Moves this process into a mount namespace of its own, once, and keeps its
// mounts from spreading back. Returns why that failed, or "".
std::string EnterPrivateMountNamespace() {
  static const std::string problem = []() -> std::string {
    if (unshare(CLONE_NEWNS) != 0)
      return std::string("a mount namespace of its own needs root: ") + std::strerror(errno);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return std::string("the mounts could not be made private: ") + std::strerror(errno);
    return "";
  }();
  return problem;
}

}  // namespace

ReadOnlyMount::ReadOnlyMount(const std::string& folder) : folder_(folder) {
  problem_ = EnterPrivateMountNamespace();
  if (!problem_.empty()) return;
  if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    problem_ = "cannot bind-mount " + folder + ": " + std::strerror(errno);
    return;
  }
  mounted_ = true;
  if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
    problem_ = "cannot make " + folder + " read-only: " + std::strerror(errno);
}

ReadOnlyMount::~ReadOnlyMount() {
  if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

}  // namespace lumevra::testing
