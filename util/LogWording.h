// How the compiler's log and the publishing log word what they list: the
// start of each warning and note line, the count of both, and the line that
// stands for those left unlisted. The compiler writes these lines and the
// wizard counts them again, so both take the words from here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumevra {

inline constexpr std::string_view kWarningLineStart = "Warning: ";
inline constexpr std::string_view kNoteLineStart = "Note: ";

// A number of warnings and of notes.
struct LogCounts {
  size_t warnings = 0;
  size_t notes = 0;
  bool operator==(const LogCounts&) const = default;
};

// "4 warnings, 2 notes", "1 warning", "3 notes"; "" for none.
std::string WarningsAndNotes(const LogCounts& counts);

// "There were 3 more warnings and 1 more note, not listed here.", for
// what a log counts and does not list; "" for none.
std::string NotListedLine(const LogCounts& more);

}  // namespace lumevra
