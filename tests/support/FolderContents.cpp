/*
 * Looks at folders and fills them for the publishing tests. The two readers return sorted
 * containers, so results taken before and after a step can be compared whatever order the file
 * system lists entries in.
 */
#include "support/FolderContents.h"

#include <filesystem>

#include "util/Files.h"

namespace fs = std::filesystem;

namespace lumevra::testing {

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  // Without this check the iterator would throw for a folder that does not exist, as it does in
  // Snapshot.
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::map<std::string, std::string> Snapshot(const std::string& root) {
  std::map<std::string, std::string> entries;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string path = it->path().string();
    // Links are tested first because is_directory follows them: a link to a folder would otherwise
    // be recorded as a folder.
    if (it->is_symlink())
      entries[path] = "link " + fs::read_symlink(it->path()).string();
    else if (it->is_directory())
      entries[path] = "folder";
    else
      entries[path] = "file " + ReadFileBytes(path);
  }
  return entries;
}

void WriteSmallBook(const TestFolders& world, const std::string& folder) {
  world.Write(folder + "ch1.htm",
              "<html><body><a name=\"start\">Start</a> <a href=\"notes.htm#n1\">Notes</a>\r\n"
              "<img src=\"images/pic.png\"> <img src=\"missing.png\"> <a href=\"../up.htm\">Up</a>\r\n"
              "<link rel=\"stylesheet\" href=\"style.css\"></body></html>\r\n");
  world.Write(folder + "ch2.txt", "Plain text\r\n");
  world.Write(folder + "notes.htm", "<html><body>Notes</body></html>\r\n");
  world.Write(folder + "style.css", "body { margin: 0 }\r\n");
  world.Write(folder + "images/pic.png", "PNG");
  // This goes to the world's root whatever `folder` is, so the link ../up.htm reaches it when
  // `folder` lies directly below the root.
  world.Write(world.root() + "up.htm", "outside");
}

}  // namespace lumevra::testing
