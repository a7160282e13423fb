/*
 * Turns counts of warnings and notes into English, with one shared helper supplying number, plural
 * and joining word for both the plain total and the closing sentence.
 */
#include "util/LogWording.h"

namespace lumevra {

namespace {

// "3 warnings, 1 note"; with `more`, "3 more warnings and 1 more note".
std::string Counted(const LogCounts& counts, bool more) {
  auto counted = [more](size_t count, const char* one, const char* many) {
    return std::to_string(count) + (more ? " more " : " ") + (count == 1 ? one : many);
  };
  std::string text;
  if (counts.warnings > 0) text = counted(counts.warnings, "warning", "warnings");
  if (counts.notes > 0) text += (text.empty() ? "" : more ? " and " : ", ") + counted(counts.notes, "note", "notes");
  return text;
}

}  // namespace

std::string WarningsAndNotes(const LogCounts& counts) { return Counted(counts, /*more=*/false); }

std::string NotListedLine(const LogCounts& more) {
  if (more.warnings + more.notes == 0) return {};
  // The verb agrees with the count named first: 1 warning and 3 notes give "There was 1 more
  // warning and 3 more notes, not listed here."
  const size_t first = more.warnings > 0 ? more.warnings : more.notes;
  return (first == 1 ? "There was " : "There were ") + Counted(more, /*more=*/true) + ", not listed here.";
}

}  // namespace lumevra
