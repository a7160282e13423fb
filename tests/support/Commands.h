// Running outside programs from tests through the shell.
#pragma once

#include <cstdlib>
#include <string>

#include "util/Files.h"

namespace lumevra::testing {

// True when `name` is a program on the PATH.
inline bool HasProgram(const std::string& name) {
  return std::system(("command -v " + name + " > /dev/null 2>&1").c_str()) == 0;
}

// A path in single quotes for the shell.
inline std::string Quote(const std::string& text) { return "'" + text + "'"; }

// Runs a shell command with its output going to `outputFile`, and returns
// that output.
inline std::string RunCommand(const std::string& command, const std::string& outputFile) {
  std::system((command + " > " + Quote(outputFile) + " 2>&1").c_str());
  return FileExists(outputFile) ? ReadFileBytes(outputFile) : "";
}

}  // namespace lumevra::testing
