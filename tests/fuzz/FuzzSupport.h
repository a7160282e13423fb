// Helpers shared by the fuzz targets: reading structured values from the
// fuzzer's bytes, failing loudly on a broken property, and a temporary
// folder of known files for the readers that look files up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumevra::fuzz {

// Prints `what` and aborts, so that libFuzzer records the input as a crash
// and the corpus replay fails.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});

inline void Check(bool holds, std::string_view what, std::string_view detail = {}) {
  if (!holds) Fail(what, detail);
}

// Reads the fuzzer's bytes front to back; once they run out, every read
// gives zero or empty.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}

  uint8_t Byte();
  // A little-endian 16-bit signed number.
  int16_t Short();
  // At most `length` bytes.
  std::string_view Bytes(size_t length);
  // A string whose length is given by the byte before it.
  std::string_view ShortString() { return Bytes(Byte()); }
  std::string_view Rest();

 private:
  std::string_view bytes_;
};

// Text cut into lines the way a reader that knows nothing of ours would:
// at CR LF, CR or LF; the last line needs no break after it.
std::vector<std::string> ReferenceLines(std::string_view bytes);

// A folder that lives for the whole fuzzing process (removed at exit),
// holding these files, all small: toc.htm, Chapter1.htm, notes.txt,
// style.css, cover.jpg, pictures/map.png, the empty folder "folder.htm" and
// "outside.htm", a symbolic link to a file beside the folder. The string
// ends in "/".
const std::string& KnownFilesFolder();

// Writes `bytes` into the file `name` inside KnownFilesFolder(), replacing
// it; returns its path.
std::string WriteScratchFile(std::string_view name, std::string_view bytes);

}  // namespace lumevra::fuzz
