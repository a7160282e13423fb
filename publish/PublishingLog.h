// The publishing log of a finished run, as the user reads it: the compiler's
// log with the ebook named where it was filed (the work folder the compiler
// made it in is gone once the window closes), the run's own lines below it,
// and one count line for everything the log lists. The finished page shows
// the same counts, so the page and the log never disagree.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "util/LogWording.h"

namespace lumevra {

// What a log lists: its "Warning: " and "Note: " lines, and those a line
// "There were 3 more warnings and 2 more notes, not listed here." stands for
// (util/LogWording.h words them).
LogCounts CountListed(const std::vector<std::string>& lines);

// Where the finished run filed the ebook.
struct FiledEbook {
  std::string title;
  std::string ebookPath;  // in the library
  std::string epubPath;   // in the library; empty when none was filed
  bool epubAsked = false;
};

// The run's own lines below the compiler's: the files it left out (each a
// "Warning: " line, counted in the count line as files the wizard left
// out) and the rest (said, not counted).
struct OwnLogLines {
  std::vector<std::string> leftOut;
  std::vector<std::string> other;
};

// The publishing log: the compiler's first line as it is; in place of its
// second (the ebook in the work folder) where the ebook was filed; then one
// count line for every warning and note the log lists, the compiler's
// breakdown by kind followed by the files the wizard left out; then the
// compiler's own lines and the run's.
std::vector<std::string> PublishingLog(const std::vector<std::string>& compilerLog, const FiledEbook& filed,
                                       const OwnLogLines& own);

// The compiler's log as the error log of a failed run quotes it below the
// run's own report: when the compiler says it made the ebook, its sentence
// naming the ebook in the work folder (gone once the window closes) says
// instead that the ebook is not in the library; any other log stays as it is.
std::vector<std::string> UnfiledCompilerLog(const std::vector<std::string>& compilerLog, const std::string& title);

}  // namespace lumevra
