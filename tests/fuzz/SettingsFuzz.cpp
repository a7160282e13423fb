// The reading of the settings file over arbitrary bytes: the file's lines,
// the SourcePath value against a reference, and the round trip of both
// settings through the lines written at close.
#include <optional>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "util/Settings.h"
#include "util/Text.h"

namespace {

using lumevra::fuzz::Check;

std::optional<std::string> ReferenceSourcePath(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const size_t eq = line.find('=');
    if (eq != std::string::npos && lumevra::AsciiLower(line.substr(0, eq)) == "sourcepath") return line.substr(eq + 1);
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = lumevra::SplitLines(bytes);
  Check(lines == lumevra::fuzz::ReferenceLines(bytes), "SplitLines differs from the reference");
  Check(lumevra::SplitLines(lumevra::JoinLinesCrLf(lines)) == lines, "lines written and read back differ");

  const std::optional<std::string> sourcePath = lumevra::ReadSourcePath(lines);
  Check(sourcePath == ReferenceSourcePath(lines), "ReadSourcePath differs from the reference");

  // The folder and the EPUB choice saved at close are those read at the
  // next start.
  const bool makeEpub = lumevra::ReadMakeEpub(lines);
  if (sourcePath) {
    const std::vector<std::string> saved =
        lumevra::SplitLines(lumevra::JoinLinesCrLf(lumevra::ClosingSettings(*sourcePath, makeEpub)));
    Check(lumevra::ReadSourcePath(saved) == sourcePath, "SourcePath does not survive a save", *sourcePath);
    Check(lumevra::ReadMakeEpub(saved) == makeEpub, "MakeEpub does not survive a save", *sourcePath);
  }
  return 0;
}
