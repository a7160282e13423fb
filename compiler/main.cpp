// Tessarc: compiles an OEB package into a LIT ebook.
//
//   Tessarc [--plain] [--log <log file>] <package file>
//
// The ebook is written beside the package with the package's name and the
// extension ".lit"; the log goes to the file --log names, or else is
// "Tessarc.log" in the data folder (util/DataFolder.h). Each running wizard
// names a log of its own, so two never share one.
// By default the ebook has the full structure of the platform's own files;
// --plain stores everything plainly in the smallest form readers accept.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "compiler/CompileLog.h"
#include "compiler/Compiler.h"
#include "util/DataFolder.h"
#include "util/EbookFiles.h"
#include "util/Files.h"
#include "util/Product.h"
#include "util/Text.h"

namespace {

std::string ProgramFolder(const char* argv0) {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) return lumevra::FolderPart(std::string(path, static_cast<size_t>(length)));
  return lumevra::FolderPart(argv0);
}

void PrintHelp() {
  std::printf(
      "Usage: Tessarc [--plain] [--log LOGFILE] PACKAGE\n"
      "Compiles the OEB package file PACKAGE into a Microsoft Reader ebook.\n"
      "The ebook is written beside the package, with the package's name and the\n"
      "extension .lit. The log %s is written beside this program, or in\n"
      "$XDG_DATA_HOME/%s/ (by default ~/.local/share/%s/) when this program's\n"
      "folder cannot be written. Its first line is [ERROR_NONE] when the ebook\n"
      "was made.\n"
      "\n"
      "  --log LOGFILE  write the log to LOGFILE instead\n"
      "  --plain    store everything uncompressed and unsealed, with only the\n"
      "             streams readers need (the default is the full structure of\n"
      "             the platform's own ebooks)\n"
      "  --help     show this help and exit\n"
      "  --version  show the version and exit\n",
      lumevra::kCompilerLog, lumevra::kDataFolderName, lumevra::kDataFolderName);
}

struct Arguments {
  std::string package;
  std::string log;  // empty: the data folder's
  tessarc::EbookForm form = tessarc::EbookForm::kFull;
};

// The arguments when they fit "[--plain] [--log LOGFILE] PACKAGE".
std::optional<Arguments> ParseArguments(int argc, char** argv) {
  Arguments arguments;
  int next = 1;
  if (next < argc && argv[next] == std::string_view("--plain")) {
    arguments.form = tessarc::EbookForm::kPlain;
    ++next;
  }
  if (next + 1 < argc && argv[next] == std::string_view("--log")) {
    arguments.log = argv[next + 1];
    if (arguments.log.empty()) return std::nullopt;
    next += 2;
  }
  if (next + 1 != argc || std::string_view(argv[next]).starts_with("--")) return std::nullopt;
  arguments.package = argv[next];
  return arguments;
}

// Writes the log; when that fails the user still learns why on stderr.
bool WriteLog(const std::string& path, const tessarc::CompileLog& log) {
  try {
    lumevra::WriteFileBytes(path, log.Text());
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
  const std::optional<Arguments> arguments = ParseArguments(argc, argv);
  const std::string logPath = arguments && !arguments->log.empty()
                                  ? arguments->log
                                  : lumevra::DataFolderFor(ProgramFolder(argv[0])) + lumevra::kCompilerLog;
  // A log left by an earlier run never stands for this one, even should this
  // run be killed before it writes its own.
  lumevra::DeleteFileQuiet(logPath);
  if (arguments)
    tessarc::CompilePackage(arguments->package, log, arguments->form);
  else
    log.Fail(tessarc::ErrorKind::kUsage,
             "No ebook was made. Tessarc needs one argument, the package file, optionally after --plain and "
             "--log LOGFILE.");

  const bool logged = WriteLog(logPath, log);
  if (log.kind() == tessarc::ErrorKind::kUsage) return 2;
  return log.kind() == tessarc::ErrorKind::kNone && logged ? 0 : 1;
}
