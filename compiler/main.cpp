// Tessarc: compiles an OEB package into a LIT ebook.
//
//   Tessarc <package file>
//
// The ebook is written beside the package with the package's name and the
// extension ".lit"; the log "Tessarc.log" is written beside this program.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <string_view>

#include "compiler/CompileLog.h"
#include "compiler/Compiler.h"
#include "util/Files.h"
#include "util/Product.h"
#include "util/Text.h"

namespace {

constexpr const char* kLogName = "Tessarc.log";

std::string ProgramFolder(const char* argv0) {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) return lumevra::FolderPart(std::string(path, static_cast<size_t>(length)));
  return lumevra::FolderPart(argv0);
}

void PrintHelp() {
  std::printf(
      "Usage: Tessarc PACKAGE\n"
      "Compiles the OEB package file PACKAGE into a Microsoft Reader ebook.\n"
      "The ebook is written beside the package, with the package's name and the\n"
      "extension .lit. The log Tessarc.log is written beside this program; its\n"
      "first line is [ERROR_NONE] when the ebook was made.\n"
      "\n"
      "  --help     show this help and exit\n"
      "  --version  show the version and exit\n");
}

// Writes the log; when that fails the user still learns why on stderr.
bool WriteLog(const std::string& folder, const tessarc::CompileLog& log) {
  try {
    lumevra::WriteFileBytes(folder + kLogName, log.Text());
    return true;
  } catch (const lumevra::FileError& error) {
    std::fprintf(stderr, "Tessarc: the log could not be written: %s\n%s", error.what(), log.Text().c_str());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    PrintHelp();
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("Tessarc %s (%s)\n", lumevra::kProductVersion, lumevra::kProductName);
    return 0;
  }

  tessarc::CompileLog log;
  if (argc != 2)
    log.Fail(tessarc::ErrorKind::kUsage, "No ebook was made. Tessarc needs exactly one argument: the package file.");
  else
    tessarc::CompilePackage(argv[1], log);

  const bool logged = WriteLog(ProgramFolder(argv[0]), log);
  if (log.kind() == tessarc::ErrorKind::kUsage) return 2;
  return log.kind() == tessarc::ErrorKind::kNone && logged ? 0 : 1;
}
