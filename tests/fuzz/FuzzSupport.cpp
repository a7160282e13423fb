/*
 * Gives the fuzz targets their input reader, their way of failing and a temporary folder of known
 * files. FuzzInput consumes a view of the fuzzer's bytes from the front, and its larger reads are
 * built on Byte and Bytes. The folder is made when KnownFilesFolder or WriteScratchFile is first
 * called, and then shared by all later inputs of the process. Its root is also kept in a global,
 * so that Fail can delete it before aborting.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace lumevra::fuzz {

namespace fs = std::filesystem;

namespace {
// The root of the known files' folder once it is made. Fail removes it:
// abort() skips the destructor that otherwise does.
fs::path knownFilesRoot;
}  // namespace

void Fail(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  if (!detail.empty()) {
    // Control bytes (a NUL among them) are shown as \xHH.
    std::fputs("  detail: \"", stderr);
    for (const char c : detail) {
      // Where char is signed, a byte such as 0xE9 would be negative and count as a control byte
      // without this cast.
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F)
        std::fprintf(stderr, "\\x%02X", byte);
      else
        std::fputc(c, stderr);
    }
    std::fputs("\"\n", stderr);
  }
  if (!knownFilesRoot.empty()) {
    // The error_code overload reports a failed removal instead of throwing, so abort() is still
    // reached.
    std::error_code ignored;
    fs::remove_all(knownFilesRoot, ignored);
  }
  std::abort();
}

uint8_t FuzzInput::Byte() {
  if (bytes_.empty()) return 0;
  const auto value = static_cast<uint8_t>(bytes_.front());
  bytes_.remove_prefix(1);
  return value;
}

int16_t FuzzInput::Short() {
  // Two statements fix the order of the reads, which a single expression would leave open. FE FF
  // gives 0xFFFE, which is -2; a lone 05 gives 5.
  const uint16_t low = Byte();
  const uint16_t high = Byte();
  return static_cast<int16_t>(low | (high << 8));
}

std::string_view FuzzInput::Bytes(size_t length) {
  // substr cuts `length` down to what is left, so the prefix removed is the size taken, not the
  // size asked for.
  const std::string_view taken = bytes_.substr(0, length);
  bytes_.remove_prefix(taken.size());
  return taken;
}

std::string_view FuzzInput::Rest() { return Bytes(bytes_.size()); }

namespace {

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write the fuzz folder's file", path.string());
}

// Made on first use, removed when the process exits normally (libFuzzer
// exits through exit() at the end of a timed run too).
class KnownFiles {
 public:
  KnownFiles() {
    std::string pattern = (fs::temp_directory_path() / "lumevra-fuzz-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so `pattern` must be a writable buffer and
    // afterwards holds the folder's path.
    if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make the fuzz folder", pattern);
    root_ = pattern;
    // Set before any file is written, so that a WriteFile failing in this constructor still gets
    // the folder removed.
    knownFilesRoot = root_;
    const fs::path folder = root_ / "book";
    fs::create_directory(folder);
    folder_ = folder.string() + "/";
    WriteFile(folder / "toc.htm", "<html><body><a name=\"top\">Contents</a></body></html>");
    WriteFile(folder / "Chapter1.htm", "<p>One</p>");
    WriteFile(folder / "notes.txt", "Notes\r\n");
    WriteFile(folder / "style.css", "p { margin: 0 }");
    WriteFile(folder / "cover.jpg", "\xFF\xD8\xFF\xD9");
    fs::create_directory(folder / "pictures");
    WriteFile(folder / "pictures" / "map.png", "\x89PNG\r\n\x1A\n");
    fs::create_directory(folder / "folder.htm");
    WriteFile(root_ / "secret.htm", "<p>Not part of any book</p>");
    // The target is relative to the link's own folder, so it leads to secret.htm in the root,
    // outside `folder`.
    fs::create_symlink("../secret.htm", folder / "outside.htm");
  }
  ~KnownFiles() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  const std::string& folder() const { return folder_; }

 private:
  fs::path root_;
  std::string folder_;
};

KnownFiles& TheKnownFiles() {
  static KnownFiles files;
  return files;
}

}  // namespace

const std::string& KnownFilesFolder() { return TheKnownFiles().folder(); }

// The file stays for later inputs, so a target should write it anew before each use. Using a known
// file's name replaces that file.
std::string WriteScratchFile(std::string_view name, std::string_view bytes) {
  const std::string path = KnownFilesFolder() + std::string(name);
  WriteFile(path, bytes);
  return path;
}

// "a\r\n\nb" gives "a", "" and "b"; empty input gives no lines.
std::vector<std::string> ReferenceLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      lines.push_back(line);
      line.clear();
      // Skips the LF of a CR LF pair, which would otherwise add an empty line.
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line.push_back(bytes[i]);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace lumevra::fuzz
