// Problems that many links share, gathered over a whole book so that the
// log names each once.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "compiler/Warnings.h"

namespace tessarc {

// Problems that many links share (a missing file, a missing anchor),
// gathered over all documents so that each is reported once, with the
// number of links and the first few places.
class RepeatedProblems {
 public:
  static constexpr size_t kPlacesShown = 4;

  // `message` (without the final full stop) is taken from the first link.
  void Note(const std::string& key, const Place& place, const std::function<std::string()>& message);
  // One warning of `kind` for each problem, in the order first found.
  void Report(WarningKind kind, Warnings& warnings) const;

 private:
  struct Problem {
    std::string message;
    size_t links = 0;
    size_t documents = 0;
    std::string lastDocument;
    std::vector<Place> places;
  };
  std::unordered_map<std::string, size_t> byKey_;
  std::vector<Problem> problems_;  // in the order first found
};

}  // namespace tessarc
