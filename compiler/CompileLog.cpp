#include "compiler/CompileLog.h"

#include <iterator>
#include <numeric>

#include "util/Text.h"

namespace tessarc {

namespace {

// How the summary counts each kind of warning: the singular and the plural.
struct KindNames {
  const char* one;
  const char* many;
};

constexpr KindNames kKindNames[] = {
    {"file left out of the ebook", "files left out of the ebook"},
    {"problem in the package", "problems in the package"},
    {"link to a file that is not in the ebook", "links to files that are not in the ebook"},
    {"link to an anchor that its document does not define", "links to anchors that their documents do not define"},
    {"problem in a document's markup", "problems in the documents' markup"},
    {"note on the EPUB", "notes on the EPUB"},
};
static_assert(std::size(kKindNames) == kWarningKinds);

std::string Counted(size_t count, const KindNames& names) {
  return std::to_string(count) + " " + (count == 1 ? names.one : names.many);
}

}  // namespace

std::string ErrorTag(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::kNone: return "[ERROR_NONE]";
    case ErrorKind::kUsage: return "[ERROR_USAGE]";
    case ErrorKind::kPackage: return "[ERROR_PACKAGE]";
    case ErrorKind::kNoContent: return "[ERROR_NO_CONTENT]";
    case ErrorKind::kTooLarge: return "[ERROR_TOO_LARGE]";
    case ErrorKind::kWrite: return "[ERROR_WRITE]";
    case ErrorKind::kInternal: break;
  }
  return "[ERROR_INTERNAL]";
}

void CompileLog::Warn(WarningKind kind, const Place& place, const std::string& message) {
  ++counts_[static_cast<size_t>(kind)];
  if (warnings_.size() < kMaxWarnings)
    warnings_.push_back("Warning: " + Located(place, message));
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

std::string CompileLog::Summary() const {
  const size_t total = std::accumulate(counts_.begin(), counts_.end(), size_t{0});
  std::string summary = total == 1 ? "1 warning: " : std::to_string(total) + " warnings: ";
  bool first = true;
  for (size_t kind = 0; kind < counts_.size(); ++kind) {
    if (counts_[kind] == 0) continue;
    summary.append(first ? "" : ", ").append(Counted(counts_[kind], kKindNames[kind]));
    first = false;
  }
  return summary + ".";
}

std::vector<std::string> CompileLog::Lines() const {
  std::vector<std::string> lines{ErrorTag(kind_), summary_};
  if (!warnings_.empty()) lines.push_back(Summary());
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
