// Tessarc: compiles an OEB package into a LIT ebook.
//
//   Tessarc [--plain] [--epub] [--log <log file>] <package file>
//
// Exit status: 0 when the ebook was made, 1 when it was not (the log says
// why), 2 when the arguments were wrong. The log's first two lines, the
// outcome and the sentence on the result, also go to standard error.
//
// The ebook is written beside the package with the package's name and the
// extension ".lit"; the log goes to the file --log names, or else is
// "Tessarc.log" in the data folder (util/DataFolder.h). Each running wizard
// names a log of its own, so two never share one.
// By default the ebook has the full structure of the platform's own files;
// --plain stores everything plainly in the smallest form readers accept;
// --epub writes an EPUB 3 edition beside the ebook too.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/CompileLog.h"
#include "compiler/Compiler.h"
#include "compiler/ReplacingFile.h"
#include "compiler/SvgPicture.h"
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

constexpr const char* kUsageLine = "Usage: Tessarc [--plain] [--epub] [--log LOGFILE] PACKAGE";

void PrintHelp() {
  std::printf(
      "%s\n"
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
      "  --epub     also write an EPUB 3 edition of the book beside the ebook,\n"
      "             with the package's name and the extension .epub, for\n"
      "             other ebook readers (the .lit is the same as without it)\n"
      "  --help     show this help and exit\n"
      "  --version  show the version and exit\n"
      "\n"
      "The log's first two lines also go to standard error. Exit status: 0 when\n"
      "the ebook was made, 1 when it was not, 2 when the arguments were wrong.\n",
      kUsageLine, lumevra::kCompilerLog, lumevra::kDataFolderName, lumevra::kDataFolderName);
}

struct Arguments {
  std::string package;
  std::string log;  // empty: the data folder's
  tessarc::EbookForm form = tessarc::EbookForm::kFull;
  bool epub = false;
  bool help = false;
  bool version = false;
};

// The arguments, or the reason they do not fit "[--plain] [--epub] [--log
// LOGFILE] PACKAGE": an
// argument that starts with "-" is an option ("--" ends the options, so a
// package may be named "-x.opf" after it); exactly one package is needed
// unless --help or --version is asked for.
std::optional<Arguments> ParseArguments(int argc, char** argv, std::string& problem) {
  Arguments arguments;
  std::vector<std::string> packages;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (options && argument == "--") {
      options = false;
    } else if (options && argument.size() > 1 && argument.front() == '-') {
      if (argument == "--plain") {
        arguments.form = tessarc::EbookForm::kPlain;
      } else if (argument == lumevra::kEpubOption) {
        arguments.epub = true;
      } else if (argument == "--log") {
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
          problem = "No ebook was made. The option \"--log\" needs the log file's name.";
          return std::nullopt;
        }
        arguments.log = argv[++i];
      } else if (argument == "--help") {
        arguments.help = true;
      } else if (argument == "--version") {
        arguments.version = true;
      } else {
        problem = "No ebook was made. Tessarc does not know the option \"" + std::string(argument) + "\".";
        return std::nullopt;
      }
    } else {
      packages.emplace_back(argument);
    }
  }
  if (arguments.help || arguments.version) return arguments;
  if (packages.size() != 1) {
    problem = packages.empty() ? "No ebook was made. Tessarc needs the package file to compile."
                               : "No ebook was made. Tessarc compiles one package file at a time.";
    return std::nullopt;
  }
  arguments.package = packages.front();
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

// The outcome and the sentence on the result, for whoever started the
// program from a shell; the log holds the rest.
void PrintOutcome(const tessarc::CompileLog& log) {
  const std::vector<std::string> lines = log.Lines();
  for (size_t i = 0; i < lines.size() && i < 2; ++i) std::fprintf(stderr, "%s\n", lines[i].c_str());
}

}  // namespace

int main(int argc, char** argv) {
  tessarc::DrawSvgOnOneWorker();
  tessarc::CompileLog log;
  std::string problem;
  const std::optional<Arguments> arguments = ParseArguments(argc, argv, problem);
  if (arguments && arguments->help) {
    PrintHelp();
    return 0;
  }
  if (arguments && arguments->version) {
    std::printf("Tessarc %s (%s)\n", lumevra::kProductVersion, lumevra::kProductName);
    return 0;
  }
  const std::string logPath = arguments && !arguments->log.empty()
                                  ? arguments->log
                                  : lumevra::DataFolderFor(ProgramFolder(argv[0])) + lumevra::kCompilerLog;
  // A log left by an earlier run never stands for this one, even should this
  // run be killed before it writes its own.
  lumevra::DeleteFileQuiet(logPath);
  tessarc::RemoveTemporaryOnTermination();
  if (arguments)
    tessarc::CompilePackage(arguments->package, log, arguments->form, arguments->epub, tessarc::ProgressLines());
  else
    log.Fail(tessarc::ErrorKind::kUsage, problem);

  const bool logged = WriteLog(logPath, log);
  if (logged) PrintOutcome(log);
  if (log.kind() == tessarc::ErrorKind::kUsage) {
    std::fprintf(stderr, "%s\nTry \"Tessarc --help\" for more information.\n", kUsageLine);
    return 2;
  }
  return log.kind() == tessarc::ErrorKind::kNone && logged ? 0 : 1;
}
