#include "compiler/CompileLog.h"

#include "util/Text.h"

namespace tessarc {

std::string ErrorTag(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::kNone: return "[ERROR_NONE]";
    case ErrorKind::kUsage: return "[ERROR_USAGE]";
    case ErrorKind::kPackage: return "[ERROR_PACKAGE]";
    case ErrorKind::kNoContent: return "[ERROR_NO_CONTENT]";
    case ErrorKind::kWrite: return "[ERROR_WRITE]";
    case ErrorKind::kInternal: break;
  }
  return "[ERROR_INTERNAL]";
}

void CompileLog::Warn(const std::string& message) {
  if (warnings_.size() < kMaxWarnings)
    warnings_.push_back("Warning: " + message);
  else
    ++unlisted_;
}

void CompileLog::Succeed(const std::string& message) {
  kind_ = ErrorKind::kNone;
  summary_ = message;
}

void CompileLog::Fail(ErrorKind kind, const std::string& message) {
  kind_ = kind;
  summary_ = message;
}

std::vector<std::string> CompileLog::Lines() const {
  std::vector<std::string> lines{ErrorTag(kind_), summary_};
  lines.insert(lines.end(), warnings_.begin(), warnings_.end());
  if (unlisted_ > 0) lines.push_back("There were " + std::to_string(unlisted_) + " more warnings, not listed here.");
  // A line break inside a message would start a line of its own.
  for (std::string& line : lines)
    for (char& c : line)
      if (c == '\r' || c == '\n') c = ' ';
  return lines;
}

std::string CompileLog::Text() const { return lumevra::JoinLinesCrLf(Lines()); }

}  // namespace tessarc
