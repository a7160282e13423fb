// Where the compiler reports problems that do not stop it: a file left out,
// a link that leads nowhere, a tree cut off. Messages are whole sentences a
// user can read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessarc {

// A file name or value in double quotes, as messages show them.
inline std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.push_back('"');
  quoted.append(text);
  quoted.push_back('"');
  return quoted;
}

class Warnings {
 public:
  virtual ~Warnings() = default;
  virtual void Warn(const std::string& message) = 0;
};

// Collects warnings in order; used where no log is at hand.
class WarningList : public Warnings {
 public:
  void Warn(const std::string& message) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

}  // namespace tessarc
