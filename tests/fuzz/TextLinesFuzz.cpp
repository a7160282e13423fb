// The reading of the settings file and of packages as lines of text, from
// a file as the programs read them: the lines are those a reference reader
// finds, and lines saved and read again come back the same.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "util/Files.h"

namespace {

using lumevra::fuzz::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = lumevra::fuzz::WriteScratchFile("lines.ini", bytes);
  const std::vector<std::string> lines = lumevra::ReadTextLines(path);
  Check(lines == lumevra::fuzz::ReferenceLines(bytes), "ReadTextLines differs from the reference");
  lumevra::SaveTextLines(path, lines);
  Check(lumevra::ReadTextLines(path) == lines, "lines saved and read again differ");
  return 0;
}
