/*
 * Resolves the folder and lists its entries once, then answers each query by cheap checks on the
 * name before it resolves the file's path.
 */
#include "util/ConfinedFolder.h"

#include <filesystem>
#include <system_error>

#include "util/Text.h"

namespace fs = std::filesystem;

namespace lumevra {

ConfinedFolder::ConfinedFolder(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty() || folder_.find('\0') != std::string::npos) return;
  std::error_code ec;
  const fs::path real = fs::canonical(fs::path(folder_), ec);
  // On failure realFolder_ stays empty, which makes Holds refuse every name.
  if (ec) return;
  realFolder_ = WithTrailingSeparator(real.string());
  for (fs::directory_iterator it(real, ec), end; !ec && it != end; it.increment(ec))
    entries_.insert(it->path().filename().string());
}

bool ConfinedFolder::Holds(std::string_view listedName) const {
  if (realFolder_.empty() || IsUnsafeListedName(listedName) || listedName.find('\0') != std::string_view::npos)
    return false;
  const std::string_view first = listedName.substr(0, listedName.find('/'));
  // Directory iteration leaves out ".", so that first part is let through by name.
  if (first != "." && !entries_.count(std::string(first))) return false;

  std::error_code ec;
  const fs::path real = fs::canonical(fs::path(folder_ + std::string(listedName)), ec);
  if (ec || !fs::is_regular_file(real, ec)) return false;
  // The ending separator keeps a sibling such as /book2 from matching /book.
  return real.string().compare(0, realFolder_.size(), realFolder_) == 0;
}

}  // namespace lumevra
