/*
 * Turns the compiler's log, held as a list of lines, into the text a user reads after a run. For a
 * finished run, the second line gives way to where the ebook was filed, and the compiler's count
 * line is dropped and made anew from the lines below it, the run's own included. For a failed run
 * only the second line is reworded. Both go by position: the first line is the compiler's verdict
 * and the second names the ebook.
 */
#include "publish/PublishingLog.h"

#include <algorithm>
#include <regex>

#include "util/EbookFiles.h"

namespace lumevra {

namespace {

// Group 3 is the breakdown without its full stop: "2 warnings, 1 note: 2 links, 1 picture." gives
// "2 links, 1 picture".
const std::regex kCountLine(R"(^\d+ (warnings?|notes?)(, \d+ notes?)?: (.*)\.$)");
// The line NotListedLine writes.
const std::regex kMoreLine(
    R"(^There (?:was|were) (\d+) more (warning|note)s?(?: and (\d+) more notes?)?, not listed here\.$)");

std::string Counted(size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// A line of the log may not break.
std::string OneLine(std::string text) {
  // Each CR or LF becomes its own blank, so a CR LF leaves two.
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

std::string FiledLine(const FiledEbook& filed) {
  std::string line = "The ebook ";
  if (!filed.title.empty()) line.append("\"").append(OneLine(filed.title)).append("\" ");
  line.append("was made and filed in the library: \"").append(filed.ebookPath).append("\"");
  if (!filed.epubPath.empty())
    line.append(", with its EPUB edition: \"").append(filed.epubPath).append("\"");
  else if (filed.epubAsked)
    line.append("; its EPUB edition was not (see below)");
  return line + ".";
}

}  // namespace

LogCounts CountListed(const std::vector<std::string>& lines) {
  LogCounts counts;
  for (const std::string& line : lines) {
    std::smatch more;
    if (line.starts_with(kWarningLineStart)) {
      ++counts.warnings;
    } else if (line.starts_with(kNoteLineStart)) {
      // The cheap prefix test keeps the regular expression off ordinary lines.
      ++counts.notes;
    } else if (line.starts_with("There w") && std::regex_match(line, more, kMoreLine)) {
      // For "There was 1 more warning and 4 more notes, not listed here." this adds 1 to the
      // warnings, and group 3 adds 4 to the notes. With one kind only, group 3 is unmatched.
      const size_t first = std::stoull(more[1].str());
      (more[2] == "warning" ? counts.warnings : counts.notes) += first;
      if (more[3].matched) counts.notes += std::stoull(more[3].str());
    }
  }
  return counts;
}

std::vector<std::string> PublishingLog(const std::vector<std::string>& compilerLog, const FiledEbook& filed,
                                       const OwnLogLines& own) {
  std::vector<std::string> lines;
  if (!compilerLog.empty()) lines.push_back(compilerLog.front());
  lines.push_back(FiledLine(filed));
  // The compiler's count line is replaced by one for the whole log; its
  // breakdown by kind stays.
  size_t next = std::min<size_t>(compilerLog.size(), 2);
  std::string breakdown;
  std::smatch count;
  // `next` never passes the log's size, so a log of two lines or fewer is not indexed here and the
  // copy below is empty.
  if (next < compilerLog.size() && std::regex_match(compilerLog[next], count, kCountLine)) {
    breakdown = count[3].str();
    ++next;
  }
  std::vector<std::string> listed(compilerLog.begin() + static_cast<std::ptrdiff_t>(next), compilerLog.end());
  listed.insert(listed.end(), own.leftOut.begin(), own.leftOut.end());
  const LogCounts counts = CountListed(listed);
  // These warnings are already in `counts`; only the breakdown grows here, for example from "2
  // links" to "2 links, 1 file the wizard left out of the ebook".
  if (const size_t leftOut = CountListed(own.leftOut).warnings; leftOut > 0)
    breakdown += (breakdown.empty() ? "" : ", ") +
                 Counted(leftOut, "file the wizard left out of the ebook", "files the wizard left out of the ebook");
  if (counts.warnings + counts.notes > 0)
    lines.push_back(WarningsAndNotes(counts) + (breakdown.empty() ? "" : ": " + breakdown) + ".");
  lines.insert(lines.end(), listed.begin(), listed.end());
  lines.insert(lines.end(), own.other.begin(), own.other.end());
  return lines;
}

std::vector<std::string> UnfiledCompilerLog(const std::vector<std::string>& compilerLog, const std::string& title) {
  std::vector<std::string> lines = compilerLog;
  // The size test also keeps `lines[1]` below within the list.
  if (lines.size() < 2 || lines.front() != kCompilerSuccess) return lines;
  std::string line = "The ebook ";
  if (!title.empty()) line.append("\"").append(OneLine(title)).append("\" ");
  lines[1] = line.append("is not in the library; the lines above say why.");
  return lines;
}

}  // namespace lumevra
