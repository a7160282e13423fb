// A temporary world for one test: a root folder holding the program folder
// (AppFolder), a home with its documents, and the XDG folders, with HOME and
// the XDG variables pointed at it. The environment is restored and the root
// removed when the object goes.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace lumevra::testing {

class TestFolders {
 public:
  TestFolders();
  ~TestFolders();
  TestFolders(const TestFolders&) = delete;
  TestFolders& operator=(const TestFolders&) = delete;

  // All folder strings end in "/".
  std::string root() const;
  std::string app() const;  // the program folder
  std::string home() const;
  std::string documents() const;  // $HOME/Documents/
  std::string library() const;    // documents + "My Library/"
  std::string work() const;       // app + "Temporary Ebook Files/"
  std::string userData() const;   // the user's data folder for Lumevra: $XDG_DATA_HOME/lumevra/
  std::string source() const;     // a folder for the user's files: root/books/

  // Writes a file (creating its folder), returning its full path.
  std::string Write(const std::string& path, const std::string& bytes) const;

 private:
  void SetEnv(const char* name, const std::string& value);

  std::string root_;  // canonical, ends in "/"
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace lumevra::testing
