#include "support/Mounts.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace lumevra::testing {

std::unique_ptr<ScopedMount> ScopedMount::TinyFileSystem(const std::string& folder, size_t bytes) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) return nullptr;
  return std::unique_ptr<ScopedMount>(new ScopedMount(folder));
}

std::unique_ptr<ScopedMount> ScopedMount::ReadOnly(const std::string& folder) {
  if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return nullptr;
  std::unique_ptr<ScopedMount> mounted(new ScopedMount(folder));
  if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) return nullptr;
  return mounted;
}

std::unique_ptr<ScopedMount> ScopedMount::UnreadableFile(const std::string& path, bool* ready) {
  std::ofstream(path) << "unreadable";
  if (::geteuid() != 0) {
    *ready = ::chmod(path.c_str(), 0) == 0;
    return nullptr;
  }
  *ready = ::mount("/proc/self/mem", path.c_str(), nullptr, MS_BIND, nullptr) == 0;
  return *ready ? std::unique_ptr<ScopedMount>(new ScopedMount(path)) : nullptr;
}

ScopedMount::~ScopedMount() { ::umount2(folder_.c_str(), MNT_DETACH); }

}  // namespace lumevra::testing
