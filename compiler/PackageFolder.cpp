#include "compiler/PackageFolder.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "compiler/Warnings.h"
#include "util/Text.h"

namespace tessarc {

namespace fs = std::filesystem;

namespace {

// Compares whole path components, so /book2/a is not inside /book as a plain prefix test would
// say. Both paths must already be canonical, or ".." and links would mislead it.
bool IsInside(const fs::path& file, const fs::path& folder) {
  auto f = file.begin();
  for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
    if (d->empty()) continue;  // the trailing separator of the folder
    if (f == file.end() || *f != *d) return false;
  }
  return true;
}

FileLookup Refused(std::string reason, FileLookup::Status status = FileLookup::Status::kRefused) {
  FileLookup lookup;
  lookup.status = status;
  lookup.reason = std::move(reason);
  return lookup;
}

// Why the symbolic link at `path` leads nowhere, from the error of
// following it.
FileLookup BrokenLink(const std::string& path, const std::error_code& error) {
  if (error == std::errc::too_many_symbolic_link_levels)
    return Refused("is a symbolic link that leads round in a loop", FileLookup::Status::kBrokenLink);
  if (error == std::errc::no_such_file_or_directory) {
    std::error_code ignored;
    // When the target cannot be read, the path comes back empty and the message says "a file"
    // instead.
    const fs::path target = fs::read_symlink(path, ignored);
    return Refused("is a symbolic link to " + (target.empty() ? std::string("a file") : Quoted(target.string())) +
                       ", which does not exist",
                   FileLookup::Status::kBrokenLink);
  }
  return Refused("could not be followed to a file (" + error.message() + ")", FileLookup::Status::kBrokenLink);
}

// Whether none of the folders `name` passes through below `folder` is a
// symbolic link (its last part, already looked at, is not one either).
bool PassesThroughNoLink(const std::string& folder, const std::string& name) {
  for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
    struct stat info {};
    if (lstat((folder + name.substr(0, slash)).c_str(), &info) != 0 || S_ISLNK(info.st_mode)) return false;
  }
  return true;
}

// Looks one spelling up; kMissing when nothing by that name exists.
FileLookup Probe(const std::string& folder, const std::string& name) {
  FileLookup lookup;
  const std::string path = folder + name;
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return lookup;

  // A name without ".." that passes through no symbolic link stays inside
  // the folder as it is spelled; only a link needs following to the end.
  if (!S_ISLNK(info.st_mode) && PassesThroughNoLink(folder, name)) {
    lookup.status = S_ISREG(info.st_mode) ? FileLookup::Status::kFound : FileLookup::Status::kNotAFile;
    if (S_ISREG(info.st_mode)) lookup.path = path;
    return lookup;
  }
  std::error_code error;
  const fs::path realFolder = fs::canonical(folder, error);
  if (error) return lookup;
  const fs::path real = fs::canonical(path, error);
  if (error) return BrokenLink(path, error);
  if (!IsInside(real, realFolder)) return Refused("is a link to a file outside the package folder");
  if (!fs::is_regular_file(real, error)) {
    lookup.status = FileLookup::Status::kNotAFile;
    return lookup;
  }
  lookup.status = FileLookup::Status::kFound;
  lookup.path = path;
  return lookup;
}

}  // namespace

// Backslashes become slashes, and empty and "." parts vanish: "a\.\b//c" gives "a/b/c", and a
// leading slash is lost. A ".." part is kept, so this alone does not confine a name to the folder.
std::string NormalizedHref(std::string_view href) {
  std::string out;
  size_t start = 0;
  std::string text(href);
  for (char& c : text)
    if (c == '\\') c = '/';
  while (start <= text.size()) {
    size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view part = std::string_view(text).substr(start, end - start);
    if (!part.empty() && part != ".") {
      if (!out.empty()) out.push_back('/');
      out.append(part);
    }
    start = end + 1;
  }
  return out;
}

// Joins a relative link to the folder of the document it is in, resolving
// "." and ".." parts. Empty when ".." climbs above the package folder.
std::string JoinedPath(std::string_view documentHref, std::string_view link) {
  std::vector<std::string> parts;
  // A link "../img/a.png" in text/ch1.htm is joined as "text/../img/a.png" and ends as
  // "img/a.png".
  const std::string base = NormalizedHref(lumevra::FolderPart(NormalizedHref(documentHref)));
  const std::string whole = base.empty() ? std::string(link) : base + "/" + std::string(link);
  std::string text = whole;
  for (char& c : text)
    if (c == '\\') c = '/';
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    if (part == "..") {
      // Nothing is left to climb out of, so the link fails at once, even if later parts would lead
      // back in.
      if (parts.empty()) return "";
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : "/") + part;
  return joined;
}

// The tests on the raw href come before normalizing, which would drop a leading slash and fold the
// double slash of a web address.
FileLookup FindPackageFile(const std::string& folder, std::string_view href) {
  if (href.empty()) return Refused("has an empty href, which names no file", FileLookup::Status::kNoName);
  if (HasUrlScheme(href)) return Refused("is a web address, not a file in the package folder");
  if (lumevra::IsUnsafeListedName(href)) return Refused("points outside the package folder");
  const std::string name = NormalizedHref(href);
  if (name.empty()) return Refused("names the package folder, not a file in it", FileLookup::Status::kNoName);

  // The literal spelling wins: decoding is tried only if no such file exists and the name holds a
  // "%".
  FileLookup lookup = Probe(folder, name);
  if (lookup.status == FileLookup::Status::kMissing && name.find('%') != std::string::npos) {
    // An href is a URL: "my%20page.htm" names "my page.htm".
    const std::string decoded = PercentDecoded(name);
    // Decoding can bring forth what the first test could not see: "%2e%2e" turns into "..", and
    // "%00" into a zero byte that would cut the path short in lstat.
    if (lumevra::IsUnsafeListedName(decoded) || decoded.find('\0') != std::string::npos)
      return Refused("points outside the package folder");
    lookup = Probe(folder, decoded);
  }
  return lookup;
}

}  // namespace tessarc
