/*
 * Builds a throwaway folder tree and points the environment at it, then undoes both in the
 * destructor. The path methods derive their results from root_, so it must be set before any of
 * them is called. Variables changed through SetEnv are remembered in saved_, which the destructor
 * replays.
 */
#include "support/TestFolders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "util/DataFolder.h"
#include "util/Files.h"

namespace fs = std::filesystem;

namespace lumevra::testing {

TestFolders::TestFolders() {
  // mkdtemp replaces the XXXXXX in this buffer with a unique ending, so the string must be
  // writable and holds the real name afterwards.
  std::string pattern = (fs::temp_directory_path() / "lumevra-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  // Canonical, so that folder comparisons in tests are exact.
  root_ = fs::canonical(pattern).string() + "/";
  fs::create_directories(app());
  Write(app() + kBuildFolderMarker, "");  // the program folder of a build
  fs::create_directories(documents());
  fs::create_directories(source());
  fs::create_directories(root() + "config");
  fs::create_directories(root() + "data");
  fs::create_directories(root() + "share");
  SetEnv("HOME", root() + "home");
  SetEnv("XDG_CONFIG_HOME", root() + "config");
  SetEnv("XDG_DATA_HOME", root() + "data");
  SetEnv("XDG_DATA_DIRS", root() + "share");
  // This folder is named but not created, so no system-wide settings are found there.
  SetEnv("XDG_CONFIG_DIRS", root() + "etc");
}

TestFolders::~TestFolders() {
  // Errors go to this code, as an exception leaving a destructor would end the process.
  std::error_code ec;
  for (const auto& [name, value] : saved_) {
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
  // Make everything removable again (tests make files and folders read-only).
  for (fs::recursive_directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_symlink(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  // The walk above visits only what lies below the root, so the root gets its permissions back
  // here.
  fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(root_, ec);
}

void TestFolders::SetEnv(const char* name, const std::string& value) {
  // Only the first change of a variable saves its old value; a second would save the test's own.
  // An empty optional records that it was unset, which differs from set to "".
  if (!saved_.count(name)) {
    const char* old = std::getenv(name);
    saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
  }
  setenv(name, value.c_str(), 1);
}

std::string TestFolders::root() const { return root_; }
std::string TestFolders::app() const { return root() + "app/"; }
std::string TestFolders::home() const { return root() + "home/"; }
std::string TestFolders::documents() const { return home() + "Documents/"; }
std::string TestFolders::library() const { return documents() + "My Library/"; }
std::string TestFolders::work() const { return app() + kWorkFolderName; }
std::string TestFolders::source() const { return root() + "books/"; }
std::string TestFolders::userData() const { return root() + "data/" + kDataFolderName + "/"; }

std::string TestFolders::Write(const std::string& path, const std::string& bytes) const {
  fs::create_directories(fs::path(path).parent_path());
  WriteFileBytes(path, bytes);
  return path;
}

}  // namespace lumevra::testing
