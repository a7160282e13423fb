/*
 * Reads the build time from the environment if it holds plain digits, else from the clock.
 */
#include "compiler/BuildTime.h"

#include <cstdlib>
#include <string_view>

namespace tessarc {

std::optional<time_t> SourceDateEpoch() {
  const char* value = std::getenv("SOURCE_DATE_EPOCH");
  if (value == nullptr) return std::nullopt;
  const std::string_view text(value);
  // Ten digits reach the year 2286; more would overflow nothing useful.
  if (text.empty() || text.size() > 11 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  time_t seconds = 0;
  // The check above leaves digits only: "120" gives 1, then 12, then 120.
  for (char c : text) seconds = seconds * 10 + (c - '0');
  return seconds;
}

time_t BuildTime() { return SourceDateEpoch().value_or(std::time(nullptr)); }

}  // namespace tessarc
