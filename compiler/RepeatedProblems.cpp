/*
 * Groups links by key into one entry each, then turns each entry into one warning. Note runs once
 * per link, Report after the last; the map holds indexes into the vector, which keeps the order.
 */
#include "compiler/RepeatedProblems.h"

namespace tessarc {

void RepeatedProblems::Note(const std::string& key, const Place& place, const std::function<std::string()>& message) {
  auto [found, added] = byKey_.try_emplace(key, problems_.size());
  if (added) {
    problems_.emplace_back();
    problems_.back().message = message();
  }
  Problem& problem = problems_[found->second];
  ++problem.links;
  // Only the previous document is remembered, so the links of one document must be noted together:
  // files A, B, A count as three.
  if (problem.lastDocument != place.file) {
    ++problem.documents;
    problem.lastDocument = place.file;
  }
  if (problem.places.size() < kPlacesShown) problem.places.push_back(place);
}

void RepeatedProblems::Report(WarningKind kind, Warnings& warnings) const {
  for (const Problem& problem : problems_) {
    std::string message = problem.message;
    if (problem.links > 1) {
      message += "; " + std::to_string(problem.links) + " links in " + std::to_string(problem.documents) +
                 (problem.documents == 1 ? " document" : " documents") + " lead there";
      // The first place already locates the warning. Of six links four places are kept, so three
      // are named here and "and others" follows.
      for (size_t i = 1; i < problem.places.size(); ++i) {
        const Place& place = problem.places[i];
        message += (i == 1 ? ", also " : ", ") + Shortened(place.file);
        if (place.line > 0) message += " line " + std::to_string(place.line);
      }
      if (problem.links > problem.places.size()) message += " and others";
    }
    warnings.Warn(kind, problem.places.front(), message + ".");
  }
}

}  // namespace tessarc
