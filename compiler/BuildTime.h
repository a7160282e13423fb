// When a book counts as made. Builds that must give the same bytes each
// time set SOURCE_DATE_EPOCH (seconds since 1970, UTC), as Debian's
// reproducible builds do; without it a book is made now.
#pragma once

#include <ctime>
#include <optional>

namespace tessarc {

// SOURCE_DATE_EPOCH when it is set to a number of seconds, else nothing.
std::optional<time_t> SourceDateEpoch();

// SOURCE_DATE_EPOCH when set, else the current time.
time_t BuildTime();

}  // namespace tessarc
