// The compiler's log: its first line tells the outcome ("[ERROR_NONE]" when
// the ebook was made, "[ERROR_<KIND>]" otherwise), then one sentence about
// the result, then, when there were warnings, how many of each kind, and
// one line per warning naming the file and line it is about.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "compiler/Warnings.h"

namespace tessarc {

enum class ErrorKind { kNone, kUsage, kPackage, kNoContent, kTooLarge, kWrite, kInternal };

// "[ERROR_NONE]", "[ERROR_PACKAGE]", ...
std::string ErrorTag(ErrorKind kind);

// Warnings are listed kind by kind, the kinds a reader can least afford to
// miss and that come in few lines first: problems of the package, text
// that could not be decoded, links to anchors, files left out, links to
// files that are not in the ebook (each file once, however many links lead
// to it), markup, style. Within a kind they keep the order they were found in.
class CompileLog : public Warnings {
 public:
  // Past this many warnings (each a distinct problem) only their number is
  // logged.
  static constexpr size_t kMaxWarnings = 500;

  void Warn(WarningKind kind, const Place& place, const std::string& message) override;
  void Succeed(const std::string& message);
  void Fail(ErrorKind kind, const std::string& message);

  ErrorKind kind() const { return kind_; }
  size_t Count(WarningKind kind) const { return counts_[static_cast<size_t>(kind)]; }
  std::vector<std::string> Lines() const;
  // The lines, each ended by CR LF.
  std::string Text() const;

 private:
  std::string Summary() const;

  ErrorKind kind_ = ErrorKind::kInternal;
  std::string summary_ = "The compiler stopped before it could finish.";
  // By kind; no kind keeps more lines than can be listed.
  std::array<std::vector<std::string>, kWarningKinds> warnings_;
  std::array<size_t, kWarningKinds> counts_{};
};

}  // namespace tessarc
