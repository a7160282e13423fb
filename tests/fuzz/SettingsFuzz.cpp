// The reading of the settings file over arbitrary bytes: the file's lines,
// the SourcePath value against a reference, and the round trip of that
// value through the lines written at close.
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
    if (eq != std::string::npos && lumevra::AsciiLower(line.substr(0, eq)) == "sourcepath")
      return line.substr(eq + 1);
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

  // The folder saved at close is the folder read at the next start.
  if (sourcePath) {
    const std::string saved = lumevra::JoinLinesCrLf(lumevra::ClosingSettings(*sourcePath));
    Check(lumevra::ReadSourcePath(lumevra::SplitLines(saved)) == sourcePath, "SourcePath does not survive a save",
          *sourcePath);
  }
  return 0;
}
